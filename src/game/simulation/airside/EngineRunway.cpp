/*
 * Answers where aircraft enter and leave the runway, and keeps its busy time and bookings. The
 * point and link lookups work on the points stored by SetPoints, and consult the first registered
 * taxiway for unlocked expansions and the first registered runway for the medium-haul entry.
 * TagAsUsed and AddRunwayReservation both move the time until which the runway is busy, and
 * ClearRunwayReservations turns that time into a single booking. The bookings live in one static
 * list, so a change made through one runway is seen by all of them, while the busy time belongs to
 * each runway. The remaining overrides run the equipment base first and then add the three
 * upgrades, found by this runway's UID.
 */
#include "game/simulation/equipment/EngineEquipmentShared.h"
#include "game/simulation/airside/EngineRunway.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "game/data/core/DebugUtils.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/AirsideCustomExceptions.h"
#include "game/simulation/airside/EngineTaxiway.h"

namespace airport {
namespace {

// The offline run's reservations: one list for the whole game, made at first use.
std::vector<SimulationReservation>& Reservations() {
    // A function-local static is built on the first call, so the reset hook below can be
    // registered during start-up without depending on initialization order.
    static std::vector<SimulationReservation> reservations;
    return reservations;
}

// Hands the runtime registry a way to empty the list, which being static outlives every runway
// object.
const RuntimeReset kResetReservations("simulation.EngineRunway.Reservations", [] { Reservations().clear(); });

// Null when no taxiway is registered, and also when the first entry is not an EngineTaxiway, since
// the pointer cast then fails. Callers treat null as a taxiway without expansions.
const EngineTaxiway* FirstTaxiway() {
    const std::vector<IEngineBuildable*>& taxiways = SimulationEngine::EngineBuildablesOfKind(EngineBuildableKind::Taxiway);
    return taxiways.empty() ? nullptr : dynamic_cast<const EngineTaxiway*>(taxiways.front());
}

const EngineRunway* FirstRunway() {
    const std::vector<IEngineBuildable*>& runways = SimulationEngine::EngineBuildablesOfKind(EngineBuildableKind::Runway);
    return runways.empty() ? nullptr : dynamic_cast<const EngineRunway*>(runways.front());
}

}  // namespace

// Copies from the stored points, so a later SetPoints has no effect on the current end position
// and links until this runs again. It also overwrites whatever the individual setters stored.
void EngineRunway::UpdateCurrentEntryAndExitPoints() {
    _runwayEndPosition = _points.DefaultEnd.Position;
    _runwayStartLink = _points.DefaultStart.Link;
    _runwayEndLink = _points.DefaultEnd.Link;
}

engine::Vector3 EngineRunway::RunwayStartPosition(HaulType aircraftHaulType) const {
    switch (aircraftHaulType) {
        case HaulType::ShortHaul:
        case HaulType::GeneralAviation: return _points.DefaultStart.Position;
        case HaulType::MediumHaul: {
            // The compatibility upgrade is null without its configuration; the default start then
            // serves medium haul too.
            const EngineEquipmentHaulTypeCompatibility* haulTypes = HaulTypeCompatibility();
            return haulTypes && haulTypes->GetCurrentUpgradeIndex() > 0 ? _points.StartForMediumHaul.Position
                                                                        : _points.DefaultStart.Position;
        }
        case HaulType::LongHaul:
            // No start of its own: a landing must not fail on it.
            DebugUtils::ReportIssue(RunwayCustomException(DebugUtils::CreateDebugMessage(RunwayCustomException::NoLongHaulStartReason())));
            return _points.DefaultStart.Position;
    }
    // Each handled haul type returns inside the switch, so this is reached only by a value that
    // matches no case.
    throw std::out_of_range("aircraftHaulType: no runway start for the haul type " +
                            std::to_string(static_cast<int>(aircraftHaulType)));
}

// Only general aviation is decided by distance; medium haul depends on the upgrade alone, and
// everything else gets the default start. A locked entry counts as infinitely far, so it cannot
// win. With the default at 500, the holding entry at 300 and no medium-haul upgrade, general
// aviation gets the holding entry; with that expansion locked, infinity is not below 500 and it
// gets the default.
TaxiwayLink* EngineRunway::ClosestRunwayStartLink(engine::Vector3 finalLinkPosition, int64_t time, HaulType aircraftHaulType) const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const EngineTaxiway* taxiway = FirstTaxiway();
    const EngineRunway* firstRunway = FirstRunway();
    // The upgrade state comes from the first registered runway, while the points compared are this
    // runway's own. An unregistered runway with no other present falls back to its own upgrade.
    const bool mediumHaulUpgrade = (firstRunway ? firstRunway : this)->HasMediumHaulUpgrade();
    const float toDefault = engine::Vector3::Distance(finalLinkPosition, _points.DefaultStart.Position);
    const float toGeneralAviation = taxiway && taxiway->IsHoldingPositionGeneralAviationUnlocked(time)
                                        ? engine::Vector3::Distance(finalLinkPosition, _points.StartForHoldingGeneralAviation.Position)
                                        : kFar;
    const float toMediumHaul =
        mediumHaulUpgrade ? engine::Vector3::Distance(finalLinkPosition, _points.StartForMediumHaul.Position) : kFar;
    // Both comparisons are strict, so a tie goes to the default start.
    if (aircraftHaulType == HaulType::GeneralAviation && toGeneralAviation < toDefault && toGeneralAviation < toMediumHaul)
        return _points.StartForHoldingGeneralAviation.Link;
    if (aircraftHaulType == HaulType::MediumHaul && mediumHaulUpgrade) return _points.StartForMediumHaul.Link;
    return _points.DefaultStart.Link;
}

// Tries the second rapid exit, then the first, then the default end. Each rapid exit must be
// unlocked now, have been unlocked before the landing began, and lie within the z margin of the
// target. With an exit at z 200 the margin of 160 admits targets below z 360; 360 itself is
// refused.
TaxiwayLink* EngineRunway::ClosestRunwayEndLink(engine::Vector3 targetPosition, int64_t currentTime, HaulType aircraftHaulType,
                                                int64_t landingStartTime) const {
    if (aircraftHaulType == HaulType::MediumHaul || aircraftHaulType == HaulType::LongHaul) return _points.DefaultEnd.Link;
    const EngineTaxiway* taxiway = FirstTaxiway();
    if (!taxiway) return _points.DefaultEnd.Link;
    // General aviation is the only type offered the second exit. Failing any of these tests it
    // still falls through to the first one, so the order of the two blocks sets the preference.
    if (aircraftHaulType == HaulType::GeneralAviation && taxiway->IsSecondRapidExitExpansionUnlocked(currentTime) &&
        targetPosition.z < _points.EndForRapidExit2.Position.z + kRapidExitZMargin &&
        taxiway->ExpansionWasUnlockedBefore(TaxiwayExpansionType::RapidExit2, landingStartTime))
        return _points.EndForRapidExit2.Link;
    if ((aircraftHaulType == HaulType::ShortHaul || aircraftHaulType == HaulType::GeneralAviation) &&
        taxiway->IsRapidExitExpansionUnlocked(currentTime) && targetPosition.z < _points.EndForRapidExit.Position.z + kRapidExitZMargin &&
        taxiway->ExpansionWasUnlockedBefore(TaxiwayExpansionType::RapidExit, landingStartTime))
        return _points.EndForRapidExit.Link;
    return _points.DefaultEnd.Link;
}

// Assigns the busy time outright, so a short use can move it earlier; AddRunwayReservation only
// ever moves it later.
void EngineRunway::TagAsUsed(int64_t currentTime, int64_t duration) {
    SetIsCurrentlyUsed(true);
    _nextTimeItIsAvailable = currentTime + duration;
}

const std::vector<SimulationReservation>& EngineRunway::SimulationReservations() { return Reservations(); }

void EngineRunway::AddRunwayReservation(int64_t fromTime, int64_t duration, const std::string& flightId) {
    std::vector<SimulationReservation>& reservations = Reservations();
    // The list is kept ordered: inserting after every reservation starting at or before fromTime
    // is the stable sort of the appended list.
    const auto at = std::upper_bound(reservations.begin(), reservations.end(), fromTime,
                                     [](int64_t from, const SimulationReservation& r) { return from < r.FromTime; });
    // With starts 10, 20 and 30 already listed, a new start of 20 goes between the old 20 and 30.
    // Overlaps are not checked here, so finding a free slot is up to the caller.
    reservations.insert(at, SimulationReservation(fromTime, fromTime + duration, ReservationReason::Runway, flightId));
    // A booking placed into an earlier gap must not shorten the busy time: if the runway is busy
    // until 80, booking 10 to 50 leaves it at 80.
    _nextTimeItIsAvailable = std::max(_nextTimeItIsAvailable, fromTime + duration);
}

// Empties the shared list for all runways, then blocks the span up to this runway's own busy time,
// so that later bookings still see it as taken.
void EngineRunway::ClearRunwayReservations() {
    std::vector<SimulationReservation>& reservations = Reservations();
    reservations.clear();
    reservations.emplace_back(0, _nextTimeItIsAvailable);
}

bool EngineRunway::HasMediumHaulUpgrade() const {
    const EngineEquipmentHaulTypeCompatibility* haulTypes = HaulTypeCompatibility();
    return haulTypes && haulTypes->GetCurrentUpgradeIndex() > 1;
}

// The busy time has to be zeroed before the reservations are cleared; otherwise the one booking
// left behind would reach to the old time instead of running from 0 to 0. The current links are
// null until the points have been taken over, hence the checks.
void EngineRunway::Reset() {
    EngineEquipment<EngineRunwayInfo>::Reset();
    _nextTimeItIsAvailable = 0;
    _lastSimulationTakeOffTime = 0;
    if (_runwayStartLink) _runwayStartLink->Reset();
    if (_runwayEndLink) _runwayEndLink->Reset();
    ClearRunwayReservations();
}

float EngineRunway::WearReductionValue() const { return EngineEquipmentShared::WearReductionOf(WearReduction()); }

int32_t EngineRunway::GetMaxWearResistance() const {
    // The qualified call reaches the base value; an unqualified one would call this override again
    // without end.
    return EngineEquipmentShared::ResistanceWithAsphalt(EngineEquipment<EngineRunwayInfo>::GetMaxWearResistance(), Asphalt(), GameEngine::GetTime());
}

// Each factory is set up only if its configuration exists, under the same UID that the accessors
// HaulTypeCompatibility, Asphalt and WearReduction look up. The UID must therefore be the final
// one by now.
void EngineRunway::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineEquipment<EngineRunwayInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config()) return;
    if (Config()->GetHaulTypeCompatibility()) _haulTypeUpgradeFactory.Initialize(Config()->GetHaulTypeCompatibility(), UID());
    if (Config()->GetAsphaltInfo()) _asphaltUpgradeFactory.Initialize(Config()->GetAsphaltInfo(), UID());
    if (Config()->GetWearReductionInfo()) _wearReductionUpgradeFactory.Initialize(Config()->GetWearReductionInfo(), UID());
}

// Matches saved rows to each upgrade by the id of its configuration. The same configuration checks
// as in InitializeUpgrades keep times from going to a factory that was not initialized.
void EngineRunway::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<EngineRunwayInfo>::RestoreUpgrades(row);
    if (!Config()) return;
    if (const HaulTypeCompatibilityInfo* haulTypes = Config()->GetHaulTypeCompatibility())
        _haulTypeUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, haulTypes->Id()));
    if (const AsphaltInfo* asphalt = Config()->GetAsphaltInfo()) _asphaltUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, asphalt->Id()));
    if (const WearReductionInfo* wearReduction = Config()->GetWearReductionInfo())
        _wearReductionUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, wearReduction->Id()));
}

// An upgrade without configuration adds nothing. The sum is built with saturating additions, as a
// plain int32_t overflow would be undefined behaviour.
int32_t EngineRunway::UpgradeDailyCosts() const {
    int32_t sum = 0;
    if (const EngineEquipmentAsphalt* asphalt = Asphalt()) sum = UpgradeTexts::SaturatedAdd32(sum, asphalt->GetAdditionalDailyCosts());
    if (const EngineEquipmentWearReduction* wearReduction = WearReduction())
        sum = UpgradeTexts::SaturatedAdd32(sum, wearReduction->GetAdditionalDailyCosts());
    if (const EngineEquipmentHaulTypeCompatibility* haulTypes = HaulTypeCompatibility())
        sum = UpgradeTexts::SaturatedAdd32(sum, haulTypes->GetAdditionalDailyCosts());
    return sum;
}

// These definitions match the extern template declarations in the header; without them other files
// that use the runway would fail to link.
template class EngineBuildable<EngineRunwayInfo>;
template class EngineEquipment<EngineRunwayInfo>;

}  // namespace airport
