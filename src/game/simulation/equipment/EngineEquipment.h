#pragma once
// The simulation twin of an operated piece of equipment (T: its configuration class, an
// EquipmentInfo): entry point, use and last freed time, wear and wear resistance, the passenger
// speed upgrade, daily costs and their ledger entry, waiting times per airline subsidiary and the
// ranking made of them, activation date and the optional settings its configuration allows.
//
// Calling order set by the placed buildable: construction, SetInfo, InitializeUpgrades, when
// restored RestoreUpgrades, then registration in SimulationEngine. Reset returns the per-run state
// (in use, last freed time) to its start; wear, resistance, upgrades and waiting times survive it.
//
// Guarded operations (wear on equipment that cannot wear out, the optional settings) throw
// std::logic_error with their message and change nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Debug.h"
#include "game/data/core/Subsidiary.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/WearType.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/data/core/CurrencyType.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineBuildable.h"
#include "game/simulation/equipment/EngineEquipmentShared.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"
#include "game/simulation/equipment/UpgradeTexts.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

template <class T>
class EngineEquipment : public EngineBuildable<T>, public IEngineEquipment {
    static_assert(std::is_base_of_v<airport::EquipmentInfo, T>, "an engine equipment's configuration is an EquipmentInfo");

public:
    using Shared = EngineEquipmentShared;
    using SpeedFactory = UpgradeFactory<EngineEquipmentSpeed, SpeedInfo, SpeedUpgradeLevel>;

    // The same object through either base.
    const std::string& UID() const override { return EngineBuildable<T>::UID(); }

    const airport::EquipmentInfo* EquipmentInfo() const override { return this->_engineBuildableInfo; }
    engine::Vector3 Position() const override { return EngineObject::Position(); }
    engine::Quaternion Rotation() const override { return EngineObjectWithRotation::Rotation(); }
    EnginePoint* EntryPoint() const override { return _entryPoint; }
    // Authored with the placed object; may stay absent.
    void SetEntryPoint(EnginePoint* entryPoint) { _entryPoint = entryPoint; }
    // The hauls whose passengers may use the equipment.
    const std::vector<HaulType>& AuthorizedHauls() const {
        static const std::vector<HaulType> none;
        return Config() ? Config()->AuthorizedHauls() : none;
    }

    // Use.
    rx::IReadOnlyReactiveProperty<bool> IsCurrentlyUsed() const override { return _isCurrentlyUsed; }
    void SetIsCurrentlyUsed(bool currentlyUsed) override { _isCurrentlyUsed.SetValue(currentlyUsed); }
    void SetLastFreedTime(int64_t lastFreedTime) override { LastFreedTime = lastFreedTime; }
    int64_t GetLastFreedTime() const override { return LastFreedTime; }
    void NotUsedAnymore(int64_t currentDate) {
        SetIsCurrentlyUsed(false);
        LastFreedTime = currentDate;
    }
    void SetActivationDate(int64_t activationDate) override { ActivationDate = activationDate; }

    // Wear.
    bool CanWearOut() const override { return Config() && Config()->CanWearOut(); }
    void CheckCanWearOut() const { Shared::CheckCompatibility(CanWearOut(), Shared::WearOutError); }
    rx::IReadOnlyReactiveProperty<float> WearPercentage() const override {
        CheckCanWearOut();
        return _wearPercentage;
    }
    // Stored within [0, 1]; NaN is refused (logged) and leaves the wear as it was.
    void SetWearPercentage(float wearPercentage, bool save) override {
        CheckCanWearOut();
        if (std::isnan(wearPercentage)) {
            engine::Debug::LogError("SetWearPercentage: not a number, wear left at " + std::to_string(_wearPercentage.Value()));
            return;
        }
        _wearPercentage.SetValue(Shared::ClampFraction(wearPercentage));
        if (save) SaveCurrentWear();
    }
    int32_t CurrentWearResistance() const override {
        CheckCanWearOut();
        return _currentWearResistance;
    }
    void SetWearResistance(int32_t wearResistance, bool save) override {
        CheckCanWearOut();
        _currentWearResistance = wearResistance;
        if (save) SaveCurrentWearResistance();
    }
    int32_t GetMaxWearResistance() const override {
        CheckCanWearOut();
        return Config()->WearResistance();
    }
    // The fraction of each wear increase taken off (runway, taxiway and ramps: their upgrade's).
    virtual float WearReductionValue() const { return 0.0f; }

    // One wear type per wear event. The events the resistance absorbs are removed from the list.
    virtual void IncreaseWearIfNeeded(std::vector<WearType*>& wearTypes, bool instantSave) {
        if (!CanWearOut()) return;
        while (_currentWearResistance >= 1 && !wearTypes.empty()) {
            --_currentWearResistance;
            wearTypes.erase(wearTypes.begin());
        }
        if (wearTypes.empty()) {
            if (instantSave) SaveCurrentWearResistance();
            return;
        }
        const float keep = 1.0f - Shared::ClampFraction(WearReductionValue());
        float wear = _wearPercentage.Value();
        for (WearType* wearType : wearTypes) wear += Shared::ClampFraction(Config()->GetWearIncrease(wearType) / 100.0f) * keep;
        wear = Shared::ClampFraction(wear);
        _wearPercentage.SetValue(wear);
        Shared::RecordWearAlert(Config()->Name().empty() ? Config()->Id() : Config()->Name(), wear);
        if (instantSave) SaveCurrentWear();
    }

    // Where the wear goes to the save: the placed buildable of a kind that wears (runway, taxiway,
    // ramps) installs these when it creates its twin. Without them a twin that can wear out logs
    // that its saving is missing.
    void SetWearSaveHooks(std::function<void(float)> saveWear, std::function<void(int32_t)> saveWearResistance) {
        _saveWear = std::move(saveWear);
        _saveWearResistance = std::move(saveWearResistance);
    }
    bool HasWearSaveHooks() const { return _saveWear && _saveWearResistance; }
    void SaveCurrentWear() override {
        if (_saveWear)
            _saveWear(_wearPercentage.Value());
        else if (CanWearOut())
            engine::Debug::LogError(Shared::SaveWearError);
    }
    void SaveCurrentWearResistance() override {
        if (_saveWearResistance)
            _saveWearResistance(_currentWearResistance);
        else if (CanWearOut())
            engine::Debug::LogError(Shared::SaveWearResistanceError);
    }

    // Speed: the passenger-speed upgrade, made on first use; null without a speed configuration.
    virtual EngineEquipmentSpeed* EngineEquipmentPAXSpeed() const { return _speedFactory.UpgradeInstance(this->UID()); }
    // Passengers per minute at that game time; the default speed without an upgrade (never 0).
    virtual float PAXSpeed(int64_t time) const {
        const EngineEquipmentSpeed* speed = EngineEquipmentPAXSpeed();
        return speed ? speed->GetSpeed(time) : SpeedUpgradeLevel::kDefaultSpeedInMin;
    }

    // The registry list of the twins of this kind.
    virtual std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const = 0;

    // Costs (dollars a day; sums saturate at the 32-bit limits).
    int32_t DailyCost() const override {
        return UpgradeTexts::SaturatedAdd32(Config() ? Config()->BaseDailyCost() : 0, UpgradeDailyCosts());
    }
    int32_t RepairDailyCost() const override { return 0; }
    int32_t TotalDailyCost() const override { return UpgradeTexts::SaturatedAdd32(DailyCost(), RepairDailyCost()); }
    // A kind without a ledger id throws std::out_of_range naming its UID (see GetDailyCostId).
    std::vector<FinancialOperation> DailyCostFinancialOperations(int64_t time) const override {
        Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
        return {FinancialOperation(GetDailyCostId(), dollar ? dollar->Info() : nullptr, TotalDailyCost(),
                                   FinancialOperationCategory::BuildableDailyCost, time, false)};
    }
    FinancialOperationId GetDailyCostId() const { return Shared::DailyCostId(this->Kind(), DailyCostRampHaul(), this->UID()); }

    // Waiting times (only with a rating system), in minutes. A wait of 0 or less, or a
    // non-numeric one, is refused: only real waits rate the equipment.
    void AddWaitingTime(float waitingTime, Subsidiary subsidiary) {
        if (!HasRatingSystem()) return;
        if (!(waitingTime > 0.0f)) {
            engine::Debug::LogError(Shared::NegativeWaitingTimeError);
            return;
        }
        switch (subsidiary) {
            case Subsidiary::International: _internationalWaitingTimes.push_back(waitingTime); break;
            case Subsidiary::Domestic: _domesticWaitingTimes.push_back(waitingTime); break;
            default: _lowCostWaitingTimes.push_back(waitingTime); break;
        }
    }
    void ClearWaitingTimes() override {
        if (!HasRatingSystem()) return;
        _lowCostWaitingTimes.clear();
        _domesticWaitingTimes.clear();
        _internationalWaitingTimes.clear();
    }
    // APlus (logged) without a rating system; no interval holding the score throws std::out_of_range.
    Ranking GetPerformance() const override {
        if (!HasRatingSystem()) {
            engine::Debug::LogError(Shared::NoRatingSystemError);
            return Ranking::APlus;
        }
        const BuildableWaitingTimesRankingInfo& rating = Config()->RatingSystem();
        return rating.GetRankingByPercentageValue(
            Shared::AverageWaitingScore(_lowCostWaitingTimes, _domesticWaitingTimes, _internationalWaitingTimes, rating));
    }
    const std::vector<float>& LowCostWaitingTimes() const { return _lowCostWaitingTimes; }
    const std::vector<float>& DomesticWaitingTimes() const { return _domesticWaitingTimes; }
    const std::vector<float>& InternationalWaitingTimes() const { return _internationalWaitingTimes; }

    // Optional settings, each allowed by its configuration flag.
    float RatePercentage() const {
        Shared::CheckCompatibility(Config() && Config()->HasRatePercentage(), Shared::RatePercentageError);
        return _ratePercentage;
    }
    void SetRatePercentage(float ratePercentage) {
        Shared::CheckCompatibility(Config() && Config()->HasRatePercentage(), Shared::RatePercentageError);
        _ratePercentage = ratePercentage;
    }
    int32_t PeakTime() const {
        Shared::CheckCompatibility(Config() && Config()->HasPeakTime(), Shared::PeakTimeError);
        return _peakTime;
    }
    void SetPeakTime(int32_t peakTime) {
        Shared::CheckCompatibility(Config() && Config()->HasPeakTime(), Shared::PeakTimeError);
        _peakTime = peakTime;
    }
    bool Opened() const { return _opened; }
    void SetOpened(bool opened) {
        Shared::CheckCompatibility(Config() && Config()->CanBeClosed(), Shared::CloseError);
        _opened = opened;
    }
    int32_t FlightPerformance() const {
        Shared::CheckCompatibility(Config() && Config()->HasFlightPerformance(), Shared::FlightPerformanceError);
        return _flightPerformance;
    }
    void SetFlightPerformance(int32_t flightPerformance) {
        Shared::CheckCompatibility(Config() && Config()->HasFlightPerformance(), Shared::FlightPerformanceError);
        _flightPerformance = flightPerformance;
    }

    // Upgrades. The base makes its speed upgrade at once (a new one bought at the current game
    // time); kinds with further upgrades subscribe the callback to them.
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override {
        (void)upgradeCallback;
        if (Config() && Config()->GetSpeedInfo()) _speedFactory.Initialize(Config()->GetSpeedInfo(), this->UID());
    }
    // The speed upgrade's purchase times become those saved for it, in level order.
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override {
        if (!Config() || !Config()->GetSpeedInfo()) return;
        _speedFactory.SetUpgradeTimes(SavedTimesOf(row, Config()->GetSpeedInfo()->Id()));
    }

    void SetupForSimulation() override {}
    void Reset() override {
        SetIsCurrentlyUsed(false);
        LastFreedTime = 0;
    }

    // Time the equipment was last freed (queue equipment in the offline run: next free); 0 unset.
    int64_t LastFreedTime = 0;
    int64_t ActivationDate = 0;

protected:
    EngineEquipment() = default;

    const T* Config() const { return this->_engineBuildableInfo; }
    bool HasRatingSystem() const { return Config() && Config()->HasRatingSystem(); }
    // The haul type whose ledger id a ramp's daily costs carry; the ramp twin gives its own.
    virtual HaulType DailyCostRampHaul() const { return HaulType::GeneralAviation; }
    // The purchase times saved for one upgrade among the equipment's rows, in level order.
    static std::vector<int64_t> SavedTimesOf(const std::vector<EquipmentUpgradeRow>& rows, const std::string& upgradeId) {
        std::vector<const EquipmentUpgradeRow*> saved;
        for (const EquipmentUpgradeRow& upgrade : rows)
            if (upgrade._upgradeId == upgradeId) saved.push_back(&upgrade);
        std::stable_sort(saved.begin(), saved.end(), [](const auto* a, const auto* b) { return a->_level < b->_level; });
        std::vector<int64_t> times;
        times.reserve(saved.size());
        for (const EquipmentUpgradeRow* upgrade : saved) times.push_back(upgrade->_timestamp);
        return times;
    }
    // The registry's twins of this one's kind, for GetListOfSameEngineEquipments.
    std::vector<IEngineBuildable*> SameKindInRegistry() const { return SimulationEngine::EngineBuildablesOfKind(this->Kind()); }

    EnginePoint* _entryPoint = nullptr;
    rx::ReactiveProperty<bool> _isCurrentlyUsed{false};
    rx::ReactiveProperty<float> _wearPercentage{0.0f};
    int32_t _currentWearResistance = -1;
    mutable SpeedFactory _speedFactory;
    std::vector<float> _lowCostWaitingTimes;
    std::vector<float> _domesticWaitingTimes;
    std::vector<float> _internationalWaitingTimes;
    float _ratePercentage = 0.0f;
    int32_t _peakTime = 0;
    bool _opened = true;
    int32_t _flightPerformance = 0;

private:
    std::function<void(float)> _saveWear;
    std::function<void(int32_t)> _saveWearResistance;
};

// Instantiated once, in EngineEquipmentTemplates.cpp.
extern template class EngineBuildable<EquipmentInfo>;
extern template class EngineEquipment<EquipmentInfo>;

}  // namespace airport
