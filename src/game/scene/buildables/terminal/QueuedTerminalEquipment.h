#pragma once
// What the placed terminal kinds that serve passengers at their action points (check-in desks,
// security gates, police controls, passenger services, shops) share: their twin takes its
// settings and authored points from the kind's template where the buildable stands, once, and
// computes its queue averages when it is registered; the speed shown to the player; and the rule
// that an equipment with passengers in it is neither moved, sold nor stashed, nor the last open
// one of a kind that must keep one sold or stashed.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/SaturatingMath.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/simulation/equipment/StartingTerminal.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

template <class TTwin>
class QueuedTerminalEquipment : public Equipment<TTwin> {
public:
    void InitializeFromSave(BuilderStatus status) override {
        if (!twinSetUp_)
            twinSetUp_ = StartingTerminal::SetUpQueued(this->Twin(), placed_kinds::PlacedTemplate(*this),
                                                       placed_kinds::SetUpUid(*this), points_);
        Equipment<TTwin>::InitializeFromSave(status);
    }
    void AddToGameEngine() override {
        Equipment<TTwin>::AddToGameEngine();
        this->Twin().SetAverageValues();
    }

    // Passengers a minute and action point at a game time.
    virtual float PAXSpeed(int64_t time) const { return this->Twin().PAXSpeed(time); }
    virtual EngineEquipmentSpeed* GetEquipmentPAXSpeed() const { return this->Twin().EngineEquipmentPAXSpeed(); }
    // "<passengers an hour over every action point, halves to even> <passenger sprite>/h".
    virtual std::string GetFormattedSpeed() const {
        return FormattedSpeed(PAXSpeed(GameEngine::GetTime()), static_cast<int32_t>(this->Twin().ActionPoints().size()));
    }
    static std::string FormattedSpeed(float speed, int32_t actionPoints) {
        const double perHour = std::nearbyint(static_cast<double>(speed) * actionPoints * 60.0);
        return std::to_string(static_cast<int64_t>(perHour)) + " " + SpriteAtlasExtensions::ToSpriteTag(kPassengerSprite, true) + "/h";
    }
    std::string GetGreyModeBubbleInfoText() const override { return this->Twin().Closed().Value() ? std::string() : GetFormattedSpeed(); }
    // Current passengers, not merely occupied action points.
    bool IsUsed() const override { return !this->Twin().CurrentPassengers().empty(); }
    bool IsMovable() override {
        if (IsUsed()) {
            EquipmentShared::ShowClosingUsedEquipmentError();
            return false;
        }
        return Equipment<TTwin>::IsMovable();
    }
    bool TrySell() override {
        if (IsUsed()) {
            EquipmentShared::ShowClosingUsedEquipmentError();
            return false;
        }
        if (EngineEquivalentSteps::CloseToSell(*this) && !this->Twin().Closed().Value()) {
            EngineEquivalentSteps::ShowNotClosedError();
            return false;
        }
        if (RefusedAsLastOpen()) return false;
        return Equipment<TTwin>::TrySell();
    }
    bool CanStash() override { return !RefusedAsLastOpen() && Equipment<TTwin>::CanStash(); }
    // The base refund plus the speed upgrades bought.
    int64_t GetRefundValue() const override {
        const EngineEquipmentSpeed* speed = GetEquipmentPAXSpeed();
        return speed ? SaturatingMath::Add(Equipment<TTwin>::GetRefundValue(), speed->GetRefundValue()) : Equipment<TTwin>::GetRefundValue();
    }
    // The speed upgrade's rows under this equipment's uid (the upgrade may predate the uid).
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override {
        std::vector<EquipmentUpgradeRow> rows;
        if (const EngineEquipmentSpeed* speed = GetEquipmentPAXSpeed())
            for (EquipmentUpgradeRow& row : speed->Save()) {
                row._buildableUid = this->UID();
                rows.push_back(std::move(row));
            }
        return rows;
    }

protected:
    static constexpr int kPassengerSprite = 11;

    // Open, of a kind that must keep one open, and the last open one: refused with its message.
    bool RefusedAsLastOpen() const {
        if (this->Twin().Closed().Value() || !EquipmentShared::CantCloseLast(*this) || !this->IsLast(false)) return false;
        EquipmentShared::ShowLastEquipmentCloseError(this->BuildableName());
        return true;
    }

private:
    // The points its twin holds by address.
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
};

}  // namespace airport
