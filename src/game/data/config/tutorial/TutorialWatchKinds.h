#pragma once
// The tutorial's triggers, completion and autocompletion events and unlock conditions that watch
// the game: each is content (its settings, read from the pack) and a few pure rules its stream
// applies (kept here so that they can be checked alone); the streams read the scene, the
// simulation and the services, so they are registered by the scene's tutorial play
// (TutorialKindsPlay).
//
// Content-pack fields (references are ids):
//   GameScreenOpenedTrigger, GameScreenClosedTrigger, Exterior/InteriorBuilderOpenedTrigger:
//     "gameScreenReference"
//   FTUEGameScreenIsOpenEvent, FTUEGameScreenIsClosedEvent: "funnelGameScreenReference"
//   FunnelCompletedTrigger, FunnelCompletedAutocompletionEvent: "funnelInfo"
//   MissionCompletedTrigger, MissionCompletedUnlockCondition: "mission"
//   AirlineRelationshipReachedTrigger: "airline", "relationship"
//   ContractCompletedTrigger: "airline" (optional)
//   Check-in desks / security gates / police controls saturated: "precision"
//   WearValueReachedTrigger: "wearToReach" (0..1)
//   FTUEOnAirlineUnlockedEvent: "airline"; AirlineUnlockedAutocompletionEvent: "airlineId"
//   FTUEOnBuilderCategoryChanged: "buildableCategory"
//   BuildableIsBuiltAutocompletionEvent, BuildableIsBuiltUnlockCondition: "buildables":
//     [{"buildable", "count"}]
//   PlayerLevelTooHighAutocompletionEvent: "maximumLevel"; MinLevelUnlockCondition: "unlockLevel"
//   VehicleBoughtTrigger: "vehicleType"; VehicleBoughtAutocompletionEvent: "vehicleTypes"
//   GameScreenIsOpenUnlockCondition: "gameScreenReferences" (at least one)
//   AirlinePassRankReachedTrigger: "airline", "airlinePassConfig", "rank"
//   AirlinePartnershipAvailableTrigger: "airline"; ContractSignedTrigger: "airline" (optional:
//     unset never matches); FlightCompletedTrigger: "flightAirline"
//   AirlinesContractWithServiceTrigger: "serviceId"; ContractTypeInShopTrigger: "service",
//     "haulType"; BuildableValidatedTrigger: "buildableViewInfo"
//   ScreenElementVisibleTrigger: "screenElementReference"; FTUEScreenElementVisibleEvent:
//     "screenElement", "mode" (Visible, NotVisible): a screen element's name
//   FTUEOnScrollViewFinishedEvent: "funnelComponent" (a list reference), "invertDirection"
//   FTUEDragAnimationEndedEvent: "handle"
//   ServiceVehicleLevelCompletionEvent, ServiceVehicleLevelUnlockCondition: "uppgrade", "mode"
//     (HigherOrEqual, LowerOrEqual), "level"
//   BuildableUpgradeLevelUnlockCondition, BuildableUpgradeLevelAutocompletionEvent: "upgrade", "level"
//   PaxSatisfactionEventTrigger: "event" (a SatisfactionEvent name), "operator" (a BooleanOperator
//     name), "satisfaction"
//   the others: none
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialSteps.h"
#include "game/data/config/Service.h"
#include "game/data/core/BuildableCategory.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/MathUtils.h"
#include "game/data/core/SatisfactionEvent.h"
#include "game/data/core/VehicleType.h"

namespace airport {

class Airline;
class AirlinePassConfig;
class FTUEAnimationHandle;
class FunnelUIListReference;
class MissionData;
class TruckLevelUpgradeInfo;
class UpgradeInfo;

// ---- triggers ----
class GameScreenOpenedTrigger : public GameScreenRelatedTrigger {};
class GameScreenClosedTrigger : public GameScreenRelatedTrigger {};
class ExteriorBuilderOpenedTrigger : public GameScreenOpenedTrigger {};
class InteriorBuilderOpenedTrigger : public GameScreenOpenedTrigger {};

class FunnelCompletedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    FTUEFunnelInfo* _funnelInfo = nullptr;
};

class MissionCompletedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    MissionData* _mission = nullptr;
};

class AirlineRelationshipReachedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;
    int32_t _relationship = 0;
};

class ContractCompletedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;  // unset: any completed contract
};

class AirlineUnlockableTrigger : public FTUETrigger {};
class SwitchToExteriorTrigger : public FTUETrigger {};
class SwitchToInteriorTrigger : public FTUETrigger {};
class HygieneModeEnabledTrigger : public FTUETrigger {};
class SimulationEndedTrigger : public FTUETrigger {};
class NotEnoughWorkersTrigger : public FTUETrigger {};
class ContractCompletedWithoutIncidentTrigger : public FTUETrigger {};

// Nothing in the game raises its event; forcing its funnel switches the game view first.
class TestTrigger : public FTUETrigger {
public:
    rx::Subject<rx::Unit> _clickEvent;
};

// The saturation rule's threshold: the sum of the equipment's passenger speeds times the
// precision, to the nearest integer with ties to even.
int32_t SaturationThreshold(const std::vector<float>& paxSpeeds, int32_t precision);

class CheckInDesksSaturatedTrigger : public EquipmentsSaturatedTrigger {
public:
    bool IsPassengerNeedingEquipment(const EnginePassenger& pax) override;
    float GetSaturationForEquipment() override;
};
class SecurityGatesSaturatedTrigger : public EquipmentsSaturatedTrigger {
public:
    bool IsPassengerNeedingEquipment(const EnginePassenger& pax) override;
    float GetSaturationForEquipment() override;
};
class PoliceControlsSaturatedTrigger : public EquipmentsSaturatedTrigger {
public:
    bool IsPassengerNeedingEquipment(const EnginePassenger& pax) override;
    float GetSaturationForEquipment() override;
};
// What the saturation kinds read of the simulation (set by the simulation's side: until then no
// equipment and no passenger need it).
struct SaturationSource {
    enum class Equipment { CheckInDesk, SecurityGate, PoliceControl };
    static std::function<std::vector<float>(Equipment)>& PaxSpeeds();
    static std::function<bool(const EnginePassenger&, Equipment)>& NeedsEquipment();
};

class WearValueReachedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    // Worn enough: a wear fraction (0 new, 1 worn out) of at least 1 - wearToReach.
    bool IsReached(float wearPercentage) const { return wearPercentage >= 1.0f - _wearToReach; }
    float _wearToReach = 0.0f;
};

class VehicleBoughtTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    VehicleType _vehicleType = VehicleType::None;
};

class AirlinePassRankReachedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;
    AirlinePassConfig* _airlinePassConfig = nullptr;
    int32_t _rank = 0;
};

class AirlinePartnershipAvailableTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;
};

class AirlinesContractWithServiceTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    std::string _serviceId;
};

class BlueprintCollectedTrigger : public FTUETrigger {};

// The offers added in one frame, judged together at its end.
class ContractTypeInShopTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    ServiceType _service = ServiceType::None;
    HaulType _haulType = HaulType::ShortHaul;
};

class ContractSignedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;  // unset: never matches
};

class ContractSlotsAllFilledTrigger : public FTUETrigger {};
class BuilderHygieneElementSelectedTrigger : public FTUETrigger {};

// A flight of the airline's contracts completed, cancelled ones left out.
class FlightCompletedTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    Airline* _flightAirline = nullptr;
};

class InteriorWorkerAvailableTrigger : public FTUETrigger {};
class ExteriorWorkerAvailableTrigger : public FTUETrigger {};

// A buildable of that view kind becoming the last active one.
class BuildableValidatedTrigger : public BuildableRelatedTrigger {
public:
    void SetBuildableView(BuildableViewInfo* view) { _buildableViewInfo = view; }
};

// A screen element is found by its name among the screen stack's elements when the stream is built.
class ScreenElementVisibleTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    std::string _screenElementReference;
};

// A satisfaction event of any passenger, of that kind, whose value compares to the setting.
class PaxSatisfactionEventTrigger : public FTUETrigger {
public:
    void Read(ConfigReader& reader) override;
    bool Matches(SatisfactionEvent event, float value) const { return event == _event && MathUtils::Evaluate(_operator, value, _satisfaction); }
    SatisfactionEvent _event = SatisfactionEvent::DelayWarning;
    BooleanOperator _operator = BooleanOperator::Equal;
    float _satisfaction = 0;
};

// ---- completion events ----
class FTUEGameScreenIsOpenEvent : public GameScreenRelatedCompletionEvent {};
class FTUEGameScreenIsClosedEvent : public GameScreenRelatedCompletionEvent {};
class FTUEIsInExteriorEvent : public FTUECompletionEvent {};
class FTUEIsInInteriorEvent : public FTUECompletionEvent {};
class FTUEIsOnHomePageEvent : public FTUECompletionEvent {};
class FTUEManagementListIsOpenedEvent : public FTUECompletionEvent {};
class FTUEOnBuildableSelectedEvent : public FTUECompletionEvent {};
class FTUEOnGameLoadedEvent : public FTUECompletionEvent {};
class FTUESimulationEndEvent : public FTUECompletionEvent {};
class HygieneModeEnabledCompletionEvent : public FTUECompletionEvent {};
class InactiveBuildableAddedEvent : public FTUECompletionEvent {};

class FTUEOnAirlineUnlockedEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    Airline* _airline = nullptr;
};

class FTUEOnBuilderCategoryChanged : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    BuildableCategory _buildableCategory = BuildableCategory::None;
};

// The scroll rule: at the end of the list (position <= 0.05), or the opposite end (>= 0.95) inverted.
bool ScrollViewIsAtEnd(float normalizedPosition, bool invertDirection);

// Each scroll change of the hooked list that reaches its end; the list at its end already waits.
class FTUEOnScrollViewFinishedEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    rx::Observable<rx::Unit> CreateCompletionEvent() override;
    FunnelUIListReference* _funnelComponent = nullptr;
    bool _invertDirection = false;
};

// The drag hint has run (or was running) and has stopped: one signal.
class FTUEDragAnimationEndedEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    rx::Observable<rx::Unit> CreateCompletionEvent() override;
    FTUEAnimationHandle* _handle = nullptr;
};

class FTUEOnPlanningSidePanelOpened : public FTUECompletionEvent {};
class FTUEOnPlanningSidePanelClosed : public FTUECompletionEvent {};
class FTUEOnFlightPlannedEvent : public FTUECompletionEvent {};

class FTUEScreenElementVisibleEvent : public FTUECompletionEvent {
public:
    enum class Mode { Visible = 0, NotVisible = 1 };
    void Read(ConfigReader& reader) override;
    std::string _screenElement;
    Mode _mode = Mode::Visible;
};

// The service-vehicle level rule over (global upgrade id, level) pairs.
enum class ServiceVehicleLevelMode { HigherOrEqual = 0, LowerOrEqual = 1 };
struct ServiceVehicleLevelSettings {
    void Read(ConfigReader& reader);
    // The pair's id is the upgrade's and its level passes the mode's bound.
    bool IsValidUprade(const std::pair<std::string, int32_t>& upgrade) const;
    bool AnyValid(const std::vector<std::pair<std::string, int32_t>>& upgrades) const;
    TruckLevelUpgradeInfo* _uppgrade = nullptr;
    ServiceVehicleLevelMode _mode = ServiceVehicleLevelMode::HigherOrEqual;
    int32_t _level = 0;
};
class ServiceVehicleLevelCompletionEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override {
        FTUECompletionEvent::Read(reader);
        _settings.Read(reader);
    }
    bool IsValidUprade(const std::pair<std::string, int32_t>& upgrade) const { return _settings.IsValidUprade(upgrade); }
    ServiceVehicleLevelSettings _settings;
};

// An upgrade bought at a level: the save's rows at subscription, then each purchase.
struct UpgradeLevelSettings {
    void Read(ConfigReader& reader);
    UpgradeInfo* _upgrade = nullptr;
    int32_t _level = 0;
};

// ---- autocompletion events ----
class FunnelCompletedAutocompletionEvent : public FTUEAutocompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    FTUEFunnelInfo* _funnelInfo = nullptr;
};

class PlayerLevelTooHighAutocompletionEvent : public FTUEAutocompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    int32_t _maximumLevel = 0;
};

class AirlineUnlockedAutocompletionEvent : public FTUEAutocompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    std::string _airlineId;
};

// Every entry's buildable counted over the given ids (the placed buildables, active or not):
// false at the first entry short of its count; an empty list holds.
bool BuildableCountsHold(const std::vector<BuildableAndCount>& entries, const std::vector<std::string>& buildableIds);

class BuildableIsBuiltAutocompletionEvent : public FTUEAutocompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    std::vector<BuildableAndCount> _buildables;
};

class BuildableUpgradeLevelAutocompletionEvent : public FTUEAutocompletionEvent {
public:
    void Read(ConfigReader& reader) override {
        FTUEAutocompletionEvent::Read(reader);
        _settings.Read(reader);
    }
    UpgradeLevelSettings _settings;
};

class VehicleBoughtAutocompletionEvent : public FTUEAutocompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    std::vector<VehicleType> _vehicleTypes;
};

// ---- unlock conditions ----
class MinLevelUnlockCondition : public FTUEUnlockCondition {
public:
    void Read(ConfigReader& reader) override;
    int32_t _unlockLevel = 0;
};

class MissionCompletedUnlockCondition : public FTUEUnlockCondition {
public:
    void Read(ConfigReader& reader) override;
    MissionData* _mission = nullptr;
};

class GameScreenIsOpenUnlockCondition : public FTUEUnlockCondition {
public:
    void Read(ConfigReader& reader) override;
    std::vector<FunnelGameScreenReference*> _gameScreenReferences;
};

class IsInsideTerminal : public FTUEUnlockCondition {};
class RefreshContractAvailableUnlockCondition : public FTUEUnlockCondition {};
class ScreenStackIsHomepageOnly : public FTUEUnlockCondition {};

class BuildableUpgradeLevelUnlockCondition : public FTUEUnlockCondition {
public:
    void Read(ConfigReader& reader) override {
        FTUEUnlockCondition::Read(reader);
        _settings.Read(reader);
    }
    UpgradeLevelSettings _settings;
};

class ServiceVehicleLevelUnlockCondition : public FTUEUnlockCondition {
public:
    void Read(ConfigReader& reader) override {
        FTUEUnlockCondition::Read(reader);
        _settings.Read(reader);
    }
    bool IsValidUprade(const std::pair<std::string, int32_t>& upgrade) const { return _settings.IsValidUprade(upgrade); }
    ServiceVehicleLevelSettings _settings;
};

class BuildableIsBuiltUnlockCondition : public FTUEUnlockCondition {
public:
    void Read(ConfigReader& reader) override;
    std::vector<BuildableAndCount> _buildables;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::FTUEScreenElementVisibleEvent::Mode> {
    using E = airport::FTUEScreenElementVisibleEvent::Mode;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Visible", E::Visible}, {"NotVisible", E::NotVisible}};
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ServiceVehicleLevelMode> {
    using E = airport::ServiceVehicleLevelMode;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"HigherOrEqual", E::HigherOrEqual}, {"LowerOrEqual", E::LowerOrEqual}};
};
