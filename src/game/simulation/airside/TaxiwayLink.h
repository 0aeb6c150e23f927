#pragma once
// The taxiway graph's points and the taxiway's expansions.
//
// A link is a point on the ground with the links that may follow it when an aircraft taxis in
// (runway exit to ramp) or out (ramp to runway entry). The placed taxiway creates and wires its
// links (the scene side sets position, kind, next links, taxilane flag and allowed hauls); the
// simulation reads them and counts the aircraft holding each one. Next links are not owned: the
// placed taxiway keeps every link alive as long as the taxiway twin holds it.
//
// "Active in the scene" for a link is !IsDisabled: an expansion that replaces links disables them
// before its own links are installed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/TaxiwayExpansionType.h"
#include "game/data/core/TaxiwayLinkType.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class TaxiwayLink {
public:
    TaxiwayLink() = default;
    TaxiwayLink(std::string taxiwayLinkId, engine::Vector3 position, TaxiwayLinkType type = TaxiwayLinkType::In,
                std::vector<TaxiwayExpansionType> expansionTypes = {TaxiwayExpansionType::Default});
    virtual ~TaxiwayLink() = default;
    TaxiwayLink(const TaxiwayLink&) = delete;
    TaxiwayLink& operator=(const TaxiwayLink&) = delete;

    const std::string& TaxiwayLinkId() const { return _taxiwayLinkId; }
    void SetTaxiwayLinkId(std::string id) { _taxiwayLinkId = std::move(id); }
    // World position (y is the height).
    engine::Vector3 Position() const { return _position; }
    void SetPosition(engine::Vector3 position) { _position = position; }
    TaxiwayLinkType Type() const { return _taxiwayLinkType; }
    void SetType(TaxiwayLinkType type) { _taxiwayLinkType = type; }
    TaxiwayLinkWarningType WarningType() const { return _taxiwayLinkWarningType; }
    void SetWarningType(TaxiwayLinkWarningType type) { _taxiwayLinkWarningType = type; }
    // Element 0 is the expansion that created the link.
    const std::vector<TaxiwayExpansionType>& ExpansionTypes() const { return _expansionTypes; }
    void SetExpansionTypes(std::vector<TaxiwayExpansionType> types) { _expansionTypes = std::move(types); }
    bool IsOnTaxilane() const { return _isOnTaxilane; }
    void SetIsOnTaxilane(bool onTaxilane) { _isOnTaxilane = onTaxilane; }

    const std::vector<TaxiwayLink*>& NextLinksIn() const { return _nextLinksIn; }
    const std::vector<TaxiwayLink*>& NextLinksOut() const { return _nextLinksOut; }
    // Replace the candidates; a link that then has both next links in and out becomes InAndOut.
    void SetNextLinksIn(std::vector<TaxiwayLink*> links);
    void SetNextLinksOut(std::vector<TaxiwayLink*> links);

    // Aircraft holding the link as their step; observers see every change.
    rx::ReactiveProperty<int32_t>& AircraftCount() { return _aircraftCount; }
    const rx::ReactiveProperty<int32_t>& AircraftCount() const { return _aircraftCount; }
    bool IsOccupied() const { return _aircraftCount.Value() > 0; }
    void IncrementAircraftCount() { _aircraftCount.SetValue(_aircraftCount.Value() + 1); }
    void DecrementAircraftCount() { _aircraftCount.SetValue(_aircraftCount.Value() - 1); }
    void Reset() { _aircraftCount.SetValue(0); }

    // Tests of the expansion that created the link.
    bool IsAircraftFluxLink() const;
    bool IsRapidExitLink() const;
    bool IsMediumHaulUpgradeLink() const;

    // Among the next links in (on the taxilane only / out) that allow the haul and are not
    // disabled, the nearest to the target (3D); the first listed on a tie; null when none is left.
    TaxiwayLink* NextLinkIn(HaulType haul, engine::Vector3 target) const;
    TaxiwayLink* NextTaxilaneLinkIn(HaulType haul, engine::Vector3 target) const;
    TaxiwayLink* NextLinkOut(HaulType haul, engine::Vector3 target) const;

    bool AllowsHaul(HaulType haul) const;

    // A disabled link is never a next link and leaves the taxiway at the next installation.
    bool IsDisabled = false;
    std::vector<HaulType> AllowedAircraftHauls;

private:
    friend class EngineTaxiway;

    static TaxiwayLink* Nearest(const std::vector<TaxiwayLink*>& candidates, HaulType haul, engine::Vector3 target,
                                bool taxilaneOnly);
    void MarkInAndOutIfBoth();

    std::string _taxiwayLinkId;
    TaxiwayLinkType _taxiwayLinkType = TaxiwayLinkType::In;
    TaxiwayLinkWarningType _taxiwayLinkWarningType = TaxiwayLinkWarningType::NoWarning;
    std::vector<TaxiwayExpansionType> _expansionTypes{TaxiwayExpansionType::Default};
    std::vector<TaxiwayLink*> _nextLinksIn;
    std::vector<TaxiwayLink*> _nextLinksOut;
    bool _isOnTaxilane = false;
    rx::ReactiveProperty<int32_t> _aircraftCount{0};
    engine::Vector3 _position;
    // The route planner's visit stamp (a route never holds a link twice).
    uint64_t _routeVisit = 0;
};

// The two stops of the taxiway: before the runway and before the taxilane.
class TaxiwayHoldingPosition : public TaxiwayLink {
public:
    using TaxiwayLink::TaxiwayLink;
    ~TaxiwayHoldingPosition() override = 0;
};
inline TaxiwayHoldingPosition::~TaxiwayHoldingPosition() = default;

class TaxiwayHoldingPositionForRunway final : public TaxiwayHoldingPosition {
public:
    using TaxiwayHoldingPosition::TaxiwayHoldingPosition;
};

class TaxiwayHoldingPositionForTaxilane final : public TaxiwayHoldingPosition {
public:
    using TaxiwayHoldingPosition::TaxiwayHoldingPosition;
};

// Where an aircraft leaving a taxilane ramp is off the taxilane.
class TaxiwayEndOfTaxilaneOutLink final : public TaxiwayLink {
public:
    using TaxiwayLink::TaxiwayLink;
};

// An expansion of a placed equipment, bought or not; the placed expansion unlocks it when it is
// bought or restored from the save.
class EquipmentEngineExpansion {
public:
    virtual ~EquipmentEngineExpansion() = 0;
    void Unlock(int64_t unlockTime) {
        IsUnlocked = true;
        UnlockTime = unlockTime;
    }

    bool IsUnlocked = false;
    // Game time of the purchase.
    int64_t UnlockTime = 0;
};
inline EquipmentEngineExpansion::~EquipmentEngineExpansion() = default;

class TaxiwayEngineExpansion final : public EquipmentEngineExpansion {
public:
    explicit TaxiwayEngineExpansion(TaxiwayExpansionType type = TaxiwayExpansionType::Default) : taxiwayExpansionType(type) {}

    TaxiwayExpansionType taxiwayExpansionType;
};

}  // namespace airport
