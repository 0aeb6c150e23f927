#pragma once
// What the displayer asks of a world-anchored element besides showing, hiding and placing it: the
// operations of every kind, each a no-op unless the kind's class gives it, and the object it is
// bound to (compared by identity only; a hidden element may keep an old binding). The element
// classes live above the buildables and the views (scene/hud/), which this tier cannot see.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "game/data/core/BuilderStatus.h"

namespace airport {

class Buildable;
class IEngineAircraft;
struct PassengerThoughtViewInfo;

// A vehicle as its information bubble reads it (the vehicle views fill it in).
class IVehicleBubbleSource {
public:
    virtual ~IVehicleBubbleSource() = default;
    virtual std::string GetLevelInfo() const = 0;
    virtual std::string GetFormattedCurrentLoadBubbleInfo() const = 0;
    virtual float GetBubbleInfoGaugeFill() const = 0;
    // Where its simulation twin is; false when it has none.
    virtual bool TwinPosition(engine::Vector3& position) const = 0;
};

// A general-aviation aircraft as its tap-to-leave pin reads it (the aircraft views fill it in).
class IGeneralAviationPinSource {
public:
    virtual ~IGeneralAviationPinSource() = default;
    // Where the ramp it stands on is; false when it stands on none.
    virtual bool RampPosition(engine::Vector3& position) const = 0;
    // Its simulation status (AircraftStatus as a number).
    virtual int Status() const = 0;
    virtual void ForceGoToRunway() = 0;
};

class WorldUIElement {
public:
    virtual ~WorldUIElement() = default;
    // The object the element is bound to; null when unbound (or a kind without a binding).
    virtual const void* Binding() const { return nullptr; }

    // Builder menu, hold circle, expansion menu.
    virtual void SetBuildable(const Buildable* /*buildable*/) {}
    virtual void CanRotate(bool /*canRotate*/) {}
    virtual void CanPlace(bool /*canPlace*/) {}
    virtual void UpdateImageFill(float /*fillPercentage*/) {}
    virtual void OverrideButtonActions(std::function<void()> /*confirm*/, std::function<void()> /*cancel*/) {}
    // Construction timer.
    virtual void SetConstructionContent(const Buildable* /*buildable*/, BuilderStatus /*status*/, const std::string& /*timer*/,
                                        float /*gaugeFill*/) {}
    virtual void PlayAdGaugeAnimation(float /*startingValue*/, float /*endValue*/) {}
    // Focus hint, missing truck, closed building, fuel depot, shop pin, hygiene bubble, cost bubble.
    virtual void SetContent(const Buildable* /*buildable*/) {}
    virtual void SetSupplyContent(const Buildable* /*buildable*/, int32_t /*amountOfSuppliers*/) {}
    virtual void SetGreyModeContent(const Buildable* /*buildable*/, bool /*expiring*/) {}
    virtual void SetColor(engine::Color /*color*/) {}
    virtual void UpdateAoeContent(const Buildable* /*buildable*/) {}
    virtual void SetGainContent(engine::Vector3 /*worldPosition*/, int64_t /*amountToDisplay*/) {}
    virtual void LaunchAnimation(int64_t /*moneyEarned*/) {}
    virtual void UpdateDelayContent(const IEngineAircraft* /*aircraft*/, int64_t /*delay*/) {}
    virtual void SetVehicleContent(IVehicleBubbleSource* /*truck*/, const std::string& /*formattedInfo*/, float /*gaugeFill*/) {}
    virtual void SetGeneralAviationContent(IGeneralAviationPinSource* /*aircraft*/) {}
    virtual void SetThoughtContent(const PassengerThoughtViewInfo& /*info*/) {}
    virtual bool IsBoundToPassengerOf(const PassengerThoughtViewInfo& /*info*/) const { return false; }

    // What the element shows now, for the reads of tests and the HUD: its main text (empty for
    // none), its gauge fill and its colour.
    virtual std::string ShownText() const { return {}; }
    virtual float ShownFill() const { return 0.0f; }
    virtual engine::Color ShownColor() const { return {1, 1, 1, 1}; }
    // The number behind it: a delay in seconds, a builder status, a supplier count, an amount.
    virtual int64_t ShownAmount() const { return 0; }
};

}  // namespace airport
