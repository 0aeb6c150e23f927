/*
 * Turns a kind's configuration, the player's inventory and the unlock rules into the texts,
 * colours and visibility of a catalogue card, and turns a tap on it into a placement request. A
 * bound kind goes through SetBuildable, which picks its skin, then Refresh, which derives the
 * card's state, then RefreshLayout, which writes every label from that state. The state is the
 * shared hinge: the back and the skin panel's copy are states too, and the tap handler reads it
 * before acting. The handler takes kind and skin from the card beside it and broadcasts them for
 * others to place.
 */
#include "game/screens/builder/UIBuilderItem.h"

#include <charconv>
#include <cmath>

#include "engine/Color.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/CateringService.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/AoEInfo.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/GenericRampInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/ServiceInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/screens/builder/UIBuilder.h"
#include "game/services/airlines/AirlinePassUtils.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/StringExtensions.h"
#include "game/data/core/Utils.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/builder/BuildableReactiveVariable.h"
#include "game/scene/placement/BuilderContentManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/builder/UIBuildableSkinSelection.h"
#include "game/screens/builder/UIBuilderNotifications.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/screens/kit/recycler/ZelReactiveViewHolder.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

// Background of a card in the Available, Verso or SkinSelection state; RefreshLayout gives kLocked
// to the three lock states, BlueprintUnlockable included.
const engine::Color kAvailable{0.16f, 0.22f, 0.32f, 0.95f};
const engine::Color kLocked{0.22f, 0.22f, 0.24f, 0.95f};

// Without a funnel manager no funnel counts as running, so OnSelected then applies its usual
// tests.
bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// Works on its own copy of the text and replaces the first occurrence only. A translation that
// lacks the key comes back unchanged, so a missing placeholder loses the value but breaks nothing.
std::string Replace(std::string text, std::string_view key, const std::string& value) {
    if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

// A catalogue kind whose figures cannot be read (a haul beyond the long haul, information of
// another type): reported, and its line left out.
class BuilderItemInfoException : public CustomException {
public:
    // The trace is taken here, in the constructor, because the exception is built to be reported
    // and is not thrown by this code.
    explicit BuilderItemInfoException(const std::string& message) : CustomException(message, nullptr, StackTraces::Current()) {}
};
// Reports and returns normally, so a caller can drop one kind's figures while the rest of the card
// is still drawn.
void ReportInfo(const std::string& reason) { DebugUtils::ReportIssue(BuilderItemInfoException(DebugUtils::CreateDebugMessage(reason))); }


// Nearest whole number, an exact half to the even neighbour.
int64_t Nearest(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// A single-precision number in its shortest text ("35", "12.5").
std::string FloatText(float value) {
    // The shortest form of a float, sign and exponent included, fits well within 32 characters, so
    // the conversion's error code is not tested.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero; the end pointer it returns is what bounds the string.
    return std::string(buffer, result.ptr);
}

// Whole dollars with the dollar's sprite, unabbreviated.
std::string Dollars(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }

// Index 11 gives "<sprite=11 tint=1>", which the label's rich text draws as an icon in the text's
// colour.
std::string SpriteTag(int index) { return "<sprite=" + std::to_string(index) + " tint=1>"; }

// A line of the back: the key's text with "#VALUE" and, with an icon, "#SPRITE" replaced.
// The key is written whole at each call, so that the keys test finds it.
std::string InfoLine(const std::string& key, const std::string& value, int icon = -1) {
    // The translation decides where the value and icon stand. A key whose text holds "#SPRITE"
    // must be called with an icon, since the default of -1 leaves that placeholder in the text.
    std::string text = Replace(platform::Localization::Translate(key), UIBuilder::ValueLocalizationKey, value);
    if (icon >= 0) text = Replace(text, UIBuilder::SpriteLocalizationKey, SpriteTag(icon));
    return text;
}

// The kind's equipment settings: its twin's, else (a catalogue model, whose twin is never set up)
// those its template names.
const EquipmentInfo* InfoOf(const Buildable& buildable) {
    // The twin's settings win when they are there. The template's parts are then tried in a fixed
    // order and the first one present decides, even if its own Info is null, so callers must be
    // ready for null.
    if (const auto* equipment = dynamic_cast<const IEquipment*>(&buildable); equipment && equipment->Info()) return equipment->Info();
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration) return nullptr;
    const BuildableTemplate& t = configuration->Template();
    if (const auto* queued = t.QueuedEquipment()) return queued->Info;
    if (const auto* service = t.ServiceBuilding()) return service->Info;
    if (const auto* depot = t.FuelDepot()) return depot->Info;
    if (const auto* ramp = t.Ramp()) return ramp->Info;
    if (const auto* building = t.Building()) return building->Info;
    if (const auto* entry = t.Entry()) return entry->Info;
    return nullptr;
}

// Passengers an hour of a queued equipment: its action points (its twin's, else its template's)
// x the first speed level x 60.
template <class Kind>
std::string PaxPerHour(Kind& equipment) {
    // Only the first upgrade level counts, as the card describes a newly built kind. Missing
    // settings or an empty level list give a speed of 0 and so the text "0", not an error.
    const EquipmentInfo* info = InfoOf(equipment);
    const SpeedInfo* speed = info ? info->GetSpeedInfo() : nullptr;
    const float perMinute = speed && !speed->UpgradeLevels().empty() ? speed->UpgradeLevels()[0].Speed() : 0.0f;
    // A catalogue model's twin has no action points, so the template's count stands in for it.
    // With 2 points and a speed of 1.5 a minute the result is 2 x 1.5 x 60 = 180.
    size_t points = equipment.Twin().ActionPoints().size();
    if (points == 0 && equipment.Configuration())
        if (const auto* queued = equipment.Configuration()->Template().QueuedEquipment()) points = queued->_actionPoints.size();
    // The product is computed in double and rounded once at the end, so that float error does not
    // show as one passenger too few.
    return std::to_string(Nearest(static_cast<double>(points) * perMinute * 60.0));
}

// Level comes first because callers must name it, while Info is deduced from the argument. Null
// stands for both missing information and an empty level list; callers show 0 for it. The pointer
// refers into the information's own list, so it is for immediate use.
template <class Level, class Info>
const Level* FirstLevel(const Info* info) {
    return info && !info->UpgradeLevels().empty() ? &info->UpgradeLevels()[0] : nullptr;
}

// Appends the figures particular to the kind's class. The first matching cast ends the search, so
// where a class satisfies two tests the earlier one wins; keep the narrower class first when
// adding one. A class with no branch adds nothing, and a reported problem leaves the lines already
// in the list untouched.
void KindLines(Buildable& buildable, std::vector<std::string>& lines) {
    if (auto* gate = dynamic_cast<SecurityGate*>(&buildable)) {
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/PaxProcessingPerHour", PaxPerHour(*gate), 11));
    } else if (auto* catering = dynamic_cast<CateringBuilding*>(&buildable)) {
        const auto* info = dynamic_cast<const ServiceInfo*>(InfoOf(*catering));
        if (!info) return ReportInfo("The catering building " + buildable.BuildableId() + " has no service information");
        // Production and capacity are shown only when the service really is a catering one; the
        // truck line below is added for any service information.
        if (dynamic_cast<const CateringService*>(info->Service())) {
            const auto* production = FirstLevel<ItemProductionUpgradeLevel>(info->ProductionInfo());
            // The speed is multiplied by 86400, the seconds in a day, then rounded: 0.01 gives
            // 864. Without a production level the line still appears, with 0.
            lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/Catering/Production", std::to_string(production ? Nearest(production->ProductionSpeed() * 86400.0) : 0), 8));
            const auto* capacity = FirstLevel<CapacityUpgradeLevel>(info->Capacity());
            lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/StartingCapacity", std::to_string(capacity ? capacity->Capacity() : 0), 8));
        }
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/MaximumAmountOfTrucks", std::to_string(info->MaxVehicles())));
    } else if (auto* depot = dynamic_cast<FuelDepot*>(&buildable)) {
        const auto* info = dynamic_cast<const EngineFuelDepotInfo*>(InfoOf(*depot));
        // Returning before any push means that a depot with unreadable information shows neither
        // capacity nor range, rather than two misleading zeros.
        if (!info) return ReportInfo("The fuel depot " + buildable.BuildableId() + " has no fuel depot information");
        const auto* capacity = FirstLevel<CapacityUpgradeLevel>(info->GetCapacityInfo());
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/StartingCapacity", std::to_string(capacity ? capacity->Capacity() : 0), 3));
        const auto* range = FirstLevel<AoEUpgradeLevel>(info->GetAoEInfo());
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/FuelDepot/Range", std::to_string(range ? range->AoERadius() : 0)));
    } else if (auto* station = dynamic_cast<FuelStation*>(&buildable)) {
        const auto* info = dynamic_cast<const ServiceInfo*>(InfoOf(*station));
        if (!info) return ReportInfo("The fuel station " + buildable.BuildableId() + " has no service information");
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/MaximumAmountOfTrucks", std::to_string(info->MaxVehicles())));
    } else if (dynamic_cast<GeneralAviationRamp*>(&buildable)) {
        // These settings belong to the current content pack, not to the ramp. Without a pack or
        // settings the charges read as zero dollars and nothing is reported.
        const ContentPack* pack = ContentPack::Current();
        const GeneralAviationInfo* settings = pack ? pack->Get<GeneralAviationInfo>() : nullptr;
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/GeneralAviationRamp/AverageFlights", std::to_string(UIBuilder::GeneralAviationFlightsPerDay()), 2));
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/GeneralAviationRamp/AircraftCharges",
                                 Dollars(settings ? settings->PaymentPerTakeOff() : 0), 2));
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/GeneralAviationRamp/ParkingCharges", Dollars(settings ? settings->ParkingFee() : 0)));
    } else if (auto* ramp = dynamic_cast<Ramp*>(&buildable)) {
        // The haul is taken as a number so that a value outside the named enumerators can be
        // caught below.
        const int haul = static_cast<int>(ramp->RampHaul());
        if (haul < 0 || haul > static_cast<int>(HaulType::LongHaul))
            return ReportInfo("The ramp " + buildable.BuildableId() + " has a haul beyond the long haul: " + std::to_string(haul));
        // Each step of haul takes two flights off the day: haul 0 gives 8, haul 1 gives 6. The
        // range test above keeps an unknown haul from producing a wrong or negative count.
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/MaxFlightsPerDay", std::to_string(8 - 2 * haul), 2));
    } else if (auto* shop = dynamic_cast<Shop*>(&buildable)) {
        // Unlike the service buildings, a shop without its information is not reported: its income
        // and attractiveness fall to 0, and the rent still comes from the shop itself.
        const auto* info = dynamic_cast<const ShopInfo*>(InfoOf(*shop));
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/Shop/IncomeByPax", Dollars(info ? info->IncomeByPax().Value() : 0), 11));
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/Shop/RentRevenue", Dollars(shop->RentEarnings())));
        // Attractiveness is held as a fraction and shown times 100, without rounding to a whole
        // number: 0.125 reads "12.5".
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/Shop/Attractiveness", FloatText((info ? info->Attractiveness() : 0.0f) * 100.0f)));
        lines.push_back(InfoLine("UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/PaxProcessingPerHour", PaxPerHour(*shop), 11));
    }
}

}  // namespace

// Gives the text for a kind already known to be locked; it does not test whether it is.
// RefreshLayout calls it only in the three lock states, and calling it for an available kind would
// still return an unlock level.
std::string UIBuilderItem::UnlockConditionText(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration) return {};
    // The airline goes first because neither a rank nor a level would help while it is locked.
    if (configuration->Airline() && !AirlineExtensions::IsUnlocked(configuration->Airline()))
        return platform::Localization::Translate("UI/BuilderUI/BuildableItem/Recto/AirlineLocked");
    const bool blueprintPending = configuration->NeedsBlueprint() && !BuildableExtensions::IsBlueprintUnlocked(buildable);
    // The rank stops a kind in two separate cases: it needs a blueprint that is not unlocked, or
    // it needs none and its own rank is not reached. A kind whose blueprint is unlocked skips this
    // and falls through to the level text.
    if (blueprintPending || (!configuration->NeedsBlueprint() && !AirlinePassUtils::HasReachedUnlockRank(*configuration))) {
        const std::optional<int32_t> rank = configuration->NeedsBlueprint() ? AirlinePassUtils::GetBlueprintUnlockRank(*configuration)
                                                                            : AirlinePassUtils::GetUnlockRank(*configuration);
        // No rank leads to this kind, so there is no number to show and the label stays empty.
        if (!rank) return {};
        return Replace(platform::Localization::Translate("UI/BuilderUI/BuildableItem/Recto/LockedBlueprint"), "#VALUE", std::to_string(*rank));
    }
    const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(buildable);
    // A kind without leveling data counts as unlocked at level 1.
    const int32_t level = leveling ? leveling->UnlockLevel() : 1;
    const PlayerLevelSettings* settings = PlayerLevelManager::Settings();
    // With a last level of 50, an unlock level of 50 shows the normal text and 51 shows "coming
    // soon". Without settings there is no last level to compare with, so the normal text is used.
    const char* key = settings && level > settings->MaxLevel() ? "BaseTranslation/ComingSoon" : "UI/BuilderUI/BuildableItem/Recto/LockedBuildable";
    return Replace(platform::Localization::Translate(key), "#VALUE", std::to_string(level));
}

// The order of the pushes is the order of the labels on the back, and labels can run out, so a
// line added early may push a later one off the card.
std::vector<std::string> UIBuilderItem::InformationLines(Buildable& buildable) {
    std::vector<std::string> lines;
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration) return lines;
    // The cast keeps the daily cost to real equipment: InfoOf could find settings in the template
    // of a kind that is not equipment. A cost of 0 gets no line.
    if (const EquipmentInfo* info = dynamic_cast<const IEquipment*>(&buildable) ? InfoOf(buildable) : nullptr; info && info->BaseDailyCost() > 0)
        lines.push_back(Replace(platform::Localization::Translate("UI/BuilderUI/BuildableItem/Recto/DailyCost"), UIBuilder::ValueLocalizationKey,
                                Utils::DisplayDollarValue(int64_t{info->BaseDailyCost()}, AbbreviationMode::None)));
    lines.push_back(Replace(platform::Localization::Translate("UI/BuilderUI/BuildableSubCategory/Details/XPGain"), "#XP",
                            std::to_string(configuration->XpReward())));
    KindLines(buildable, lines);
    for (const std::string& key : configuration->VersoBuilderUiInformation()) lines.push_back(platform::Localization::Translate(key));
    return lines;
}

// Ignored on an empty card and on the skin panel's copy, whose state must not be replaced. Turning
// back derives the state anew instead of restoring a saved one, so an unlock that happened while
// the back was up shows at once.
void UIBuilderItem::SetInformationShown(bool shown) {
    if (!_buildable || _state == State::SkinSelection) return;
    _state = shown ? State::Verso : GetBuildableState(*_buildable);
    RefreshLayout();
}

void UIBuilderItem::Awake() {
    // The callbacks below hold this reference and test it before use instead of capturing a bare
    // this, as they are kept by other objects.
    engine::Ref<UIBuilderItem> self(this);
    // Only a card on a list cell has this holder. Elsewhere nothing is bound, and the kind must be
    // given through SetBuildable.
    if (auto* cell = GetComponent<QuenbyRV::ZelReactiveViewHolder>())
        _binding = cell->ObserveBindData<Buildable*>().Subscribe([self](Buildable* const& buildable) {
            if (!self) return;
            self->SetBuildable(buildable);
            if (auto* path = self->GetComponent<BuilderItemPathHolder>()) path->SetBuildable(buildable);
        });
    if (_parts.skinButton)
        _parts.skinButton->onClick.AddListener([self] {
            // The panel receives this card itself, not just its kind, so that it can work with the
            // card's skin.
            if (!self) return;
            if (UIBuilderSkinSelection* panel = UIBuilderSkinSelection::Instance()) panel->Open(self.Get());
        });
    // Hidden until SwitchToSkinSelectionState shows it, so an ordinary card never offers to close
    // a panel.
    if (_parts.closeSkinButton) _parts.closeSkinButton->gameObject()->SetActive(false);
    if (_parts.infoToggle)
        _parts.infoToggle->onClick.AddListener([self] {
            if (self) self->SetInformationShown(!self->InformationShown());
        });
}

void UIBuilderItem::OnDisable() {
    // A card put back in its list's pool is at no position for the tutorial.
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*this, -1);
}

// Changes this card only: the stored preference that PreferredSkin reads is not written here. A
// null skin clears the picture.
void UIBuilderItem::SetSelectedSkin(BuildableSkin* skin) {
    _selectedSkin = skin;
    if (_parts.miniature) _parts.miniature->sprite = skin ? skin->Miniature() : std::string();
}

// No method of this class leaves this state again; Refresh and SetInformationShown both respect
// it. Set the kind before calling this, because SetBuildable may turn the skin button back on.
void UIBuilderItem::SwitchToSkinSelectionState() {
    _state = State::SkinSelection;
    if (_parts.skinButton) _parts.skinButton->gameObject()->SetActive(false);
    if (_parts.closeSkinButton) _parts.closeSkinButton->gameObject()->SetActive(true);
}

// The order decides the result. A kind held in the inventory is available whatever its locks, and
// a kind that needs a blueprint is judged by the blueprint alone, so its airline and level are
// tested only when it needs none.
UIBuilderItem::State UIBuilderItem::GetBuildableState(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (BuildableExtensions::ExistInInventory(buildable)) return State::Available;
    if (configuration && configuration->NeedsBlueprint()) {
        if (BuildableExtensions::IsBlueprintUnlocked(buildable)) return State::Available;
        return BuildableExtensions::IsBlueprintReadyToUnlock(buildable) ? State::BlueprintUnlockable : State::BlueprintLocked;
    }
    if ((configuration && configuration->Airline() && !AirlineExtensions::IsUnlocked(configuration->Airline())) ||
        !BuildableExtensions::IsAvailableAtCurrentLevel(buildable))
        return State::Locked;
    return State::Available;
}

// With 2 built of 5 the text is a white "2/5"; at 5 of 5, or above after a lowered limit, it is
// red. A kind without leveling data is treated as unlimited.
std::string UIBuilderItem::ConstructionLimitText(const Buildable& buildable) {
    const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(buildable);
    if (!leveling || leveling->Unlimited()) return {};
    const int32_t count = BuildableExtensions::GetBuildableCount(buildable.BuildableId());
    const int32_t limit = leveling->GetCurrentBuildLimit();
    const engine::Color color = count < limit ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
    return StringExtensions::ToColored(std::to_string(count) + "/" + std::to_string(limit), color);
}

std::string UIBuilderItem::CostText(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    if (!configuration) return {};
    // A held kind shows its number instead of a price: three held give the icon followed by 3. The
    // same inventory test makes the state Available and drops the workers from the details.
    if (BuildableExtensions::ExistInInventory(buildable))
        return "<sprite=19 tint=1>" + std::to_string(Player::Inventory().Buildables().Count(*configuration));
    return configuration->Price().Format(AbbreviationMode::Short);
}

// The stored id is only a wish, as the inventory may no longer hold that skin. The default skin is
// accepted without an inventory check, and a null from GetSkin is passed on, which SetSelectedSkin
// accepts.
BuildableSkin* UIBuilderItem::PreferredSkin(const Buildable& buildable) {
    const std::string id = engine::PlayerPrefs::GetString(std::string(kSkinPreferencePrefix) + buildable.BuildableId());
    BuildableSkin* skin = buildable.GetSkin(id);
    const BuildableViewInfo* view = buildable.ViewInfo();
    if (skin && view && skin != view->DefaultSkin() && !Player::Inventory().BuildableSkins().Contains(*skin)) skin = view->DefaultSkin();
    return skin;
}

// The kind is stored first because Refresh reads it. With null the skin is cleared and its button
// hidden, but Refresh returns at once and the labels keep their text.
void UIBuilderItem::SetBuildable(Buildable* buildable) {
    _buildable = buildable;
    if (buildable) gameObject()->SetName(buildable->BuildableId());
    SetSelectedSkin(buildable ? PreferredSkin(*buildable) : nullptr);
    if (_parts.skinButton) _parts.skinButton->gameObject()->SetActive(buildable && BuildableExtensions::HasAvailableSkins(*buildable));
    // A new binding shows the front.
    if (_state == State::Verso) _state = State::Available;
    Refresh();
}

void UIBuilderItem::Refresh() {
    if (!_buildable) return;
    // Also turns a card showing its back to the front, since Verso is replaced by the derived
    // state. Call RefreshLayout alone to redraw without that.
    if (_state != State::SkinSelection) _state = GetBuildableState(*_buildable);
    RefreshLayout();
}

// Needs a kind: it dereferences _buildable untested, and both callers check it first. It redraws
// from _state and never changes it.
void UIBuilderItem::RefreshLayout() {
    Buildable& buildable = *_buildable;
    const BuildableConfiguration* configuration = buildable.Configuration();
    const bool verso = _state == State::Verso;
    // The skin panel's copy counts as available, so it shows the price even for a kind that is
    // locked.
    const bool available = _state == State::Available || _state == State::SkinSelection;
    if (_parts.background) _parts.background->color = available || verso ? kAvailable : kLocked;
    if (_parts.name) _parts.name->SetText(buildable.BuildableName());
    if (_parts.cost) _parts.cost->SetText(available ? CostText(buildable) : std::string());
    if (_parts.details && configuration) {
        std::string details = Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(configuration->ConstructionTime()), false);
        // Workers are left out when none are needed or when the kind is held. With 3 workers the
        // time is followed by "  x3".
        if (configuration->WorkersNeeded() != 0 && !BuildableExtensions::ExistInInventory(buildable))
            details += "  x" + std::to_string(configuration->WorkersNeeded());
        _parts.details->SetText(details);
    }
    if (_parts.limit) _parts.limit->SetText(ConstructionLimitText(buildable));
    if (_parts.unlockCondition)
        _parts.unlockCondition->SetText(_state == State::Locked || _state == State::BlueprintLocked || _state == State::BlueprintUnlockable
                                            ? UnlockConditionText(buildable)
                                            : std::string());
    // The back: its lines over the front's figures, which it hides.
    const std::vector<std::string> lines = verso ? InformationLines(buildable) : std::vector<std::string>();
    // Runs over the labels, not the lines: extra lines are dropped, and spare labels are blanked
    // so that a reused card keeps no text from its previous kind.
    for (size_t i = 0; i < _parts.infoLines.size(); ++i)
        if (engine::ui::Text* line = _parts.infoLines[i]) {
            line->SetText(i < lines.size() ? lines[i] : std::string());
            line->gameObject()->SetActive(verso);
        }
    // Run on every redraw, as this is also what brings the front's figures back when the card is
    // turned again. The name and background stay on both sides.
    for (engine::ui::Text* front : {_parts.cost, _parts.details, _parts.limit, _parts.unlockCondition})
        if (front) front->gameObject()->SetActive(!verso);
}

// The card component must be on the same object. Without it the listener finds no item and a tap
// does nothing.
void UIBuilderItemSelectable::Awake() {
    _selectable = GetComponent<engine::ui::Button>();
    _builderItem = GetComponent<UIBuilderItem>();
    if (!_selectable) return;
    engine::Ref<UIBuilderItemSelectable> self(this);
    _selectable->onClick.AddListener([self] {
        UIBuilderItem* item = self ? self->_builderItem : nullptr;
        // The skin panel's copy of a card shows the kind; it starts nothing.
        if (item && item->CurrentState() != UIBuilderItem::State::SkinSelection) self->OnSelected(item->GetBuildable());
    });
}

// The tests run from the firmest refusal to the last detail, and each either returns or lets the
// next one decide. The skin is read from the card at the moment of the tap, so the last one chosen
// is sent.
void UIBuilderItemSelectable::OnSelected(Buildable* buildable) {
    if (!buildable) return;
    BuildableSkin* skin = _builderItem ? _builderItem->SelectedSkin() : nullptr;
    // A tutorial step must be able to finish, so the limit, blueprint and worker tests are
    // skipped.
    if (FunnelInProgress()) {
        SendConstructionRequest(buildable, skin);
        return;
    }
    // Stands before the inventory test, so a held kind at its limit gets the popup and no
    // placement.
    if (BuildableExtensions::HasReachedConstructionLimit(*buildable)) {
        SendLimitReachedFeedback(*buildable);
        return;
    }
    if (BuildableExtensions::ExistInInventory(*buildable)) {
        SendConstructionRequest(buildable, skin);
        return;
    }
    if (BuildableExtensions::IsBlueprintReadyToUnlock(*buildable)) {
        // This tap only activates; a further tap is needed to place the kind.
        if (_builderItem) _builderItem->ActivateBlueprint();
        return;
    }
    BuilderContentManager* content = BuilderContentManager::Instance();
    if (!content || !content->IsConstructable(buildable)) return;
    // Kept last because this check can show feedback of its own, which would mislead for a kind
    // refused on other grounds.
    if (!BuilderEngine::CanAddBuildableInConstruction(*buildable)) return;
    SendConstructionRequest(buildable, skin);
}

void UIBuilderItemSelectable::SendConstructionRequest(Buildable* buildable, BuildableSkin* skin) {
    // Set before the broadcast so that its listeners already find this kind as the last selected
    // one.
    if (_lastSelectedBuildable) _lastSelectedBuildable->SetValue(buildable);
    engine::Debug::Log("[Builder] Placement asked for " + (buildable ? buildable->BuildableId() : std::string()));
    platform::Messenger::Broadcast<Buildable*, BuildableSkin*>(BroadcastEvents::BuildableSelectedInBuilder, buildable, skin);
}

void UIBuilderItemSelectable::SendLimitReachedFeedback(const Buildable& buildable) {
    const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(buildable);
    // The count shown is the current limit, not the number built; without leveling data it is 0.
    const std::string text = Replace(platform::Localization::Translate(BuildablePlacer::OverBuildableLimitLocKey), "#COUNT",
                                     std::to_string(leveling ? leveling->GetCurrentBuildLimit() : 0));
    UIManager::OpenGenericFeedbackPopup(text);
}

void UIBuilderItem::ActivateBlueprint() {
    if (!_buildable || !_buildable->Configuration() || !_buildable->Configuration()->Blueprint()) return;
    // The activation comes before Refresh because the new state is read from the inventory; in the
    // other order the card would keep its lock text.
    Player::Inventory().Blueprints().SetActivated(*_buildable->Configuration()->Blueprint(), true);
    Refresh();
}

}  // namespace airport
