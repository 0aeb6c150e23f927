/*
 * Owns the catering meals job, starts it when the game is ready, and lets a manual save run it
 * once more if the job asks for that. Awake must find a configuration first, or the job is not
 * started.
 */
#include "simulation/CronManager.h"

#include "engine/Debug.h"
#include "foundation/GameInitializationStatus.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/CronConfig.h"
#include "foundation/tinkerholt/ObservableDestroyTrigger.h"
#include "save/SaveGameHooks.h"
#include "simulation/CateringMealsCron.h"

namespace airport {
namespace {

// The manual save ends with the scheduled jobs' own save.
const bool kSaveOnPause = [] {
    SaveGameHooks::Hooks().saveOnPause = [] {
        // The instance is looked up at save time, so a save without a manager does nothing here.
        if (CronManager* cron = CronManager::Instance()) cron->SaveOnPause();
    };
    return true;
}();

}  // namespace

CronManager::CronManager() : _cateringMealsCron(std::make_unique<CateringMealsCron>(this)) {}

CronManager::~CronManager() = default;

void CronManager::Awake() {
    Singleton<CronManager>::Awake();
    // A duplicate manager stops here and does not start a second job.
    if (Instance() != this) return;
    if (!_config && ContentPack::Current()) _config = ContentPack::Current()->Get<CronConfig>();
    if (!_config) {
        engine::Debug::LogError("[CronManager] Created without its configuration: the periodic jobs never run");
        return;
    }
    auto subscription = GameInitializationStatus::ObserveGameReady().Subscribe([this](const rx::Unit&) {
        if (_config) _cateringMealsCron->Init(*_config);
    });
    // Ties the subscription to this object, because its callback uses this.
    Tinkerholt::AddTo(subscription, this);
}

void CronManager::SaveOnPause() {
    if (_cateringMealsCron->ShouldSaveOnPause()) _cateringMealsCron->CallOnce();
}

}  // namespace airport
