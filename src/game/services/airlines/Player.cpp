/*
 * Gathers the player-wide settings from a content pack, puts them on a scene object and passes
 * them to the static services. SettingsFrom fills the struct, CreateInScene gives it to the new
 * component, and Awake distributes it once the singleton base has decided which instance counts.
 * SetSceneObjects adds the camera and placer later, and the static getters read the rest through
 * the current instance.
 */
#include "game/services/airlines/Player.h"

#include <memory>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/AirportWorthInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/PlayerInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"

namespace airport {

Player* Player::CreateInScene(const Settings& settings) {
    // The settings go in through the constructor because Awake reads them; filled in later, they
    // would not reach the services.
    engine::GameObject* object = engine::GameObject::Create("Player");
    return object->AddComponent<Player>(settings);
}

Player::Settings Player::SettingsFrom(const ContentPack& content) {
    // The pack's currency set-up (currencies/currency_settings.json): the currencies and what each
    // is worth in dollars, which every refund goes by. A pack without one gets its currencies and
    // no conversion: nothing it sells is refunded, and the log says why.
    CurrencySettings* currencies = content.Get<CurrencySettings>();
    if (!currencies) {
        // Allocated once and never freed, so the fallback settings outlive every user. Each call
        // with such a pack adds another entry; growth of the vector moves only the unique_ptrs, so
        // pointers given out earlier stay valid.
        static auto* kept = new std::vector<std::unique_ptr<CurrencySettings>>();
        kept->push_back(std::make_unique<CurrencySettings>());
        // The empty second argument is the missing conversion part: the currencies exist but have
        // no dollar value.
        kept->back()->Set(content.All<CurrencyInfo>(), {});
        currencies = kept->back().get();
        engine::Debug::LogWarning("[Player] The content pack has no CurrencySettings: no currency converts to dollars, so sales refund nothing");
    }
    // Fields not assigned below keep their null defaults.
    Settings settings;
    settings.playerInfo = content.Get<PlayerInfo>();
    settings.relationshipInfo = content.Get<AirlineRelationshipInfo>();
    settings.playerLevelSettings = content.Get<PlayerLevelSettings>();
    settings.currencySettings = currencies;
    settings.missionSettings = content.Get<MissionSettings>();
    settings.contractSettings = content.Get<ContractSettings>();
    settings.planningSlotsConfig = content.Get<PlanningSlotsConfig>();
    settings.airportWorthInfo = content.Get<AirportWorthInfo>();
    return settings;
}

void Player::Awake() {
    // The base must run first: it settles which object Instance() returns, and the check below
    // depends on that.
    Tinkerholt::Singleton<Player>::Awake();
    // A duplicate has destroyed itself: the first instance's settings stay in force.
    if (Instance() != this) return;
    // The pointers are passed on as they are, null included, so the settings objects must live as
    // long as the services use them.
    PlayerAirlinesData::SetRelationshipInfo(_settings.relationshipInfo);
    PlayerLevelManager::Settings() = _settings.playerLevelSettings;
    MissionManager::Settings() = _settings.missionSettings;
    CurrencyManager::Initialize(_settings.currencySettings);
    ContractManager::Initialize(_settings.contractSettings);
}

// Replaces both pointers at once, so passing null for one clears it. Only this object's copy
// changes; no service is notified.
void Player::SetSceneObjects(PlayerCamera* camera, BuildablePlacer* placer) {
    _settings.playerCamera = camera;
    _settings.buildablePlacer = placer;
}

float Player::DefaultSatisfaction() {
    const Player* player = Instance();
    // Both the instance and its player info are checked, so a pack without PlayerInfo gives 0 as
    // well.
    return player && player->_settings.playerInfo ? player->_settings.playerInfo->DefaultGlobalSatisfaction() : 0.0f;
}

// Null has two causes here and in the next two getters: no player exists yet, or its settings lack
// that entry.
PlayerSegments* Player::Segments() { return Instance() ? Instance()->_settings.segments : nullptr; }
const PlanningSlotsConfig* Player::PlanningSlots() { return Instance() ? Instance()->_settings.planningSlotsConfig : nullptr; }
const AirportWorthInfo* Player::AirportWorth() { return Instance() ? Instance()->_settings.airportWorthInfo : nullptr; }

// Does not go through Instance(), so it works with no player in the scene.
PlayerInventory& Player::Inventory() { return PlayerInventory::Current(); }

}  // namespace airport
