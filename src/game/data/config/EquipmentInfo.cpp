/*
 * Fills an equipment's settings from a content pack entry and answers the wear and speed questions
 * that take more than a plain getter. Read lets the base class take its fields first, then goes
 * through its own, putting back defaults where a key is absent. The service, wear types and speed
 * info are references, so their pointers may still be null until the pack has resolved them, and
 * the two lookups allow for that. The setters store values as given, without the bounds Read
 * applies.
 */
#include "game/data/config/EquipmentInfo.h"

#include <cmath>
#include <string>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/Service.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/WearType.h"

namespace airport {

float EquipmentInfo::GetWearIncrease(const WearType* wearType) const {
    if (!_canBeRepaired || !wearType) return 0.0f;
    // Types are matched by id, not by address. With two entries of one id, adding 2 and then 5
    // percent, the first wins and the result is 2.
    for (const WearByType& entry : _wearByType)
        if (entry.Type && entry.Type->Id() == wearType->Id()) return entry.WearIncrease;
    return 0.0f;
}

// An info without levels counts as none, so after true a caller may use the first level.
bool EquipmentInfo::HasSpeedInfo() const { return _speedInfo && !_speedInfo->UpgradeLevels().empty(); }

void EquipmentInfo::Read(ConfigReader& reader) {
    EngineBuildableInfo::Read(reader);
    _canWearOut = reader.Bool("canWearOut", false);
    _canBeRepaired = reader.Bool("canBeRepaired", false);
    _wearResistance = reader.Int("wearResistance", 0, Bound::NonNegative);
    _repairCostPerWearPercent = reader.Int("repairCostPerWearPercent", 0, Bound::NonNegative);
    // The limit is 2147483647 / 100 = 21474836. A whole repair then costs at most 2147483600,
    // which fits, while 21474837 would give 2147483700 and overflow.
    if (_repairCostPerWearPercent > kMaxRepairCostPerWearPercent)
        reader.Fail("repairCostPerWearPercent", "must not be above " + std::to_string(kMaxRepairCostPerWearPercent) +
                                                    " (a whole repair would not fit a 32-bit amount)");
    _canExpand = reader.Bool("canExpand", false);
    _isRelatedToService = reader.Bool("isRelatedToService", false);
    // Cleared first, so that reading again without the key doesn't keep the earlier service.
    _relatedService = nullptr;
    if (reader.Has("relatedService")) reader.Reference("relatedService", _relatedService);
    _wearByType.clear();
    if (reader.Has("wearByType")) {
        std::vector<ConfigReader> entries = reader.Children("wearByType");
        // Sized first: the references are stored into these entries once the pack is loaded.
        _wearByType.resize(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i].Reference("type", _wearByType[i].Type);
            _wearByType[i].WearIncrease = entries[i].Float("wearIncrease", Bound::NonNegative);
            entries[i].CheckNoUnknownFields();
        }
    }
    _speedInfo = nullptr;
    if (reader.Has("speedInfo")) reader.Reference("speedInfo", _speedInfo);
    _baseDailyCost = reader.Int("baseDailyCost", 0, Bound::NonNegative);
    _hasRatingSystem = reader.Bool("hasRatingSystem", false);
    // A set flag makes the block required. A block given with the flag off is still read and
    // checked.
    if (_hasRatingSystem || reader.Has("ratingSystem")) {
        ConfigReader rating = reader.Child("ratingSystem");
        _ratingSystem.Read(rating);
        rating.CheckNoUnknownFields();
    }
    _hasRatePercentage = reader.Bool("hasRatePercentage", false);
    _hasPeakTime = reader.Bool("hasPeakTime", false);
    _canBeClosed = reader.Bool("canBeClosed", false);
    _hasFlightPerformance = reader.Bool("hasFlightPerformance", false);
    // A given list replaces the default hauls instead of adding to them, so an empty list leaves
    // none.
    _authorizedHauls = DefaultAuthorizedHauls();
    if (reader.Has("authorizedHauls")) {
        _authorizedHauls.clear();
        const std::vector<std::string> hauls = reader.StringList("authorizedHauls");
        for (size_t i = 0; i < hauls.size(); ++i) {
            const auto haul = Tinkerholt::Extensions::EnumNames<HaulType>::Parse(hauls[i], false);
            // The index points at the bad entry: the third name is reported as authorizedHauls[2].
            // The dereference below relies on Fail not returning.
            if (!haul) reader.Fail("authorizedHauls[" + std::to_string(i) + "]", "unknown value '" + hauls[i] + "' for HaulType");
            _authorizedHauls.push_back(*haul);
        }
    }
}

void EquipmentInfo::SetWear(bool canWearOut, bool canBeRepaired, int32_t wearResistance, std::vector<WearByType> wearByType) {
    _canWearOut = canWearOut;
    _canBeRepaired = canBeRepaired;
    _wearResistance = wearResistance;
    _wearByType = std::move(wearByType);
}

void EquipmentInfo::SetRatingSystem(bool hasRatingSystem, BuildableWaitingTimesRankingInfo ratingSystem) {
    _hasRatingSystem = hasRatingSystem;
    _ratingSystem = std::move(ratingSystem);
}

void EquipmentInfo::SetOptionalSettings(bool hasRatePercentage, bool hasPeakTime, bool canBeClosed, bool hasFlightPerformance) {
    _hasRatePercentage = hasRatePercentage;
    _hasPeakTime = hasPeakTime;
    _canBeClosed = canBeClosed;
    _hasFlightPerformance = hasFlightPerformance;
}

}  // namespace airport
