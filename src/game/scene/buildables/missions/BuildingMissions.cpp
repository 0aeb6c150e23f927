/*
 * Gives each building and owning mission kind its two halves: a starting value computed from the
 * scene or the save, and listeners that move the progress as events arrive.
 * InstallBuildingMissionKinds pairs the halves in a Kind filed under the definition's class; that
 * Kind later computes the starting value and makes the mission, whose RegisterListeners hands its
 * subscriptions to _disposables. A change to what one half counts usually needs the same change in
 * the other, or progress shifts meaning after the start. The operational ramp mission also carries
 * a list of pending ramps between events.
 */
#include "game/scene/buildables/missions/BuildingMissions.h"

#include <algorithm>
#include <typeinfo>

#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/UpgradePurchaseInfo.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/save/rows/InventoryItemSaves.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/DatabaseUserSaveInventories.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

// Returns null without an engine, so every caller tests the result before using it.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

const BuildableConfiguration* ConfigurationOf(const Buildable* buildable) { return buildable ? buildable->Configuration() : nullptr; }

// Counts the active buildables that pass the filter.
template <class Filter>
int32_t CountActive(Filter filter) {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0;
    int32_t count = 0;
    const auto& active = registry->Buildables();
    // Null slots are skipped before the filter runs, so a filter may take its reference without a
    // check. It still has to test for a missing configuration itself.
    for (int i = 0; i < active.Count(); ++i)
        if (const Buildable* buildable = active.Get(i); buildable && filter(*buildable)) ++count;
    return count;
}

// Counts the builder's default buildables whose configuration passes the filter.
template <class Filter>
int32_t CountDefaults(Filter filter) {
    GameEngineBuildableManager* registry = Registry();
    const DefaultBuildables* defaults = registry ? registry->DefaultBuildables() : nullptr;
    if (!defaults) return 0;
    int32_t count = 0;
    // Counts entries rather than distinct types: two default items with the same configuration add
    // 2, matching the two buildables they stand for among the active ones.
    for (const DefaultBuildable& item : defaults->Items())
        if (item.Configuration() && filter(*item.Configuration())) ++count;
    return count;
}

// An event-bus listener whose removal is one of the mission's subscriptions.
template <class... Args, class Callable>
void Listen(const rx::CompositeDisposable& into, const char* message, Callable&& callable) {
    // The listener id is kept because removal needs both message and id. The disposer stores the
    // message as a bare pointer, so the text has to outlive the subscription, as a string constant
    // does.
    const platform::ListenerId id = platform::Messenger::AddListener<Args...>(message, std::forward<Callable>(callable));
    into.Add(rx::Disposable::Create([message, id] { platform::Messenger::RemoveListener(message, id); }));
}

// Subtracts the accepted defaults from the accepted active buildables, leaving what the player
// added. With 7 accepted buildables active and 2 accepted entries among the defaults, the mission
// starts at 5.
float AcceptedBuiltByPlayer(const AcceptedBuildablesMissionData& data) {
    const int32_t active = CountActive([&data](const Buildable& b) { return ConfigurationOf(&b) && data.Accepts(ConfigurationOf(&b)->Id()); });
    const int32_t defaults = CountDefaults([&data](const BuildableConfiguration& c) { return data.Accepts(c.Id()); });
    return static_cast<float>(active - defaults);
}

// Counts the rows of one inventory type in the open save, or 0 when no save is open. activatedOnly
// matters for blueprints alone; for other row types it changes nothing.
template <class Row>
int32_t SavedRows(bool activatedOnly = false) {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save) return 0;
    const std::vector<Row> rows = save->template FetchInventoryContent<Row>();
    // The compile-time test keeps the Activated call out of the other instantiations, so their row
    // types need no such method.
    if constexpr (std::is_same_v<Row, BlueprintItemSave>) {
        if (activatedOnly) return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.Activated(); }));
    }
    return static_cast<int32_t>(rows.size());
}

// A kind's behaviour: its starting value and its run-time mission.
template <class Data, class Run>
class Kind final : public MissionKind {
public:
    using Retroactive = float (*)(const Data&);
    Kind(Retroactive retroactive, bool alwaysFromWorld) : _retroactive(retroactive), _alwaysFromWorld(alwaysFromWorld) {}
    // The cast is unchecked. It holds because Register files this kind under typeid(Data), so the
    // definition passed in has to be exactly that class.
    float RetroactiveStartingValue(const MissionData& data) const override { return _retroactive(static_cast<const Data&>(data)); }
    std::shared_ptr<Mission> CreateRuntimeObject(const MissionData& data) const override {
        return std::make_shared<Run>(static_cast<const Data&>(data));
    }
    bool AlwaysStartsFromWorld() const override { return _alwaysFromWorld; }

private:
    // A plain function pointer, so the lambdas given to Register cannot capture anything; what
    // they need comes from the definition or from global state.
    Retroactive _retroactive;
    bool _alwaysFromWorld;
};

// The static local gives each Data and Run pair one kind that lives until the program ends, which
// keeps the registered address valid. Calling again with the same pair registers the same object
// and ignores the new arguments.
template <class Data, class Run>
void Register(typename Kind<Data, Run>::Retroactive retroactive, bool alwaysFromWorld = false) {
    static const Kind<Data, Run> kind(retroactive, alwaysFromWorld);
    MissionData::RegisterKind(typeid(Data), &kind);
}

}  // namespace

// The callback captures this, as do the other listeners here, so the subscription has to be
// disposed before the mission is destroyed. _buildables refers to the definition, which must
// outlive the mission too.
void BuildElementMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableConstructed, [this](Buildable* const& buildable) {
        if (const BuildableConfiguration* configuration = ConfigurationOf(buildable); configuration && _buildables.Accepts(configuration->Id()))
            IncrementProgress(1);
    });
}

void BuildElementCategoryMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableConstructed, [this](Buildable* const& buildable) {
        const BuildableConfiguration* configuration = ConfigurationOf(buildable);
        // Without the None test, a mission with no category set would count each buildable whose
        // configuration also has none.
        if (_category != BuildableCategory::None && configuration && configuration->Category() == _category) IncrementProgress(1);
    });
}

void BuildElementSubCategoryMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableConstructed, [this](Buildable* const& buildable) {
        const BuildableConfiguration* configuration = ConfigurationOf(buildable);
        if (_subCategory != BuildableSubCategory::None && configuration && configuration->SubCategory() == _subCategory) IncrementProgress(1);
    });
}

// Follows the active collection instead of the construction message, so progress can fall as well
// as rise. Without a registry it subscribes to nothing.
void PlaceBuildableMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    auto accepted = [this](const Buildable* buildable) {
        const BuildableConfiguration* configuration = ConfigurationOf(buildable);
        return configuration && _buildables.Accepts(configuration->Id());
    };
    // accepted is copied into both callbacks because the local one is gone once this method
    // returns.
    _disposables.Add(registry->Buildables().ObserveAdd().Subscribe([this, accepted](const rx::CollectionAddEvent<Buildable*>& added) {
        if (accepted(added.Value)) IncrementProgress(1);
    }));
    _disposables.Add(registry->Buildables().ObserveRemove().Subscribe([this, accepted](const rx::CollectionRemoveEvent<Buildable*>& removed) {
        // Removal undoes one addition, including one that was part of the starting value: from 4,
        // removing an accepted buildable gives 3 and placing it again gives 4.
        if (accepted(removed.Value)) SetProgress(Progress().Value() - 1);
    }));
}

// Copies the ids out of the definition, skipping null configurations, so the listener can compare
// strings without going back to it. A repeated id does no harm, since the search only asks whether
// the id is present.
OwnElementMission::OwnElementMission(const OwnElementMissionData& data) : Mission(&data) {
    for (const BuildableConfiguration* configuration : data.AcceptedBuildables())
        if (configuration) _buildableIds.push_back(configuration->Id());
}

void OwnElementMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableActivated, [this](Buildable* const& buildable) {
        if (buildable && std::find(_buildableIds.begin(), _buildableIds.end(), buildable->BuildableId()) != _buildableIds.end())
            IncrementProgress(1);
    });
}

// Listens for activation, not construction. None gets no special treatment here: it is compared
// like any other category, as in this kind's starting value.
void OwnElementCategoryMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableActivated, [this](Buildable* const& buildable) {
        if (const BuildableConfiguration* configuration = ConfigurationOf(buildable); configuration && configuration->Category() == _category)
            IncrementProgress(1);
    });
}

void OwnElementSubCategoryMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableActivated, [this](Buildable* const& buildable) {
        if (const BuildableConfiguration* configuration = ConfigurationOf(buildable); configuration && configuration->SubCategory() == _subCategory)
            IncrementProgress(1);
    });
}

void OwnItemTypeCountMission::RegisterListeners() {
    PlayerInventory& inventory = Player::Inventory();
    // The parameter is generic because the four streams carry different event types. Its content
    // is ignored, so each event adds exactly 1.
    auto count = [this](const auto&) { IncrementProgress(1); };
    // These numbers must keep the same meaning as in the starting value switch in
    // InstallBuildingMissionKinds, or a mission would start from one inventory and follow another.
    switch (_type) {
        case 0: _disposables.Add(inventory.Buildables().ObserveAdd().Subscribe(count)); break;
        case 1: _disposables.Add(inventory.BuildableSkins().ObserveAdd().Subscribe(count)); break;
        case 2: _disposables.Add(inventory.Blueprints().OnBlueprintActivated().Subscribe(count)); break;
        case 3: _disposables.Add(inventory.Aircraft().ObserveAdd().Subscribe(count)); break;
        // The pack refuses any other type; one set in code counts nothing.
        default: break;
    }
}

void RemoveWorksiteMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    _disposables.Add(registry->Worksites().ObserveRemove().Subscribe([this](const auto&) { IncrementProgress(1); }));
}

void BuildOperationalRampMission::RegisterListeners() {
    Listen<Buildable*>(_disposables, BroadcastEvents::BuildableConstructed, [this](Buildable* const& buildable) { OnConstructed(buildable); });
}

// Works in two steps: a ramp of the right haul type becomes pending, then a desk linked to it
// completes it. Ramps are remembered by UID, so no pointer to a removed ramp is kept.
void BuildOperationalRampMission::OnConstructed(Buildable* buildable) {
    if (auto* ramp = dynamic_cast<Ramp*>(buildable)) {
        if (ramp->RampHaul() != _haulType) return;
        // The search keeps each UID in the list once, as a ramp may already have been added by
        // FetchRelatedData.
        if (std::find(_ramps.begin(), _ramps.end(), ramp->UID()) == _ramps.end()) _ramps.push_back(ramp->UID());
        return;
    }
    auto* desk = dynamic_cast<BoardingDesk*>(buildable);
    const Ramp* ramp = desk ? desk->LinkedRamp() : nullptr;
    if (!ramp) return;
    auto pending = std::find(_ramps.begin(), _ramps.end(), ramp->UID());
    // Covers ramps of another haul type as well, since those never enter the list; the desk branch
    // therefore needs no haul test.
    if (pending == _ramps.end()) return;
    // Erasing the entry makes a ramp count once: a second desk linked to it finds nothing pending.
    _ramps.erase(pending);
    IncrementProgress(1);
}

// Rebuilds the pending list from the ramps in the scene, leaving out default ramps and other haul
// types. Without a registry the list stays as it was.
void BuildOperationalRampMission::FetchRelatedData() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    const bool retroactive = Data() && Data()->IsRetroactive();
    const auto& ramps = registry->Ramps();
    for (int i = 0; i < ramps.Count(); ++i) {
        const Ramp* ramp = ramps.Get(i);
        if (!ramp || ramp->RampHaul() != _haulType || ramp->IsDefaultBuildable()) continue;
        // The comparison is strict on the start side: with a start time of 1000, a ramp activated
        // at 1000 is skipped and one activated at 1001 is kept. Retroactive missions bypass the
        // date.
        if (!retroactive && ramp->ActivationDate() <= StartTime()) continue;
        if (std::find(_ramps.begin(), _ramps.end(), ramp->UID()) == _ramps.end()) _ramps.push_back(ramp->UID());
    }
}

void ExpandTaxiwayMission::RegisterListeners() {
    Listen<>(_disposables, BroadcastEvents::TaxiwayExpanded, [this] { IncrementProgress(1); });
}

// Serves both as the starting value and as the recount after an upgrade, so the two cannot
// disagree. General aviation ramps and ramps without asphalt are left out.
float AsphaltMaximumLevelRampCountMission::CountFullyPavedRamps() {
    int32_t count = 0;
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps()) {
        if (!ramp || ramp->HaulType() == HaulType::GeneralAviation) continue;
        const EngineEquipmentAsphalt* asphalt = ramp->Asphalt();
        // The last level is reached when the index equals the upgrade count, not one below it:
        // with 4 upgrades, index 4 counts and index 3 does not.
        if (asphalt && asphalt->GetCurrentUpgradeIndex() == asphalt->GetTotalUpgradeCount()) ++count;
    }
    return static_cast<float>(count);
}

void AsphaltMaximumLevelRampCountMission::RegisterListeners() {
    _disposables.Add(PlayerData::OnUpgradePurchased().Subscribe([this](const UpgradePurchaseInfo& info) {
        // Purchases of other upgrade kinds fail the cast and are ignored; a null upgradeInfo fails
        // it too.
        if (!dynamic_cast<const AsphaltInfo*>(info.upgradeInfo) || !info.upgrade) return;
        if (info.upgrade->GetCurrentUpgradeIndex() != info.upgrade->GetTotalUpgradeCount()) return;
        // Sets a fresh total instead of adding 1, because the finished asphalt may belong to
        // something the count excludes. Repeated events also leave the total correct.
        SetProgress(CountFullyPavedRamps());
    }));
}

// Order among these calls does not matter, as each registers a different definition class. The
// lambdas run later, when a starting value is asked for, and read the world as it is then.
void InstallBuildingMissionKinds() {
    Register<BuildElementMissionData, BuildElementMission>([](const BuildElementMissionData& d) { return AcceptedBuiltByPlayer(d); });
    Register<PlaceBuildableMissionData, PlaceBuildableMission>([](const PlaceBuildableMissionData& d) { return AcceptedBuiltByPlayer(d); });
    Register<BuildElementCategoryMissionData, BuildElementCategoryMission>([](const BuildElementCategoryMissionData& d) {
        if (d.Category() == BuildableCategory::None) return 0.0f;
        return static_cast<float>(CountActive([&d](const Buildable& b) {
            // Defaults are dropped one by one through their own flag here, unlike the
            // accepted-type kinds, which subtract the number of default entries.
            return !b.IsDefaultBuildable() && ConfigurationOf(&b) && ConfigurationOf(&b)->Category() == d.Category();
        }));
    });
    Register<BuildElementSubCategoryMissionData, BuildElementSubCategoryMission>([](const BuildElementSubCategoryMissionData& d) {
        if (d.SubCategory() == BuildableSubCategory::None) return 0.0f;
        return static_cast<float>(CountActive([&d](const Buildable& b) {
            return !b.IsDefaultBuildable() && ConfigurationOf(&b) && ConfigurationOf(&b)->SubCategory() == d.SubCategory();
        }));
    });
    // The three owning kinds count default buildables too, since owning does not depend on who
    // placed them. They are also the ones that pass true for alwaysFromWorld.
    Register<OwnElementMissionData, OwnElementMission>(
        [](const OwnElementMissionData& d) {
            return static_cast<float>(CountActive([&d](const Buildable& b) { return ConfigurationOf(&b) && d.Accepts(ConfigurationOf(&b)->Id()); }));
        },
        true);
    Register<OwnElementCategoryMissionData, OwnElementCategoryMission>(
        [](const OwnElementCategoryMissionData& d) {
            return static_cast<float>(CountActive([&d](const Buildable& b) { return ConfigurationOf(&b) && ConfigurationOf(&b)->Category() == d.Category(); }));
        },
        true);
    Register<OwnElementSubCategoryMissionData, OwnElementSubCategoryMission>(
        [](const OwnElementSubCategoryMissionData& d) {
            return static_cast<float>(
                CountActive([&d](const Buildable& b) { return ConfigurationOf(&b) && ConfigurationOf(&b)->SubCategory() == d.SubCategory(); }));
        },
        true);
    Register<OwnItemTypeCountMissionData, OwnItemTypeCountMission>([](const OwnItemTypeCountMissionData& d) {
        switch (d.ItemType()) {
            case 0: return static_cast<float>(SavedRows<BuildableItemSave>());
            case 1: return static_cast<float>(SavedRows<BuildableSkinItemSave>());
            // Only activated blueprints count, in line with the run-time mission, which listens
            // for activations and not for blueprints gained.
            case 2: return static_cast<float>(SavedRows<BlueprintItemSave>(true));
            case 3: return static_cast<float>(SavedRows<AircraftItemSave>());
            default: return 0.0f;
        }
    });
    Register<RemoveWorksiteMissionData, RemoveWorksiteMission>([](const RemoveWorksiteMissionData&) {
        GameEngineBuildableManager* registry = Registry();
        if (!registry) return 0.0f;
        // Worksites already cleared are the full set minus those still standing: 12 in all with 9
        // left gives 3.
        return static_cast<float>(static_cast<int32_t>(registry->GetAllWorksites().size()) - registry->Worksites().Count());
    });
    Register<BuildOperationalRampMissionData, BuildOperationalRampMission>([](const BuildOperationalRampMissionData& d) {
        GameEngineBuildableManager* registry = Registry();
        if (!registry) return 0.0f;
        int32_t count = 0;
        const auto& ramps = registry->Ramps();
        for (int i = 0; i < ramps.Count(); ++i)
            if (const Ramp* ramp = ramps.Get(i); ramp && ramp->IsOperative() && ramp->RampHaul() == d.GetHaulType() && !ramp->IsDefaultBuildable())
                ++count;
        return static_cast<float>(count);
    });
    Register<ExpandTaxiwayMissionData, ExpandTaxiwayMission>([](const ExpandTaxiwayMissionData&) {
        GameEngineBuildableManager* registry = Registry();
        if (!registry) return 0.0f;
        size_t count = 0;
        for (const Taxiway* taxiway : registry->Taxiways())
            if (taxiway) count += taxiway->GetUnlockedExpansions().size();
        // Adds up the unlocked expansions of all taxiways, so two taxiways with 2 and 3 give 5.
        return static_cast<float>(count);
    });
    Register<AsphaltMaximumLevelRampCountMissionData, AsphaltMaximumLevelRampCountMission>(
        [](const AsphaltMaximumLevelRampCountMissionData&) { return AsphaltMaximumLevelRampCountMission::CountFullyPavedRamps(); });
}

}  // namespace airport
