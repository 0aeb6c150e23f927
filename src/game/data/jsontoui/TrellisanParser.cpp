/*
 * Turns the text of a JSON-to-UI page into the objects of TrellisanJson.h, and writes such a page
 * back as JSON. On the reading side, the text becomes one JSON document, a section is looked up by
 * its exact name, and small reader functions fill a struct member by member, carrying a dotted
 * path that names the place in any error. A reader reports bad input by throwing, and the public
 * parse methods catch this and hand back a result with either a value or an error. The writer
 * first stores the required version in the page's header, then writes the members with null for
 * none, so that a later read can tell none from a default.
 */
#include "game/data/jsontoui/TrellisanParser.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/data/core/BoundedJson.h"
#include "game/data/jsontoui/Logs.h"
#include "game/data/jsontoui/VersionLibrary.h"
#include "platform/localization/Localization.h"

namespace jsontoui {
namespace {

using Json = nlohmann::json;

// The message of this exception becomes the error text of the parse result, because Guarded copies
// what() into it.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compares byte by byte. The cast to unsigned char is required, since tolower is undefined for a
// negative char, which a byte of a non-ASCII UTF-8 letter may be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Inside a section: the exact name first, else the first member equal in any letter case.
const Json* Member(const Json& object, std::string_view name) {
    // The returned pointer points into the document, so it must not be used after the document is
    // gone.
    if (auto it = object.find(name); it != object.end()) return &*it;
    // The JSON library keeps members sorted by key, not in document order, so the first match is
    // the lowest in byte order. With both "Url" and "URL" present and "url" asked for, "URL" wins,
    // as R sorts before r.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
}

// Builds messages such as "Error converting a.size.width: a number was expected, not string". It
// never returns, which lets the readers end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& path, const std::string& what) { throw ConversionError("Error converting " + path + ": " + what); }

std::string Kind(const Json& value) { return value.type_name(); }

// Must come before Member is used on a value, because walking the keys of an array or a plain
// value throws the library's own error, which has no path.
void NeedObject(const Json& value, const std::string& path) {
    if (!value.is_object()) Fail(path, "an object was expected, not " + Kind(value));
}

// Accepts more than strings: 12 becomes "12" and true becomes "true". Null and a blank string both
// give none, while an array or an object is refused.
std::optional<std::string> ReadText(const Json& value, const std::string& path) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return SerializationUtils::NullIfEmpty(value.get_ref<const std::string&>());
    if (value.is_number() || value.is_boolean()) return value.dump();
    Fail(path, "a text was expected, not " + Kind(value));
}

// Gives a 32-bit integer or throws; nothing is clipped or rounded. Null is refused too, so a
// member that may be null needs its own test before this call.
int32_t ReadInt(const Json& value, const std::string& path) {
    if (value.is_number_integer()) {
        // The library stores a parsed non-negative integer as unsigned 64-bit and a negative one
        // as signed. Each is tested in its own type, so that a huge unsigned value can't wrap into
        // the accepted range: 2147483647 passes and 2147483648 is refused.
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
        } else {
            const auto i = value.get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(i);
        }
        Fail(path, "the number " + value.dump() + " is outside the 32-bit range");
    }
    // A whole number written with a fraction or an exponent is accepted, so 3.0 and 3e0 give 3,
    // while 3.5 is refused. The range is tested before the cast, because casting a double that
    // doesn't fit an int32_t is undefined.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(d);
        Fail(path, "the number " + value.dump() + " is not a 32-bit integer");
    }
    Fail(path, "an integer was expected, not " + Kind(value));
}

// Takes integers as well as fractions. The value may lose precision when narrowed from double, but
// one beyond the float range, such as 1e39, is refused instead of becoming infinity.
float ReadFloat(const Json& value, const std::string& path) {
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
        Fail(path, "the number " + value.dump() + " is outside the float range");
    }
    Fail(path, "a number was expected, not " + Kind(value));
}

// Strict: 0, 1, "true" and null are all errors. A flag that should keep its default must therefore
// be missing from the document, not null.
bool ReadBool(const Json& value, const std::string& path) {
    if (value.is_boolean()) return value.get<bool>();
    Fail(path, "a flag was expected, not " + Kind(value));
}

template <class E, size_t N>
E ReadEnum(const Json& value, const std::string& path, const char* const (&names)[N]) {
    // A number is taken as it is, even when no member has it: 9 yields an enumeration value of 9.
    // The enumerations have a fixed int32_t base, so holding such a value is well defined, but
    // code that switches on one must expect it.
    if (value.is_number()) return static_cast<E>(ReadInt(value, path));
    // A name matches in any letter case, and its index in the array is the result: "sliced" is
    // found at index 1 and gives Sliced. Digits in quotes, such as "1", match no name and fail.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (size_t i = 0; i < N; ++i)
            if (EqualsIgnoringCase(text, names[i])) return static_cast<E>(static_cast<int32_t>(i));
        Fail(path, "'" + text + "' names no member");
    }
    Fail(path, "an enumeration member was expected, not " + Kind(value));
}

// The position in each of these arrays is the enumeration's number, so they must keep the same
// order and have no gaps. A new enumerator needs its name at the matching index.
constexpr const char* kItemTypeNames[] = {"TextBox", "Image", "Button", "Empty"};
constexpr const char* kImageTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr const char* kActionTypeNames[] = {"None", "Url", "DeepLinking"};

// Calls `read` with the member when present (null included).
template <class F>
void With(const Json& object, std::string_view name, F&& read) {
    // The reader gets the name that was asked for, not the spelling found in the document, so
    // error paths look the same whatever the letter case. When the member is missing the reader
    // isn't called and the default stays.
    if (const Json* member = Member(object, name)) read(*member, std::string(name));
}

// An optional object member: null sets none, an object is read.
template <class T, class F>
void ReadObjectMember(const Json& object, std::string_view name, const std::string& path, std::optional<T>& target, F&& readObject) {
    // Three outcomes: a missing member leaves the target's default, null clears it, and an object
    // replaces it as a whole. Members absent from that object get the defaults of a new T and
    // nothing from the old target.
    With(object, name, [&](const Json& member, const std::string& key) {
        if (member.is_null()) {
            target.reset();
            return;
        }
        NeedObject(member, path + "." + key);
        target = readObject(member, path + "." + key);
    });
}

// Null gives none, while an empty array gives an empty list. Order and repeated entries are kept,
// and a number in the array is stored as its text.
std::optional<std::vector<std::string>> ReadTexts(const Json& value, const std::string& path) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) Fail(path, "an array was expected, not " + Kind(value));
    std::vector<std::string> texts;
    for (size_t i = 0; i < value.size(); ++i) {
        // A blank id is kept as none would be: left out.
        if (auto text = ReadText(value[i], path + "[" + std::to_string(i) + "]")) texts.push_back(*text);
    }
    return texts;
}

// Also reads the pivot. An axis left out stays 0, so an object with only x = 3 gives (3, 0); an
// axis given as null is an error.
Position ReadPosition(const Json& object, const std::string& path) {
    Position p;
    With(object, "x", [&](const Json& v, const std::string& k) { p.x = ReadFloat(v, path + "." + k); });
    With(object, "y", [&](const Json& v, const std::string& k) { p.y = ReadFloat(v, path + "." + k); });
    return p;
}
Anchors ReadAnchors(const Json& object, const std::string& path) {
    Anchors a;
    With(object, "horizontal", [&](const Json& v, const std::string& k) { a.horizontal = ReadFloat(v, path + "." + k); });
    With(object, "vertical", [&](const Json& v, const std::string& k) { a.vertical = ReadFloat(v, path + "." + k); });
    return a;
}
Size ReadSize(const Json& object, const std::string& path) {
    Size s;
    With(object, "width", [&](const Json& v, const std::string& k) { s.width = ReadFloat(v, path + "." + k); });
    With(object, "height", [&](const Json& v, const std::string& k) { s.height = ReadFloat(v, path + "." + k); });
    return s;
}
// Starts from zeros, so a border naming only some sides has 0 on the others.
Border ReadBorder(const Json& object, const std::string& path) {
    Border b;
    With(object, "w", [&](const Json& v, const std::string& k) { b.w = ReadFloat(v, path + "." + k); });
    With(object, "x", [&](const Json& v, const std::string& k) { b.x = ReadFloat(v, path + "." + k); });
    With(object, "y", [&](const Json& v, const std::string& k) { b.y = ReadFloat(v, path + "." + k); });
    With(object, "z", [&](const Json& v, const std::string& k) { b.z = ReadFloat(v, path + "." + k); });
    return b;
}

TransformJsonField ReadTransform(const Json& object, const std::string& path) {
    TransformJsonField t;
    ReadObjectMember(object, "localPosition", path, t.localPosition, ReadPosition);
    ReadObjectMember(object, "anchors", path, t.anchors, ReadAnchors);
    ReadObjectMember(object, "pivot", path, t.pivot, ReadPosition);
    ReadObjectMember(object, "size", path, t.size, ReadSize);
    return t;
}

// The code is looked up only when the languageCode member is missing. If it is there but null or
// blank, the code stays none, even when the language is known.
Translation ReadTranslation(const Json& object, const std::string& path) {
    Translation t;
    With(object, "language", [&](const Json& v, const std::string& k) { t.language = ReadText(v, path + "." + k); });
    With(object, "languageCode", [&](const Json& v, const std::string& k) { t.languageCode = ReadText(v, path + "." + k); });
    With(object, "text", [&](const Json& v, const std::string& k) { t.text = ReadText(v, path + "." + k); });
    // Older documents name the language only: its code comes from the package.
    if (!Member(object, "languageCode") && t.language)
        t.languageCode = SerializationUtils::NullIfEmpty(airport::platform::Localization::LanguageCode(*t.language));
    return t;
}

TextJsonField ReadTextField(const Json& object, const std::string& path) {
    TextJsonField t;
    With(object, "color", [&](const Json& v, const std::string& k) { t.color = ReadText(v, path + "." + k); });
    With(object, "translations", [&](const Json& v, const std::string& k) {
        const std::string here = path + "." + k;
        // Null clears the list, whereas a missing member keeps the empty list that TextJsonField
        // starts with.
        if (v.is_null()) {
            t.translations.reset();
            return;
        }
        if (!v.is_array()) Fail(here, "an array was expected, not " + Kind(v));
        std::vector<Translation> list;
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string at = here + "[" + std::to_string(i) + "]";
            // Null entries are dropped, yet paths keep the document's own index: in [null, {}, 5]
            // the error names [2], although only one translation has been stored by then.
            if (v[i].is_null()) continue;
            NeedObject(v[i], at);
            list.push_back(ReadTranslation(v[i], at));
        }
        t.translations = std::move(list);
    });
    return t;
}

// A missing border stays the zero border and a null one becomes none. Both convert to the zero
// vector, but the writer tells them apart.
ImageJsonField ReadImage(const Json& object, const std::string& path) {
    ImageJsonField i;
    With(object, "color", [&](const Json& v, const std::string& k) { i.color = ReadText(v, path + "." + k); });
    With(object, "url", [&](const Json& v, const std::string& k) { i.url = ReadText(v, path + "." + k); });
    With(object, "preserveAspect", [&](const Json& v, const std::string& k) { i.preserveAspect = ReadBool(v, path + "." + k); });
    With(object, "type", [&](const Json& v, const std::string& k) { i.type = ReadEnum<ImageDrawType>(v, path + "." + k, kImageTypeNames); });
    ReadObjectMember(object, "border", path, i.border, ReadBorder);
    return i;
}

// The members are stored directly, without EditUrl or EditDeeplink, so an action read from a
// document holds both an address and a deep link when the document gives both.
ActionJsonField ReadAction(const Json& object, const std::string& path) {
    ActionJsonField a;
    With(object, "type", [&](const Json& v, const std::string& k) { a.type = ReadEnum<ActionType>(v, path + "." + k, kActionTypeNames); });
    With(object, "url", [&](const Json& v, const std::string& k) { a.url = ReadText(v, path + "." + k); });
    With(object, "deeplink", [&](const Json& v, const std::string& k) { a.deeplink = ReadText(v, path + "." + k); });
    With(object, "close", [&](const Json& v, const std::string& k) { a.close = ReadBool(v, path + "." + k); });
    return a;
}

// Items nest through "children"; the depth is counted so that a hostile tree is refused rather
// than built (and later walked) without end.
std::shared_ptr<UIItemJsonField> ReadItem(const Json& object, const std::string& path, int depth) {
    // The root is read at depth 1 and each level of children adds 1, so an item at exactly
    // kMaxItemDepth is still accepted. The test comes before the item is created and before its
    // children are visited, which bounds the recursion.
    if (depth > TrellisanParser::kMaxItemDepth)
        throw ConversionError(std::string(TrellisanParser::kInvalidJson) + ": the item tree is deeper than " +
                              std::to_string(TrellisanParser::kMaxItemDepth) + " items");
    // Children keep a plain pointer to their parent, so the item is created at its final address
    // and handed on by shared pointer. Copying it into another object would leave the children
    // pointing at the old one.
    auto item = std::make_shared<UIItemJsonField>();
    With(object, "id", [&](const Json& v, const std::string& k) { item->id = ReadText(v, path + "." + k); });
    With(object, "name", [&](const Json& v, const std::string& k) { item->name = ReadText(v, path + "." + k); });
    With(object, "type", [&](const Json& v, const std::string& k) { item->type = ReadEnum<UIItemTypeJsonField>(v, path + "." + k, kItemTypeNames); });
    ReadObjectMember(object, "transform", path, item->transform, ReadTransform);
    ReadObjectMember(object, "text", path, item->text, ReadTextField);
    ReadObjectMember(object, "image", path, item->image, ReadImage);
    ReadObjectMember(object, "action", path, item->action, ReadAction);
    With(object, "children", [&](const Json& v, const std::string& k) {
        const std::string here = path + "." + k;
        if (v.is_null()) {
            item->children.reset();
            return;
        }
        if (!v.is_array()) Fail(here, "an array was expected, not " + Kind(v));
        std::vector<std::shared_ptr<UIItemJsonField>> children;
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string at = here + "[" + std::to_string(i) + "]";
            if (v[i].is_null()) continue;
            NeedObject(v[i], at);
            children.push_back(ReadItem(v[i], at, depth + 1));
        }
        // Assigned only after the whole array has been read; an error in one child throws and
        // abandons the entire tree.
        item->children = std::move(children);
    });
    // Must follow the reading of id and children: it fills in a blank id and links the children to
    // this item. Since children are read recursively, they have been processed before their
    // parent.
    item->PostProcess();
    return item;
}

HeaderJsonField ReadHeader(const Json& object, const std::string& path) {
    HeaderJsonField h;
    With(object, "id", [&](const Json& v, const std::string& k) { h.id = ReadText(v, path + "." + k); });
    With(object, "type", [&](const Json& v, const std::string& k) { h.type = ReadText(v, path + "." + k); });
    With(object, "jsonVersion", [&](const Json& v, const std::string& k) { h.jsonVersion = ReadInt(v, path + "." + k); });
    return h;
}

// The dates are kept as text and not checked here, so a malformed date doesn't fail the read; it
// shows up only when the period's getters convert it.
Period ReadPeriod(const Json& object, const std::string& path) {
    Period p;
    With(object, "startingDate", [&](const Json& v, const std::string& k) { p.startingDate = ReadText(v, path + "." + k); });
    With(object, "expirationDate", [&](const Json& v, const std::string& k) { p.expirationDate = ReadText(v, path + "." + k); });
    return p;
}

// Versions are texts and are best quoted in the document: an unquoted 1.10 is parsed as a number
// and stored as "1.1".
MinMax<std::string> ReadVersionBounds(const Json& object, const std::string& path) {
    MinMax<std::string> m;
    With(object, "min", [&](const Json& v, const std::string& k) { m.min = ReadText(v, path + "." + k); });
    With(object, "max", [&](const Json& v, const std::string& k) { m.max = ReadText(v, path + "." + k); });
    return m;
}

MinMax<int32_t> ReadLevelBounds(const Json& object, const std::string& path) {
    MinMax<int32_t> m;
    // ReadInt refuses null, so null is turned into none first. A min of 5 with a null max gives a
    // lower bound of 5 and no upper bound, the same as leaving max out.
    auto bound = [&](const Json& v, const std::string& k) -> std::optional<int32_t> {
        if (v.is_null()) return std::nullopt;
        return ReadInt(v, path + "." + k);
    };
    With(object, "min", [&](const Json& v, const std::string& k) { m.min = bound(v, k); });
    With(object, "max", [&](const Json& v, const std::string& k) { m.max = bound(v, k); });
    return m;
}

Segments ReadSegments(const Json& object, const std::string& path) {
    Segments s;
    With(object, "included", [&](const Json& v, const std::string& k) { s.included = ReadTexts(v, path + "." + k); });
    With(object, "excluded", [&](const Json& v, const std::string& k) { s.excluded = ReadTexts(v, path + "." + k); });
    return s;
}

DisplayRulesJsonField ReadDisplayRules(const Json& object, const std::string& path) {
    DisplayRulesJsonField r;
    ReadObjectMember(object, "period", path, r.period, ReadPeriod);
    ReadObjectMember(object, "appVersion", path, r.appVersion, ReadVersionBounds);
    ReadObjectMember(object, "playerLevel", path, r.playerLevel, ReadLevelBounds);
    ReadObjectMember(object, "segments", path, r.segments, ReadSegments);
    With(object, "persistent", [&](const Json& v, const std::string& k) { r.persistent = ReadBool(v, path + "." + k); });
    With(object, "priority", [&](const Json& v, const std::string& k) { r.priority = ReadInt(v, path + "." + k); });
    return r;
}

// The duration isn't limited to positive values; 0 and negative numbers are stored as given.
PageFieldJsonField ReadPage(const Json& object, const std::string& path) {
    PageFieldJsonField p;
    With(object, "duration", [&](const Json& v, const std::string& k) { p.duration = ReadFloat(v, path + "." + k); });
    With(object, "groupId", [&](const Json& v, const std::string& k) { p.groupId = ReadText(v, path + "." + k); });
    return p;
}

// The document object, or none for a blank text; throws ConversionError when unreadable.
std::optional<Json> ReadDocument(std::optional<std::string_view> text) {
    // No text or a blank one is not an error: the callers return a null value with no message.
    if (!text || !SerializationUtils::NullIfEmpty(*text)) return std::nullopt;
    Json document;
    std::string error;
    if (!airport::BoundedJson::Read(*text, document, error)) throw ConversionError(std::string(TrellisanParser::kInvalidJson) + ": " + error);
    if (!document.is_object()) throw ConversionError(std::string(TrellisanParser::kInvalidJson) + ": the document is not a JSON object");
    return document;
}

// A section's value, null for none; the top-level name is exact.
template <class T, class F>
std::shared_ptr<T> ReadSection(const Json& document, const char* name, F&& read) {
    // A missing and a null section both give a null pointer, and neither is an error. Any other
    // value that isn't an object is refused.
    auto it = document.find(name);
    if (it == document.end() || it->is_null()) return nullptr;
    NeedObject(*it, name);
    return std::make_shared<T>(read(*it, std::string(name)));
}

std::shared_ptr<UIItemJsonField> ReadRootSection(const Json& document) {
    auto it = document.find(TrellisanParser::kRootSection);
    if (it == document.end() || it->is_null()) return nullptr;
    NeedObject(*it, TrellisanParser::kRootSection);
    // The root doesn't go through ReadSection, because ReadItem already returns a shared pointer
    // that its children refer to, and it needs the starting depth.
    return ReadItem(*it, TrellisanParser::kRootSection, 1);
}

// Runs a read, turning any failure into the result's error.
template <class T, class F>
ParseResult<T> Guarded(F&& read) {
    // No exception leaves this function, running out of memory included. On failure the value is
    // null and the error is never empty, which is what separates a failure from a document that
    // simply lacks the section.
    ParseResult<T> result;
    try {
        result.value = read();
    } catch (const std::exception& e) {
        result.value = nullptr;
        result.error = e.what();
        if (result.error.empty()) result.error = TrellisanParser::kInvalidJson;
    } catch (...) {
        result.value = nullptr;
        result.error = TrellisanParser::kInvalidJson;
    }
    return result;
}

}  // namespace

// Reads the whole text as JSON but converts just one section. A wrong type in another section
// therefore doesn't matter here, whereas a syntax error anywhere does.
ParseResult<HeaderJsonField> TrellisanParser::ParseHeader(std::optional<std::string_view> json) {
    return Guarded<HeaderJsonField>([&]() -> std::shared_ptr<HeaderJsonField> {
        auto document = ReadDocument(json);
        return document ? ReadSection<HeaderJsonField>(*document, kHeaderSection, ReadHeader) : nullptr;
    });
}

ParseResult<DisplayRulesJsonField> TrellisanParser::ParseDisplayRules(std::optional<std::string_view> json) {
    return Guarded<DisplayRulesJsonField>([&]() -> std::shared_ptr<DisplayRulesJsonField> {
        auto document = ReadDocument(json);
        return document ? ReadSection<DisplayRulesJsonField>(*document, kDisplayRulesSection, ReadDisplayRules) : nullptr;
    });
}

ParseResult<PageFieldJsonField> TrellisanParser::ParsePage(std::optional<std::string_view> json) {
    return Guarded<PageFieldJsonField>([&]() -> std::shared_ptr<PageFieldJsonField> {
        auto document = ReadDocument(json);
        return document ? ReadSection<PageFieldJsonField>(*document, kPageSection, ReadPage) : nullptr;
    });
}

ParseResult<UIItemJsonField> TrellisanParser::ParseRoot(std::optional<std::string_view> json) {
    return Guarded<UIItemJsonField>([&]() -> std::shared_ptr<UIItemJsonField> {
        auto document = ReadDocument(json);
        return document ? ReadRootSection(*document) : nullptr;
    });
}

// All or nothing: one unreadable section makes the whole result an error, even if the others are
// fine.
ParseResult<TrellisanJson> TrellisanParser::ParseAll(std::optional<std::string_view> json) {
    return Guarded<TrellisanJson>([&]() -> std::shared_ptr<TrellisanJson> {
        auto document = ReadDocument(json);
        if (!document) return nullptr;
        auto header = ReadSection<HeaderJsonField>(*document, kHeaderSection, ReadHeader);
        // The alias is tried only when the first name is missing or null. A header there that
        // can't be read throws at once, without a look at the alias.
        if (!header) header = ReadSection<HeaderJsonField>(*document, kHeaderAlias, ReadHeader);
        // C++ doesn't fix the order in which these arguments are evaluated, so with several bad
        // sections it is not defined which one the error names. The header is read before them, so
        // its error comes first.
        return std::make_shared<TrellisanJson>(std::move(header),
                                               ReadSection<DisplayRulesJsonField>(*document, kDisplayRulesSection, ReadDisplayRules),
                                               ReadSection<PageFieldJsonField>(*document, kPageSection, ReadPage),
                                               ReadRootSection(*document));
    });
}

std::shared_ptr<TrellisanJson> TrellisanParser::TryParseAll(std::optional<std::string_view> json) {
    ParseResult<TrellisanJson> result = ParseAll(json);
    // The log gets the general message, and the detailed error is dropped; use ParseAll where the
    // cause is needed. A blank document also returns null, but logs nothing.
    if (result.Failed()) {
        WriteLogs::Instantiation(kInvalidJson, TraceLevel::Error);
        return nullptr;
    }
    return result.value;
}

namespace {

// None is written as an explicit null rather than left out, because for some members a missing one
// would come back as the default.
Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }
template <class T, class F>
Json Object(const std::optional<T>& value, F&& write) {
    return value ? write(*value) : Json(nullptr);
}
// The floats are widened to double, so 0.1f is written as 0.10000000149011612. Reading that back
// gives exactly the same float.
Json Pair(const char* a, float x, const char* b, float y) { return Json{{a, x}, {b, y}}; }
Json Texts(const std::optional<std::vector<std::string>>& list) { return list ? Json(*list) : Json(nullptr); }

// Builds the item and its descendants recursively, using the member names ReadItem looks for. The
// parent link is left out, since reading restores it from the nesting.
Json WriteItem(const UIItemJsonField& item) {
    Json out;
    out["id"] = Text(item.id);
    out["name"] = Text(item.name);
    // Enumerations are written as numbers, so a value without a name survives a round trip;
    // ReadEnum accepts both forms.
    out["type"] = static_cast<int32_t>(item.type);
    out["transform"] = Object(item.transform, [](const TransformJsonField& t) {
        return Json{{"localPosition", Object(t.localPosition, [](const Position& p) { return Pair("x", p.x, "y", p.y); })},
                    {"anchors", Object(t.anchors, [](const Anchors& a) { return Pair("horizontal", a.horizontal, "vertical", a.vertical); })},
                    {"pivot", Object(t.pivot, [](const Position& p) { return Pair("x", p.x, "y", p.y); })},
                    {"size", Object(t.size, [](const Size& s) { return Pair("width", s.width, "height", s.height); })}};
    });
    out["text"] = Object(item.text, [](const TextJsonField& t) {
        // Starts as null and becomes an array only if there is a list, so that an empty list and
        // none stay different. The null written for a missing languageCode also keeps a later read
        // from looking the code up.
        Json translations = nullptr;
        if (t.translations) {
            translations = Json::array();
            for (const Translation& tr : *t.translations)
                translations.push_back(Json{{"language", Text(tr.language)}, {"languageCode", Text(tr.languageCode)}, {"text", Text(tr.text)}});
        }
        return Json{{"color", Text(t.color)}, {"translations", translations}};
    });
    out["image"] = Object(item.image, [](const ImageJsonField& i) {
        return Json{{"color", Text(i.color)},
                    {"url", Text(i.url)},
                    {"preserveAspect", i.preserveAspect},
                    {"type", static_cast<int32_t>(i.type)},
                    {"border", Object(i.border, [](const Border& b) { return Json{{"w", b.w}, {"x", b.x}, {"y", b.y}, {"z", b.z}}; })}};
    });
    out["action"] = Object(item.action, [](const ActionJsonField& a) {
        return Json{{"type", static_cast<int32_t>(a.type)}, {"url", Text(a.url)}, {"deeplink", Text(a.deeplink)}, {"close", a.close}};
    });
    if (item.children) {
        Json children = Json::array();
        // Null pointers in the list are skipped, so the written array can be shorter than the
        // list.
        for (const auto& child : *item.children)
            if (child) children.push_back(WriteItem(*child));
        out["children"] = std::move(children);
    } else {
        out["children"] = nullptr;
    }
    return out;
}

}  // namespace

std::string TrellisanWriter::Write(TrellisanJson& document) {
    // Writing changes the document passed in: its header gets the version that the content
    // requires, replacing the one that was read or set. This must happen before the header is
    // copied to JSON below, and the header must not be null.
    document.header->SetJsonVersion(VersionLibrary::Instance().RequiredVersion(document));
    const HeaderJsonField& h = *document.header;
    const Json header{{"id", Text(h.id)}, {"type", Text(h.type)}, {"jsonVersion", h.jsonVersion}};
    Json out;
    out[TrellisanParser::kHeaderSection] = header;
    // The same header is written under both names, so a reader that knows either one finds it.
    out[TrellisanParser::kHeaderAlias] = header;
    // The lambda is called on the spot, so that both branches of the conditional are a Json value
    // and missing rules become null.
    out[TrellisanParser::kDisplayRulesSection] = document.displayRules ? [&] {
        const DisplayRulesJsonField& r = *document.displayRules;
        return Json{{"period", Object(r.period, [](const Period& p) { return Json{{"startingDate", Text(p.startingDate)}, {"expirationDate", Text(p.expirationDate)}}; })},
                    {"appVersion", Object(r.appVersion, [](const MinMax<std::string>& m) { return Json{{"min", Text(m.min)}, {"max", Text(m.max)}}; })},
                    {"playerLevel", Object(r.playerLevel, [](const MinMax<int32_t>& m) {
                         return Json{{"min", m.min ? Json(*m.min) : Json(nullptr)}, {"max", m.max ? Json(*m.max) : Json(nullptr)}};
                     })},
                    {"segments", Object(r.segments, [](const Segments& s) { return Json{{"included", Texts(s.included)}, {"excluded", Texts(s.excluded)}}; })},
                    {"persistent", r.persistent},
                    {"priority", r.priority}};
    }() : Json(nullptr);
    out[TrellisanParser::kPageSection] =
        document.page ? Json{{"duration", document.page->duration}, {"groupId", Text(document.page->groupId)}} : Json(nullptr);
    out[TrellisanParser::kRootSection] = document.root ? WriteItem(*document.root) : Json(nullptr);
    // Written at the top level beside the sections; ParseAll doesn't read it back, so a parsed
    // page has the default text again.
    out[TrellisanParser::kTextBoxMember] = document.textBox;
    // Indents by two spaces. Members come out sorted by key, not in the order they were set above.
    return out.dump(2);
}

}  // namespace jsontoui
