/*
 * Holds the taxiway graph, plans routes over it and derives taxi speed and taxilane waiting times.
 * UpdateTaxiwayLinks fills the graph and then lets the ramps adapt their paths. FindShortestPath
 * picks a start link and walks on by asking NextLink, which applies the general-aviation rules and
 * leaves the actual choice to the link itself. A search writes a visit stamp into the shared links
 * even though it is const, so two searches must not run at once. The expansion tests all read the
 * same list, and a null entry there is skipped.
 */
#include "game/simulation/equipment/EngineEquipmentShared.h"
#include "base/SaturatingMath.h"
#include "game/simulation/airside/EngineTaxiway.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/data/core/DebugUtils.h"
#include "game/data/config/SpeedByWear.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/airside/AirsideCustomExceptions.h"
#include "game/simulation/airside/EngineRunway.h"

namespace airport {
namespace {

bool IsInOrOut(TaxiwayLinkType type) { return type == TaxiwayLinkType::In || type == TaxiwayLinkType::Out; }

// Marked noreturn so that NextLink can end its default case with this call and still need no
// return value.
[[noreturn]] void ThrowLinkType(TaxiwayLinkType type) {
    throw std::out_of_range("taxiwayLinkType: a route goes In or Out, not " + std::to_string(static_cast<int32_t>(type)));
}

// Each route marks its links with a new stamp, so that a repeated link is found in constant time.
uint64_t NextRouteVisit() {
    // One counter serves all taxiways. Since each search gets a fresh number, stamps left by
    // earlier searches need no clearing.
    static uint64_t visit = 0;
    return ++visit;
}

// Null when no runway is registered or the first entry is of another class.
EngineRunway* FirstRunway() {
    const std::vector<IEngineBuildable*>& runways = SimulationEngine::EngineBuildablesOfKind(EngineBuildableKind::Runway);
    return runways.empty() ? nullptr : dynamic_cast<EngineRunway*>(runways.front());
}

}  // namespace

// The list passed in must not be this taxiway's own TaxiwayLinks(), because assigning or inserting
// a vector's own range into itself is undefined. Adding does not look for duplicates, so
// installing the same expansion twice lists its links twice.
void EngineTaxiway::UpdateTaxiwayLinks(const std::vector<TaxiwayLink*>& newTaxiwayLinks, TaxiwayExpansionType type) {
    switch (type) {
        case TaxiwayExpansionType::Default:
            _taxiwayLinks.assign(newTaxiwayLinks.begin(), newTaxiwayLinks.end());
            break;
        case TaxiwayExpansionType::AircraftFlux:
        case TaxiwayExpansionType::RapidExit:
        case TaxiwayExpansionType::RapidExit2:
        case TaxiwayExpansionType::HoldingPositionGeneralAviation:
        case TaxiwayExpansionType::RunwayMediumHaulUpgrade:
            _taxiwayLinks.insert(_taxiwayLinks.end(), newTaxiwayLinks.begin(), newTaxiwayLinks.end());
            break;
        default:
            throw std::out_of_range("taxiwayExpansionType: links cannot be installed for the expansion " +
                                    std::to_string(static_cast<int32_t>(type)));
    }
    // Null links go as well, because the route search and Reset dereference each entry unchecked.
    // Links given through SetTaxiwayLinks skip this filter and must already be free of nulls.
    std::erase_if(_taxiwayLinks, [](const TaxiwayLink* link) { return !link || link->IsDisabled; });
    // Comes last, so that a hook which plans a path sees the finished graph.
    CallRampPathHooks(type);
}

void EngineTaxiway::CallRampPathHooks(TaxiwayExpansionType type) const {
    if (type != TaxiwayExpansionType::Default && type != TaxiwayExpansionType::AircraftFlux) return;
    // A copy: a hook may register or remove hooks.
    const std::vector<std::pair<int32_t, TaxiwayRampPathHooks>> hooks = _rampPathHooks;
    // Only general-aviation ramps answer the default installation; a passenger ramp's default hook
    // is not called even if it is set.
    if (type == TaxiwayExpansionType::Default) {
        for (const auto& [handle, ramp] : hooks)
            if (ramp.generalAviation && ramp.adaptAircraftPathForDefault) ramp.adaptAircraftPathForDefault();
        return;
    }
    // Two passes over the hooks, passenger ramps first and general aviation second. Within a pass
    // the registration order holds.
    for (const bool generalAviation : {false, true})
        for (const auto& [handle, ramp] : hooks)
            if (ramp.generalAviation == generalAviation && ramp.adaptAircraftPathForAircraftFluxExpansion)
                ramp.adaptAircraftPathForAircraftFluxExpansion();
}

// Handles count up from 1 and are not reused after a removal, so an old handle cannot remove
// someone else's hooks.
int32_t EngineTaxiway::AddRampPathHooks(TaxiwayRampPathHooks hooks) {
    const int32_t handle = _nextRampPathHooksHandle++;
    _rampPathHooks.emplace_back(handle, std::move(hooks));
    return handle;
}

// An unknown handle removes nothing. A hook removed while an installation is calling the hooks may
// still run once, because that call works on a copy; whatever it captures has to live that long.
void EngineTaxiway::RemoveRampPathHooks(int32_t handle) {
    std::erase_if(_rampPathHooks, [handle](const auto& entry) { return entry.first == handle; });
}

float EngineTaxiway::FindShortestPath(int64_t currentTime, std::vector<TaxiwayLink*>& result, engine::Vector3 start,
                                      engine::Vector3 target, TaxiwayLinkType taxiwayLinkType, HaulType haulType) const {
    (void)currentTime;  // the expansion tests read the current game time
    // Checked before anything else, so a wrong type throws with neither the result nor any link
    // stamp changed.
    if (!IsInOrOut(taxiwayLinkType)) ThrowLinkType(taxiwayLinkType);

    // Start link: of the links of the route's type and the active InAndOut ones, the nearest to
    // `start`; the first listed on a tie.
    TaxiwayLink* current = nullptr;
    // This starting value is not compared with anything: the first candidate is taken because no
    // link is chosen yet.
    float nearest = 0.0f;
    for (TaxiwayLink* link : _taxiwayLinks) {
        const bool candidate = link->Type() == taxiwayLinkType || (link->Type() == TaxiwayLinkType::InAndOut && !link->IsDisabled);
        if (!candidate) continue;
        const float distance = engine::Vector3::Distance(link->Position(), start);
        if (!current || distance < nearest) {
            current = link;
            nearest = distance;
        }
    }
    if (!current) {
        DebugUtils::ReportIssue(TaxiwayRouteCustomException(DebugUtils::CreateDebugMessage(
            TaxiwayRouteCustomException::NoStartLinkReason(taxiwayLinkType == TaxiwayLinkType::In ? "In" : "Out"))));
        // The result keeps what it held, so this 0 comes without any link added.
        return 0.0f;
    }

    // The walk: from each link to its next one while that brings the aircraft nearer to the
    // target (or a forced step takes it on).
    const bool rapidExitForced = haulType == HaulType::ShortHaul || haulType == HaulType::GeneralAviation;
    const bool mediumHaulForced = haulType == HaulType::MediumHaul;
    const uint64_t visit = NextRouteVisit();
    std::vector<TaxiwayLink*> route;
    float covered = 0.0f;
    // Each pass adds the current link and then decides whether to go on. With links 100, 60 and 30
    // from the target on a straight line, the hops add 40 and 30; if the last link has no
    // successor, the remaining 30 is added too, giving 100. If it has one that lies 45 from the
    // target, the walk stops there and returns 70.
    for (;;) {
        current->_routeVisit = visit;
        route.push_back(current);
        const float remaining = engine::Vector3::Distance(current->Position(), target);
        TaxiwayLink* next = NextLink(*current, taxiwayLinkType, haulType, target);
        // A link without a successor in the route's own direction ends the walk here, before the
        // forced steps below are considered.
        if (!next) {
            covered += remaining;
            break;
        }
        bool forced = false;
        // On a rapid exit these aircraft take the inbound successor whatever the route's type.
        // Being forced, the step skips the distance test, so they leave the exit even when its
        // next link lies farther from the target.
        if (rapidExitForced && current->IsRapidExitLink()) {
            next = NextLink(*current, TaxiwayLinkType::In, haulType, target);
            // When the proposed successor belongs to the medium-haul upgrade, the outbound
            // successor is asked for instead, and it too skips the distance test.
            forced = true;
        } else if (mediumHaulForced && next->IsMediumHaulUpgradeLink()) {
            next = NextLink(*current, TaxiwayLinkType::Out, haulType, target);
            forced = true;
        }
        // A forced step with nowhere to go ends the route here.
        if (!next) {
            covered += remaining;
            break;
        }
        if (!forced) {
            // The comparison is strict, so a successor at the same distance is still taken.
            const bool nextIsFarther = remaining < engine::Vector3::Distance(next->Position(), target);
            // An aircraft-flux link may lead away from the target, as it can be a detour worth
            // taking. It stops the walk only on an inbound route whose target lies beyond the
            // taxilane line: with a farther flux link next, a target at z 400 stops, while one at
            // z 300 goes on.
            const bool stop = next->IsAircraftFluxLink()
                                  ? taxiwayLinkType == TaxiwayLinkType::In && target.z > kTaxilaneZ && nextIsFarther
                                  : nextIsFarther;
            if (stop) break;
        }
        // Guarantees an end: each further step needs a link not yet stamped in this search, and
        // their number is finite. The test precedes the distance sum, so the hop back to a
        // repeated link is not counted.
        if (next->_routeVisit == visit) {
            DebugUtils::ReportIssue(TaxiwayRouteCustomException(
                DebugUtils::CreateDebugMessage(TaxiwayRouteCustomException::LoopReason(next->TaxiwayLinkId(), route.size()))));
            break;
        }
        covered += engine::Vector3::Distance(current->Position(), next->Position());
        current = next;
    }
    // Goes in front of existing entries, so a caller that joins several legs has to plan the last
    // leg first.
    result.insert(result.begin(), route.begin(), route.end());
    return covered;
}

// General aviation is handled first, as it can be sent along the taxilane or towards its own
// holding position. Other haul types, and inbound general aviation outside that taxilane case, go
// straight to the link's own choice for the direction.
TaxiwayLink* EngineTaxiway::NextLink(const TaxiwayLink& link, TaxiwayLinkType type, HaulType haulType, engine::Vector3 targetPoint) const {
    if (haulType == HaulType::GeneralAviation) {
        const int64_t now = GameEngine::GetTime();
        // Into the general-aviation area from the taxilane.
        if (IsAircraftFluxExpansionUnlocked(now) && link.IsAircraftFluxLink() && link.IsOnTaxilane() && link.Position().z > kTaxilaneZ &&
            targetPoint.z < kTaxilaneZ && targetPoint.z > kGeneralAviationAreaZ)
            return link.NextTaxilaneLinkIn(haulType, targetPoint);
        if (type == TaxiwayLinkType::Out) {
            engine::Vector3 target = targetPoint;
            // Replaces the target only for choosing the successor; FindShortestPath goes on
            // measuring its distances against the target it was given. Without a runway the
            // original target stays.
            if (IsHoldingPositionGeneralAviationUnlocked(now))
                if (const EngineRunway* runway = FirstRunway()) target = runway->StartForHoldingGeneralAviationPosition();
            return link.NextLinkOut(haulType, target);
        }
    }
    switch (type) {
        case TaxiwayLinkType::In: return link.NextLinkIn(haulType, targetPoint);
        case TaxiwayLinkType::Out: return link.NextLinkOut(haulType, targetPoint);
        default: ThrowLinkType(type);
    }
}

// The bonuses are added together before they are applied to the worn speed. A factor of 0.8 on a
// speed of 10 gives 8; bonuses of 10 and 5 percent then give 8 + 8 * 15 / 100 = 9.2.
float EngineTaxiway::GetTaxiwaySpeed(float aircraftTaxiwaySpeed, int64_t date) const {
    float factor = 1.0f;
    if (const SpeedByWear* speedByWear = Config() ? Config()->GetSpeedByWear() : nullptr) {
        // The twin holds wear as a fraction; the speed levels are set by wear percent.
        const float wearPercent = _wearPercentage.Value() * 100.0f;
        try {
            // If no level covers the wear, the exception leaves the factor at 1, and the aircraft
            // taxis at its unreduced speed after the report.
            factor = speedByWear->GetSpeedFactor(wearPercent);
        } catch (const std::out_of_range&) {
            DebugUtils::ReportIssue(TaxiwayRouteCustomException(
                DebugUtils::CreateDebugMessage(TaxiwayRouteCustomException::NoSpeedForWearReason(wearPercent)), std::current_exception()));
        }
    }
    const float speed = factor * aircraftTaxiwaySpeed;
    float bonus = 0.0f;
    if (const EngineEquipmentAsphalt* asphalt = Asphalt()) bonus += asphalt->GetSpeedBonus(date);
    if (const EngineTaxiwayRoadMarkings* roadMarkings = RoadMarkings()) bonus += roadMarkings->GetSpeedBonus(date);
    return speed + speed * bonus / 100.0f;
}

std::vector<TaxiwayEngineExpansion*> EngineTaxiway::GetUnlockedExpansions(int64_t date) const {
    std::vector<TaxiwayEngineExpansion*> unlocked;
    // An expansion counts only with both its flag set and its unlock time reached; a time equal to
    // the date counts. IsExpansionUnlocked and ExpansionWasUnlockedBefore repeat this condition,
    // so all three have to change together.
    for (TaxiwayEngineExpansion* expansion : _taxiwayEngineExpansions)
        if (expansion && expansion->IsUnlocked && expansion->UnlockTime <= date) unlocked.push_back(expansion);
    return unlocked;
}

bool EngineTaxiway::IsExpansionUnlocked(int64_t date, TaxiwayExpansionType type) const {
    // GetUnlockedExpansions without the list: this runs for every next link of every route.
    for (const TaxiwayEngineExpansion* expansion : _taxiwayEngineExpansions)
        if (expansion && expansion->IsUnlocked && expansion->UnlockTime <= date && expansion->taxiwayExpansionType == type) return true;
    return false;
}

// The first match in list order decides, even if a later entry of the same type would answer
// differently. An expansion unlocked at 100 gives false for the date 100 and true for 101, whereas
// IsExpansionUnlocked is already true at 100.
bool EngineTaxiway::ExpansionWasUnlockedBefore(TaxiwayExpansionType type, int64_t date) const {
    for (const TaxiwayEngineExpansion* expansion : _taxiwayEngineExpansions)
        if (expansion && expansion->IsUnlocked && expansion->UnlockTime <= date && expansion->taxiwayExpansionType == type)
            return expansion->UnlockTime < date;
    return false;
}

// Emptying both aircraft lists opens the taxilane in both directions again, since CanUseTaxilaneIn
// and CanUseTaxilaneOut test only for emptiness. The links stay installed and are just reset.
void EngineTaxiway::Reset() {
    EngineEquipment<TaxiwayInfo>::Reset();
    _movingOnTaxilaneInAircraftList.clear();
    _movingOnTaxilaneOutAircraftList.clear();
    for (TaxiwayLink* link : _taxiwayLinks) link->Reset();
}

float EngineTaxiway::WearReductionValue() const { return EngineEquipmentShared::WearReductionOf(WearReduction()); }

int32_t EngineTaxiway::GetMaxWearResistance() const {
    // The base class has to be named here, or the override would call itself.
    return EngineEquipmentShared::ResistanceWithAsphalt(EngineEquipment<TaxiwayInfo>::GetMaxWearResistance(), Asphalt(), GameEngine::GetTime());
}

// The UID is the key under which the accessors later find each upgrade, so it must be settled
// before this runs. An upgrade without configuration is left uninitialized.
void EngineTaxiway::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineEquipment<TaxiwayInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config()) return;
    if (Config()->GetAsphaltInfo()) _asphaltUpgradeFactory.Initialize(Config()->GetAsphaltInfo(), UID());
    if (Config()->GetWearReductionInfo()) _wearReductionUpgradeFactory.Initialize(Config()->GetWearReductionInfo(), UID());
    if (Config()->GetRoadMarkingsInfo()) _roadMarkingsUpgradeFactory.Initialize(Config()->GetRoadMarkingsInfo(), UID());
}

// Saved times are picked by configuration id, and upgrades without configuration are passed over
// just as in InitializeUpgrades.
void EngineTaxiway::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<TaxiwayInfo>::RestoreUpgrades(row);
    if (!Config()) return;
    if (const AsphaltInfo* asphalt = Config()->GetAsphaltInfo()) _asphaltUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, asphalt->Id()));
    if (const WearReductionInfo* wearReduction = Config()->GetWearReductionInfo())
        _wearReductionUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, wearReduction->Id()));
    if (const RoadMarkingsInfo* roadMarkings = Config()->GetRoadMarkingsInfo())
        _roadMarkingsUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, roadMarkings->Id()));
}

// Missing upgrades cost nothing, and the saturating additions avoid a signed overflow in the
// total.
int32_t EngineTaxiway::UpgradeDailyCosts() const {
    int32_t sum = 0;
    if (const EngineEquipmentAsphalt* asphalt = Asphalt()) sum = UpgradeTexts::SaturatedAdd32(sum, asphalt->GetAdditionalDailyCosts());
    if (const EngineEquipmentWearReduction* wearReduction = WearReduction())
        sum = UpgradeTexts::SaturatedAdd32(sum, wearReduction->GetAdditionalDailyCosts());
    if (const EngineTaxiwayRoadMarkings* roadMarkings = RoadMarkings())
        sum = UpgradeTexts::SaturatedAdd32(sum, roadMarkings->GetAdditionalDailyCosts());
    return sum;
}

namespace {

}  // namespace

// Inbound traffic waits for the outbound aircraft, so the outbound list is read here. The
// remaining times are summed, not compared: at time 1000, with two aircraft needing 30 and 20, the
// answer is 1050. An empty list gives the current time.
int64_t EngineTaxiway::NextTimeTaxilaneInIsAvailable(int64_t currentTime) const {
    int64_t next = currentTime;
    for (const IEngineAircraft* aircraft : _movingOnTaxilaneOutAircraftList)
        if (aircraft) next = SaturatingMath::Add(next, aircraft->RemainingTimeOnTaxilaneOut(currentTime));
    return next;
}

// The mirror case: outbound traffic waits for the aircraft in the inbound list, each adding its
// own remaining inbound time.
int64_t EngineTaxiway::NextTimeTaxilaneOutIsAvailable(int64_t currentTime) const {
    int64_t next = currentTime;
    for (const IEngineAircraft* aircraft : _movingOnTaxilaneInAircraftList)
        if (aircraft) next = SaturatingMath::Add(next, aircraft->RemainingTimeOnTaxilaneIn(currentTime));
    return next;
}

// The one place where these templates are instantiated, as the header declares them extern.
template class EngineBuildable<TaxiwayInfo>;
template class EngineEquipment<TaxiwayInfo>;

}  // namespace airport
