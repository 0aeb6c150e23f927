/*
 * Reads one JSON object field by field, checking the type and range of each value and throwing a
 * ContentPackError that names the file and the field's path. Reads also mark their key as used, so
 * that a final CheckNoUnknownFields can reject what nobody asked for. Readers for nested objects
 * share the file name and the list of pending references but have their own path and used keys.
 * References to other assets are not resolved here: they are queued for ContentPack::Load, which
 * knows all ids once every file is read.
 */
#include "foundation/config/ConfigReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace airport {
namespace {

using nlohmann::json;

// Keeps error messages short: a text of 41 characters becomes its first 37 plus "...", so the
// result stays within 40.
std::string Describe(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::string ComposeMessage(const std::string& file, const std::string& field, const std::string& reason) {
    if (field.empty()) return file + ": " + reason;
    return file + ": field '" + field + "': " + reason;
}

}  // namespace

// The base class is initialised before the members, so the message is composed while the three
// strings are still intact; the moves come after it.
ContentPackError::ContentPackError(std::string file, std::string field, std::string reason)
    : std::runtime_error(ComposeMessage(file, field, reason)),
      file_(std::move(file)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

// Keeps a pointer to the object and no copy, so the JSON document must outlive the reader and its
// children. The used keys sit behind a shared pointer, so copies of a reader add to the same set.
ConfigReader::ConfigReader(const json& object, std::string file, std::vector<PendingReference>* references,
                           std::string path)
    : object_(&object),
      file_(std::move(file)),
      references_(references),
      path_(std::move(path)),
      used_(std::make_shared<std::set<std::string, std::less<>>>()) {
    if (!object.is_object()) throw ContentPackError(file_, path_, "expected an object, got " + Describe(object));
}

// Builds the full path shown in errors: key "rank" in the object at "rewards[2]" gives
// "rewards[2].rank".
std::string ConfigReader::FieldPath(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

// An empty key blames the object itself instead of one of its fields.
void ConfigReader::Fail(std::string_view key, const std::string& reason) const {
    throw ContentPackError(file_, key.empty() ? path_ : FieldPath(key), reason);
}

// An explicit null counts as absent. Asking does not mark the key as used; only reading it does.
bool ConfigReader::Has(std::string_view key) const {
    auto it = object_->find(key);
    return it != object_->end() && !it->is_null();
}

// The common way to a required field: it marks the key as used and fails when the field is absent
// or null. The reference returned points into the document.
const json& ConfigReader::At(std::string_view key) {
    used_->emplace(key);
    auto it = object_->find(key);
    if (it == object_->end() || it->is_null()) Fail(key, "missing");
    return *it;
}

std::string ConfigReader::String(std::string_view key) {
    const json& v = At(key);
    if (!v.is_string()) Fail(key, "expected a text, got " + Describe(v));
    return v.get<std::string>();
}

int64_t ConfigReader::Long(std::string_view key) {
    const json& v = At(key);
    if (v.is_number_integer()) {
        // Values above the signed range are held as unsigned and would wrap to a negative number
        // in the conversion below; 9223372036854775808 is refused here.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            Fail(key, "out of range: " + Describe(v));
        return v.get<int64_t>();
    }
    Fail(key, "expected an integer, got " + Describe(v));
}

// Reads 64 bits first so that 2147483648 is reported as out of range instead of being cut to a
// negative number.
int32_t ConfigReader::Int(std::string_view key) {
    const int64_t value = Long(key);
    if (value < INT32_MIN || value > INT32_MAX) Fail(key, "out of range for a 32-bit integer: " + std::to_string(value));
    return static_cast<int32_t>(value);
}

// Integers are accepted as well, so 2 and 2.0 read the same.
double ConfigReader::Double(std::string_view key) {
    const json& v = At(key);
    if (!v.is_number()) Fail(key, "expected a number, got " + Describe(v));
    return v.get<double>();
}

namespace {
// T{} is zero for the integer and float types used below; zero itself passes.
template <class T>
T NonNegative(const ConfigReader& reader, std::string_view key, T value) {
    if (value < T{}) reader.Fail(key, "must not be negative");
    return value;
}
}  // namespace

int32_t ConfigReader::NonNegativeInt(std::string_view key) { return NonNegative(*this, key, Int(key)); }
int64_t ConfigReader::NonNegativeLong(std::string_view key) { return NonNegative(*this, key, Long(key)); }
float ConfigReader::NonNegativeFloat(std::string_view key) { return NonNegative(*this, key, Float(key)); }

float ConfigReader::Float(std::string_view key) {
    const double value = Double(key);
    // Compared as a double, before narrowing: 1e39 fits a double but not a float and fails here.
    if (std::fabs(value) > std::numeric_limits<float>::max()) Fail(key, "out of range for a real: " + Describe(value));
    return static_cast<float>(value);
}

bool ConfigReader::Bool(std::string_view key) {
    const json& v = At(key);
    if (!v.is_boolean()) Fail(key, "expected true or false, got " + Describe(v));
    return v.get<bool>();
}

// In the overloads with a fallback the key is marked even when no value is there, so an explicit
// null takes the fallback and still passes the unknown-field check. A value of the wrong type is
// an error and does not fall back.
std::string ConfigReader::String(std::string_view key, std::string fallback) {
    used_->emplace(key);
    return Has(key) ? String(key) : fallback;
}
int32_t ConfigReader::Int(std::string_view key, int32_t fallback) {
    used_->emplace(key);
    return Has(key) ? Int(key) : fallback;
}
int64_t ConfigReader::Long(std::string_view key, int64_t fallback) {
    used_->emplace(key);
    return Has(key) ? Long(key) : fallback;
}
float ConfigReader::Float(std::string_view key, float fallback) {
    used_->emplace(key);
    return Has(key) ? Float(key) : fallback;
}
bool ConfigReader::Bool(std::string_view key, bool fallback) {
    used_->emplace(key);
    return Has(key) ? Bool(key) : fallback;
}

// An empty list is valid. A bad element is reported with its index, such as "ranks[3]", and
// unsigned values beyond the signed range are refused as in Long.
std::vector<int64_t> ConfigReader::LongList(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array()) Fail(key, "expected a list of integers, got " + Describe(v));
    std::vector<int64_t> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer() || (v[i].is_number_unsigned() && v[i].get<uint64_t>() > INT64_MAX))
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected an integer, got " + Describe(v[i]));
        out.push_back(v[i].get<int64_t>());
    }
    return out;
}

std::vector<int32_t> ConfigReader::IntList(std::string_view key) {
    std::vector<int32_t> out;
    const std::vector<int64_t> values = LongList(key);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] < INT32_MIN || values[i] > INT32_MAX)
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "out of range for a 32-bit integer");
        out.push_back(static_cast<int32_t>(values[i]));
    }
    return out;
}

std::vector<std::string> ConfigReader::StringList(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array()) Fail(key, "expected a list of texts, got " + Describe(v));
    std::vector<std::string> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string())
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a text, got " + Describe(v[i]));
        out.push_back(v[i].get<std::string>());
    }
    return out;
}

engine::Color ConfigReader::Color(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail(key, "expected a colour [r, g, b, a], got " + Describe(v));
    // Alpha starts at 1, so the three-channel form [1, 0.5, 0] gives an opaque colour.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number() || v[i].get<double>() < 0.0 || v[i].get<double>() > 1.0)
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a channel in 0..1, got " + Describe(v[i]));
        channels[i] = v[i].get<float>();
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

std::pair<float, float> ConfigReader::FloatPair(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(key, "expected a pair of numbers [x, y], got " + Describe(v));
    return {v[0].get<float>(), v[1].get<float>()};
}

// Turns both allowed forms into text, so the number 3 and the string "3" reach the enum lookup
// alike.
std::string ConfigReader::EnumText(std::string_view key) {
    const json& v = At(key);
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    Fail(key, "expected a name or a number, got " + Describe(v));
}

// The child starts with no used keys, so whoever reads it must also call CheckNoUnknownFields on
// it.
ConfigReader ConfigReader::Child(std::string_view key) {
    const json& v = At(key);
    if (!v.is_object()) Fail(key, "expected an object, got " + Describe(v));
    return ConfigReader(v, file_, references_, FieldPath(key));
}

std::vector<ConfigReader> ConfigReader::Children(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array()) Fail(key, "expected a list of objects, got " + Describe(v));
    std::vector<ConfigReader> out;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string path = FieldPath(key) + "[" + std::to_string(i) + "]";
        // Thrown directly because the path is already complete; Fail would put this object's path
        // in front of it again.
        if (!v[i].is_object()) throw ContentPackError(file_, path, "expected an object, got " + Describe(v[i]));
        out.emplace_back(v[i], file_, references_, path);
    }
    return out;
}

// An empty id is refused here, where the field is known, instead of later as an unknown reference.
std::string ConfigReader::ReferenceId(std::string_view key) {
    const json& v = At(key);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(key, "expected the id of an asset, got " + Describe(v));
    return v.get<std::string>();
}

std::vector<std::string> ConfigReader::ReferenceIds(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array()) Fail(key, "expected a list of asset ids, got " + Describe(v));
    std::vector<std::string> ids;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string() || v[i].get<std::string>().empty())
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected the id of an asset, got " + Describe(v[i]));
        ids.push_back(v[i].get<std::string>());
    }
    return ids;
}

// Queues the link; ContentPack::Load later calls assign with the asset found, and false from it
// means the wrong class. The field is used as given, without FieldPath, so callers pass the full
// path. A reader made without a list cannot take references and fails.
void ConfigReader::AddReference(std::string field, std::string id, std::string expectedType,
                                std::function<bool(ServerUpdatableConfig*)> assign) {
    if (!references_)
        throw ContentPackError(file_, field, "references to other assets are resolved only when the whole pack loads");
    references_->push_back({file_, std::move(field), std::move(id), std::move(expectedType), std::move(assign)});
}

// Call it after all reads, since a key not yet read counts as unknown. It looks at this object's
// own keys and does not go down into nested ones.
void ConfigReader::CheckNoUnknownFields(const std::vector<std::string>& ignored) const {
    for (auto it = object_->begin(); it != object_->end(); ++it) {
        const std::string& key = it.key();
        if (used_->count(key)) continue;
        bool skip = false;
        for (const auto& name : ignored) skip = skip || name == key;
        if (!skip) Fail(key, "unknown field");
    }
}

}  // namespace airport
