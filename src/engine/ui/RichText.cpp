/*
 * Turns marked-up text into a flat list of runs in one left-to-right pass. Each step copies the
 * text before the next "<", then decides whether what follows is a known tag. Colour tags only
 * move a stack of colours, and its top decides the colour of the text appended next. A sprite tag
 * becomes a run of its own, and other known tags vanish without splitting the text around them.
 * Malformed markup is kept as text, so parsing has no failure result.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/ColorUtility.h"

namespace airport::engine::ui {
namespace {

// The match is exact, so the caller lowercases the name first. A name missing here makes its whole
// tag show up as text.
bool IsTagName(std::string_view name) {
    static constexpr std::string_view kNames[] = {"b", "i", "u", "s", "color", "size", "sprite", "material", "mark", "alpha",
                                                  "font", "align", "link", "sub", "sup", "nobr", "indent", "voffset",
                                                  "style", "br", "noparse", "cspace", "mspace", "width", "pos", "space"};
    for (std::string_view known : kNames)
        if (known == name) return true;
    return false;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one pair of matching quotes. A lone quote or a mismatched pair is left as it is.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// The value of `key=` inside a tag's body ("11 tint=1" → tint gives "1").
std::string Attribute(std::string_view body, std::string_view key) {
    for (size_t at = body.find(key); at != std::string_view::npos; at = body.find(key, at + 1)) {
        // The key must start the body or follow a space, and be followed directly by "=", so
        // "tint" is not found inside a longer word such as "xtint=1". A failed match moves the
        // search on by one character.
        const bool starts = at == 0 || body[at - 1] == ' ';
        if (!starts || at + key.size() >= body.size() || body[at + key.size()] != '=') continue;
        size_t end = at + key.size() + 1;
        const size_t begin = end;
        if (end < body.size() && (body[end] == '"' || body[end] == '\'')) {
            // A quoted value may contain spaces and runs to its closing quote. Without one it
            // takes the rest of the body, and Unquote then leaves the opening quote in place.
            const size_t close = body.find(body[end], end + 1);
            end = close == std::string_view::npos ? body.size() : close + 1;
        } else {
            while (end < body.size() && body[end] != ' ') ++end;
        }
        return Unquote(body.substr(begin, end - begin));
    }
    return {};
}

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<RichTextRun> runs;
    std::vector<Color> colors;
    auto current = [&] { return colors.empty() ? baseColor : colors.back(); };
    auto append = [&](std::string_view part) {
        if (part.empty()) return;
        // Text joins the last run unless that run is a sprite or has another colour. "a<b>b</b>"
        // therefore gives the single run "ab", while text after a sprite starts a new run.
        if (runs.empty() || runs.back().sprite >= 0 || !(runs.back().color == current())) runs.push_back({"", current()});
        runs.back().text += part;
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            append(text.substr(open));
            break;
        }
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        const bool closing = !inner.empty() && inner.front() == '/';
        const std::string_view body = closing ? inner.substr(1) : inner;
        size_t nameEnd = 0;
        while (nameEnd < body.size() && (std::isalpha(static_cast<unsigned char>(body[nameEnd])) || body[nameEnd] == '-')) ++nameEnd;
        const std::string name = Lower(body.substr(0, nameEnd));
        // Only the "<" is kept as text here and scanning resumes right after it, so a real tag
        // further on is still found. In "<b <color=red>" the first "<" pairs with the final ">",
        // the inner "<" rejects it, and the colour tag is then read normally.
        if (!IsTagName(name) || inner.find('<') != std::string_view::npos) {
            append(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        i = close + 1;
        if (name == "color") {
            if (closing) {
                if (!colors.empty()) colors.pop_back();
            } else {
                Color color = current();
                const std::string_view value = nameEnd < body.size() && body[nameEnd] == '=' ? body.substr(nameEnd + 1) : std::string_view();
                ColorUtility::TryParseHtmlString(Unquote(value), color);
                // Pushed whatever the parse returned, so that the matching </color> removes this
                // entry and not the one of an outer tag.
                colors.push_back(color);
            }
        } else if (name == "sprite" && !closing) {
            RichTextRun run;
            run.color = current();
            const std::string_view rest = body.substr(nameEnd);
            if (!rest.empty() && rest.front() == '=') {
                // atoi stops at the first character that is not a digit, so "3 tint=1" gives 3,
                // and a value without a leading number gives 0.
                run.sprite = std::atoi(std::string(rest.substr(1)).c_str());
                // A negative index would make the run look like plain text, since -1 marks a run
                // without a sprite.
                if (run.sprite < 0) run.sprite = 0;
            } else {
                run.sprite = 0;
            }
            run.tint = Attribute(rest, "tint") == "1";
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

}  // namespace airport::engine::ui
