/*
 * Turns the text of a remote event record into a LiveEventJsonData, or into no record and a
 * reason. FromJson parses the text, walks the object's members and compares their lower-cased
 * names, handing most values to a helper that checks the kind before storing. A value of the wrong
 * kind throws Refused, which FromJson catches itself, so one bad member discards the whole record,
 * including members already stored. A null value counts as absent.
 */
#include "game/data/config/LiveEventJsonData.h"

#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

namespace airport {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Carries the reason from the nested checks to the catch in FromJson. It does not derive from
// std::exception, so a handler for that type would miss it.
struct Refused {
    std::string reason;
};

void ReadText(const nlohmann::json& value, const std::string& key, std::string& out) {
    if (value.is_null()) return;
    if (!value.is_string()) throw Refused{"\"" + key + "\" is not a text"};
    out = value.get<std::string>();
}

template <class T>
void ReadInteger(const nlohmann::json& value, const std::string& key, T& out) {
    if (value.is_null()) return;
    // The test goes by how the number was written: 5 passes, while 5.0 is a floating-point value
    // and is refused.
    if (!value.is_number_integer()) throw Refused{"\"" + key + "\" is not a whole number"};
    // The parser stores non-negative integers as unsigned. Testing them as uint64_t first keeps
    // 9223372036854775808 from wrapping to a negative int64_t; it is refused as out of range
    // instead.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw Refused{"\"" + key + "\" is out of range"};
        out = static_cast<T>(number);
        return;
    }
    const auto number = value.get<int64_t>();
    // Negative numbers from parsed text arrive here. For a 32-bit target -2147483648 passes and
    // -2147483649 is refused.
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) throw Refused{"\"" + key + "\" is out of range"};
    out = static_cast<T>(number);
}

}  // namespace

std::optional<LiveEventJsonData> LiveEventJsonData::FromJson(std::string_view text, std::string* error) {
    // The last argument turns parse exceptions off, so malformed text gives a discarded value,
    // tested next.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    LiveEventJsonData record;
    try {
        // Members come in byte order of their names, not in text order, and a later one overwrites
        // an earlier one. With both "id" and "ID" present, "ID" comes first and the value of "id"
        // remains.
        for (auto it = document.begin(); it != document.end(); ++it) {
            // Names in the comparisons below must be written in lower case, or they would never
            // match.
            const std::string key = Lower(it.key());
            const nlohmann::json& value = it.value();
            if (key == "active") {
                if (value.is_null()) continue;
                if (!value.is_boolean()) throw Refused{"\"active\" is not a boolean"};
                record.active = value.get<bool>();
            } else if (key == "id")
                ReadText(value, key, record.id);
            else if (key == "name")
                ReadText(value, key, record.name);
            else if (key == "description")
                ReadText(value, key, record.description);
            else if (key == "enddate")
                ReadText(value, key, record.endDate);
            else if (key == "initialtokenamount")
                ReadInteger(value, key, record.initialTokenAmount);
            else if (key == "minimumappversion")
                ReadInteger(value, key, record.minimumAppVersion);
            else if (key == "bannerurldev")
                ReadText(value, key, record.bannerUrlDev);
            else if (key == "bannerurlprod")
                ReadText(value, key, record.bannerUrlProd);
            else if (key == "airlinebannerurldev")
                ReadText(value, key, record.airlineBannerUrlDev);
            else if (key == "airlinebannerurlprod")
                ReadText(value, key, record.airlineBannerUrlProd);
            else if (key == "airlineids") {
                if (value.is_null()) continue;
                if (!value.is_array()) throw Refused{"\"airlineIds\" is not a list"};
                // Clearing first makes a second spelling of the key replace the list instead of
                // adding to it.
                record.airlineIds.clear();
                for (const nlohmann::json& id : value) {
                    if (!id.is_string()) throw Refused{"\"airlineIds\" holds a value that is not a text"};
                    record.airlineIds.push_back(id.get<std::string>());
                }
            }
        }
    } catch (const Refused& refused) {
        if (error) *error = refused.reason;
        return std::nullopt;
    }
    return record;
}

}  // namespace airport
