#pragma once
// The scene component of every operated piece of equipment (desks, gates, shops, services, ramps,
// runway, taxiway, tower, service buildings, depots, the administrative building, the hangar,
// worksites), paired with its twin T (an engine equipment whose configuration is an
// EquipmentInfo). Most of the state lives in the twin (closed flag and date, wear and wear
// resistance, upgrade purchase times, waiting times); this is its scene-side front: it numbers the
// equipment among its kind, closes and reopens it, repairs it, rates it every game hour, writes
// the changes to the save and shows the player's feedback.
//
// The save hooks stay with each kind, on its table: AddToSave with AddBuildable and SaveUpgrades,
// ActivateInSave with DatabaseUserSave::ActivateEquipment, RemoveFromSave, MoveInSave,
// GetStashedBuildablesOfSameType with FetchStashedEquipments, and SavePerformanceUpdate with
// SavePerformanceRating for kinds with a rating.
//
// Main thread only; the rating runs inside the game engine's time update.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/scene/buildables/core/BuildableWithEngineEquivalent.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/save/usersave/IEquipment.h"
#include "game/data/config/EquipmentInfo.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "game/save/rows/EquipmentRow.h"
#include "game/simulation/core/IEngineEquipment.h"

namespace airport {

class IEquipmentExpansion;

template <class T>
class Equipment : public BuildableWithEngineEquivalent<T>, public IEquipment {
    static_assert(std::is_base_of_v<IEngineEquipment, T>, "an equipment's twin is an engine equipment");

public:
    static constexpr float RepairThresholdPercentage = EquipmentShared::RepairThresholdPercentage;

    ~Equipment() override { RemoveRatingListener(); }

    // ---- Configuration ----
    const EquipmentInfo* Info() const override { return this->engineBuildable.EquipmentInfo(); }
    bool IsRelatedToService() const override { return Info() && Info()->IsRelatedToService(); }
    airport::Service* Service() const override { return Info() ? Info()->Service() : nullptr; }
    bool IsOperative() const override { return true; }
    const IEngineBuildable& EngineEquipment() const { return this->engineBuildable; }
    const rx::ReactiveProperty<bool>& ClosedState() const override { return this->engineBuildable.Closed(); }
    int64_t ClosedToggleDate() const override { return this->engineBuildable.ClosedToggleDate(); }

    // ---- Numbering among the kind ----
    int32_t Index() const override { return _index; }
    void SetIndex(int32_t index) override {
        if (index >= 1)
            _index = index;
        else
            InitIndex();
    }
    // Numbers the equipment while it has none: the smallest number from 1 not taken by an active
    // equipment of the kind or by an inactive buildable of exactly this class.
    void InitIndex() override {
        if (_index >= 0) return;
        std::vector<int32_t> taken;
        for (const IEquipment* same : GetListOfSameEquipments())
            if (same && same != this) taken.push_back(same->Index());
        for (int32_t inactive : EquipmentShared::InactiveIndicesOfClass(typeid(*this), this)) taken.push_back(inactive);
        _index = EquipmentShared::FirstFreeIndex(std::move(taken));
    }
    // The active equipment of the same kind, from the game engine's collection of the kind.
    virtual std::vector<IEquipment*> GetListOfSameEquipments() const = 0;

    // ---- Costs ----
    int32_t DailyCost() const override { return this->engineBuildable.DailyCost(); }
    int32_t RepairDailyCost() const override { return this->engineBuildable.RepairDailyCost(); }

    // ---- Wear and repair ----
    bool CanWearOut() const override { return this->engineBuildable.CanWearOut(); }
    int32_t WearResistance() const override { return this->engineBuildable.CurrentWearResistance(); }
    void SetWearResistance(int32_t resistance, bool save) override { this->engineBuildable.SetWearResistance(resistance, save); }
    float WearPercentage() const override { return this->engineBuildable.WearPercentage().Value(); }
    void SetWearPercentage(float wearPercentage, bool save) override {
        this->engineBuildable.SetWearPercentage(wearPercentage, save);
        UpdateWearMaterial(wearPercentage);
    }
    // Once the view's skin is ready, the view controller shows the twin's wear of that moment.
    virtual void UpdateWearMaterial(float /*wearPercentage*/) {
        if (!CanWearOut()) return;
        EquipmentShared::UpdateWearViewsWhenSkinReady(*this, [this] { return WearPercentage(); });
    }
    int32_t RepairCost() const override { return EquipmentShared::RepairCost(Info(), CanWearOut() ? WearPercentage() : 0.0f); }
    // Pays the repair (even beyond the balance), then the twin is new again: wear 0, resistance
    // at its maximum, both saved; "Equipment Repaired By Player" and the player's feedback follow.
    // Refused (false, nothing paid) when the equipment cannot be repaired or has no wear.
    bool RepairEquipment() override {
        if (!Info() || !Info()->CanBeRepaired() || !CanWearOut() || WearPercentage() == 0.0f) return false;
        if (!EquipmentShared::PayRepair(RepairCost())) return false;
        this->engineBuildable.SetWearPercentage(0.0f, true);
        this->engineBuildable.SetWearResistance(this->engineBuildable.GetMaxWearResistance(), true);
        UpdateWearMaterial(WearPercentage());
        EquipmentShared::AnnounceRepair(*Info(), this->BuildableName());
        return true;
    }

    // ---- Closing and reopening ----
    virtual bool CanClose() const {
        if (EquipmentShared::CantCloseLast(*this)) return !this->IsLast(false);
        return true;
    }
    // True when the change was made. Refused while CanClose is false: with the last-equipment
    // message when it is the last open one of a kind that must keep one, silently otherwise.
    bool ToggleClose(bool closed, int64_t closedToggleDate) override {
        if (closed && !CanClose()) {
            if (EquipmentShared::CantCloseLast(*this) && this->IsLast(false))
                EquipmentShared::ShowLastEquipmentCloseError(this->BuildableName());
            return false;
        }
        if (HasPerformanceRating()) {
            if (closed)
                RemoveRatingListener();
            else
                AddRatingListener();
        }
        SetClosed(closed, closedToggleDate);
        return true;
    }
    // The twin's closed flag (its subscribers react at once) and date, both written to the save.
    virtual void SetClosed(bool closed, int64_t closedToggleDate) {
        this->engineBuildable.Closed().SetValue(closed);
        this->engineBuildable.SetClosedToggleDate(closedToggleDate);
        EquipmentShared::SaveClosed(this->GetTableName(), *this);
    }
    static void ShowClosingUsedEquipmentError() { EquipmentShared::ShowClosingUsedEquipmentError(); }

    // ---- Performance rating ----
    bool HasPerformanceRating() const override { return Info() && Info()->HasRatingSystem(); }
    Ranking GetPerformanceRating() const override {
        if (!HasPerformanceRating()) {
            EquipmentShared::LogError(EquipmentShared::GetRatingError);
            return Ranking::A;
        }
        return _performanceRating;
    }
    void SetPerformanceRating(Ranking ranking) override {
        if (!HasPerformanceRating()) {
            EquipmentShared::LogError(EquipmentShared::SetRatingError);
            return;
        }
        _performanceRating = ranking;
    }
    // The hour listener: the rating of the waiting times recorded since the last update, which are
    // then cleared; saved once the save file is loaded.
    void UpdateRating() {
        if (!HasPerformanceRating()) {
            EquipmentShared::LogError(EquipmentShared::UpdateRatingError);
            return;
        }
        _performanceRating = EquipmentShared::RateOrKeep(this->engineBuildable, _performanceRating, this->UID());
        this->engineBuildable.ClearWaitingTimes();
        if (EquipmentShared::SaveFileLoaded()) SavePerformanceUpdate();
    }
    // Kinds with a rating write their "performance_ranking" column (SavePerformanceRating) in
    // their own table; a kind may write more.
    virtual void SavePerformanceUpdate() {
        if (HasPerformanceRating()) EquipmentShared::SavePerformanceRating(this->GetTableName(), *this);
    }
    std::string GetFormattedPerformanceDetail() const override { return {}; }

    // ---- Use, upgrades and expansions ----
    bool IsUsed() const override { return false; }
    bool CanExpand() const override { return Info() && Info()->CanExpand(); }
    void SetUnlockedExpansions(const std::vector<EquipmentExpansionRow>& /*unlockedExpansions*/) override {}
    virtual std::vector<IEquipmentExpansion*> GetUnlockedExpansions() const { return {}; }
    // Called by the twin kinds that follow their own upgrades, with the new number of purchases.
    virtual void OnUpgrade(int32_t /*upgradeTimes*/) {}
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override { return {}; }
    std::vector<EquipmentExpansionRow> SaveExpansions() const override { return {}; }

    // ---- Buildable steps ----
    void Initialize() override {
        Buildable::Initialize();
        this->engineBuildable.InitializeUpgrades([this](int32_t upgradeTimes) { OnUpgrade(upgradeTimes); });
    }
    bool CanStash() override { return Buildable::CanStash() && !IsUsed(); }
    bool CanDismantle() const override { return Buildable::CanDismantle() && !IsUsed(); }
    // The twin's position, not the scene transform's.
    engine::Vector3 GetBuildablePosition() const override { return this->engineBuildable.Position(); }
    void SetActivationDate(int64_t activationDate) override {
        Buildable::SetActivationDate(activationDate);
        this->engineBuildable.SetActivationDate(activationDate);
    }
    void Dismantle() override {
        BuildableWithEngineEquivalent<T>::Dismantle();
        RemoveRatingListener();
    }
    // Unstashing reopens the equipment at the current game time, saved.
    void Unstash() override {
        Buildable::Unstash();
        this->engineBuildable.Closed().SetValue(false);
        this->engineBuildable.SetClosedToggleDate(EquipmentShared::GameTime());
        EquipmentShared::SaveClosed(this->GetTableName(), *this);
    }
    // The pair's registration, then a missing wear resistance set to its maximum (saved), then
    // for a rating equipment one rating at once and every game hour after (whatever its closed
    // state; the listener is never added twice).
    void AddToGameEngine() override {
        BuildableWithEngineEquivalent<T>::AddToGameEngine();
        if (CanWearOut() && this->engineBuildable.CurrentWearResistance() < 0)
            this->engineBuildable.SetWearResistance(this->engineBuildable.GetMaxWearResistance(), true);
        if (HasPerformanceRating()) {
            UpdateRating();
            AddRatingListener();
        }
    }
    // The row is the kind's, an EquipmentRow or one derived from it.
    void RestoreInfoFromSave(const BuildableRow& buildableRow) override {
        BuildableWithEngineEquivalent<T>::RestoreInfoFromSave(buildableRow);
        const auto* row = dynamic_cast<const EquipmentRow*>(&buildableRow);
        if (!row) {
            EquipmentShared::ReportNotAnEquipmentRow(this->UID());
            return;
        }
        this->engineBuildable.Closed().SetValue(row->Closed());
        this->engineBuildable.SetClosedToggleDate(row->ClosedToggleDate());
        this->engineBuildable.InitializeUpgrades([this](int32_t upgradeTimes) { OnUpgrade(upgradeTimes); });
        this->engineBuildable.RestoreUpgrades(row->Upgrades);
        SetIndex(row->Index());
        if (CanWearOut()) {
            SetWearResistance(row->WearResistance(), false);
            SetWearPercentage(row->WearPercentage(), false);
        }
        if (HasPerformanceRating()) _performanceRating = EquipmentShared::RankingFromSave(row->PerformanceRating(), this->UID());
    }
    void Reset() override { this->engineBuildable.Reset(); }

    // Whether the rating runs every game hour now.
    bool RatingListenerRegistered() const { return _ratingListenerRegistered; }

protected:
    Equipment() = default;

    // The creation step of the pair, then the number among the kind. The twin's wear goes to this
    // equipment's row (kinds may install their own writers).
    void Awake() override {
        BuildableWithEngineEquivalent<T>::Awake();
        this->engineBuildable.SetWearSaveHooks([this](float) { EquipmentShared::SaveWear(this->GetTableName(), *this); },
                                               [this](int32_t) { EquipmentShared::SaveWearResistance(this->GetTableName(), *this); });
        InitIndex();
    }

private:
    void AddRatingListener() {
        if (_ratingListenerRegistered) return;
        if (!_ratingListener) _ratingListener = EquipmentShared::MakeHourListener([this] { UpdateRating(); });
        _ratingListenerRegistered = EquipmentShared::AddHourListener(_ratingListener);
    }
    void RemoveRatingListener() {
        if (!_ratingListenerRegistered) return;
        EquipmentShared::RemoveHourListener(_ratingListener);
        _ratingListenerRegistered = false;
    }

    int32_t _index = -1;
    // Meaningful only with a rating system.
    Ranking _performanceRating = Ranking::A;
    EquipmentShared::HourListener _ratingListener;
    bool _ratingListenerRegistered = false;
};

}  // namespace airport
