#pragma once
// Editor tooling over the configuration classes: their field tables, as the content pack's readers
// read them, and the lookups designers' tools make over them. A field table lists, per class, the
// fields its Read reads (the pack's field names, without the leading underscore), the kind or
// class of each, and the class's base where a base reads fields of its own (ServerUpdatableConfig
// does: "id"). Classes between an asset's class and ServerUpdatableConfig show as the asset's
// own fields; a nested object is a type of its own, "Owner.key". C++ configuration classes have no
// properties: the tables hold fields only. Nothing in the game calls this.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/ConfigReader.h"

namespace airport {

struct AssetField {
    std::string declaringType;
    std::string name;
    std::string typeName;  // "string", "int32", ..., an enumeration, an asset class or "Owner.key"
    bool list = false;
};

class AssetFieldTables : public FieldRecorder {
public:
    struct Table {
        std::string baseType;  // empty when the class reads no base's fields
        std::vector<AssetField> fields;
    };

    // The tables of every class the pack at <contentRoot>/config holds, from one load of it with
    // recording on (the pack is then dropped). Throws ContentPackError as ContentPack::Load does.
    static AssetFieldTables Record(const std::string& contentRoot);

    const Table* Find(std::string_view type) const;
    std::vector<std::string> TypeNames() const;
    size_t Size() const { return tables_.size(); }

    void OnField(const std::string& declaringType, std::string_view key, const std::string& typeName, bool list) override;
    void OnBase(const std::string& type, const std::string& baseType) override;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

class AssetUtils {
public:
    // The engine project's folders of the configuration and the downloadable-content assets.
    static constexpr std::string_view ConfigDirectoryPath = "Assets/Config";
    static constexpr std::string_view CDNDirectoryPath = "Assets/CDN";
    static constexpr std::string_view StopType = "ServerUpdatableConfig";

    // The fields of the type ("X[]" is the type X, logged "-> X") and of its bases up to
    // ServerUpdatableConfig included, then, appended after them, the fields of each of those
    // fields' types in order (a list's element type logged "-> X"). Empty for an unknown type.
    static std::vector<AssetField> ListAssetFields(const AssetFieldTables& tables, std::string_view type);
    // The first field of that name on the type or its bases, stopping before ServerUpdatableConfig.
    static std::optional<AssetField> GetField(const AssetFieldTables& tables, std::string_view type, std::string_view fieldName);
    // The first field of that name on the type or any of its bases, ServerUpdatableConfig included.
    static std::optional<AssetField> LookForField(const AssetFieldTables& tables, std::string_view type, std::string_view fieldName);

    // A field as the design tool prints it: "Declaring.name: type" ("type[]" for a list).
    static std::string Describe(const AssetField& field);
    // The design tool (`airport --asset-fields TYPE [--asset-field NAME]`): records the pack's
    // tables, prints ListAssetFields of the type a line each, and with a name the GetField and
    // LookForField lines ("none" when not found). 0; 1 with the reason on `err` for a pack that does
    // not load or a type the tables do not hold (the classes they hold listed after it).
    static int RunFieldLookup(const std::string& contentRoot, std::string_view type, std::string_view fieldName, std::ostream& out,
                              std::ostream& err);
};

}  // namespace airport
