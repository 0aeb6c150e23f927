/*
 * Connects the catering job to the game's life: Awake finds the configuration and waits for the
 * game to be ready before Init starts the job, while the save hook can run it once on demand.
 */
#include "game/simulation/core/CronManager.h"

#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CronConfig.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/simulation/core/CateringMealsCron.h"

namespace airport {
namespace {

// The manual save ends with the scheduled jobs' own save.
const bool kSaveOnPause = [] {
    SaveGameHooks::Hooks().saveOnPause = [] {
        // Looked up at each call, because the hook is installed during static initialization and
        // may run while no manager exists.
        if (CronManager* cron = CronManager::Instance()) cron->SaveOnPause();
    };
    return true;
}();

}  // namespace

CronManager::CronManager() : _cateringMealsCron(std::make_unique<CateringMealsCron>(this)) {}

// Defined here, where CateringMealsCron is a complete type, as the unique_ptr needs to delete it.
CronManager::~CronManager() = default;

void CronManager::Awake() {
    Singleton<CronManager>::Awake();
    if (Instance() != this) return;
    // A configuration given through SetConfig beforehand wins over the content pack's.
    if (!_config && ContentPack::Current()) _config = ContentPack::Current()->Get<CronConfig>();
    if (!_config) {
        engine::Debug::LogError("[CronManager] Created without its configuration: the periodic jobs never run");
        return;
    }
    auto subscription = GameInitializationStatus::ObserveGameReady().Subscribe([this](const rx::Unit&) {
        if (_config) _cateringMealsCron->Init(*_config);
    });
    Tinkerholt::AddTo(subscription, this);
}

void CronManager::SaveOnPause() {
    if (_cateringMealsCron->ShouldSaveOnPause()) _cateringMealsCron->CallOnce();
}

}  // namespace airport
