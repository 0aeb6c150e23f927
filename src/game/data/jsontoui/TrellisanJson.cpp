/*
 * Implements the behaviour of the page document's fields: choosing and creating translations,
 * editing values, walking the item tree and reading display periods. Blank text is treated as
 * absent through NullIfEmpty and IsBlank, which most of the other methods build on. Optional
 * fields stay empty when the document lacks them, so callers can tell "not given" from zero. Items
 * own their children and get a link back to the parent in PostProcess.
 */
#include "game/data/jsontoui/TrellisanJson.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "base/CultureInfo.h"
#include "base/Guid.h"
#include "platform/localization/Localization.h"

namespace jsontoui {
namespace {

// Compares byte by byte, so with the default C locale only ASCII letters are folded. The size
// check also keeps the index within b.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Text without an offset is taken as UTC, and text with one is converted: 12:00+02:00 becomes
// 10:00 UTC. The invariant culture keeps the result independent of the device language.
std::optional<airport::DateTime> ReadUtc(const std::optional<std::string>& text) {
    if (SerializationUtils::IsBlank(text)) return std::nullopt;
    try {
        return airport::DateTime::TryParse(*text, airport::CultureInfo::InvariantCulture(),
                                           airport::DateTimeStyles::AllowWhiteSpaces | airport::DateTimeStyles::AssumeUniversal |
                                               airport::DateTimeStyles::AdjustToUniversal);
    } catch (...) {
        // A date past the calendar's ends reads as no bound, as an unreadable one does.
        return std::nullopt;
    }
}

}  // namespace

std::string ToString(UIItemTypeJsonField type) {
    switch (type) {
        case UIItemTypeJsonField::TextBox: return "TextBox";
        case UIItemTypeJsonField::Image: return "Image";
        case UIItemTypeJsonField::Button: return "Button";
        case UIItemTypeJsonField::Empty: return "Empty";
    }
    // Reached for a number that matches no case, such as 42, which gives "42".
    return std::to_string(static_cast<int32_t>(type));
}

// Whitespace alone counts as empty, and so does a zero-length text, since all_of is true for an
// empty range. Other text is returned untrimmed: " a " keeps its spaces.
std::optional<std::string> SerializationUtils::NullIfEmpty(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const bool blank = std::all_of(text->begin(), text->end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (blank) return std::nullopt;
    return std::string(*text);
}

bool SerializationUtils::IsBlank(const std::optional<std::string>& text) {
    return !NullIfEmpty(text ? std::optional<std::string_view>(*text) : std::nullopt).has_value();
}

// Axis 0 is the first component and 1 the second; another index changes nothing. Anchors and Size
// follow the same rule.
void Position::Edit(int axis, float value) {
    if (axis == 0) x = value;
    else if (axis == 1) y = value;
}
void Anchors::Edit(int axis, float value) {
    if (axis == 0) horizontal = value;
    else if (axis == 1) vertical = value;
}
void Size::Edit(int axis, float value) {
    if (axis == 0) width = value;
    else if (axis == 1) height = value;
}
// The components run w, x, y, z, so axis 0 writes w and not x.
void Border::Edit(int axis, float value) {
    switch (axis) {
        case 0: w = value; break;
        case 1: x = value; break;
        case 2: y = value; break;
        case 3: z = value; break;
        default: break;
    }
}

std::optional<FloatPair> TransformJsonField::LocalPosition() const {
    return localPosition ? std::optional<FloatPair>(localPosition->ToPair()) : std::nullopt;
}
std::optional<FloatPair> TransformJsonField::LocalAnchors() const {
    return anchors ? std::optional<FloatPair>(anchors->ToPair()) : std::nullopt;
}
std::optional<FloatPair> TransformJsonField::Pivot() const { return pivot ? std::optional<FloatPair>(pivot->ToPair()) : std::nullopt; }
std::optional<FloatPair> TransformJsonField::SizeDelta() const { return size ? std::optional<FloatPair>(size->ToPair()) : std::nullopt; }

// The first entry with a matching code wins. The pointer refers into the translations vector, so
// adding another translation may invalidate it; do not keep it across such a call. Without
// createIfMissing a miss returns nullptr and changes nothing.
Translation* TextJsonField::GetTranslationFromLanguageCode(std::string_view code, bool createIfMissing) {
    if (translations)
        for (Translation& translation : *translations)
            if (translation.languageCode && EqualsIgnoringCase(*translation.languageCode, code)) return &translation;
    if (!createIfMissing) return nullptr;
    if (!translations) translations.emplace();
    Translation created;
    created.language = SerializationUtils::NullIfEmpty(Lower(airport::platform::Localization::LanguageName(code)));
    created.languageCode = SerializationUtils::NullIfEmpty(code);
    translations->push_back(std::move(created));
    return &translations->back();
}

// Unlike the lookup by code, this one creates the entry whenever it is missing, so even a read can
// change the document. The reference has the same limited lifetime as the pointer above.
Translation& TextJsonField::GetTranslation(std::string_view languageName) {
    const std::string name = Lower(languageName);
    if (translations)
        for (Translation& translation : *translations)
            if (translation.language && EqualsIgnoringCase(*translation.language, name)) return translation;
    if (!translations) translations.emplace();
    Translation created;
    created.language = SerializationUtils::NullIfEmpty(name);
    created.languageCode = SerializationUtils::NullIfEmpty(airport::platform::Localization::LanguageCode(name));
    translations->push_back(std::move(created));
    return translations->back();
}

// Tries the current language, then the first supported language, then the first entry. Only the
// current language must have non-blank text. With "fr" current but blank, "en" first among the
// codes and "en" holding "Hello", the result is the "en" entry. Returns nullptr only when there
// are no translations.
const Translation* TextJsonField::ChooseTranslation() const {
    if (!translations || translations->empty()) return nullptr;
    auto byCode = [this](std::string_view code) -> const Translation* {
        if (code.empty()) return nullptr;
        for (const Translation& translation : *translations)
            if (translation.languageCode && EqualsIgnoringCase(*translation.languageCode, code)) return &translation;
        return nullptr;
    };
    if (const Translation* current = byCode(airport::platform::Localization::CurrentLanguageCode());
        current && !SerializationUtils::IsBlank(current->text))
        return current;
    const std::vector<std::string> codes = airport::platform::Localization::LanguageCodes();
    if (!codes.empty())
        if (const Translation* first = byCode(codes.front())) return first;
    return &translations->front();
}

// A missing translation or missing text gives a localized string made from empty text.
Lingwell::LocalizedString TextJsonField::ToLocalizedString() const {
    const Translation* chosen = ChooseTranslation();
    return Lingwell::LocalizedString::FromText(chosen && chosen->text ? *chosen->text : std::string());
}

// An action holds either a url or a deeplink, so setting one drops the other. A blank value also
// drops it and leaves the action with neither.
void ActionJsonField::EditUrl(std::optional<std::string_view> value) {
    url = SerializationUtils::NullIfEmpty(value);
    deeplink.reset();
}

void ActionJsonField::EditDeeplink(std::optional<std::string_view> value) {
    deeplink = SerializationUtils::NullIfEmpty(value);
    url.reset();
}

// An existing id is kept and a blank one gets a new GUID. Only direct children are linked to this
// item; the method does not descend further. The link is to this object's address, so it must be
// made again if the item is copied or moved.
void UIItemJsonField::PostProcess() {
    if (SerializationUtils::IsBlank(id)) id = airport::Guid::NewGuid().ToString();
    if (children)
        for (const auto& child : *children)
            if (child) child->SetParent(this);
}

// Merges into the caller's set, which keeps earlier paths but loses the document order.
void UIItemJsonField::GetImagePathsInChildren(std::set<std::string>& paths) const {
    for (std::string& path : GetImagePathsInChildren()) paths.insert(std::move(path));
}

// Returns each non-blank image url once, in document order, starting with this item's own.
std::vector<std::string> UIItemJsonField::GetImagePathsInChildren() const {
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    // Depth first without recursion: an authored tree is not bounded as a read one is.
    std::vector<const UIItemJsonField*> pending{this};
    while (!pending.empty()) {
        const UIItemJsonField* item = pending.back();
        pending.pop_back();
        // insert reports true only for a url not seen before, so repeated images are skipped.
        if (item->image && !SerializationUtils::IsBlank(item->image->url) && seen.insert(*item->image->url).second)
            paths.push_back(*item->image->url);
        // Children are pushed in reverse because the stack pops the last one first: for A, B the
        // stack gets B, A and A is visited first.
        if (item->children)
            for (auto it = item->children->rbegin(); it != item->children->rend(); ++it)
                if (*it) pending.push_back(it->get());
    }
    return paths;
}

// Includes this item, so a leaf counts 1; null children are skipped. Order does not matter here,
// so children are pushed as they come.
int UIItemJsonField::CountItems() const {
    int count = 0;
    std::vector<const UIItemJsonField*> pending{this};
    while (!pending.empty()) {
        const UIItemJsonField* item = pending.back();
        pending.pop_back();
        ++count;
        if (item->children)
            for (const auto& child : *item->children)
                if (child) pending.push_back(child.get());
    }
    return count;
}

// The text is parsed at each call, so an edited date takes effect at once.
std::optional<airport::DateTime> Period::GetStartingDateTime() const { return ReadUtc(startingDate); }
std::optional<airport::DateTime> Period::GetExpirationDateTime() const { return ReadUtc(expirationDate); }

namespace {
// Ignores a blank id and creates the list only for a real one, so a rejected id does not turn an
// absent list into an empty one.
void AddId(std::optional<std::vector<std::string>>& list, std::string_view id) {
    if (SerializationUtils::IsBlank(std::string(id))) return;
    if (!list) list.emplace();
    list->emplace_back(id);
}
// Removes the first exact match, with case respected. The list stays present, though empty, after
// its last id is gone.
void RemoveId(std::optional<std::vector<std::string>>& list, std::string_view id) {
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), id);
    if (it != list->end()) list->erase(it);
}
}  // namespace

void Segments::AddIncluded(std::string_view id) { AddId(included, id); }
void Segments::AddExcluded(std::string_view id) { AddId(excluded, id); }
void Segments::RemoveIncluded(std::string_view id) { RemoveId(included, id); }
void Segments::RemoveExcluded(std::string_view id) { RemoveId(excluded, id); }

// The header is replaced by a default one when null, so it can be used without a check after
// construction; displayRules, page and root may remain null.
TrellisanJson::TrellisanJson(std::shared_ptr<HeaderJsonField> header_, std::shared_ptr<DisplayRulesJsonField> displayRules_,
                             std::shared_ptr<PageFieldJsonField> page_, std::shared_ptr<UIItemJsonField> root_)
    : header(header_ ? std::move(header_) : std::make_shared<HeaderJsonField>()),
      displayRules(std::move(displayRules_)),
      page(std::move(page_)),
      root(std::move(root_)) {}

}  // namespace jsontoui
