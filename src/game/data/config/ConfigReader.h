#pragma once
// Reads one configuration asset from its JSON object, keyed by the field names without the
// leading underscore ("_gameSpeed" is "gameSpeed"). Every failure is a ContentPackError naming
// the file, the field (dotted and indexed for nested values: "speedLevels[1].defaultSpeed") and
// the reason, so that a designer can find the bad value at once.
//
// References to other assets are written as their ids; the reader only records them, and the
// content-pack loader assigns them once every asset is loaded (an asset read alone, outside the
// loader, cannot hold references).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/TypeNames.h"

namespace airport {

class ServerUpdatableConfig;

// What a value's meaning allows, checked where the value is read: a value outside fails the read
// with the bound's reason ("must not be negative", ...), like any other bad value.
enum class Bound {
    Any,
    NonNegative,  // durations, costs, prices, counts, distances
    Positive,     // sizes, speeds, divisors, flight phases
    Fraction,     // shares and fractions of a whole: 0..1
};
// Whether a list may be empty ("must not be empty").
enum class Entries { Any, AtLeastOne };

// What went wrong in the content pack: the file (relative to the content folder), the field
// (empty for the whole file) and why. what() is "<file>: field '<field>': <reason>".
class ContentPackError : public std::runtime_error {
public:
    ContentPackError(std::string file, std::string field, std::string reason);
    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    std::string field_;
    std::string reason_;
};

// A reference waiting for the loader: the id to find and how to store the asset found.
struct PendingReference {
    std::string file;
    std::string field;
    std::string id;
    std::string expectedType;
    // Stores the asset; false when it is not of the expected type.
    std::function<bool(ServerUpdatableConfig*)> assign;
};

// Tooling: told every field that readers on this thread read while it is installed
// (ConfigReader::Recording), keyed by the type that declares it: the asset's "$type", a base class
// that opened a ConfigReader::DeclaredBy scope, or a nested object's type ("Owner.key"). Nothing
// of the kind runs in the game.
class FieldRecorder {
public:
    virtual ~FieldRecorder() = default;
    // `typeName` is the value's kind ("string", "int32", ...), the enumeration's or the referred
    // asset's class, or a nested object's type; `list` for a list of them.
    virtual void OnField(const std::string& declaringType, std::string_view key, const std::string& typeName, bool list) = 0;
    virtual void OnBase(const std::string& type, const std::string& baseType) = 0;
};

class ConfigReader {
public:
    // Installs the recorder on the calling thread for the scope's lifetime (readers made meanwhile
    // report to it).
    class Recording {
    public:
        explicit Recording(FieldRecorder& recorder);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        FieldRecorder* previous_;
    };
    // While it lives, what `reader` reads is declared by `baseType`, a base class of the asset's
    // reading its own fields (ServerUpdatableConfig::Read opens one). Nothing unless recording.
    class DeclaredBy {
    public:
        DeclaredBy(ConfigReader& reader, std::string baseType);
        ~DeclaredBy();
        DeclaredBy(const DeclaredBy&) = delete;
        DeclaredBy& operator=(const DeclaredBy&) = delete;

    private:
        ConfigReader& reader_;
        std::string saved_;
    };

    // `references` null: the asset is read alone and may hold no references.
    ConfigReader(const nlohmann::json& object, std::string file, std::vector<PendingReference>* references,
                 std::string path = {});

    const std::string& File() const { return file_; }
    bool Has(std::string_view key) const;

    // Required values: a missing field, a value of another kind, a number beyond the range of the
    // field's type or outside `bound` fails. Nothing is wrapped or narrowed.
    std::string String(std::string_view key);
    int32_t Int(std::string_view key, Bound bound = Bound::Any);
    int64_t Long(std::string_view key, Bound bound = Bound::Any);
    float Float(std::string_view key, Bound bound = Bound::Any);
    double Double(std::string_view key, Bound bound = Bound::Any);
    bool Bool(std::string_view key);
    // Optional values: the fallback when the field is absent; a present bad value still fails.
    std::string String(std::string_view key, std::string fallback);
    int32_t Int(std::string_view key, int32_t fallback, Bound bound = Bound::Any);
    int64_t Long(std::string_view key, int64_t fallback, Bound bound = Bound::Any);
    float Float(std::string_view key, float fallback, Bound bound = Bound::Any);
    uint32_t UInt(std::string_view key, uint32_t fallback);
    bool Bool(std::string_view key, bool fallback);

    // Lists; `each` bounds every entry (failing as "key[i]").
    std::vector<int32_t> IntList(std::string_view key, Bound each = Bound::Any, Entries entries = Entries::Any);
    std::vector<int64_t> LongList(std::string_view key, Bound each = Bound::Any, Entries entries = Entries::Any);
    std::vector<std::string> StringList(std::string_view key, Entries entries = Entries::Any);
    std::vector<float> FloatList(std::string_view key, Bound each = Bound::Any, Entries entries = Entries::Any);
    // [r, g, b, a] (a may be left out: 1) with channels in 0..1.
    engine::Color Color(std::string_view key);
    // A pair of reals written [x, y].
    std::pair<float, float> FloatPair(std::string_view key, Bound each = Bound::Any);
    // A vector written [x, y, z], each part within -limit..limit.
    engine::Vector3 Vector3(std::string_view key, float limit);
    // A list of such vectors, [[x, y, z], ...].
    std::vector<engine::Vector3> Vector3List(std::string_view key, float limit, Entries entries = Entries::Any);

    // An enumeration member by name ("FuelTruck") or by its number (1).
    template <class E>
    E Enum(std::string_view key) {
        if (IsRecording()) Note(key, Tinkerholt::TypeNames::ShortName<E>(), false);
        const std::string text = EnumText(key);
        if (auto value = Tinkerholt::Extensions::EnumNames<E>::Parse(text, false)) return *value;
        Fail(key, "unknown value '" + text + "' for " + Tinkerholt::TypeNames::ShortName<E>());
    }

    // A list of enumeration members, each by name or number (failing as "key[i]").
    template <class E>
    std::vector<E> EnumList(std::string_view key, Entries entries = Entries::Any) {
        if (IsRecording()) Note(key, Tinkerholt::TypeNames::ShortName<E>(), true);
        const std::vector<std::string> texts = EnumTexts(key, entries);
        std::vector<E> out;
        out.reserve(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            auto value = Tinkerholt::Extensions::EnumNames<E>::Parse(texts[i], false);
            if (!value)
                Fail(std::string(key) + "[" + std::to_string(i) + "]",
                     "unknown value '" + texts[i] + "' for " + Tinkerholt::TypeNames::ShortName<E>());
            out.push_back(*value);
        }
        return out;
    }

    // A nested object / a list of nested objects, read with the same rules.
    ConfigReader Child(std::string_view key);
    std::vector<ConfigReader> Children(std::string_view key, Entries entries = Entries::Any);

    // The id of another asset; the asset must be a T.
    template <class T>
    void Reference(std::string_view key, T*& target) {
        if (IsRecording()) Note(key, Tinkerholt::TypeNames::ShortName<T>(), false);
        target = nullptr;
        AddReference(FieldPath(key), ReferenceId(key), Tinkerholt::TypeNames::ShortName<T>(),
                     [&target](ServerUpdatableConfig* asset) {
                         target = dynamic_cast<T*>(asset);
                         return target != nullptr;
                     });
    }
    // A list of ids of other assets, each a T, kept in list order.
    template <class T>
    void ReferenceList(std::string_view key, std::vector<T*>& target) {
        if (IsRecording()) Note(key, Tinkerholt::TypeNames::ShortName<T>(), true);
        const std::vector<std::string> ids = ReferenceIds(key);
        target.assign(ids.size(), nullptr);
        for (size_t i = 0; i < ids.size(); ++i) {
            AddReference(FieldPath(key) + "[" + std::to_string(i) + "]", ids[i], Tinkerholt::TypeNames::ShortName<T>(),
                         [&target, i](ServerUpdatableConfig* asset) {
                             target[i] = dynamic_cast<T*>(asset);
                             return target[i] != nullptr;
                         });
        }
    }

    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;
    // Fails on the first field of the object that nothing read (a misspelt field name would
    // otherwise silently keep its default). `ignored` fields are allowed.
    void CheckNoUnknownFields(const std::vector<std::string>& ignored = {}) const;
    std::string FieldPath(std::string_view key) const;

    // A short, bounded text of a value for error messages (at most 40 characters; nested values are
    // walked only a few levels deep, however deep they go).
    static std::string Describe(const nlohmann::json& value);

private:
    // The type the reads are recorded under; empty when no recorder was installed at its making.
    bool IsRecording() const { return !recordType_.empty(); }
    void Note(std::string_view key, const std::string& typeName, bool list) const;
    ConfigReader NestedReader(const nlohmann::json& object, std::string path, std::string_view key, bool list) const;
    const nlohmann::json& At(std::string_view key);
    const nlohmann::json& List(std::string_view key, const char* expected, Entries entries);
    template <class T>
    T Checked(std::string_view key, T value, Bound bound) const;
    // A 32- or 64-bit integer field (or list entry) within its type's range and the bound.
    template <class T>
    T Integer(std::string_view field, const nlohmann::json& v, Bound bound) const;
    std::string EnumText(std::string_view key);
    std::vector<std::string> EnumTexts(std::string_view key, Entries entries);
    engine::Vector3 VectorAt(const std::string& field, const nlohmann::json& v, float limit) const;
    std::string ReferenceId(std::string_view key);
    std::vector<std::string> ReferenceIds(std::string_view key);
    void AddReference(std::string field, std::string id, std::string expectedType,
                      std::function<bool(ServerUpdatableConfig*)> assign);

    const nlohmann::json* object_;
    std::string file_;
    std::vector<PendingReference>* references_;
    std::string path_;
    std::shared_ptr<std::set<std::string, std::less<>>> used_;
    std::string recordType_;
};

}  // namespace airport
