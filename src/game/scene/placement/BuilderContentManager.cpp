/*
 * Fills and refreshes two lists of catalogue templates, one for what the builder shows and one for
 * what can be started. Game ready triggers the first fill and then the subscriptions. From there a
 * change only raises a flag, and LateUpdate does the rebuild. FetchContent must finish the
 * available list before it looks at purchases, because IsPurchasable begins with a lookup in that
 * list. The live instance pointer is set in Awake and dropped on destruction.
 */
#include "game/scene/placement/BuilderContentManager.h"

#include <algorithm>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableTemplateObjects.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/startup/GameDataInitializer.h"

namespace airport {
namespace {

// The pointer sits inside a function so that it is initialised on first use, whatever order the
// static objects of other source files are built in.
BuilderContentManager*& Live() {
    static BuilderContentManager* live = nullptr;
    return live;
}
const RuntimeReset kReset("builder.BuilderContentManager", [] { Live() = nullptr; });

// An airline is playable when the remote list of farmable airlines names it; without a list (no
// remote configuration fetched) every airline of the pack is.
bool IsPlayable(const Airline& airline) {
    const std::vector<std::string>& farmable = GameDataInitializer::FarmableAirlineIds();
    return farmable.empty() || std::find(farmable.begin(), farmable.end(), airline.Id()) != farmable.end();
}

}  // namespace

BuilderContentManager::~BuilderContentManager() {
    // The comparison keeps a dying manager from clearing the pointer of another one that woke
    // after it.
    if (Live() == this) Live() = nullptr;
    _subscriptions.Dispose();
}

BuilderContentManager* BuilderContentManager::Instance() { return Live(); }

BuilderContentManager* BuilderContentManager::CreateInScene() {
    return engine::GameObject::Create("BuilderContentManager")->AddComponent<BuilderContentManager>();
}

void BuilderContentManager::Awake() { Live() = this; }

void BuilderContentManager::Start() {
    engine::Ref<BuilderContentManager> self(this);
    _subscriptions.Add(GameInitializationStatus::ObserveGameReady().Subscribe([self](const rx::Unit&) {
        // The ready flag makes a repeated signal harmless: a second pass would fill the available
        // list twice and double the subscriptions.
        if (!self || self->_ready) return;
        self->_ready = true;
        self->FetchContent();
        self->RegisterListeners();
    }));
}

void BuilderContentManager::LateUpdate() {
    if (!_updateRequested) return;
    // Lowered before the rebuild, so a request raised while the lists are changing survives until
    // the next LateUpdate.
    _updateRequested = false;
    UpdateContent();
}

void BuilderContentManager::OnDestroy() {
    _subscriptions.Dispose();
    if (Live() == this) Live() = nullptr;
}

void BuilderContentManager::UpdateContent() {
    // FetchContent only adds, and it adds to the available list without a duplicate check, so both
    // lists have to be empty first.
    _available.Clear();
    _constructable.Clear();
    FetchContent();
}

bool BuilderContentManager::IsAvailableInternal(Buildable* buildable) {
    if (!buildable || !buildable->Configuration()) return false;
    const BuildableConfiguration& configuration = *buildable->Configuration();
    // Tested before the airline and hidden rules, so a kind the player already holds stays
    // available even if either rule would exclude it.
    if (BuildableExtensions::ExistInInventory(*buildable)) return true;
    const Airline* airline = configuration.Airline();
    if (airline && !IsPlayable(*airline)) return false;
    if (configuration.Hidden()) return false;
    // A featured kind of a locked airline skips this test and is shown; IsPurchasable then refuses
    // it until the airline is unlocked.
    if (airline && !configuration.Featured()) return AirlineExtensions::IsUnlocked(airline);
    return true;
}

bool BuilderContentManager::IsPurchasable(Buildable* buildable) const {
    if (!IsAvailable(buildable)) return false;
    // Membership in the available list guarantees a configuration, since IsAvailableInternal
    // rejects a template without one.
    const BuildableConfiguration& configuration = *buildable->Configuration();
    if (configuration.Featured() && configuration.Airline() && !AirlineExtensions::IsUnlocked(configuration.Airline())) return false;
    // The blueprint replaces the level test: a kind that needs one is decided by the blueprint
    // alone.
    if (configuration.NeedsBlueprint()) return BuildableExtensions::IsBlueprintUnlocked(*buildable);
    return BuildableExtensions::IsAvailableAtCurrentLevel(*buildable);
}

void BuilderContentManager::FetchContent() {
    ++_updates;
    std::vector<Buildable*> templates;
    for (BuildableConfiguration* configuration : GameData::AllBuildables())
        if (Buildable* model = BuildableTemplateObjects::Of(configuration)) templates.push_back(model);
    for (Buildable* model : templates)
        if (IsAvailableInternal(model)) _available.Add(model);
    for (Buildable* model : _available)
        if (IsPurchasable(model) && !_constructable.Contains(model)) _constructable.Add(model);
    // Held kinds are added whatever IsPurchasable said. For example, a kind that fails the level
    // test but is in the inventory is skipped by the loop above and added here; one that passed is
    // already listed and is not added twice.
    for (Buildable* model : templates)
        if (BuildableExtensions::ExistInInventory(*model) && !_constructable.Contains(model)) _constructable.Add(model);
}

void BuilderContentManager::RegisterListeners() {
    engine::Ref<BuilderContentManager> self(this);
    auto request = [self] {
        if (self) self->RequestUpdate();
    };
    PlayerInventory& inventory = Player::Inventory();
    _subscriptions.Add(inventory.Blueprints().OnUpdate().Subscribe([request](const auto&) { request(); }));
    _subscriptions.Add(inventory.Blueprints().OnDelete().Subscribe([request](const auto&) { request(); }));
    _subscriptions.Add(inventory.Buildables().OnUpdate().Subscribe([request](const auto&) { request(); }));
    _subscriptions.Add(inventory.Buildables().OnDelete().Subscribe([request](const auto&) { request(); }));
    // Skip(1) drops the first value delivered, so only a later one asks for an update; the lists
    // were filled just before this subscription.
    _subscriptions.Add(rx::Observable<int>(PlayerLevelManager::CurrentLevel()).Skip(1).Subscribe([request](const int&) { request(); }));
    // An airline record added to the player's airlines comes with the airline screens' stream;
    // the level and inventory changes cover the catalogue's airline kinds until then.
}

}  // namespace airport
