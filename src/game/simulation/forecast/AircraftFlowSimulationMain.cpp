/*
 * Forecasts the aircraft traffic of one simulated period by stepping an Airport through time. Each
 * step moves aircraft in, then out, and records those that left; at the result interval a snapshot
 * of every runway's and taxiway's load is appended. After the last step the snapshots are reduced
 * to one busy share per element. The result takes its keys from the airport at construction, so
 * the airport has to be built first.
 */
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"

#include <chrono>

#include "base/DateTime.h"
#include "engine/Debug.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Utils.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/forecast/ForecastCustomException.h"

namespace airport::AircraftFlowSimulator {

GenericAircraftSimuData GenericAircraftSimuData::From(const GenericAircraft& aircraft) {
    GenericAircraftSimuData data;
    data.RampUID = aircraft.GetRampUID();
    data.TaxiwayUID = aircraft.TaxiwayUID();
    data.RunwayUID = aircraft.RunwayUID();
    data.LandingStartTime = aircraft.StateStartTime(AircraftState::Landing);
    data.LandingEndTime = aircraft.StateEndTime(AircraftState::Landing);
    data.ParkingStartTime = aircraft.StateStartTime(AircraftState::Parking);
    data.ParkingEndTime = aircraft.StateEndTime(AircraftState::Parking);
    data.TakeOffStartTime = aircraft.StateStartTime(AircraftState::TakeOff);
    data.TakeOffEndTime = aircraft.StateEndTime(AircraftState::TakeOff);
    return data;
}

// Keys are fixed here, runways before taxiways, and snapshots only append to these lists.
AircraftFlowSimulationResult::AircraftFlowSimulationResult(const Airport& airport) {
    InitRunwaySaturationDict(airport);
    InitTaxiwaySaturationDict(airport);
}

void AircraftFlowSimulationResult::AddKey(const std::string& uid) {
    // A uid seen twice keeps its first entry, so an element is not recorded twice per snapshot.
    if (!FindSaturation(uid)) SaturationData.emplace_back(uid, SaturationList{});
}

void AircraftFlowSimulationResult::InitRunwaySaturationDict(const Airport& airport) {
    for (const auto& runway : airport.GetRunways()) AddKey(runway->UID());
}

void AircraftFlowSimulationResult::InitTaxiwaySaturationDict(const Airport& airport) {
    for (const auto& taxiway : airport.GetTaxiways()) AddKey(taxiway->UID());
}

// Linear search; the returned pointer stays valid only until SaturationData grows or is destroyed.
const AircraftFlowSimulationResult::SaturationList* AircraftFlowSimulationResult::FindSaturation(const std::string& uid) const {
    for (const auto& [key, list] : SaturationData)
        if (key == uid) return &list;
    return nullptr;
}

// Null for every uid until ComputeEquipmentTotalSaturation has run.
const float* AircraftFlowSimulationResult::FindTotalSaturation(const std::string& uid) const {
    for (const auto& [key, value] : TotalSaturation)
        if (key == uid) return &value;
    return nullptr;
}

void AircraftFlowSimulationResult::TakeSystemSnapShot(int64_t t1, int64_t t2, const Airport& airport) {
    // One time stamp is added per snapshot, and their number is the divisor of the busy share.
    TimeStamps.push_back(t2);
    RefreshEquipmentSaturationInfo(t1, t2, airport);
}

void AircraftFlowSimulationResult::RefreshEquipmentSaturationInfo(int64_t t1, int64_t t2, const Airport& airport) {
    for (auto& [uid, list] : SaturationData) {
        const IElementWithSaturation* element = airport.GetRunway(uid);
        if (!element) element = airport.GetTaxiway(uid);
        // An element the airport does not find gets no record although the time stamp is already
        // counted, so that snapshot weighs as not busy in its share.
        if (!element) continue;
        list.push_back({element->GetMaxAircraftNumber(t1, t2), element->GetAircraftDelayedNumber(t1, t2),
                        element->GetAircraftTotalDelayInSec(t1, t2)});
    }
}

void AircraftFlowSimulationResult::ComputeEquipmentTotalSaturation() {
    // Clearing first lets the shares be computed again without duplicate entries.
    TotalSaturation.clear();
    for (const auto& [uid, list] : SaturationData) {
        int32_t busy = 0;
        for (const SaturationTemporalData& record : list)
            if (record.MaxAircraft > 0) ++busy;
        // The share of snapshots with at least one aircraft: 3 busy records out of 12 stamps give
        // 0.25. Without snapshots it is 0, which avoids dividing by zero.
        const float share = TimeStamps.empty() ? 0.0f : static_cast<float>(busy) / static_cast<float>(TimeStamps.size());
        TotalSaturation.emplace_back(uid, share);
    }
}

// Sorts the aircraft by dynamic type into one of two lists; an aircraft of neither type is
// dropped.
void AircraftFlowSimulationResult::SaveAircraftRelatedData(const GenericAircraft& aircraft) {
    if (const auto* passenger = dynamic_cast<const Aircraft*>(&aircraft)) {
        AircraftSimuData data;
        // Assigns just the shared base part, leaving the flight id to be filled in separately.
        static_cast<GenericAircraftSimuData&>(data) = GenericAircraftSimuData::From(aircraft);
        data.FlightId = passenger->GetFlightId();
        AircraftSimuDatas.push_back(std::move(data));
        return;
    }
    if (dynamic_cast<const GeneralAviationAircraft*>(&aircraft)) {
        GeneralAviationAircraftSimuData data;
        static_cast<GenericAircraftSimuData&>(data) = GenericAircraftSimuData::From(aircraft);
        GeneralAviationAircraftSimuDatas.push_back(std::move(data));
    }
}

// Only aircraft in the outgoing flow reach the result, so one still at the airport when the run
// ends leaves no record.
void AircraftFlowSimulationMain::SaveAircraftRelatedResults(AircraftFlowSimulationResult& simuResult, const GenericAircraftFlow& flowOut) {
    for (const auto& element : flowOut) simuResult.SaveAircraftRelatedData(*element->Value);
}

// Takes the speed and general aviation settings from the global configuration; the overload below
// lets a caller supply them.
AircraftFlowSimulationResult AircraftFlowSimulationMain::Run(int64_t simulationStartTimeSec, int64_t simuStepInSec, int64_t resultStepInSec,
                                                             const std::vector<PAXFlight*>& planningOfTheDay) {
    return Run(simulationStartTimeSec, simuStepInSec, resultStepInSec, planningOfTheDay, AircraftConfigData::GetAircraftSpeedInfo(),
               AircraftConfigData::GetGeneralAviationInfo());
}

AircraftFlowSimulationResult AircraftFlowSimulationMain::Run(int64_t simulationStartTimeSec, int64_t simuStepInSec, int64_t resultStepInSec,
                                                             const std::vector<PAXFlight*>& planningOfTheDay, const AircraftSpeedInfo* speedInfo,
                                                             const GeneralAviationInfo* generalAviationInfo) {
    const int64_t start = simulationStartTimeSec;
    const int64_t end = start + SimulationDurationSec;
    engine::Debug::Log("[AircraftFlowSimulation] The aircraft-flow forecast starts");
    const auto stopwatch = std::chrono::steady_clock::now();

    Airport airport(planningOfTheDay, speedInfo, generalAviationInfo);
    AircraftFlowSimulationResult result(airport);

    int64_t flightsOfTheDay = 0;
    // This count serves the log alone and does not filter the planning. Its window excludes the
    // end, while the loop below still processes it.
    for (const PAXFlight* flight : planningOfTheDay)
        if (flight->TheoreticalLandingStartTime() >= start && flight->TheoreticalLandingStartTime() < end) ++flightsOfTheDay;
    engine::Debug::Log("There is " + std::to_string(flightsOfTheDay) + " flight that will be computed.");
    engine::Debug::Log("There is " + std::to_string(airport.GetNGARamps()) + " general aviation ramps that will be computed.");
    engine::Debug::Log("Simulation startTime " + Utils::ToDateTime(start, DateTimeKind::Utc).ToString() +
                       ", endTime: " + Utils::ToDateTime(end, DateTimeKind::Utc).ToString());

    // A step of zero or less is reported and skips the loop; the caller still gets a result with
    // all its keys, no snapshots and shares of 0.
    if (simuStepInSec <= 0) {
        // The loop would never reach the day's end.
        DebugUtils::ReportIssue(ForecastCustomException(DebugUtils::CreateDebugMessage(ForecastCustomException::BadStepReason(simuStepInSec))));
    } else {
        int64_t previousTime = start;
        int64_t currentTime = start;
        int64_t nextRecordTime = start;
        // The first pass covers an empty interval, as both times equal start. Later intervals join
        // end to end, because previousTime takes over the time just processed.
        while (currentTime <= end) {
            airport.ProcessAircraftFlowIn(previousTime, currentTime);
            const GenericAircraftFlow flowOut = airport.ProcessAircraftFlowOut(previousTime, currentTime);
            SaveAircraftRelatedResults(result, flowOut);
            // At most one snapshot is taken per pass. From start 0 with steps of 60 and a result
            // step of 900, the first covers -900 to 0, the next 0 to 900.
            if (currentTime >= nextRecordTime) {
                result.TakeSystemSnapShot(nextRecordTime - resultStepInSec, currentTime, airport);
                // Has to follow the snapshot, which reads the airport before its sensors are reset
                // for the next period.
                airport.ResetSensors();
                nextRecordTime += resultStepInSec;
            }
            previousTime = currentTime;
            currentTime += simuStepInSec;
        }
    }
    // Waits for the loop to finish, since the shares divide by the final number of time stamps.
    result.ComputeEquipmentTotalSaturation();

    // The measured time includes building the airport, and the steady clock keeps it unaffected by
    // changes to the system time.
    result.ElapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stopwatch).count();
    engine::Debug::Log("Simulation successfully completed in " + std::to_string(result.ElapsedMs) + " ms");
    return result;
}

}  // namespace airport::AircraftFlowSimulator
