#pragma once
// The running game's missions: the settings handed to the mission manager before the save loads,
// the daily period's per-frame check, the debug buttons, and, until the mission screens exist,
// the collection the player would make: each completed mission of a table once, and the big daily
// reward once every daily mission of the period is collected (not while the offline replay runs:
// its batch save writes the missions' rows after it).
#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"

namespace airport {

class ContentPack;

class MissionPlay {
public:
    // The pack's mission settings to the manager (none: no missions) and the kinds' behaviours.
    static void Connect(const ContentPack& content);
    // The timer and (headless, where no player taps the collect buttons) the stand-in collector
    // in the scene, once the game is ready.
    static void CreateInScene(bool collectForPlayer = true);
    // What the collector does each frame: the completed missions collected, then the daily reward.
    static void CollectForPlayer();
};

// Checks the daily period every frame once the game is ready.
class DailyMissionTimer : public engine::MonoBehaviour {
protected:
    void Update() override;
};

// Collects for the player where the mission screens are not tapped (MissionPlay::CollectForPlayer).
class MissionCollectorStandIn : public engine::MonoBehaviour {
protected:
    void Update() override;
};

// Debug buttons: renew the daily missions now; complete (empty) the daily table.
class RenewDailyMissionsButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};
class ValidateDailyMissionsButton : public Orvelle::BaseButton {
protected:
    void OnClick() override;
};

}  // namespace airport
