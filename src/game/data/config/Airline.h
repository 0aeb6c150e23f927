#pragma once
// An airline: how it looks (name, logos, banners, colour, passengers), what it flies, how its
// contracts are drawn, paid and penalised, what unlocking it costs and grants, and what its
// passengers expect. Read-only at run time; contract generation, the airline records, the scoring
// and the airline screens read it.
//
// Names that become paths or addresses (the logo sprite ids and the banner file names) must each
// be one path segment: no '/', '\', "..", or control character. The pack refuses any other;
// should one reach an airline another way, the logo falls back to the no-icon sprite and the
// banner to its placeholder. A banner's file name is percent-encoded in its address.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/core/ContractType.h"
#include "game/data/core/SlotTime.h"
#include "engine/Color.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/RelationshipThresholdRewardList.h"
#include "game/data/core/Subsidiary.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftModel;
class AirlineObjectiveData;
class AirlinePaxSatisfaction;
class ContractObjectiveData;
class ContractPrerequisite;
class CurrencyInfo;
class PassengerVisualInfo;
class Service;
class Sprite;

// One weighted model of an airline (the passenger variant of the aircraft-model probability).
struct PAXAircraftModelProbability {
    AircraftModel* _aircraftModel = nullptr;
    float _probability = 0.0f;
    AircraftModel* Model() const { return _aircraftModel; }
    float Probability() const { return _probability; }
};

struct AirlineSlotTimeProbability {
    airport::SlotTime _slotTime = airport::SlotTime::EAM;
    float _probability = 0.0f;
    airport::SlotTime SlotTime() const { return _slotTime; }
    float Probability() const { return _probability; }
};

struct AirlineContractTypeProbability {
    airport::ContractType _contractType = airport::ContractType::Charter;
    float _probability = 0.0f;
    airport::ContractType ContractType() const { return _contractType; }
    float Probability() const { return _probability; }
};

// A service the airline's contracts may require from a relationship on.
struct AirlineServiceUnlockValue {
    airport::Service* _service = nullptr;
    int32_t _minRelationship = 0;
    airport::Service* Service() const { return _service; }
    int32_t MinRelationship() const { return _minRelationship; }
};

// The position of a relationship between the game-wide bounds, as the contract variables use it:
// 0 when the bounds are equal (or no rules are loaded), else (r - minR) / (maxR - minR) in 32-bit
// reals, clamped to 0..1.
float RelationshipPosition(int32_t airlineRelationship);

struct AirlineContractObjectiveParameters {
    ContractObjectiveData* _objective = nullptr;
    float _variableMin = 0.0f;
    float _variableMax = 0.0f;
    int32_t _requiredRank = 0;
    bool _isAlwaysSelected = false;
    ContractObjectiveData* Objective() const { return _objective; }
    float VariableMin() const { return _variableMin; }
    float VariableMax() const { return _variableMax; }
    int32_t RequiredRank() const { return _requiredRank; }
    bool IsAlwaysSelected() const { return _isAlwaysSelected; }
    // variableMin + (variableMax - variableMin) × the relationship's position.
    float GetVariable(int32_t airlineRelationship) const;
};

struct AirlineContractPrerequisiteParameters {
    ContractPrerequisite* _contractPrerequisite = nullptr;
    float _variableMin = 0.0f;
    float _variableMax = 0.0f;
    int32_t _minimumAirlineRank = 0;
    ContractPrerequisite* GetContractPrerequisite() const { return _contractPrerequisite; }
    float VariableMin() const { return _variableMin; }
    float VariableMax() const { return _variableMax; }
    int32_t MinimumAirlineRank() const { return _minimumAirlineRank; }
    // The same interpolation rounded down (a result that is not a finite 32-bit value gives the
    // smallest 32-bit integer).
    int32_t GetVariable(int32_t airlineRelationship) const;
};

class Airline : public ServerUpdatableConfig {
public:
    // The image bucket of the banners: fixed, never taken from content.
    static constexpr std::string_view kImageBucketBaseAddress = "https://images.airport.local/";
    static constexpr std::string_view kBannerPath = "images/airline_banners/";
    static constexpr std::string_view kLongBannerPlaceholder = "T_AirlineBanner_Placeholder_Long.png";
    static constexpr std::string_view kShortBannerPlaceholder = "T_AirlineBanner_Placeholder_Short.png";
    static constexpr std::string_view kLogoMonoFolder = "AirlinesLogo1L/";
    static constexpr std::string_view kLogoLargeFolder = "AirlinesLogo2L/";
    static constexpr int32_t kDefaultWorthRelationshipThreshold = 125;

    // One path segment: not empty, not "." , no "..", '/', '\' or control character.
    static bool IsSinglePathSegment(std::string_view name);
    // Every byte but the unreserved ones (letters, digits, '-', '.', '_', '~') as %XX.
    static std::string PercentEncode(std::string_view name);

    const std::string& BaseName() const { return _name; }
    const std::string& ToString() const { return _name; }
    const std::string& ShortId() const { return _shortId; }
    // Which waiting-time list of the desks its passengers count in; LowCost when not named.
    Subsidiary SubsidiaryType() const { return _subsidiaryType; }
    const std::vector<AirlineObjectiveData*>& UnlockConditions() const { return _unlockConditions; }
    const std::string& SpriteId() const { return _spriteId; }
    const std::string& SpriteLargeId() const { return _spriteLargeId; }
    const std::string& LongBanner() const { return _longBanner; }
    const std::string& ShortBanner() const { return _shortBanner; }
    bool HasShortHaul() const { return _hasShortHaul; }
    bool HasMediumHaul() const { return _hasMediumHaul; }
    bool HasLongHaul() const { return _hasLongHaul; }
    PassengerVisualInfo* PassengerVisual() const { return _passengerVisual; }
    double RewardPerTakeoffAndPaxFactor() const { return _rewardPerTakeoffAndPaxFactor; }
    double RewardOnSignFactor() const { return _rewardOnSignFactor; }
    int32_t MinFlightsPerContractRegular() const { return _minFlightsPerContractRegular; }
    int32_t MaxFlightsPerContractRegular() const { return _maxFlightsPerContractRegular; }
    int32_t FlightCountDeltaRegular() const { return _flightCountDeltaRegular; }
    int32_t MinFlightsPerContractCharter() const { return _minFlightsPerContractCharter; }
    int32_t MaxFlightsPerContractCharter() const { return _maxFlightsPerContractCharter; }
    int32_t FlightCountDeltaCharter() const { return _flightCountDeltaCharter; }
    const std::vector<AirlineServiceUnlockValue>& AirlineServiceUnlockValues() const { return _airlineServiceUnlockValues; }
    const std::vector<AirlineSlotTimeProbability>& SlotTimeProbabilities() const { return _slotTimeProbabilities; }
    const std::vector<airport::AirlineContractTypeProbability>& AirlineContractTypeProbability() const {
        return _airlineContractTypeProbabilities;
    }
    std::vector<PAXAircraftModelProbability>& AircraftModelProbabilities() { return _aircraftModelProbabilities; }
    const std::vector<PAXAircraftModelProbability>& AircraftModelProbabilities() const {
        return _aircraftModelProbabilities;
    }
    const std::vector<AircraftModel*>& DefaultAircraftModels() const { return _defaultAircraftModels; }
    int32_t MinContractObjectives() const { return _minContractObjectives; }
    int32_t MaxContractObjectives() const { return _maxContractObjectives; }
    const std::vector<airport::AirlineContractObjectiveParameters>& AirlineContractObjectiveParameters() const {
        return _airlineContractObjectiveParameters;
    }
    int32_t MinContractPrerequisites() const { return _minContractPrerequisites; }
    int32_t MaxContractPrerequisites() const { return _maxContractPrerequisites; }
    const std::vector<airport::AirlineContractPrerequisiteParameters>& AirlineContractPrerequisiteParameters() const {
        return _airlineContractPrerequisiteParameters;
    }
    int64_t BaseValue() const { return _baseValue; }
    int32_t WorthRelationshipThreshold() const { return _worthRelationshipThreshold; }
    // Null when the airline names none: its passengers then judge nothing (the passenger side
    // reports it).
    AirlinePaxSatisfaction* PaxSatisfaction() const { return _paxSatisfaction; }
    engine::Color GetAirlineColor() const { return _airlineColor; }
    int32_t UnlockPrice() const { return _unlockPrice; }
    CurrencyInfo* UnlockCurrency() const { return _unlockCurrency; }
    int32_t UnlockExperienceReward() const { return _unlockExperienceReward; }
    int32_t FirstContractSignedExperienceReward() const { return _firstContractSignedExperienceReward; }
    const RelationshipThresholdRewardList& RelationshipThresholdRewards() const { return _relationshipThresholdRewards; }
    double PerfectContractThreshold() const { return _perfectContractThreshold; }

    // The bucket's base address + "images/airline_banners/" + the encoded file name; the
    // placeholder's name when the configured one is blank or not one path segment.
    std::string LongBannerURL() const;
    std::string ShortBannerURL() const;
    // The logos by "AirlinesLogo1L/" + sprite id (resp. "AirlinesLogo2L/" + large id); an id
    // that is not one path segment gives the no-icon fallback.
    Sprite* GetLogoMono() const;
    Sprite* GetLogoLarge() const;

    // The flag of ShortHaul, MediumHaul or LongHaul; std::out_of_range (parameter "type") for
    // any other haul type.
    bool IsHaulEligible(HaulType type) const;
    // min(base + r / influence, max): the quotient in 32-bit reals, the sum in 64-bit reals. With
    // no relationship rules loaded the quotient counts 0.
    double SatisfactionFactor(int32_t currentRelationship) const;
    double PenaltyFactor(int32_t currentRelationship) const;

    // Every field but the id is optional (zero, false, none, or the defaults above). Refused:
    // negative counts, prices, rewards and weights, a minimum above its maximum, a flight-count
    // step below 1 where a range is given, and logo and banner names that are not one path segment.
    void Read(ConfigReader& reader) override;

private:
    // Tests build airlines without a content pack.
    friend struct AirlineTestAccess;

    std::string BannerURL(const std::string& configured, std::string_view placeholder) const;

    std::string _name;
    std::string _shortId;
    Subsidiary _subsidiaryType = Subsidiary::LowCost;
    std::vector<AirlineObjectiveData*> _unlockConditions;
    std::string _spriteId;
    std::string _spriteLargeId;
    std::string _longBanner;
    std::string _shortBanner;
    bool _hasShortHaul = false;
    bool _hasMediumHaul = false;
    bool _hasLongHaul = false;
    PassengerVisualInfo* _passengerVisual = nullptr;
    double _rewardPerTakeoffAndPaxFactor = 0.0;
    double _rewardOnSignFactor = 0.0;
    double _penaltyFactor = 0.0;
    double _penaltyFactorMax = 1.0;
    double _satisfactionFactor = 0.0;
    double _satisfactionFactorMax = 1.0;
    int32_t _minFlightsPerContractRegular = 0;
    int32_t _maxFlightsPerContractRegular = 0;
    int32_t _flightCountDeltaRegular = 0;
    int32_t _minFlightsPerContractCharter = 0;
    int32_t _maxFlightsPerContractCharter = 0;
    int32_t _flightCountDeltaCharter = 0;
    std::vector<AirlineServiceUnlockValue> _airlineServiceUnlockValues;
    std::vector<AirlineSlotTimeProbability> _slotTimeProbabilities;
    std::vector<airport::AirlineContractTypeProbability> _airlineContractTypeProbabilities;
    std::vector<PAXAircraftModelProbability> _aircraftModelProbabilities;
    std::vector<AircraftModel*> _defaultAircraftModels;
    int32_t _minContractObjectives = 0;
    int32_t _maxContractObjectives = 0;
    std::vector<airport::AirlineContractObjectiveParameters> _airlineContractObjectiveParameters;
    int32_t _minContractPrerequisites = 0;
    int32_t _maxContractPrerequisites = 0;
    std::vector<airport::AirlineContractPrerequisiteParameters> _airlineContractPrerequisiteParameters;
    int64_t _baseValue = 0;
    int32_t _worthRelationshipThreshold = kDefaultWorthRelationshipThreshold;
    AirlinePaxSatisfaction* _paxSatisfaction = nullptr;
    engine::Color _airlineColor{};
    int32_t _unlockPrice = 0;
    CurrencyInfo* _unlockCurrency = nullptr;
    int32_t _unlockExperienceReward = 0;
    int32_t _firstContractSignedExperienceReward = 0;
    RelationshipThresholdRewardList _relationshipThresholdRewards;
    double _perfectContractThreshold = 0.0;
};

}  // namespace airport
