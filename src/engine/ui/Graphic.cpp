/*
 * Decides whether a graphic is visible, turns rich text into styled runs, and rebuilds meshes on
 * demand. A label stores its raw text and parses it afresh on each request: Parse scans for tags,
 * ApplyTag changes the current style, and text gathered so far is flushed as a run whenever a
 * known tag ends it. Meshes work the other way, kept until marked dirty.
 */
#include "engine/ui/Graphic.h"

#include <cctype>
#include <string>

#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {

// Asking may change the object: a missing rectangle is added on the spot, which is why callers
// such as the raycast use the result without a null check.
RectTransform* Graphic::rectTransform() {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) return rt;
    return gameObject()->AddComponent<RectTransform>();
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled() || color.a <= 0.0f || rendererAlpha <= 0.0f) return false;
    bool underCanvas = false;
    // Goes all the way up, since one disabled canvas anywhere above hides the graphic even when a
    // nearer one is enabled. Without any canvas it is not drawn.
    for (Transform* t = transform(); t; t = t->Parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
            if (!c->Enabled()) return false;
            underCanvas = true;
        }
    }
    return underCanvas && EffectiveGroupState(*this).alpha > 0.0f;
}

void Text::SetText(std::string value) {
    // An unchanged text notifies nobody, which also ends the recursion when a listener sets the
    // same text again.
    if (value == text_) return;
    text_ = std::move(value);
    // A copy: a listener may add another.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(*this);
}

std::string Text::VisibleText() const { return richText ? StripRichText(text_) : text_; }

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseRichText(text_);
    TextRun run;
    run.text = text_;
    return {run};
}

namespace {

// Colours and sizes are stacks, so a closing tag restores the outer value. Bold, italic and strike
// are depth counts: after two opening tags and one closing tag the style still applies.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
    int strike = 0;
    float alpha = 1.0f;
    std::vector<std::string> sizes;
};

// The value runs to the next space, with surrounding quotes removed: for "name" in sprite
// name="coin" tint=1 it gives coin. Empty when the attribute is absent.
std::string AttributeValue(const std::string& tag, const std::string& name) {
    const auto at = tag.find(name + "=");
    if (at == std::string::npos) return {};
    std::string value = tag.substr(at + name.size() + 1);
    const auto end = value.find(' ');
    if (end != std::string::npos) value.resize(end);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

// Applies one tag; false when it is not a tag this label knows (it then stays as text).
bool ApplyTag(const std::string& tag, Style& style, std::vector<TextRun>& runs) {
    if (tag == "b") return ++style.bold, true;
    // Held at zero, so a stray closing tag does not cancel the next opening one.
    if (tag == "/b") return style.bold = std::max(0, style.bold - 1), true;
    if (tag == "i") return ++style.italic, true;
    if (tag == "/i") return style.italic = std::max(0, style.italic - 1), true;
    if (tag == "s") return ++style.strike, true;
    if (tag == "/s") return style.strike = std::max(0, style.strike - 1), true;
    // "<alpha=#66>": two hex digits, the opacity of what follows (not nested: the next one replaces it).
    if (tag.rfind("alpha=#", 0) == 0) {
        const std::string digits = tag.substr(7);
        // Checked first because std::stoi throws on text that is not a number; a malformed tag
        // stays as text.
        if (digits.size() != 2 || !std::isxdigit(static_cast<unsigned char>(digits[0])) || !std::isxdigit(static_cast<unsigned char>(digits[1])))
            return false;
        // For example "66" is 102, and 102 / 255 gives 0.4.
        style.alpha = static_cast<float>(std::stoi(digits, nullptr, 16)) / 255.0f;
        return true;
    }
    if (tag.rfind("color=", 0) == 0) {
        Color c;
        std::string value = tag.substr(6);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        // Returns before the push, so an unknown colour leaves the style untouched.
        if (!ColorUtility::TryParseHtmlString(value, c)) return false;
        style.colors.push_back(c);
        return true;
    }
    if (tag == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (tag.rfind("size=", 0) == 0) return style.sizes.push_back(tag.substr(5)), true;
    if (tag == "/size") {
        if (!style.sizes.empty()) style.sizes.pop_back();
        return true;
    }
    if (tag.rfind("sprite", 0) == 0) {
        TextRun run;
        // The identifier comes from sprite=, else name=, else index=. The run takes the current
        // colour and alpha, but not bold, italic or size.
        run.sprite = tag.rfind("sprite=", 0) == 0 ? AttributeValue(tag, "sprite") : AttributeValue(tag, "name");
        if (run.sprite.empty()) run.sprite = AttributeValue(tag, "index");
        run.spriteTinted = AttributeValue(tag, "tint") == "1";
        run.alpha = style.alpha;
        if (!style.colors.empty()) run.color = style.colors.back(), run.colored = true;
        runs.push_back(run);
        return true;
    }
    return false;
}

std::vector<TextRun> Parse(const std::string& text) {
    std::vector<TextRun> runs;
    Style style;
    std::string pending;
    auto flush = [&] {
        // Neighbouring tags with no text between them make no empty run.
        if (pending.empty()) return;
        TextRun run;
        run.text = std::move(pending);
        pending.clear();
        if (!style.colors.empty()) run.color = style.colors.back(), run.colored = true;
        run.bold = style.bold > 0;
        run.italic = style.italic > 0;
        run.strikethrough = style.strike > 0;
        run.alpha = style.alpha;
        if (!style.sizes.empty()) run.sizeTag = style.sizes.back();
        runs.push_back(std::move(run));
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const auto close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                // A line break is text: it stays in its run, in the run's style.
                if (tag == "br" || tag == "br/" || tag == "br /") {
                    pending += '\n';
                    i = close + 1;
                    continue;
                }
                // Only applying a tag shows whether it is known, so the old style is saved first.
                // An unknown tag leaves the style as it was and falls through: its "<" is added as
                // text and the scan goes on at the next character, as it does for a "<" that is
                // never closed.
                Style before = style;
                std::vector<TextRun> sprite;
                if (ApplyTag(tag, style, sprite)) {
                    // The style changes after the text before the tag.
                    std::swap(before, style);
                    flush();
                    std::swap(before, style);
                    // Added after the flush, so the sprite follows the text that stood before it.
                    for (auto& run : sprite) runs.push_back(std::move(run));
                    i = close + 1;
                    continue;
                }
            }
        }
        pending += text[i++];
    }
    flush();
    return runs;
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text) { return Parse(text); }

std::string StripRichText(const std::string& text) {
    std::string plain;
    // Sprite runs carry no text and so vanish here, while line breaks remain as newlines.
    for (const auto& run : Parse(text)) plain += run.text;
    return plain;
}

const VertexHelper& MeshGraphic::Mesh() {
    if (dirty_) {
        // Cleared before populating, so a SetVerticesDirty made during OnPopulateMesh is kept and
        // causes another rebuild at the next request.
        dirty_ = false;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        ForceMeshUpdate();
    }
    return mesh_;
}

}  // namespace airport::engine::ui
