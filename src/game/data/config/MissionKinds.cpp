/*
 * Reads the filter of each building or owning mission kind and fills its placeholders into the
 * mission texts. Each Read runs MissionData's first, then takes the kind's own field. Each
 * Description takes the base text and passes it through ReplaceIn, so a definition without a text
 * still yields none. Nothing is counted here; the filters are only exposed through accessors.
 */
#include "game/data/config/MissionKinds.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/core/EnumHelper.h"
#include "game/data/core/GameData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// The inventory's item types as the pack names them (the inventory itself is a higher tier).
enum class PackItemType { Buildable = 0, BuildableSkin = 1, Blueprint = 2, AircraftSkin = 3 };

// Shared by the two kinds that refuse an empty list or a null entry, each with its own message.
// OwnElementMissionData does not call it, so other code must still expect both cases there.
void RequireBuildables(const AcceptedBuildablesMissionData& data) {
    if (data.AcceptedBuildables().empty())
        throw ContentPackError(data.Path(), "acceptedBuildables", "mission '" + data.Id() + "' needs at least one accepted buildable");
    for (const BuildableConfiguration* buildable : data.AcceptedBuildables())
        if (!buildable) throw ContentPackError(data.Path(), "acceptedBuildables", "mission '" + data.Id() + "' names a missing buildable");
}

}  // namespace
}  // namespace airport

// The specialisation has to stand outside airport, and before the first reader.Enum<PackItemType>
// below, because a template may not be specialised after it has been instantiated. The unnamed
// namespace's enum is still reachable here as airport::PackItemType.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PackItemType> {
    using E = airport::PackItemType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Buildable", E::Buildable}, {"BuildableSkin", E::BuildableSkin}, {"Blueprint", E::Blueprint}, {"AircraftSkin", E::AircraftSkin}};
};

namespace airport {

void AcceptedBuildablesMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    if (reader.Has("acceptedBuildables")) reader.ReferenceList("acceptedBuildables", _acceptedBuildables);
}

// Compares ids, not pointers, so another configuration object with the same id, such as a loaded
// template, also matches. An empty list accepts nothing.
bool AcceptedBuildablesMissionData::Accepts(const std::string& buildableId) const {
    for (const BuildableConfiguration* buildable : _acceptedBuildables)
        if (buildable && buildable->Id() == buildableId) return true;
    return false;
}

void BuildElementMissionData::CheckReferences() const { RequireBuildables(*this); }
void PlaceBuildableMissionData::CheckReferences() const { RequireBuildables(*this); }

// Only the front entry is looked at: if it is null the name is empty, even when later entries are
// valid.
std::string AcceptedBuildablesMissionData::FirstBuildableName() const {
    const BuildableConfiguration* first = _acceptedBuildables.empty() ? nullptr : _acceptedBuildables.front();
    if (!first) return {};
    // The loaded template of that id (what the builder places); the pack's own when none is loaded.
    const BuildableConfiguration* loaded = GameData::GetBuildableTemplate(first->Id());
    const BuildableViewInfo* view = (loaded ? loaded : first)->Template().ViewInfo();
    return view ? platform::Localization::Translate(view->NameKey()) : std::string();
}

// With a first buildable displayed as "Gate", "Build #BUILDABLE" becomes "Build Gate". An empty
// name simply removes the placeholder.
std::optional<std::string> BuildElementMissionData::Description(const std::string& variableReplacement) const {
    return ReplaceIn(MissionData::Description(variableReplacement), "#BUILDABLE", FirstBuildableName());
}

std::optional<std::string> PlaceBuildableMissionData::Description(const std::string& variableReplacement) const {
    return ReplaceIn(MissionData::Description(variableReplacement), "#BUILDABLE", FirstBuildableName());
}

void CategoryMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    // An absent field sets None explicitly, so a second read does not keep the earlier category.
    _category = reader.Has("category") ? reader.Enum<BuildableCategory>("category") : BuildableCategory::None;
}

std::optional<std::string> CategoryMissionData::Description(const std::string& variableReplacement) const {
    return ReplaceIn(MissionData::Description(variableReplacement), "#CATEGORY", EnumHelper::ToLocalizationKey(_category));
}

void SubCategoryMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _subCategory = reader.Has("subCategory") ? reader.Enum<BuildableSubCategory>("subCategory") : BuildableSubCategory::None;
}

std::optional<std::string> SubCategoryMissionData::Description(const std::string& variableReplacement) const {
    // The key ends in the enum member's name, so renaming a member also needs its localization
    // entry renamed.
    const std::string key = "UI/BuilderUI/BuildableSubCategory/" + Tinkerholt::Extensions::EnumNames<BuildableSubCategory>::Name(_subCategory);
    return ReplaceIn(MissionData::Description(variableReplacement), "#SUBCATEGORY", platform::Localization::Translate(key));
}

void OwnItemTypeCountMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    // Stored as a plain number because the inventory's own enum is not available in this tier;
    // "Blueprint" becomes 2. The values of PackItemType must therefore stay equal to the
    // inventory's.
    _itemType = static_cast<int32_t>(reader.Enum<PackItemType>("itemType"));
    // Guards the cast value: only 0 to 3 are accepted, so a new item type needs this limit raised
    // along with the enum.
    if (_itemType < 0 || _itemType > 3) reader.Fail("itemType", "mission '" + Id() + "' needs one of the four inventory item types");
}

void BuildOperationalRampMissionData::Read(ConfigReader& reader) {
    MissionData::Read(reader);
    _haulType = reader.Has("haulType") ? reader.Enum<HaulType>("haulType") : HaulType::ShortHaul;
}

// Gives no title when the key is empty or has no translation, rather than showing the raw key.
std::optional<std::string> BuildOperationalRampMissionData::LocalizedTitleKey() const {
    const std::string& key = TitleKey();
    if (key.empty() || !platform::Localization::HasKey(key)) return std::nullopt;
    std::optional<std::string> text = platform::Localization::Translate(key);
    // The goal is formatted for the current culture, so its separators can differ between players.
    text = ReplaceIn(text, kVariablePlaceholder, NumberFormat::Format(Variable(), {}, CultureInfo::CurrentCulture()));
    // Inserts the enum member's name as it is, without a translation lookup.
    return ReplaceIn(text, "#HAULTYPE", Tinkerholt::Extensions::EnumNames<HaulType>::Name(_haulType));
}

}  // namespace airport
