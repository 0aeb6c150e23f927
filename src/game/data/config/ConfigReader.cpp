/*
 * Turns the members of one JSON object into typed values and throws ContentPackError at the first
 * that does not fit. A typical read reports the field to the thread's recorder, if there is one,
 * marks the key in used_ and fetches the value through At, then checks its kind, range and Bound.
 * CheckNoUnknownFields compares the object's keys with used_, so it belongs after the last read.
 * Child and Children make readers with a used_ set of their own, so a nested object needs its own
 * check. Readers hold only a pointer into the document, which must outlive them.
 */
#include "game/data/config/ConfigReader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace airport {
namespace {

using nlohmann::json;

// In bytes. Describe keeps a text of up to 40 whole and cuts a longer one to 37 plus "...".
constexpr size_t kDescribedLength = 40;
constexpr int kDescribedDepth = 4;

// Appends the value until `out` is long enough to be cut; containers below kDescribedDepth
// levels show as "[...]" / "{...}", so a value of any depth is described without deep recursion.
void AppendDescription(const json& value, std::string& out, int depth) {
    // Strictly above: a text of exactly 40 bytes may be complete and is shown whole, so Describe
    // needs at least one byte more to know that it must cut.
    if (out.size() > kDescribedLength) return;
    if (value.is_array() || value.is_object()) {
        const bool array = value.is_array();
        // Depths 0 to 3 are written out and depth 4 is abbreviated, so five lists nested around a
        // 1 read as [[[[[...]]]]].
        if (depth >= kDescribedDepth) {
            out += array ? "[...]" : "{...}";
            return;
        }
        out += array ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= kDescribedLength; ++it) {
            if (!first) out += ',';
            first = false;
            // Wrapping the key in a json value gives it quotes and escapes. The replace handler
            // matters because dump throws on invalid UTF-8 by default, and that exception would
            // displace the ContentPackError being composed.
            if (!array) out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ':';
            AppendDescription(*it, out, depth + 1);
        }
        out += array ? ']' : '}';
        return;
    }
    if (value.is_string()) {
        // Only the start of a long text is dumped; a cut sequence is replaced, not thrown on.
        const std::string& text = value.get_ref<const std::string&>();
        // One byte more than the limit is enough: 41 bytes and two quotes make 43, so Describe
        // still sees that the text has to be cut. A plain text of 38 bytes comes to exactly 40 and
        // stays whole.
        out += json(text.substr(0, kDescribedLength + 1)).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    out += value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Bound::Any has no reason text because Within accepts any value under it, so Checked never asks
// for one.
const char* BoundReason(Bound bound) {
    switch (bound) {
        case Bound::NonNegative: return "must not be negative";
        case Bound::Positive: return "must be above 0";
        case Bound::Fraction: return "must be between 0 and 1";
        case Bound::Any: break;
    }
    return "";
}

// Fraction includes both ends, while Positive excludes 0. A NaN fails the three real bounds, since
// its comparisons are false, but passes Any; the real-number readers therefore test for finite
// values themselves.
template <class T>
bool Within(T value, Bound bound) {
    switch (bound) {
        case Bound::NonNegative: return value >= T{0};
        case Bound::Positive: return value > T{0};
        case Bound::Fraction: return value >= T{0} && value <= T{1};
        case Bound::Any: break;
    }
    return true;
}

// One slot per thread, null when nothing records. It does not own the recorder, which must live as
// long as the Recording that installed it.
thread_local FieldRecorder* tActiveRecorder = nullptr;

std::string Indexed(std::string_view key, size_t index) { return std::string(key) + "[" + std::to_string(index) + "]"; }

// The integer of a JSON number, or none when it is not an integer or is beyond a signed 64-bit.
// (Integers beyond an unsigned 64-bit are read by the parser as reals and land here as none.)
std::optional<int64_t> SignedInteger(const json& v) {
    // The unsigned test has to come first, because is_number_integer is also true for unsigned
    // numbers. Converted directly, 9223372036854775808 would turn into a negative int64_t; here it
    // yields none.
    if (v.is_number_unsigned()) {
        const uint64_t value = v.get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(value);
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

// A real that looks like an integer beyond the range of any integer type ("1e19", an integer
// literal too long for 64 bits): out of range rather than of the wrong kind.
bool IntegralReal(const json& v) {
    if (!v.is_number_float()) return false;
    const double value = v.get<double>();
    return std::isfinite(value) && std::trunc(value) == value;
}

std::string ComposeMessage(const std::string& file, const std::string& field, const std::string& reason) {
    if (field.empty()) return file + ": " + reason;
    return file + ": field '" + field + "': " + reason;
}

}  // namespace

// Builds the text with AppendDescription, which stops soon after passing the limit, so even a huge
// value costs little; the exact cut is made here.
std::string ConfigReader::Describe(const json& value) {
    std::string text;
    AppendDescription(value, text, 0);
    if (text.size() > kDescribedLength) text = text.substr(0, kDescribedLength - 3) + "...";
    return text;
}

// The message shows the value after conversion to T, not the text in the file: -5 under
// NonNegative gives "must not be negative, got -5".
template <class T>
T ConfigReader::Checked(std::string_view key, T value, Bound bound) const {
    if (!Within(value, bound)) Fail(key, std::string(BoundReason(bound)) + ", got " + Describe(json(value)));
    return value;
}

// Remembers the recorder that was active before, so scopes can nest. They must end in reverse
// order and on the thread that opened them, or the wrong recorder is put back.
ConfigReader::Recording::Recording(FieldRecorder& recorder) : previous_(tActiveRecorder) { tActiveRecorder = &recorder; }
ConfigReader::Recording::~Recording() { tActiveRecorder = previous_; }

// Reports the pair of derived and base type first, then switches the reader's type name. With a
// reader recording as "Truck" and a base "Vehicle", OnBase gets ("Truck", "Vehicle") and later
// reads count under "Vehicle". An early return leaves saved_ empty, which tells the destructor
// that there is nothing to restore.
ConfigReader::DeclaredBy::DeclaredBy(ConfigReader& reader, std::string baseType) : reader_(reader) {
    if (!reader_.IsRecording() || !tActiveRecorder || baseType.empty()) return;
    tActiveRecorder->OnBase(reader_.recordType_, baseType);
    saved_ = std::exchange(reader_.recordType_, std::move(baseType));
}
ConfigReader::DeclaredBy::~DeclaredBy() {
    if (!saved_.empty()) reader_.recordType_ = std::move(saved_);
}

// Needs both a recorder active now and a type name on the reader. The optional reads call this and
// then the required overload, which calls it again, so a recorder must accept the same field
// twice.
void ConfigReader::Note(std::string_view key, const std::string& typeName, bool list) const {
    if (tActiveRecorder && IsRecording()) tActiveRecorder->OnField(recordType_, key, typeName, list);
}

// The non-empty path keeps the constructor from looking for "$type", so the type name is given
// here: key "levels" under "Shop" becomes "Shop.levels". The nested reader adds its references to
// the same list as its owner.
ConfigReader ConfigReader::NestedReader(const json& object, std::string path, std::string_view key, bool list) const {
    ConfigReader nested(object, file_, references_, std::move(path));
    if (IsRecording()) {
        nested.recordType_ = recordType_ + "." + std::string(key);
        Note(key, nested.recordType_, list);
    }
    return nested;
}

// The order is safe because the base class is initialised before the members: ComposeMessage reads
// the three strings before they are moved from.
ContentPackError::ContentPackError(std::string file, std::string field, std::string reason)
    : std::runtime_error(ComposeMessage(file, field, reason)),
      file_(std::move(file)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

// Keeps the address of `object`, so a temporary must not be passed. Copies of a reader share one
// used_ set through the shared_ptr, so a key read through a copy counts as read for the original
// too.
ConfigReader::ConfigReader(const json& object, std::string file, std::vector<PendingReference>* references,
                           std::string path)
    : object_(&object),
      file_(std::move(file)),
      references_(references),
      path_(std::move(path)),
      used_(std::make_shared<std::set<std::string, std::less<>>>()) {
    // Uses the members file_ and path_, since the parameters have already been moved from.
    if (!object.is_object()) throw ContentPackError(file_, path_, "expected an object, got " + Describe(object));
    // A whole asset records under its class; a nested object's reader is named by its owner.
    if (tActiveRecorder && path_.empty()) {
        // This lookup does not mark "$type" as used; CheckNoUnknownFields still reports it unless
        // it is read or listed as ignored.
        auto type = object.find("$type");
        if (type != object.end() && type->is_string()) recordType_ = type->get<std::string>();
    }
}

// With path "limits[2]" and key "max" the result is "limits[2].max"; at the top level it is the
// key alone.
std::string ConfigReader::FieldPath(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

// An empty key blames the reader's own object. Callers pass keys relative to this reader, indexed
// if needed, because the path is added here; passing a full path would repeat the prefix.
void ConfigReader::Fail(std::string_view key, const std::string& reason) const {
    throw ContentPackError(file_, key.empty() ? path_ : FieldPath(key), reason);
}

// An explicit null counts as absent. Asking does not mark the key as used.
bool ConfigReader::Has(std::string_view key) const {
    auto it = object_->find(key);
    return it != object_->end() && !it->is_null();
}

// The single place where required reads mark a key and turn absence or null into an error. The
// returned reference points into the document and is not a copy.
const json& ConfigReader::At(std::string_view key) {
    used_->emplace(key);
    auto it = object_->find(key);
    if (it == object_->end() || it->is_null()) Fail(key, "missing");
    return *it;
}

std::string ConfigReader::String(std::string_view key) {
    Note(key, "string", false);
    const json& v = At(key);
    if (!v.is_string()) Fail(key, "expected a text, got " + Describe(v));
    return v.get<std::string>();
}

namespace {

// The integer of a JSON value as a T; none when it is not one, with `outOfRange` set when it is an
// integer that T cannot hold.
template <class T>
std::optional<T> ReadInteger(const json& v, bool& outOfRange) {
    outOfRange = false;
    const std::optional<int64_t> wide = SignedInteger(v);
    if (!wide) {
        // None has two causes: an integer that is too large, or a value of another kind. This flag
        // separates them so that the caller can word the error accordingly.
        outOfRange = v.is_number_unsigned() || IntegralReal(v);
        return std::nullopt;
    }
    // For int32_t, 3000000000 fits the wide type but exceeds 2147483647, so it is refused before
    // the cast. For int64_t the test can never be true.
    if (*wide < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        *wide > static_cast<int64_t>(std::numeric_limits<T>::max())) {
        outOfRange = true;
        return std::nullopt;
    }
    return static_cast<T>(*wide);
}

}  // namespace

template <class T>
T ConfigReader::Integer(std::string_view field, const json& v, Bound bound) const {
    // The message below names only 32 or 64 bits, so another type would be reported wrongly.
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>);
    bool outOfRange = false;
    if (auto value = ReadInteger<T>(v, outOfRange)) return Checked(field, *value, bound);
    if (outOfRange) {
        Fail(field, std::string("out of range for a ") + (std::is_same_v<T, int32_t> ? "32" : "64") + "-bit integer: " + Describe(v));
    }
    // No return is needed after this, since Fail is declared noreturn and always throws.
    Fail(field, "expected an integer, got " + Describe(v));
}

int64_t ConfigReader::Long(std::string_view key, Bound bound) {
    Note(key, "int64", false); return Integer<int64_t>(key, At(key), bound); }

int32_t ConfigReader::Int(std::string_view key, Bound bound) {
    Note(key, "int32", false); return Integer<int32_t>(key, At(key), bound); }

// The value goes through int64_t, which holds the whole unsigned 32-bit range, so a negative
// number is recognised instead of wrapping: 4294967295 passes, while 4294967296 and -1 fail.
uint32_t ConfigReader::UInt(std::string_view key, uint32_t fallback) {
    Note(key, "uint32", false);
    // Marked even if the field turns out absent: an explicit null is still a key of the object,
    // and without the mark CheckNoUnknownFields would call it unknown.
    used_->emplace(key);
    if (!Has(key)) return fallback;
    const json& v = At(key);
    const std::optional<int64_t> wide = SignedInteger(v);
    if (!wide) {
        if (v.is_number_unsigned() || IntegralReal(v)) Fail(key, "out of range for an unsigned 32-bit integer: " + Describe(v));
        Fail(key, "expected an integer, got " + Describe(v));
    }
    if (*wide < 0) Fail(key, std::string(BoundReason(Bound::NonNegative)) + ", got " + Describe(v));
    if (*wide > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
        Fail(key, "out of range for an unsigned 32-bit integer: " + Describe(v));
    return static_cast<uint32_t>(*wide);
}

double ConfigReader::Double(std::string_view key, Bound bound) {
    Note(key, "double", false);
    const json& v = At(key);
    // Integers are accepted as well: is_number covers them and get converts them.
    if (!v.is_number()) Fail(key, "expected a number, got " + Describe(v));
    const double value = v.get<double>();
    // The parser refuses numbers beyond a double; a document built in memory may still hold one.
    if (!std::isfinite(value)) Fail(key, "out of range for a number: " + Describe(v));
    return Checked(key, value, bound);
}

float ConfigReader::Float(std::string_view key, Bound bound) {
    Note(key, "float", false);
    const json& v = At(key);
    if (!v.is_number()) Fail(key, "expected a number, got " + Describe(v));
    const double value = v.get<double>();
    // Tested on the double before the cast, because converting a value beyond the range of a float
    // is undefined behaviour; 1e39 stops here.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        Fail(key, "out of range for a 32-bit real: " + Describe(v));
    // The bound is applied to the rounded float. A value of 1e-50 becomes 0 and so fails Positive,
    // although the number in the file is above 0.
    return Checked(key, static_cast<float>(value), bound);
}

bool ConfigReader::Bool(std::string_view key) {
    Note(key, "bool", false);
    const json& v = At(key);
    if (!v.is_boolean()) Fail(key, "expected true or false, got " + Describe(v));
    return v.get<bool>();
}

std::string ConfigReader::String(std::string_view key, std::string fallback) {
    Note(key, "string", false);
    used_->emplace(key);
    return Has(key) ? String(key) : fallback;
}
// A fallback is returned as it is, without a check against `bound`. The inner call selects the
// required overload, since the scoped enum Bound does not convert to int32_t.
int32_t ConfigReader::Int(std::string_view key, int32_t fallback, Bound bound) {
    Note(key, "int32", false);
    used_->emplace(key);
    return Has(key) ? Int(key, bound) : fallback;
}
int64_t ConfigReader::Long(std::string_view key, int64_t fallback, Bound bound) {
    Note(key, "int64", false);
    used_->emplace(key);
    return Has(key) ? Long(key, bound) : fallback;
}
float ConfigReader::Float(std::string_view key, float fallback, Bound bound) {
    Note(key, "float", false);
    used_->emplace(key);
    return Has(key) ? Float(key, bound) : fallback;
}
bool ConfigReader::Bool(std::string_view key, bool fallback) {
    Note(key, "bool", false);
    used_->emplace(key);
    return Has(key) ? Bool(key) : fallback;
}

// Checks only the list itself; the kind and range of the entries are left to the caller.
// `expected` is the plural noun that completes the error message.
const json& ConfigReader::List(std::string_view key, const char* expected, Entries entries) {
    const json& v = At(key);
    if (!v.is_array()) Fail(key, std::string("expected a list of ") + expected + ", got " + Describe(v));
    if (entries == Entries::AtLeastOne && v.empty()) Fail(key, "must not be empty");
    return v;
}

std::vector<int64_t> ConfigReader::LongList(std::string_view key, Bound each, Entries entries) {
    Note(key, "int64", true);
    const json& v = List(key, "integers", entries);
    std::vector<int64_t> out;
    out.reserve(v.size());
    // The indexed name, such as "limits[2]", is passed as the field, so both range and bound
    // errors point at the entry. The first bad entry ends the read and no partial list is
    // returned.
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Integer<int64_t>(Indexed(key, i), v[i], each));
    return out;
}

std::vector<int32_t> ConfigReader::IntList(std::string_view key, Bound each, Entries entries) {
    Note(key, "int32", true);
    const json& v = List(key, "integers", entries);
    std::vector<int32_t> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Integer<int32_t>(Indexed(key, i), v[i], each));
    return out;
}

std::vector<float> ConfigReader::FloatList(std::string_view key, Bound each, Entries entries) {
    Note(key, "float", true);
    const json& v = List(key, "numbers", entries);
    std::vector<float> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string field = Indexed(key, i);
        if (!v[i].is_number()) Fail(field, "expected a number, got " + Describe(v[i]));
        const double value = v[i].get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            Fail(field, "out of range for a 32-bit real: " + Describe(v[i]));
        out.push_back(Checked(field, static_cast<float>(value), each));
    }
    return out;
}

std::vector<std::string> ConfigReader::StringList(std::string_view key, Entries entries) {
    Note(key, "string", true);
    const json& v = List(key, "texts", entries);
    std::vector<std::string> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) Fail(Indexed(key, i), "expected a text, got " + Describe(v[i]));
        out.push_back(v[i].get<std::string>());
    }
    return out;
}

engine::Color ConfigReader::Color(std::string_view key) {
    Note(key, "Color", false);
    const json& v = At(key);
    if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail(key, "expected a colour [r, g, b, a], got " + Describe(v));
    // Alpha starts at 1 and is overwritten only by a fourth entry: [1, 0.5, 0] gives (1, 0.5, 0,
    // 1).
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        // The kind is tested first, since get<double> throws the library's own exception on a
        // text. Fraction also rejects NaN and infinity, so no separate finite test is needed.
        if (!v[i].is_number() || !Within(v[i].get<double>(), Bound::Fraction))
            Fail(Indexed(key, i), "expected a channel in 0..1, got " + Describe(v[i]));
        channels[i] = static_cast<float>(v[i].get<double>());
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

std::pair<float, float> ConfigReader::FloatPair(std::string_view key, Bound each) {
    // Recorded as a list of floats; the recorder is not told that the length is fixed at two.
    Note(key, "float", true);
    const json& v = At(key);
    // The size is tested before the entries are touched, because indexing a const array past its
    // end is undefined. A wrong shape or kind blames the whole pair, a bad range only the entry.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(key, "expected a pair of numbers [x, y], got " + Describe(v));
    float parts[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        const double value = v[i].get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            Fail(Indexed(key, i), "out of range for a 32-bit real: " + Describe(v[i]));
        parts[i] = Checked(Indexed(key, i), static_cast<float>(value), each);
    }
    return {parts[0], parts[1]};
}

// `field` may already carry an index, so a bad z in the second vector of "points" is reported as
// "points[1][2]". The limit itself is allowed, and since it is a float, a value within it also
// fits the cast.
engine::Vector3 ConfigReader::VectorAt(const std::string& field, const json& v, float limit) const {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw ContentPackError(file_, FieldPath(field), "expected a vector of numbers [x, y, z], got " + Describe(v));
    float parts[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        const double value = v[i].get<double>();
        if (!std::isfinite(value) || std::fabs(value) > limit)
            throw ContentPackError(file_, FieldPath(Indexed(field, i)),
                                   "out of range: must lie within -" + Describe(json(limit)) + ".." + Describe(json(limit)) +
                                       ", got " + Describe(v[i]));
        parts[i] = static_cast<float>(value);
    }
    return engine::Vector3(parts[0], parts[1], parts[2]);
}

engine::Vector3 ConfigReader::Vector3(std::string_view key, float limit) {
    Note(key, "Vector3", false);
    return VectorAt(std::string(key), At(key), limit);
}

std::vector<engine::Vector3> ConfigReader::Vector3List(std::string_view key, float limit, Entries entries) {
    Note(key, "Vector3", true);
    const json& v = List(key, "vectors", entries);
    std::vector<engine::Vector3> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.push_back(VectorAt(Indexed(key, i), v[i], limit));
    return out;
}

// Turns names and numbers alike into text, so that EnumList can hand both to the same parser; 1
// becomes "1". Recording is done in EnumList, which knows the enumeration's type.
std::vector<std::string> ConfigReader::EnumTexts(std::string_view key, Entries entries) {
    const json& v = List(key, "names or numbers", entries);
    std::vector<std::string> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].is_string()) {
            out.push_back(v[i].get<std::string>());
        } else if (v[i].is_number_unsigned()) {
            // Comes before the signed branch, which would also match unsigned numbers and read a
            // very large one as negative.
            out.push_back(std::to_string(v[i].get<uint64_t>()));
        } else if (v[i].is_number_integer()) {
            out.push_back(std::to_string(v[i].get<int64_t>()));
        } else {
            Fail(Indexed(key, i), "expected a name or a number, got " + Describe(v[i]));
        }
    }
    return out;
}

std::string ConfigReader::EnumText(std::string_view key) {
    const json& v = At(key);
    if (v.is_string()) return v.get<std::string>();
    // An unsigned number beyond a signed 64-bit keeps its digits: it matches no member.
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    Fail(key, "expected a name or a number, got " + Describe(v));
}

// Marks only `key` as used in this reader. Fields inside the object are tracked by the returned
// reader.
ConfigReader ConfigReader::Child(std::string_view key) {
    const json& v = At(key);
    if (!v.is_object()) Fail(key, "expected an object, got " + Describe(v));
    return NestedReader(v, FieldPath(key), key, false);
}

std::vector<ConfigReader> ConfigReader::Children(std::string_view key, Entries entries) {
    const json& v = List(key, "objects", entries);
    std::vector<ConfigReader> out;
    // An empty list still names its objects' type.
    if (v.empty() && IsRecording()) Note(key, recordType_ + "." + std::string(key), true);
    // NestedReader notes the field once per object, so a list of three is recorded three times
    // with the same type name.
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string path = FieldPath(key) + "[" + std::to_string(i) + "]";
        if (!v[i].is_object()) throw ContentPackError(file_, path, "expected an object, got " + Describe(v[i]));
        out.push_back(NestedReader(v[i], path, key, true));
    }
    return out;
}

std::string ConfigReader::ReferenceId(std::string_view key) {
    const json& v = At(key);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(key, "expected the id of an asset, got " + Describe(v));
    return v.get<std::string>();
}

// An empty list is allowed and creates no pending reference, so it passes even when references_ is
// null. Positions are kept, because ReferenceList stores asset i in target[i].
std::vector<std::string> ConfigReader::ReferenceIds(std::string_view key) {
    const json& v = At(key);
    if (!v.is_array()) Fail(key, "expected a list of asset ids, got " + Describe(v));
    std::vector<std::string> ids;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string() || v[i].get<std::string>().empty())
            Fail(Indexed(key, i), "expected the id of an asset, got " + Describe(v[i]));
        ids.push_back(v[i].get<std::string>());
    }
    return ids;
}

// `field` is already a full path, hence the direct throw instead of Fail. The `assign` callbacks
// made by Reference and ReferenceList capture the target by reference, so the object being filled
// must stay at its address, and a list must keep its size, until they have run.
void ConfigReader::AddReference(std::string field, std::string id, std::string expectedType,
                                std::function<bool(ServerUpdatableConfig*)> assign) {
    if (!references_)
        throw ContentPackError(file_, field, "references to other assets are resolved only when the whole pack loads");
    // The values follow the member order of PendingReference. Four of them are strings, so
    // swapping two would still compile.
    references_->push_back({file_, std::move(field), std::move(id), std::move(expectedType), std::move(assign)});
}

// Looks only at this object's own keys. The library's default object type keeps keys sorted, so
// with several unknown fields the first in that order is named, not the first in the file.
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
