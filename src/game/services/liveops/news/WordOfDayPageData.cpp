/*
 * Turns one news item's JSON body into a page, or into null with an error text. The helpers
 * convert a value by its JSON type and throw through Fail with the member's name; Read catches
 * whatever is thrown, so its callers see no exception. Absent members keep the page's defaults.
 * Version bounds stay text here and are judged later, whereas an unreadable expiry date means no
 * expiry.
 */
#include "game/services/liveops/news/WordOfDayPageData.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/CultureInfo.h"
#include "game/data/core/BoundedJson.h"
#include "game/services/liveops/news/WordOfDayConstants.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"

namespace airport {
namespace {

using Json = nlohmann::json;
using C = WordOfDayConstants;

[[noreturn]] void Fail(const std::string& member, const std::string& what) { throw std::runtime_error("\"" + member + "\": " + what); }

// A primitive as the text the page keeps; none for null.
std::optional<std::string> AsText(const Json& value, const std::string& member) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // A number becomes its JSON text: 1.2 gives "1.2" but 1.10 gives "1.1", so a version ending in
    // zero has to be a string in the body.
    if (value.is_number()) return value.dump();
    Fail(member, std::string("a text was expected, not ") + value.type_name());
}

int32_t AsInt(const Json& value, const std::string& member) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    // is_number_integer is also true for unsigned values, so these are taken first. 3000000000 is
    // above 2147483647 and falls through to the last Fail.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        const int64_t i = value.get<int64_t>();
        if (i >= kMin && i <= kMax) return static_cast<int32_t>(i);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // A whole float is accepted: 5.0 gives 5, and 5.5 is refused. The range is tested before
        // the cast because casting a double outside int32_t is undefined behaviour.
        if (std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(kMin) && d <= static_cast<double>(kMax)) return static_cast<int32_t>(d);
    } else {
        Fail(member, std::string("an integer was expected, not ") + value.type_name());
    }
    Fail(member, "the number " + value.dump() + " is not a 32-bit integer");
}

std::vector<std::string> AsTexts(const Json& value, const std::string& member) {
    std::vector<std::string> texts;
    if (value.is_null()) return texts;
    if (!value.is_array()) Fail(member, std::string("an array was expected, not ") + value.type_name());
    // Null elements are dropped without failing: ["a", null, 3] gives "a" and "3".
    for (const Json& element : value)
        if (auto text = AsText(element, member)) texts.push_back(*text);
    return texts;
}

void AddItems(const Json& body, const char* key, std::vector<ContentItemData>& items) {
    auto it = body.find(key);
    // Missing and null both mean no items; another value that is not an array fails the whole
    // page.
    if (it == body.end() || it->is_null()) return;
    if (!it->is_array()) Fail(key, std::string("an array was expected, not ") + it->type_name());
    for (const Json& element : *it) {
        if (!element.is_object()) Fail(key, std::string("an item is not an object but ") + element.type_name());
        ContentItemData item;
        item.Key = key;
        for (auto member = element.begin(); member != element.end(); ++member) {
            if (member->is_null()) continue;
            // Nested objects and arrays are kept as JSON text. Nulls were skipped above, so AsText
            // has a value to dereference. The name for errors joins both levels, such as
            // text_box.width.
            item.Fields[member.key()] = member->is_structured() ? member->dump() : *AsText(*member, key + std::string(".") + member.key());
        }
        items.push_back(std::move(item));
    }
}

}  // namespace

std::shared_ptr<WordOfDayPageData> WordOfDayPageData::Read(std::string id, std::string_view body, std::string* error) noexcept {
    try {
        Json json;
        std::string reason;
        if (!BoundedJson::Read(body, json, reason)) throw std::runtime_error(reason);
        if (!json.is_object()) throw std::runtime_error("the body is not a JSON object");
        // Filled step by step and returned at the very end, so a failure midway discards it and no
        // half-read page gets out.
        auto page = std::make_shared<WordOfDayPageData>();
        page->Id = std::move(id);
        auto member = [&json](const char* name) -> const Json* {
            auto it = json.find(name);
            return it == json.end() ? nullptr : &*it;
        };
        // Null is not the same as absent here: AsInt refuses it, so a null priority fails the
        // page.
        if (const Json* v = member(C::PriorityFieldName)) page->Priority = AsInt(*v, C::PriorityFieldName);
        if (const Json* v = member(C::PersistentFieldName)) {
            if (!v->is_boolean()) Fail(C::PersistentFieldName, std::string("a flag was expected, not ") + v->type_name());
            page->Persistent = v->get<bool>();
        }
        if (const Json* v = member(C::DurationFieldName)) page->Duration = AsInt(*v, C::DurationFieldName);
        if (const Json* v = member(C::ExpirationDateFieldName)) {
            if (auto text = AsText(*v, C::ExpirationDateFieldName)) {
                try {
                    // A text without an offset is taken as UTC and one with an offset is
                    // converted, so 12:00+02:00 becomes 10:00. The loader compares the result with
                    // the UTC clock.
                    page->ExpirationDate = DateTime::TryParse(*text, CultureInfo::InvariantCulture(),
                                                              DateTimeStyles::AllowWhiteSpaces | DateTimeStyles::AssumeUniversal |
                                                                  DateTimeStyles::AdjustToUniversal);
                } catch (const std::out_of_range&) {
                    page->ExpirationDate.reset();  // past the calendar: no expiry, as an unreadable date
                }
            }
        }
        if (const Json* v = member(C::MinVersionFieldName)) page->MinVersion = AsText(*v, C::MinVersionFieldName);
        if (const Json* v = member(C::MaxVersionFieldName)) page->MaxVersion = AsText(*v, C::MaxVersionFieldName);
        if (const Json* v = member(C::TitleFieldName)) page->Title = AsText(*v, C::TitleFieldName).value_or("");
        if (const Json* v = member(C::ImagePathFieldName)) page->ImageUrl = AsText(*v, C::ImagePathFieldName).value_or("");
        if (const Json* v = member(C::IncludedSegmentsFieldName)) page->IncludedSegments = AsTexts(*v, C::IncludedSegmentsFieldName);
        if (const Json* v = member(C::ExcludedSegmentsFieldName)) page->ExcludedSegments = AsTexts(*v, C::ExcludedSegmentsFieldName);
        // Text boxes go before buttons in the list, whatever their order in the body.
        AddItems(json, C::TextBoxFieldName, page->ContentItemList);
        AddItems(json, C::ButtonFieldName, page->ContentItemList);
        return page;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unreadable news body";
    }
    return nullptr;
}

bool WordOfDayPageData::PersistentSeen() const {
    if (!Persistent) return false;
    // Looked up on the first call and kept, so the comparisons of a sort see one steady answer. A
    // page marked as seen later keeps its earlier answer in this object.
    if (!persistentSeen_) persistentSeen_ = WordOfDayPlayerPrefSeen::PersistentIsSeen(Id);
    return *persistentSeen_;
}

}  // namespace airport
