#pragma once
// The airport as the focus and catch-up tests need it: an engine at speed 60 (threshold 300 s,
// multiplier 10), an open save last written at a fixed real time with the game date of the rig,
// the device clock manual at that time, the focus handler in the scene and the game ready.
#include <memory>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GameFocusManager.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "support/TempFolder.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport::testing {

class FunnelRunning : public FunnelManager {
public:
    void SetInProgress(bool inProgress) { aFunnelIsInProgress_.SetValue(inProgress); }
};

struct FocusRig {
    static constexpr int64_t kSaved = 1748851200;  // 2025-06-02 08:00 UTC, the save's game date

    engine::testing::TempFolder folder;
    EngineRig rig;

    explicit FocusRig(bool gameReady = true) {
        engine::Clock::SetManual(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc));
        auto save = std::make_unique<DatabaseUserSave>(folder / "UserSave.db");
        NewSaveValues values;
        values.gameStartDate = kSaved;
        save->Initialize(values);
        UserSaveManager::SetUserSave(std::move(save));
        rig.Date().Init(kSaved);
        engine::GameObject::Create("GameFocus")->AddComponent<GameFocusManager>();
        if (gameReady) GameInitializationStatus::TagGameAsReady();
    }
    ~FocusRig() { UserSaveManager::SetUserSave(nullptr); }

    DatabaseUserSave& Save() { return *UserSaveManager::UserSave(); }
    static void Leave() { engine::Application::SetFocus(false); }
    // Comes back `seconds` of device time later.
    static void ReturnAfter(int64_t seconds) {
        engine::Clock::Advance(TimeSpan::FromSeconds(static_cast<double>(seconds)));
        engine::Application::SetFocus(true);
    }
    static void AwayFor(int64_t seconds) {
        Leave();
        ReturnAfter(seconds);
    }
};

}  // namespace airport::testing
