#pragma once
// The running game's missions: the settings handed to the mission manager before the save loads,
// the daily period's per-frame check, the debug buttons, and, until the mission screens exist,
// the collection the player would make: each completed mission of a table once its completion is
// announced (a player collects what the screens show as done), and the big daily reward once
// every daily mission of the period is collected (not while the offline replay runs: its batch
// save writes the missions' rows after it).
#include <cstdint>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/orvelle/BaseButton.h"
#include "rx/Disposable.h"

namespace airport {

class ContentPack;
class MissionData;

class MissionPlay {
public:
    // The pack's mission settings to the manager (none: no missions) and the kinds' behaviours.
    static void Connect(const ContentPack& content);
    // The timer and (headless, where no player taps the collect buttons) the stand-in collector
    // in the scene, once the game is ready.
    static void CreateInScene(bool collectForPlayer = true);
    // What the collector does each frame: the completed missions whose definitions are in
    // `announced` collected, then the daily reward.
    static void CollectForPlayer(const std::vector<const MissionData*>& announced);
};

// Checks the daily period every frame once the game is ready.
class DailyMissionTimer : public engine::MonoBehaviour {
protected:
    void Update() override;
};

// Collects for the player where the mission screens are not tapped (MissionPlay::CollectForPlayer):
// a mission once its completion is announced (the manager announces a frame after the mission
// completes, and a mission complete from its start when it starts), and a mission already complete
// when the collector is made (restored so, or announced before) once any announcement still
// pending then has come.
class MissionCollectorStandIn : public engine::MonoBehaviour {
public:
    ~MissionCollectorStandIn() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<const MissionData*> _announced;
    rx::Disposable _completed;
    rx::Disposable _started;
    // The frame from which the missions complete at Awake count as announced (-1: done).
    int64_t _backlogFrame = -1;
    std::vector<const MissionData*> _backlog;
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
