/*
 * Chooses the link an aircraft taxis to next and marks a link as two-way once it is wired in both
 * directions. The setters replace the candidate lists; the three next-link functions each hand one
 * of those lists to Nearest, which filters it by state and haul and keeps the closest link left.
 * The lists therefore have to be set before a next link is asked for, as an unwired link answers
 * null.
 */
#include "game/simulation/airside/TaxiwayLink.h"

#include <algorithm>

namespace airport {

TaxiwayLink::TaxiwayLink(std::string taxiwayLinkId, engine::Vector3 position, TaxiwayLinkType type,
                         std::vector<TaxiwayExpansionType> expansionTypes)
    : _taxiwayLinkId(std::move(taxiwayLinkId)),
      _taxiwayLinkType(type),
      _expansionTypes(std::move(expansionTypes)),
      _position(position) {}

void TaxiwayLink::SetNextLinksIn(std::vector<TaxiwayLink*> links) {
    _nextLinksIn = std::move(links);
    MarkInAndOutIfBoth();
}

void TaxiwayLink::SetNextLinksOut(std::vector<TaxiwayLink*> links) {
    _nextLinksOut = std::move(links);
    MarkInAndOutIfBoth();
}

// Runs after either setter, so the order in which the two lists are wired does not matter. While
// one list is empty the kind stays as it was.
void TaxiwayLink::MarkInAndOutIfBoth() {
    if (!_nextLinksIn.empty() && !_nextLinksOut.empty()) _taxiwayLinkType = TaxiwayLinkType::InAndOut;
}

bool TaxiwayLink::IsAircraftFluxLink() const {
    // The empty test has to come first: SetExpansionTypes accepts an empty list, and front() on an
    // empty vector is undefined.
    return !_expansionTypes.empty() && _expansionTypes.front() == TaxiwayExpansionType::AircraftFlux;
}

bool TaxiwayLink::IsRapidExitLink() const {
    return !_expansionTypes.empty() && (_expansionTypes.front() == TaxiwayExpansionType::RapidExit ||
                                        _expansionTypes.front() == TaxiwayExpansionType::RapidExit2);
}

bool TaxiwayLink::IsMediumHaulUpgradeLink() const {
    return !_expansionTypes.empty() && _expansionTypes.front() == TaxiwayExpansionType::RunwayMediumHaulUpgrade;
}

// An empty AllowedAircraftHauls admits no haul, so a link needs its hauls before Nearest can pick
// it.
bool TaxiwayLink::AllowsHaul(HaulType haul) const {
    return std::find(AllowedAircraftHauls.begin(), AllowedAircraftHauls.end(), haul) != AllowedAircraftHauls.end();
}

TaxiwayLink* TaxiwayLink::Nearest(const std::vector<TaxiwayLink*>& candidates, HaulType haul, engine::Vector3 target,
                                  bool taxilaneOnly) {
    TaxiwayLink* nearest = nullptr;
    // This 0 is never compared: while nearest is null, the first candidate that passes the filters
    // is taken whatever its distance.
    float nearestDistance = 0.0f;
    for (TaxiwayLink* candidate : candidates) {
        if (!candidate || candidate->IsDisabled || !candidate->AllowsHaul(haul)) continue;
        if (taxilaneOnly && !candidate->IsOnTaxilane()) continue;
        const float distance = engine::Vector3::Distance(candidate->Position(), target);
        // Strictly nearer only: on a tie the one listed first stays.
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

TaxiwayLink* TaxiwayLink::NextLinkIn(HaulType haul, engine::Vector3 target) const { return Nearest(_nextLinksIn, haul, target, false); }

TaxiwayLink* TaxiwayLink::NextTaxilaneLinkIn(HaulType haul, engine::Vector3 target) const {
    return Nearest(_nextLinksIn, haul, target, true);
}

TaxiwayLink* TaxiwayLink::NextLinkOut(HaulType haul, engine::Vector3 target) const {
    return Nearest(_nextLinksOut, haul, target, false);
}

}  // namespace airport
