#include "game/simulation/aircraft/EngineAircraft.h"

#include <cmath>

#include <algorithm>
#include <exception>

#include "game/data/config/ContractGeneration.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "base/NumberFormat.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "base/Rounding.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/Colors.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/detail/TruckChoice.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

int StatusNumber(AircraftStatus status) { return static_cast<int>(status); }

engine::Quaternion HookRotation(const AircraftModelHookPoint& hook) {
    const engine::Vector3 euler = hook.HookOrientation();
    return engine::Quaternion::Euler(euler.x, euler.y, euler.z);
}

template <class T>
std::vector<IEngineServiceEquipment*> AsServiceEquipments(const std::vector<T*>& buildings) {
    std::vector<IEngineServiceEquipment*> equipments;
    for (T* building : buildings)
        if (building) equipments.push_back(building);
    return equipments;
}

FinancialOperation DollarOperation(FinancialOperationId id, int64_t value, FinancialOperationCategory category, int64_t date,
                                   bool notify) {
    return FinancialOperation(id, CurrencyManager::GetInfo(CurrencyType::Dollar), value, category, date, notify);
}

}  // namespace

EngineAircraft::EngineAircraft(PAXFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo, engine::Vector3 position)
    : GenericEngineAircraft(flight, aircraftSpeedInfo, position) {
    if (airport::EngineRamp* ramp = SimulationEngine::FindEngineRamp(flight.RampUID())) SetEngineRamp(ramp);
    const int64_t beforeParking = aircraftFlowInfo ? aircraftFlowInfo->StairTruckRequestBeforeParking() : 0;
    const int64_t beforeBoarding = aircraftFlowInfo ? aircraftFlowInfo->StairTruckRequestBeforeBoarding() : 0;
    _stairTruckForDisembarkationRequestTime = flight.TheoreticalDisembarkationStartTime() - beforeParking - ParkingDuration;
    _stairTruckForBoardingRequestTime = flight.TheoreticalBoardingTime() - beforeBoarding;
    if (_aircraftModel) {
        _cateringHookPosition = _aircraftModel->CateringTruckHookPoint().HookPosition();
        _cateringHookRotation = HookRotation(_aircraftModel->CateringTruckHookPoint());
        _stairTruckHookPosition = _aircraftModel->StairTruckHookPoint().HookPosition();
        _stairTruckHookRotation = HookRotation(_aircraftModel->StairTruckHookPoint());
    }
}

EngineAircraft::~EngineAircraft() { _waitingForStairTruckDisposable.Dispose(); }

PAXAircraftType* EngineAircraft::AircraftType() const { return _aircraftModel ? _aircraftModel->AircraftType() : nullptr; }

int64_t EngineAircraft::InspectionDuration() const {
    const PAXAircraftType* type = AircraftType();
    return type ? int64_t{type->InspectionDuration()} : 0;
}

int64_t EngineAircraft::GetCurrentDelay() const { return AircraftFlowDelay::GetCurrentDelay(*this); }

float EngineAircraft::ParkingServicePercentage() const {
    if (_disembarkationStartTime == 0) return 0.0f;
    const int64_t now = GameEngine::GetTime();
    const int64_t window = _flight->TheoreticalBoardingTime() - _disembarkationStartTime;
    if (window <= 0) return now >= _disembarkationStartTime ? 1.0f : 0.0f;
    return engine::Mathf::Clamp01(static_cast<float>(now - _disembarkationStartTime) / static_cast<float>(window));
}

float EngineAircraft::PushbackPercentage() const {
    if (IsWaitingForPushback()) return 0.0f;
    const auto done = static_cast<float>(GameEngine::GetTime() - _pushbackStartTime);
    return engine::Mathf::Clamp01(done / static_cast<float>(PushbackDuration));
}

bool EngineAircraft::CanRefuel() const { return ServiceContains("fuel"); }

bool EngineAircraft::ServiceContains(const std::string& serviceId) const {
    const ContractInfo* contract = _flight->GetContractInfo();
    if (!contract) return false;
    const std::vector<std::string>& services = contract->NecessaryServicesIds();
    return std::find(services.begin(), services.end(), serviceId) != services.end();
}

int32_t EngineAircraft::GetCateringPrice() const {
    const ContractGenerationConfig* config = ContractGeneration::Config();
    return config ? config->_mealSellPrice : 0;
}

// ---- per frame ----

void EngineAircraft::InGameSimulation(int64_t currentDate) {
    if (ManageInGameStepsUntilParking(currentDate)) return;
    switch (_status.Value()) {
        case AircraftStatus::WaitingForDisembarkation: return;  // the stair-truck wait acts
        case AircraftStatus::Disembarking: DisembarkPassengersIfNeeded(currentDate); return;
        default: break;
    }
    if (!_pushbackTruck && currentDate >= _pushbackRequestTime) RequestPushbackTruck(currentDate);
    if (InspectionIsOver(currentDate)) {
        _waitingStartTime = currentDate;
        _status.SetValue(AircraftStatus::Waiting);
        return;
    }
    switch (_status.Value()) {
        case AircraftStatus::Waiting:
            if (NeedsStairTruck() && !_stairTruck && currentDate >= _stairTruckForBoardingRequestTime) RequestStairTruck(currentDate);
            StartBoardingIfNeeded(currentDate);
            return;
        case AircraftStatus::WaitingForBoarding: return;  // the stair-truck wait acts
        case AircraftStatus::Boarding: ManageInGameBoarding(currentDate); return;
        default: break;
    }
    ManageInGameStepsFromPushback(currentDate);
}

// ---- landing and taxiing in ----

void EngineAircraft::StartLanding(int64_t currentTime) {
    GenericEngineAircraft::StartLanding(currentTime);
    // Held, or a landing that could not start: nothing landed.
    if (IsHeldApproaching() || IsApproaching()) return;
    UpdateBoardingStartTime();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, _flight->FlightId() + " Landed ingame");
    platform::Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, _flight->GetContractId(),
                                                         _flight->RealLandingStartTime() - _flight->TheoreticalLandingStartTime());
}

void EngineAircraft::UpdateBoardingStartTime() {
    _boardingStartTime = _flight->TheoreticalBoardingTime();
    _pushbackRequestTime =
        _flight->TheoreticalTaxiwayOutStartTime() - (aircraftFlowInfo ? aircraftFlowInfo->PushbackRequestBeforeTaxiwayOut() : 0);
}

void EngineAircraft::ManageInGameTaxiwayIn(int64_t currentDate) {
    if (NeedsStairTruck() && !_stairTruck && currentDate >= _stairTruckForDisembarkationRequestTime) RequestStairTruck(currentDate);
    GenericEngineAircraft::ManageInGameTaxiwayIn(currentDate);
}

void EngineAircraft::StartParking(int64_t currentDate) {
    if (NeedsStairTruck() && !_stairTruck) {
        _stairTruckForDisembarkationRequestTime = currentDate;
        RequestStairTruck(currentDate);
    }
    GenericEngineAircraft::StartParking(currentDate);
}

// ---- stair truck ----

int EngineAircraft::ChooseStairTruck(const std::vector<EngineStairTruck*>& trucks, engine::Vector3 rampPosition, bool& isFree) {
    return detail::ChooseTruck(trucks, rampPosition, isFree);
}

void EngineAircraft::RequestStairTruck(int64_t currentDate) {
    const std::vector<EngineStairTruck*> trucks = SimulationEngine::GetAllUsableStairTrucks();
    engine::Vector3 rampPosition = Position();
    RampPosition(rampPosition);
    bool isFree = false;
    const int chosen = ChooseStairTruck(trucks, rampPosition, isFree);
    // No usable stair truck: nothing is assigned, and the aircraft asks again (each frame while
    // taxiing in or waiting) or goes on without one.
    if (chosen < 0) return;
    _stairTruck = trucks[static_cast<size_t>(chosen)];
    if (isFree)
        _stairTruck->StartProcess(currentDate, this);
    else
        _stairTruck->EnqueueAircraft(currentDate, this);
}

void EngineAircraft::SubscribeToStairTruckArrivalAtRamp(const std::function<void(int64_t)>& onArrival) {
    _waitingForStairTruckDisposable.Dispose();
    EngineStairTruck* truck = _stairTruck;
    if (!truck) return;
    _waitingForStairTruckDisposable =
        truck->Status()
            .Where([this, truck](VehicleStatus status) {
                return status == VehicleStatus::Waiting && truck->CurrentAircraft().Value() == static_cast<IEngineAircraft*>(this);
            })
            .First()
            .Subscribe([onArrival](VehicleStatus) { onArrival(GameEngine::GetTime()); });
}

void EngineAircraft::ReleaseStairTruck() {
    _waitingForStairTruckDisposable.Dispose();
    if (_stairTruck) _stairTruck->EndActionAtRamp();
    _stairTruck = nullptr;
}

void EngineAircraft::StartStepAfterParking(int64_t currentDate) {
    if (NeedsStairTruck() && !_stairTruck) RequestStairTruck(currentDate);
    // A model that needs stairs disembarks without them when no stair truck could be assigned, as
    // it boards without them: it never waits for a truck that does not exist.
    if (NeedsStairTruck() && _stairTruck) {
        _status.SetValue(AircraftStatus::WaitingForDisembarkation);
        SubscribeToStairTruckArrivalAtRamp([this](int64_t date) { StartDisembarkation(date); });
        return;
    }
    StartDisembarkation(currentDate);
}

// ---- disembarking ----

void EngineAircraft::StartDisembarkation(int64_t currentDate) {
    // Once a flight: an aircraft handed over by the replay may have its truck's arrival and the
    // end of its parking both ask for it.
    if (StatusNumber(_status.Value()) >= StatusNumber(AircraftStatus::Disembarking)) return;
    _disembarkationStartTime = currentDate;
    _flight->SetRealDisembarkationStartTime(currentDate);
    _disembarkingPassengerFlow = SimulationUtils::GetPassengerFlowOnArrival(*_flight, *this);
    _disembarkationEndTime = _disembarkingPassengerFlow->N() > 0 ? _disembarkingPassengerFlow->Values().back()->Time : currentDate;
    // A diagnostic with every arrival time of the flow: verbose only.
    engine::Debug::LogVerbose("Start Disembarkation (" + Tinkerholt::Extensions::Times::DisplayTimeFromSeconds(currentDate, false) + "):\n" +
                       _disembarkingPassengerFlow->ToString());
    WarpToRampParkingAndUpdateStatus(AircraftStatus::Disembarking);
    _currentPaxInAircraft = Pax();
    if (_stairTruck) _stairTruck->StartActionAtRamp();
}

void EngineAircraft::DisembarkPassengersIfNeeded(int64_t currentDate) {
    std::vector<Pellumbra::EnginePassengerFlow::ElementPtr>* values =
        _disembarkingPassengerFlow ? &_disembarkingPassengerFlow->Values() : nullptr;
    if (values && !values->empty()) {
        if (values->front()->Time > currentDate) return;
        EnginePassenger* passenger = values->front()->Value;
        if (passenger)
            DisembarkPassenger(*passenger);
        else
            values->erase(values->begin());
        if (_currentPaxInAircraft > 0 && !values->empty()) return;
    }
    // The last one has left; a flow that holds fewer passengers than seats (passengers that could
    // not be created, reported where they were made) ends with its last element.
    ReleaseStairTruck();
    StartInspection(currentDate);
}

void EngineAircraft::DisembarkPassenger(EnginePassenger& passenger) {
    passenger.SetPosition(_doorPosition);
    passenger.SetLastExactDestination(_doorPosition);
    passenger.SetEngineAircraft(this);
    passenger.GoToRampFromAircraft();
    if (!passenger.NeedsDestroy()) SimulationEngine::AddPassenger(&passenger);
    --_currentPaxInAircraft;
    if (_disembarkingPassengerFlow && !_disembarkingPassengerFlow->Values().empty())
        _disembarkingPassengerFlow->Values().erase(_disembarkingPassengerFlow->Values().begin());
}

// ---- inspection and services ----

void EngineAircraft::StartInspection(int64_t currentDate) {
    GenericEngineAircraft::StartInspection(currentDate);
    platform::Messenger::Broadcast<PAXFlight*, float>(BroadcastEvents::DisembarkationDurationUpdated, _flight,
                                                      static_cast<float>(_disembarkationEndTime - _disembarkationStartTime));
    platform::Messenger::Broadcast<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Disembarking, Pax());
    AskForService(currentDate, [this] { return CanGetInspection(); }, AsServiceEquipments(SimulationEngine::EngineInspectionBuildings()),
                  "inspection", HistoryRecordId::TooFewInspectionCars, kTooFewInspectionCarsText);
}

void EngineAircraft::AskForServices(int64_t currentDate) {
    GenericEngineAircraft::AskForServices(currentDate);
    AskForCatering(currentDate);
}

void EngineAircraft::AskForCatering(int64_t currentDate) {
    _cateringProcessStartTime = currentDate;
    AskForService(currentDate, [this] { return CanGetCatering(); }, AsServiceEquipments(SimulationEngine::EngineCateringBuildings()),
                  "catering", HistoryRecordId::TooFewCateringTrucks, platform::Localization::Translate(kTooFewCateringTrucksKey));
}

// ---- boarding ----

void EngineAircraft::StartBoardingIfNeeded(int64_t currentDate) {
    if (currentDate < _boardingStartTime) return;
    if (NeedsStairTruck() && _stairTruck) {
        _status.SetValue(AircraftStatus::WaitingForBoarding);
        SubscribeToStairTruckArrivalAtRamp([this](int64_t date) { StartBoarding(date); });
        return;
    }
    StartBoarding(currentDate);
}

void EngineAircraft::StartBoarding(int64_t currentDate) {
    if (StatusNumber(_status.Value()) >= StatusNumber(AircraftStatus::Boarding)) return;  // once a flight
    // The start time before the status: its observers (the delay line and marker) read it at once.
    _currentPaxInAircraft = 0;
    _boardingStartTime = currentDate;
    _status.SetValue(AircraftStatus::Boarding);
    InitPassengersToBoardList([this](const EnginePassenger& passenger) { return PassengerOnDepartureForThisFlight(passenger); });
    BoardPassengers(currentDate);
    if (_stairTruck) _stairTruck->StartActionAtRamp();
}

void EngineAircraft::InitPassengersToBoardList(const std::function<bool(const EnginePassenger&)>& predicate) {
    _passengersToBoard.clear();
    for (EnginePassenger* passenger : SimulationEngine::Passengers())
        if (passenger && predicate(*passenger)) _passengersToBoard.push_back(passenger);
}

bool EngineAircraft::PassengerOnDepartureForThisFlight(const EnginePassenger& passenger) const {
    return passenger.Flight() == _flight && passenger.IsOnDeparture();
}

void EngineAircraft::BoardPassengers(int64_t currentDate) {
    const PAXAircraftType* type = AircraftType();
    const int32_t waves = type ? type->BoardingWavesCount() : 0;
    // A type without waves (refused by the content pack, kept safe here) calls everyone at once.
    const float waveSize = waves > 0 ? (1.0f / static_cast<float>(waves)) * static_cast<float>(Pax())
                                     : static_cast<float>(_passengersToBoard.size());
    // The size in its general text, as the wave's float prints ("Boarding 36 passengers").
    engine::Debug::LogVerbose("Boarding " + NumberFormat::Format(waveSize) + " passengers");
    float remaining = waveSize;
    // Each passenger leaves the list before its call: a call may take it (or, through the desk it
    // leaves, another one) out of the world, and whoever leaves the world leaves the list too.
    while (!_passengersToBoard.empty()) {
        EnginePassenger* passenger = _passengersToBoard.front();
        _passengersToBoard.erase(_passengersToBoard.begin());
        passenger->CallForBoarding(this, currentDate);
        remaining -= 1.0f;
        if (remaining <= 0.0f) break;
    }
    // The engine world's notice to waiting passengers does nothing: they learn of their call above.
    _nextBoardingTriggeredTime = currentDate + (type ? int64_t{type->BoardingWaveDuration()} : 0);
}

void EngineAircraft::ForgetPassenger(const EnginePassenger* passenger) {
    if (!passenger || passenger->Flight() != _flight) return;
    std::erase(_passengersToBoard, passenger);
}

void EngineAircraft::ForgetPassengers(const std::vector<const EnginePassenger*>& sortedPassengers) {
    // Walks the few still to call rather than the many leaving (a chunk's end frees thousands).
    std::erase_if(_passengersToBoard, [this, &sortedPassengers](const EnginePassenger* passenger) {
        return passenger && passenger->Flight() == _flight &&
               std::binary_search(sortedPassengers.begin(), sortedPassengers.end(), passenger);
    });
}

void EngineAircraft::ManageInGameBoarding(int64_t currentDate) {
    if (ShouldStartPushback(currentDate)) {
        BookPaxCharges(currentDate, true);
        RemovedMissedFlightsPassengers(currentDate);
        ReleaseStairTruck();
        TryStartPushback(currentDate);
        return;
    }
    if (currentDate >= _nextBoardingTriggeredTime && !_passengersToBoard.empty()) BoardPassengers(currentDate);
}

bool EngineAircraft::ShouldStartPushback(int64_t currentDate) const {
    // The truck must stand at this aircraft: a truck waiting at the aircraft it serves before this
    // one does not push this one back.
    if (!_pushbackTruck || _pushbackTruck->Status().Value() != VehicleStatus::Waiting ||
        _pushbackTruck->CurrentAircraft().Value() != static_cast<const IEngineAircraft*>(this))
        return false;
    const PAXAircraftType* type = AircraftType();
    if (!(_flight->TheoreticalBoardingTime() + (type ? int64_t{type->BoardingDuration()} : 0) < currentDate)) return false;
    if (!_engineTaxiway) return true;
    return _engineTaxiway->IsAircraftFluxExpansionUnlocked(GameEngine::GetTime()) || _engineTaxiway->MovingOnTaxilaneInAircraftList().empty();
}

void EngineAircraft::RemovedMissedFlightsPassengers(int64_t currentDate) {
    const std::vector<EnginePassenger*> passengers = SimulationEngine::Passengers();
    for (EnginePassenger* passenger : passengers) {
        if (!passenger || !PassengerOnDepartureForThisFlight(*passenger)) continue;
        passenger->ClearCurrentlyUsedEquipments(currentDate);
        passenger->DestroyPassenger(true);
    }
}

// ---- money and settlement ----

void EngineAircraft::EarnFlightPaxMoney(int64_t date, bool notify) {
    CurrencyManager::Earn(DollarOperation(FinancialOperationId::PaxCharges, _flight->GetPaxChargesPayment(),
                                          FinancialOperationCategory::Default, date, notify),
                          "none");
}

void EngineAircraft::BookPaxCharges(int64_t date, bool notify) {
    if (_flight->PaxCharged() == FlightRow::kPaxChargesBooked) return;
    DatabaseUserSave* save = LightSimulation::SimulationIsRunning().Value() ? nullptr : UserSaveManager::UserSaveIfOpen();
    const int32_t before = _flight->PaxCharged();
    auto book = [this, date, notify, save] {
        EarnFlightPaxMoney(date, notify);
        _flight->SetPaxCharged(FlightRow::kPaxChargesBooked);
        if (save) save->UpdatePaxCharged(*_flight);
    };
    if (!save) {
        book();
        return;
    }
    // Rolled back, the charges are not in the save (nor, read back, in the balance): nor is the mark.
    if (!save->WriteTogether(book)) _flight->SetPaxCharged(before);
}

bool EngineAircraft::PaxChargesDueOffline(int64_t userSaveTime, int64_t chargesTime) {
    switch (_flight->PaxCharged()) {
        case FlightRow::kPaxChargesBooked: return false;
        case FlightRow::kPaxChargesUnknown:
            if (userSaveTime < chargesTime) return true;
            _flight->SetPaxCharged(FlightRow::kPaxChargesBooked);
            return false;
        default: return true;
    }
}

void EngineAircraft::EarnTakeOffMoney(int64_t time, bool notify) {
    CurrencyManager::Earn(DollarOperation(FinancialOperationId::AircraftCharges, _flight->GetTakeOffPayment(),
                                          FinancialOperationUtils::HaulTypeToFinancialCategory(GetHaulType()), time, notify),
                          "none");
}

void EngineAircraft::InGameTakeOffEndOperations(int64_t time, bool notify) {
    GenericEngineAircraft::InGameTakeOffEndOperations(time, notify);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->AddFlightsCommercialCount(1);
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, _flight->FlightId() + " InGameTakeOffEndOperations");
    ProcessFlightPerformance();
    SendTakeOffAnalytics();
    // Last: the steps above read the flight's boarded count.
    _flight->Reset();
}

void EngineAircraft::ProcessFlightPerformance() {
    _flight->SetBoardedAtTakeOff(_flight->BoardedPassengersCount().Value());
    try {
        FlightPenaltyComputer::ProcessPenalty(*this);
        PlayerAirlinesData::UpdateRelationshipIfNeeded(*_flight);
        IncreasePaxStats();
        platform::Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::TakeOffDelayUpdated, _flight->GetContractId(),
                                                             _flight->RealTakeOffEndTime() - _flight->TheoreticalTakeOffEndTime());
        if (!LightSimulation::SimulationIsRunning().Value()) {
            DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
            const float wear = save ? save->GetAverageWearForFlightPerformanceByContractId(_flight->GetContractId()) : 0.0f;
            platform::Messenger::Broadcast<std::string, float>(BroadcastEvents::ContractWearChanged, _flight->GetContractId(), wear);
        }
    } catch (const std::exception& error) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::ContractDanger, "Error processing flight perf for flight " + _flight->FlightId());
        DebugUtils::ReportIssue(FlightPerformanceException(
            DebugUtils::CreateDebugMessage(
                "[FlightPerformanceException] An error occured while processing flight performance for flight ID " + _flight->FlightId()),
            std::current_exception(), error.what()));
        engine::Debug::LogError(error.what());
        return;
    }
    _disembarkingPassengerFlow.reset();
}

void EngineAircraft::IncreasePaxStats() {
    PlayerData::IncreaseOnDepartureTotalPaxCount(Pax());
    PlayerData::IncreaseTotalPaxCount(2 * int64_t{Pax()});
    PlayerData::IncreaseTotalBoardedPaxCount(_flight->BoardedPassengersCount().Value());
}

double EngineAircraft::PaxScore(int64_t boardedPaxCount, int64_t theoreticalBoardedPaxCount) {
    if (theoreticalBoardedPaxCount == 0) return 0.0;
    return Rounding::Round(static_cast<double>(boardedPaxCount) / static_cast<double>(theoreticalBoardedPaxCount), 2);
}

void EngineAircraft::SendTakeOffAnalytics() {
    const int64_t boarded = PlayerData::BoardedPaxCount().Value();
    std::vector<AnalyticsParameter> parameters{
        {PaxScoreParam, static_cast<float>(PaxScore(boarded, PlayerData::TheoreticalBoardedPaxCount()))},
        {PaxWelcomedParam, PlayerData::TotalPaxCount().Value()},
        {PaxBoardedParam, boarded}};
    Analytics::LogEvent(PaxSatisfactionEvent, false, true, std::move(parameters));
}

// ---- cancellation and reset ----

void EngineAircraft::CancelFlight() {
    GenericEngineAircraft::CancelFlight();
    FlightPenaltyComputer::ProcessPenaltyForCancelledFlight(*_flight);
    PlayerAirlinesData::UpdateRelationshipIfNeeded(*_flight);
}

void EngineAircraft::Reset() {
    GenericEngineAircraft::Reset();
    _cateringPercentage.SetValue(0.0f);
    _stairTruck = nullptr;
    _disembarkingPassengerFlow.reset();
    _waitingForStairTruckDisposable.Dispose();
}

// ---- popup ----

void EngineAircraft::InitPopupStatuses() {
    GenericEngineAircraft::InitPopupStatuses();
    auto status = [this] { return StatusNumber(_status.Value()); };
    popupStatuses.emplace_back(
        AircraftPopupTimerStyleType::UnboardingPAX,
        [status]() -> std::string {
            const int s = status();
            return s <= 7 ? kStepsPendingKey : (s == 8 ? kStepsPerformingKey : kStepsCompletedKey);
        },
        [status] { return status() > 8 ? Colors::OkGreen : kWhite; },
        [this, status] {
            const int s = status();
            return s < 8 ? 0.0f : static_cast<float>(s == 8 ? Pax() - _currentPaxInAircraft : Pax());
        });
    popupStatuses.emplace_back(
        AircraftPopupTimerStyleType::BoardingPAX,
        [this, status]() -> std::string {
            const int s = status();
            if (s < 12) return kStepsPendingKey;
            if (s == 12) return kStepsPerformingKey;
            return _currentPaxInAircraft == Pax() ? kStepsCompletedKey : kPaxMissingKey;
        },
        [this, status] {
            if (status() <= 12) return kWhite;
            return _currentPaxInAircraft == Pax() ? Colors::OkGreen : Colors::WarningOrange;
        },
        [this, status] { return status() < 12 ? 0.0f : static_cast<float>(_currentPaxInAircraft); });

    // The three service lines share one rule; `done`, `percentage`, `start`, `end` and `count` read
    // the service's state when the line is drawn.
    auto serviceLine = [this, status](AircraftPopupTimerStyleType type, std::string serviceId, std::function<bool()> done,
                                      std::function<float()> percentage, std::function<int64_t()> start, std::function<int64_t()> end,
                                      std::function<int32_t()> count) {
        auto stillOpen = [this, status, serviceId, end] {
            const int64_t now = GameEngine::GetTime();
            const int64_t endTime = end();
            if (!(endTime >= now || endTime <= 0) || status() > StatusNumber(AircraftStatus::Pushback)) return false;
            for (const EngineVehicleFailure& failure : _engineTruckFailures)
                if (failure.TruckType == serviceId) return false;
            return true;
        };
        auto firstFailure = [this, serviceId]() -> std::string {
            for (const EngineVehicleFailure& failure : _engineTruckFailures)
                if (failure.TruckType == serviceId) return failure.FailureReason;
            return {};
        };
        popupStatuses.emplace_back(
            type,
            [done, stillOpen, start, percentage, firstFailure]() -> std::string {
                if (done()) return kStepsCompletedKey;
                if (stillOpen()) {
                    const int64_t startTime = start();
                    return GameEngine::GetTime() < startTime || startTime == 0 ? kStepsPendingKey : kStepsPerformingKey;
                }
                const std::string reason = firstFailure();
                if (!reason.empty()) return reason;
                return percentage() > 0.0f ? kStepsCompletedKey : kBlockedKey;
            },
            [done, stillOpen, percentage] {
                if (done()) return Colors::OkGreen;
                if (stillOpen()) return kWhite;
                return percentage() > 0.0f ? Colors::WarningOrange : Colors::NegativeValue;
            },
            [percentage, count] { return std::floor(percentage() * static_cast<float>(count())); });
    };
    if (CanRefuel())
        serviceLine(
            AircraftPopupTimerStyleType::Fuel, "fuel", [this] { return Refueled(); }, [this] { return _refuelPercentage.Value(); },
            [this] { return _refuelStartTime; }, [this] { return _refuelEndTime; }, [this] { return FuelNeeded(); });
    if (CanGetCatering())
        serviceLine(
            AircraftPopupTimerStyleType::Catering, "catering", [this] { return Catered(); },
            [this] { return _cateringPercentage.Value(); }, [this] { return _cateringStartTime; }, [this] { return _cateringEndTime; },
            [this] { return CateringNeeded(); });
    if (CanGetInspection())
        serviceLine(
            AircraftPopupTimerStyleType::Inspection, "inspection", [this] { return Inspected(); },
            [this] { return _inspectionPercentage.Value(); }, [this] { return _inspectionStartTime; },
            [this] { return _inspectionEndTime; },
            [this] {
                const PAXAircraftType* type = AircraftType();
                return type ? type->InspectionDataAmount() : 0;
            });
}

}  // namespace airport
