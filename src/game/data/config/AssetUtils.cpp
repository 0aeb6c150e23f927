/*
 * Learns which fields each config class reads by loading a content pack while a recorder listens,
 * then answers lookups over the resulting tables. During the load OnField and OnBase fill the map;
 * afterwards the listing and the two name searches climb from a type to its bases through
 * WalkBases. RunFieldLookup runs the whole sequence for the command line: record, check the type,
 * list its fields, then search for one name.
 */
#include "game/data/config/AssetUtils.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "engine/Debug.h"
#include "game/data/config/ContentPack.h"

namespace airport {
namespace {

constexpr std::string_view kListSuffix = "[]";

// The tables come from recorded reads, so a base chain is walked at most once per table: a
// chain that came back on itself could not loop.
template <class Visit>
void WalkBases(const AssetFieldTables& tables, std::string type, bool includeStopType, Visit visit) {
    for (size_t steps = 0; steps <= tables.Size() && !type.empty(); ++steps) {
        // Tested before the visit, so without includeStopType the stop type's fields are not seen
        // even when the walk starts at that type.
        if (!includeStopType && type == AssetUtils::StopType) return;
        const AssetFieldTables::Table* table = tables.Find(type);
        if (!table) return;
        // A visitor returns true to end the walk, as the name search does on its first match.
        if (visit(*table)) return;
        // When the stop type is included it is the last table visited, whatever base is recorded
        // for it.
        if (type == AssetUtils::StopType) return;
        type = table->baseType;
    }
}

// Searches from the derived type towards its bases, so a field of the derived class hides one of
// the same name further up. The match is copied out and does not depend on the tables afterwards.
std::optional<AssetField> FirstNamed(const AssetFieldTables& tables, std::string_view type, std::string_view name, bool includeStopType) {
    std::optional<AssetField> found;
    WalkBases(tables, std::string(type), includeStopType, [&](const AssetFieldTables::Table& table) {
        for (const AssetField& field : table.fields)
            if (field.name == name) {
                found = field;
                return true;
            }
        return false;
    });
    return found;
}

}  // namespace

AssetFieldTables AssetFieldTables::Record(const std::string& contentRoot) {
    AssetFieldTables tables;
    {
        // The guard must exist before the load starts, or the reads would go unrecorded. At the
        // end of the inner block the pack is destroyed first and the guard second, both before the
        // tables are returned.
        const ConfigReader::Recording recording(tables);
        const std::unique_ptr<ContentPack> pack = ContentPack::Load(contentRoot);
    }
    return tables;
}

// The pointer leads into the map, so it must not outlive these tables; it is null for an unknown
// type.
const AssetFieldTables::Table* AssetFieldTables::Find(std::string_view type) const {
    auto it = tables_.find(type);
    return it == tables_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetFieldTables::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(tables_.size());
    for (const auto& [name, table] : tables_) names.push_back(name);
    return names;
}

void AssetFieldTables::OnField(const std::string& declaringType, std::string_view key, const std::string& typeName, bool list) {
    Table& table = tables_[declaringType];
    // Every asset of a class reads the same fields: the first read of a name stands.
    for (const AssetField& field : table.fields)
        if (field.name == key) return;
    table.fields.push_back({declaringType, std::string(key), typeName, list});
}

void AssetFieldTables::OnBase(const std::string& type, const std::string& baseType) {
    // A class reported as its own base would otherwise become a chain that leads back to itself.
    if (type == baseType) return;
    Table& table = tables_[type];
    // The first base reported for a type stands; later reports do not replace it.
    if (table.baseType.empty()) table.baseType = baseType;
    // The base gets a table even if it has no fields yet, so that a walk can pass through it to
    // its own base.
    tables_.try_emplace(baseType);
}

std::vector<AssetField> AssetUtils::ListAssetFields(const AssetFieldTables& tables, std::string_view type) {
    std::string start(type);
    // The suffix is stripped only when a name is left before it: "Airline[]" becomes "Airline",
    // while "[]" alone stays as it is.
    if (start.size() > kListSuffix.size() && start.ends_with(kListSuffix)) {
        start.resize(start.size() - kListSuffix.size());
        engine::Debug::Log("-> " + start);
    }
    std::vector<AssetField> result;
    WalkBases(tables, start, true, [&](const AssetFieldTables::Table& table) {
        result.insert(result.end(), table.fields.begin(), table.fields.end());
        return false;
    });
    // Collected apart because inserting into result while looping over it could invalidate the
    // loop's iterators. It also keeps the expansion one level deep: fields of member types are not
    // expanded in turn.
    std::vector<AssetField> ofMemberTypes;
    for (const AssetField& member : result) {
        if (member.list) engine::Debug::Log("-> " + member.typeName);
        // A type without a table adds nothing. For one with a table only its own fields are added,
        // not those of its bases.
        if (const AssetFieldTables::Table* table = tables.Find(member.typeName))
            ofMemberTypes.insert(ofMemberTypes.end(), table->fields.begin(), table->fields.end());
    }
    result.insert(result.end(), ofMemberTypes.begin(), ofMemberTypes.end());
    return result;
}

std::optional<AssetField> AssetUtils::GetField(const AssetFieldTables& tables, std::string_view type, std::string_view fieldName) {
    return FirstNamed(tables, type, fieldName, false);
}

std::optional<AssetField> AssetUtils::LookForField(const AssetFieldTables& tables, std::string_view type, std::string_view fieldName) {
    return FirstNamed(tables, type, fieldName, true);
}

std::string AssetUtils::Describe(const AssetField& field) {
    return field.declaringType + "." + field.name + ": " + field.typeName + (field.list ? "[]" : "");
}

int AssetUtils::RunFieldLookup(const std::string& contentRoot, std::string_view type, std::string_view fieldName, std::ostream& out,
                               std::ostream& err) {
    AssetFieldTables tables;
    try {
        tables = AssetFieldTables::Record(contentRoot);
    } catch (const ContentPackError& e) {
        err << "airport: --asset-fields: cannot load the content pack: " << e.what() << "\n";
        return 1;
    }
    // The table check and the two name searches need the bare type name. ListAssetFields is given
    // the type as typed, since it strips the suffix itself and logs the name when it does.
    std::string_view element = type;
    if (element.size() > kListSuffix.size() && element.ends_with(kListSuffix)) element.remove_suffix(kListSuffix.size());
    // ListAssetFields gives an empty list for an unknown type, so the type is checked here to tell
    // that case from a class without fields.
    if (!tables.Find(element)) {
        err << "airport: --asset-fields: no configuration class '" << element << "' in the pack's field tables; they hold:\n";
        for (const std::string& name : tables.TypeNames()) err << "  " << name << "\n";
        return 1;
    }
    for (const AssetField& field : ListAssetFields(tables, type)) out << Describe(field) << "\n";
    if (!fieldName.empty()) {
        const std::optional<AssetField> got = GetField(tables, element, fieldName);
        const std::optional<AssetField> looked = LookForField(tables, element, fieldName);
        out << "GetField " << fieldName << ": " << (got ? Describe(*got) : "none") << "\n";
        out << "LookForField " << fieldName << ": " << (looked ? Describe(*looked) : "none") << "\n";
    }
    return 0;
}

}  // namespace airport
