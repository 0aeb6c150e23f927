#pragma once
// The tutorial's action kinds that steer the game's screens, HUD, camera, selection, time,
// constructions and rewards. Each is content (its settings, read from the pack); what it does
// reads the scene and the services, so its behaviour is registered by the scene's tutorial play
// (TutorialKindsPlay) and lives there.
//
// Content-pack fields (references are ids):
//   FTUEMoveToLast*BuildableAction, the HUD, screen and builder kinds, FTUEGoToExterior/
//     InteriorAction, FTUEDeselectAllBuildable, FTUEPauseAction, FTUEUnpauseAction,
//     FTUEFreeInside/OutsideWorker: none
//   FTUEShowBuildableFocusCameraHintAction, FTUEShowBuildableHintAction: "buildableConfig"
//   FTUESelectBuildableAction: "buildableConfig", "isLastConstructed", "needsToBeActive",
//     "needsToBeInConstruction" (false each)
//   FTUEPutAirlineFirstInAirlineUnlockAction: "airline"
//   FTUESkipTimeAction: "secondsToSkip" (game seconds, not negative)
//   FTUEForceSpeedUpAction: "buildableType" (a BuildableViewInfo)
//   FTUEGiveCurrencyReward: "currencyReward": {"currency", "amount" (above 0)}
//   FTUEGrantAirlineRelationship: "airline", "relationship" (-32768..32767)
//   FTUEForceCollectMission: "missionType" (a MissionData, optional; nothing reads it)
//   FTUESetTrackRecordAirlineFilter: "airline" (optional: none selects all airlines),
//     "allAirlines" (false; nothing reads it)
//   FTUEHideTopHUDAction, FTUEShowTopHUDAction, the planning side-panel kinds,
//     FTUEHidePlanningGhostAction: none
//   FTUEShowPlanningGhostAction: "contractInfo" (a premade contract, below), "startingHour" (0..24)
//   FTUEForcePlanFlightAction: "targetTime" (hour of the day, 0..24)
//   FTUEShowBuildableConstructionZoneAction: "zone" (a scene template's name), "position",
//     "rotation" (Euler degrees), "scale" ([x, y, z] each)
//   FTUEGenerateContractAction: "contractInfo" (a premade contract), "positionInList"
//   FTUERefreshAdAction: "ad" (an AdOrigin name)
//   a premade contract: {"airline", "aircraftModel" (ids), "contractType" (default Charter),
//     "flightCount" (default 1), "paymentPerTakeOff", "paymentPerPax", "paymentAtContractSigning"
//     (default 0 each)}
#include <cstdint>
#include <functional>
#include <vector>

#include <string>

#include "engine/Object.h"
#include "engine/Vector3.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/tutorial/TutorialSteps.h"
#include "game/data/core/AdOrigin.h"
#include "game/data/core/ContractType.h"

namespace airport {

namespace engine {
class GameObject;
}
class AircraftModel;
class Airline;
class BuildableConfiguration;
class MissionData;

// The terms of a designer-made contract a tutorial step shows or puts into the contract shop; the
// contract itself is made from them where it is used.
struct PremadeContractSettings {
    void Read(ConfigReader& reader);
    Airline* airline = nullptr;
    AircraftModel* aircraftModel = nullptr;
    ContractType contractType = ContractType::Charter;
    int32_t flightCount = 1;
    int32_t paymentPerTakeOff = 0;
    float paymentPerPax = 0;
    int64_t paymentAtContractSigning = 0;
};

// ---- screens and HUD ----
// Funnel-scoped: the homepage's bottom buttons slide away until the funnel ends.
class FTUEHideBottomHUDAction : public FTUEAction {};
// Funnel-scoped: the homepage's top buttons slide away until the funnel ends.
class FTUEHideTopHUDAction : public FTUEAction {};
class FTUEShowTopHUDAction : public FTUEAction {};
class FTUEShowBottomHUDAction : public FTUEAction {};
class FTUEShowHomepageAction : public FTUEAction {};
class FTUEOpenContractShopAction : public FTUEAction {};
class FTUEOpenManagementListAction : public FTUEAction {};
class FTUEOpenMissionScreenAction : public FTUEAction {};
class FTUEOpenPlanningAction : public FTUEAction {};
class FTUECloseBuilderAction : public FTUEAction {};
class FTUECloseSkipTimeAction : public FTUEAction {};
// Does nothing: its presence in a block is the whole of it.
class FTUEDontOpenBuilderAction : public FTUEAction {};

// ---- planning ----
class FTUEEnablePlanningSidePanelAction : public FTUEAction {};
class FTUEForceOpenPlanningSidePanelAction : public FTUEAction {};
class FTUEForceClosePlanningSidePanelAction : public FTUEAction {};
// Funnel-scoped: the player cannot close the planning side panel by hand.
class FTUEForceKeepPlanningSidePanelOpenAction : public FTUEAction {};
// Skipped on a completed block: the first ramp row's ghost of the contract from the starting hour.
class FTUEShowPlanningGhostAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    PremadeContractSettings _contractInfo;
    float _startingHour = 0;
};
class FTUEHidePlanningGhostAction : public FTUEAction {};
// Until the next drop: the flight dropped is snapped to the hour or refused.
class FTUEForcePlanFlightAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    float _targetTime = 0;
};

// ---- camera ----
// Whether the exterior view is shown (or being switched to): set by the scene's UI state.
struct TutorialViewSource {
    static std::function<bool()>& IsExteriorView();
};
class FTUEGoToExteriorAction : public FTUESwitchCameraAction {
public:
    bool IsAlreadyAtWantedPosition() override;
};
class FTUEGoToInteriorAction : public FTUESwitchCameraAction {
public:
    bool IsAlreadyAtWantedPosition() override;
};

// The camera flies to the buildable whose construction ended (or, unfinished, started) last.
class FTUEMoveToLastBuildableAction : public FTUEAction {};
class FTUEMoveToLastActiveBuildableAction : public FTUEMoveToLastBuildableAction {};
class FTUEMoveToLastInactiveBuildableAction : public FTUEMoveToLastBuildableAction {};

class FTUEBuildableConfigAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    BuildableConfiguration* BuildableConfig() const { return _buildableConfig; }
    BuildableConfiguration* _buildableConfig = nullptr;
};
// Block-scoped: the camera flies to the first active buildable of that kind and its focus hint shows.
class FTUEShowBuildableFocusCameraHintAction : public FTUEBuildableConfigAction {};
// Funnel-scoped: the focus hint over the latest started construction of that kind.
class FTUEShowBuildableHintAction : public FTUEBuildableConfigAction {};

// ---- selection ----
// Funnel-scoped: only the buildables of that kind (active, or under construction, as set) can be
// selected; with isLastConstructed, only the one whose construction started last.
class FTUESelectBuildableAction : public FTUEBuildableConfigAction {
public:
    void Read(ConfigReader& reader) override;
    bool _isLastConstructed = false;
    bool _needsToBeActive = false;
    bool _needsToBeInConstruction = false;
};
class FTUEDeselectAllBuildable : public FTUEAction {};

// Funnel-scoped: a copy of the zone template, pulsing, at the position; destroyed at the funnel's
// end. One kept copy per asset: a second run replaces the kept one.
class FTUEShowBuildableConstructionZoneAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    std::string _zone;
    engine::Vector3 _position;
    engine::Vector3 _rotation;
    engine::Vector3 _scale{1, 1, 1};
    engine::Ref<engine::GameObject> _zoneInstance;
};

class FTUEPutAirlineFirstInAirlineUnlockAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;
};

// ---- time, constructions, rewards ----
// Funnel-scoped: speed 0 until the funnel ends, then the configured default speed (not the one
// before the pause).
class FTUEPauseAction : public FTUEAction {};
class FTUEUnpauseAction : public FTUEAction {};

class FTUESkipTimeAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    int32_t _secondsToSkip = 0;
};

// Finishes, paying its hard-currency speed-up, the latest started construction of that kind.
class FTUEForceSpeedUpAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    BuildableViewInfo* _buildableType = nullptr;
};

// When the side's constructions take every worker, finishes (paying its speed-up) the one
// closest to completion.
class FTUEFreeInsideWorker : public FTUEAction {};
class FTUEFreeOutsideWorker : public FTUEAction {};

// Skipped on a completed block: pays its currency (FunnelReward) and shows the earned toast.
class FTUEGiveCurrencyReward : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    CurrencyReward& Reward() { return _currencyReward; }
    CurrencyReward _currencyReward;
};

class FTUEGrantAirlineRelationship : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;
    int16_t _relationship = 0;
};

// Skipped on a completed block: a contract made from the premade one, at that position of the
// contract shop's offers, saved.
class FTUEGenerateContractAction : public UIElementRelatedAction {
public:
    void Read(ConfigReader& reader) override;
    PremadeContractSettings _contractInfo;
};

// The origin's rewarded-ad slot gets its full count back.
class FTUERefreshAdAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    AdOrigin _ad = AdOrigin::FuelSpeedUp;
};

// Does nothing; its mission is authored but not read.
class FTUEForceCollectMission : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    MissionData* _missionType = nullptr;
};

// ---- the track record ----
// Selects the airline's filter in the track-record window (all airlines without one).
class FTUESetTrackRecordAirlineFilter : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    bool _allAirlines = false;
    Airline* _airline = nullptr;
};

}  // namespace airport
