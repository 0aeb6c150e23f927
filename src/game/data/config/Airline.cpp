/*
 * Loads an airline from its config entry, then answers questions that combine its fields with the
 * relationship rules or turn its names into sprites and addresses. Read fills the fields and
 * reports values that break a rule through Fail. The two GetVariable methods share
 * RelationshipPosition and the two factor methods share RelationshipQuotient; both helpers fetch
 * the rules in use at call time, so the same airline can give other results once other rules are
 * in use. Logo and banner names are checked on reading and again on use.
 */
#include "game/data/config/Airline.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/Rounding.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AirlineObjectiveData.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/PassengerVisualInfo.h"
#include "game/data/config/Service.h"
#include "game/data/config/CurrencyInfo.h"

namespace airport {
namespace {

// An empty text counts as blank, since all_of holds on an empty range. The lambda takes unsigned
// char because std::isspace is undefined for negative values, which bytes above 0x7F can be as
// plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A name that becomes part of a path: refused unless it is one segment (blank is allowed where
// the field has a placeholder).
std::string PathSegment(ConfigReader& reader, std::string_view key, bool blankAllowed) {
    // An absent key reads as an empty name, which passes below when blanks are allowed and fails
    // the segment check otherwise.
    std::string name = reader.String(key, std::string());
    if (blankAllowed && IsBlank(name)) return name;
    // The refused name is percent-encoded in the message, so a control character shows as text: a
    // line feed appears as %0A.
    if (!Airline::IsSinglePathSegment(name))
        reader.Fail(key, "must be one path segment (no '/', '\\', \"..\" or control character), got '" +
                             Airline::PercentEncode(name) + "'");
    return name;
}

// A list that may be left out: none when absent.
std::vector<ConfigReader> OptionalChildren(ConfigReader& reader, std::string_view key) {
    return reader.Has(key) ? reader.Children(key) : std::vector<ConfigReader>();
}

// min <= max for a pair of optional counts.
void CheckRange(ConfigReader& reader, std::string_view maxKey, int32_t min, int32_t max) {
    // Equal bounds pass. The failure is reported on the maximum's key, also when the maximum was
    // left out and fell back to 0.
    if (min > max) reader.Fail(maxKey, "must not be below its minimum (" + std::to_string(min) + ")");
}

}  // namespace

// With bounds 0 and 500, a relationship of 125 gives 0.25, while 600 gives 1.2 and is clamped to
// 1.
float RelationshipPosition(int32_t airlineRelationship) {
    const AirlineRelationshipInfo* rules = AirlineRelationshipInfo::InUse();
    if (!rules) return 0.0f;
    // Converting before subtracting keeps the differences out of 32-bit integer arithmetic, where
    // far-apart bounds could overflow.
    const float minR = static_cast<float>(rules->MinRelationship());
    const float maxR = static_cast<float>(rules->MaxRelationship());
    // Compares the converted values, so large bounds that differ as integers but round to the same
    // float are caught too, before they would divide by zero.
    if (minR == maxR) return 0.0f;
    const float t = (static_cast<float>(airlineRelationship) - minR) / (maxR - minR);
    return std::clamp(t, 0.0f, 1.0f);
}

// With variables 10 and 30 and a position of 0.25 the result is 15. Read does not compare the two,
// so a falling pair works as well: 30 and 10 give 25.
float AirlineContractObjectiveParameters::GetVariable(int32_t airlineRelationship) const {
    return _variableMin + (_variableMax - _variableMin) * RelationshipPosition(airlineRelationship);
}

int32_t AirlineContractPrerequisiteParameters::GetVariable(int32_t airlineRelationship) const {
    const float value = _variableMin + (_variableMax - _variableMin) * RelationshipPosition(airlineRelationship);
    // Floor rounds towards the smaller number: 3.5 gives 3 and -1.5 gives -2. For a rising pair of
    // whole numbers such as 2 and 5, the upper one is therefore reached at position 1 and not
    // before.
    return Rounding::CastToInt32(Rounding::Floor(static_cast<double>(value)));
}

bool Airline::IsSinglePathSegment(std::string_view name) {
    // Two dots in a row are refused anywhere, so "a..b" fails as well as ".."; single dots inside
    // a name, as in "logo.png", pass.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // The control character test needs the unsigned value: where char is signed, the bytes of
        // a UTF-8 letter are negative and would count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: "é" (C3 A9)
// gives %C3%A9, and a space gives %20.
std::string Airline::PercentEncode(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // A lower bound for the length: each escaped byte takes three characters, and the string grows
    // when there are any.
    out.reserve(name.size());
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            // The high four bits give the first digit and the low four the second: 0x2F gives '2'
            // and 'F'.
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string Airline::BannerURL(const std::string& configured, std::string_view placeholder) const {
    // Both tests are needed. A name of one space is a valid single segment, so without the blank
    // test it would be requested as "%20" in place of the placeholder.
    const bool usable = !IsBlank(configured) && IsSinglePathSegment(configured);
    // The view borrows from the configured name or the placeholder, both of which outlive this
    // call, so no copy is made before encoding.
    const std::string_view file = usable ? std::string_view(configured) : placeholder;
    // The file name alone is encoded; encoding the whole address would turn its slashes into %2F.
    return std::string(kImageBucketBaseAddress) + std::string(kBannerPath) + PercentEncode(file);
}

std::string Airline::LongBannerURL() const { return BannerURL(_longBanner, kLongBannerPlaceholder); }
std::string Airline::ShortBannerURL() const { return BannerURL(_shortBanner, kShortBannerPlaceholder); }

Sprite* Airline::GetLogoMono() const {
    // An id that is not one segment is fetched as nothing, which gives the no-icon fallback.
    return ResourcesFolderLoader::FetchSpriteById(IsSinglePathSegment(_spriteId) ? std::string(kLogoMonoFolder) + _spriteId
                                                                                 : std::string());
}

Sprite* Airline::GetLogoLarge() const {
    return ResourcesFolderLoader::FetchSpriteById(
        IsSinglePathSegment(_spriteLargeId) ? std::string(kLogoLargeFolder) + _spriteLargeId : std::string());
}

// Each haul type has its own flag, so an airline may serve several or none. A haul type added to
// the enum needs a case here, or it ends in the exception.
bool Airline::IsHaulEligible(HaulType type) const {
    switch (type) {
        case HaulType::ShortHaul: return _hasShortHaul;
        case HaulType::MediumHaul: return _hasMediumHaul;
        case HaulType::LongHaul: return _hasLongHaul;
        default: throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
    }
}

namespace {
// r / influence in 32-bit reals; 0 without rules (a loaded pack's influence is never 0).
float RelationshipQuotient(int32_t relationship) {
    const AirlineRelationshipInfo* rules = AirlineRelationshipInfo::InUse();
    // The zero test guards the division below, so a zero influence leaves the factors at their
    // base value.
    if (!rules || rules->RelationshipInfluence() == 0.0f) return 0.0f;
    // The sign is kept: with a positive influence, a negative relationship gives a negative
    // quotient and lowers both factors.
    return static_cast<float>(relationship) / rules->RelationshipInfluence();
}
}  // namespace

// With base 0.5, influence 500 and maximum 1, a relationship of 125 gives 0.75, and 400 gives 1.3,
// which is cut to 1. There is a cap but no floor, so a low enough relationship can take the result
// below 0.
double Airline::SatisfactionFactor(int32_t currentRelationship) const {
    return std::min(_satisfactionFactor + static_cast<double>(RelationshipQuotient(currentRelationship)), _satisfactionFactorMax);
}

// The quotient is added here with the same sign as in SatisfactionFactor, so with a positive
// influence a higher relationship raises the penalty factor too, up to its own maximum.
double Airline::PenaltyFactor(int32_t currentRelationship) const {
    return std::min(_penaltyFactor + static_cast<double>(RelationshipQuotient(currentRelationship)), _penaltyFactorMax);
}

// The base reads its part first. Optional fields that are absent are set to their fallback and not
// skipped, so reading into an airline that already holds values does not leave old ones behind.
void Airline::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _name = reader.String("name", std::string());
    _shortId = reader.String("shortId", std::string());
    _subsidiaryType = reader.Has("subsidiaryType") ? reader.Enum<Subsidiary>("subsidiaryType") : Subsidiary::LowCost;
    // Without the clear in the other branch, a list from an earlier read would survive content
    // that no longer has one.
    if (reader.Has("unlockConditions"))
        reader.ReferenceList("unlockConditions", _unlockConditions);
    else
        _unlockConditions.clear();
    // Logo ids may be absent but not empty: PathSegment refuses an empty id, so the key is tested
    // first and absence is stored as an empty string.
    _spriteId = reader.Has("spriteId") ? PathSegment(reader, "spriteId", false) : std::string();
    _spriteLargeId = reader.Has("spriteLargeId") ? PathSegment(reader, "spriteLargeId", false) : std::string();
    // Banner names need no presence test, because an absent one reads as blank, which is allowed
    // here and which BannerURL replaces with the placeholder.
    _longBanner = PathSegment(reader, "longBanner", true);
    _shortBanner = PathSegment(reader, "shortBanner", true);
    _hasShortHaul = reader.Bool("hasShortHaul", false);
    _hasMediumHaul = reader.Bool("hasMediumHaul", false);
    _hasLongHaul = reader.Bool("hasLongHaul", false);
    // Cleared first, so an airline that names no visual ends with null and not with the pointer of
    // an earlier read.
    _passengerVisual = nullptr;
    if (reader.Has("passengerVisual")) reader.Reference("passengerVisual", _passengerVisual);

    // The bound applies to a value that is present; the fallback is returned as it stands.
    auto optionalDouble = [&reader](std::string_view key, double fallback, Bound bound) {
        return reader.Has(key) ? reader.Double(key, bound) : fallback;
    };
    _rewardPerTakeoffAndPaxFactor = optionalDouble("rewardPerTakeoffAndPaxFactor", 0.0, Bound::NonNegative);
    _rewardOnSignFactor = optionalDouble("rewardOnSignFactor", 0.0, Bound::NonNegative);
    _penaltyFactor = optionalDouble("penaltyFactor", 0.0, Bound::Any);
    // The cap falls back to 1, and no check compares it with the base factor. A penaltyFactor of
    // 1.5 without a maximum therefore yields 1 at a relationship of 0.
    _penaltyFactorMax = optionalDouble("penaltyFactorMax", 1.0, Bound::Any);
    _satisfactionFactor = optionalDouble("satisfactionFactor", 0.0, Bound::Any);
    _satisfactionFactorMax = optionalDouble("satisfactionFactorMax", 1.0, Bound::Any);

    _minFlightsPerContractRegular = reader.Int("minFlightsPerContractRegular", 0, Bound::NonNegative);
    _maxFlightsPerContractRegular = reader.Int("maxFlightsPerContractRegular", 0, Bound::NonNegative);
    // Equal counts are accepted, and the step may then stay 0, since there is no range to walk.
    CheckRange(reader, "maxFlightsPerContractRegular", _minFlightsPerContractRegular, _maxFlightsPerContractRegular);
    _flightCountDeltaRegular = reader.Int("flightCountDeltaRegular", 0, Bound::NonNegative);
    _minFlightsPerContractCharter = reader.Int("minFlightsPerContractCharter", 0, Bound::NonNegative);
    _maxFlightsPerContractCharter = reader.Int("maxFlightsPerContractCharter", 0, Bound::NonNegative);
    CheckRange(reader, "maxFlightsPerContractCharter", _minFlightsPerContractCharter, _maxFlightsPerContractCharter);
    _flightCountDeltaCharter = reader.Int("flightCountDeltaCharter", 0, Bound::NonNegative);
    // The step walks the range of flight counts: a range needs a step of at least 1.
    if (_maxFlightsPerContractRegular > _minFlightsPerContractRegular && _flightCountDeltaRegular < 1)
        reader.Fail("flightCountDeltaRegular", "must be at least 1 when the flight counts form a range");
    if (_maxFlightsPerContractCharter > _minFlightsPerContractCharter && _flightCountDeltaCharter < 1)
        reader.Fail("flightCountDeltaCharter", "must be at least 1 when the flight counts form a range");

    // Lists are sized first: the pending references point into the elements, which must not move.
    std::vector<ConfigReader> services = OptionalChildren(reader, "airlineServiceUnlockValues");
    // Assigning fresh elements also drops those of an earlier read. Nothing may resize the list
    // while references to its elements are pending.
    _airlineServiceUnlockValues.assign(services.size(), {});
    for (size_t i = 0; i < services.size(); ++i) {
        services[i].Reference("service", _airlineServiceUnlockValues[i]._service);
        _airlineServiceUnlockValues[i]._minRelationship = services[i].Int("minRelationship", 0);
        services[i].CheckNoUnknownFields();
    }
    std::vector<ConfigReader> slots = OptionalChildren(reader, "slotTimeProbabilities");
    _slotTimeProbabilities.assign(slots.size(), {});
    for (size_t i = 0; i < slots.size(); ++i) {
        _slotTimeProbabilities[i]._slotTime = slots[i].Enum<airport::SlotTime>("slotTime");
        // Each weight just has to be non-negative. No sum is checked here, so code that draws from
        // the list cannot take a total of 1, or even above 0, for granted.
        _slotTimeProbabilities[i]._probability = slots[i].Float("probability", Bound::NonNegative);
        slots[i].CheckNoUnknownFields();
    }
    std::vector<ConfigReader> types = OptionalChildren(reader, "airlineContractTypeProbabilities");
    _airlineContractTypeProbabilities.assign(types.size(), {});
    for (size_t i = 0; i < types.size(); ++i) {
        _airlineContractTypeProbabilities[i]._contractType = types[i].Enum<airport::ContractType>("contractType");
        _airlineContractTypeProbabilities[i]._probability = types[i].Float("probability", Bound::NonNegative);
        types[i].CheckNoUnknownFields();
    }
    std::vector<ConfigReader> entries = OptionalChildren(reader, "aircraftModelProbabilities");
    _aircraftModelProbabilities.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        // The address of this element's pointer is handed over, so the model may still be null
        // when this loop ends.
        entries[i].Reference("aircraftModel", _aircraftModelProbabilities[i]._aircraftModel);
        _aircraftModelProbabilities[i]._probability = entries[i].Float("probability", Bound::NonNegative);
        entries[i].CheckNoUnknownFields();
    }
    if (reader.Has("defaultAircraftModels"))
        reader.ReferenceList("defaultAircraftModels", _defaultAircraftModels);
    else
        _defaultAircraftModels.clear();

    _minContractObjectives = reader.Int("minContractObjectives", 0, Bound::NonNegative);
    _maxContractObjectives = reader.Int("maxContractObjectives", 0, Bound::NonNegative);
    CheckRange(reader, "maxContractObjectives", _minContractObjectives, _maxContractObjectives);
    std::vector<ConfigReader> objectives = OptionalChildren(reader, "airlineContractObjectiveParameters");
    _airlineContractObjectiveParameters.assign(objectives.size(), {});
    for (size_t i = 0; i < objectives.size(); ++i) {
        auto& parameters = _airlineContractObjectiveParameters[i];
        objectives[i].Reference("objective", parameters._objective);
        // Neither bounded nor compared with each other: negative variables and pairs that fall as
        // the relationship rises are both accepted.
        parameters._variableMin = objectives[i].Float("variableMin", 0.0f);
        parameters._variableMax = objectives[i].Float("variableMax", 0.0f);
        parameters._requiredRank = objectives[i].Int("requiredRank", 0, Bound::NonNegative);
        parameters._isAlwaysSelected = objectives[i].Bool("isAlwaysSelected", false);
        objectives[i].CheckNoUnknownFields();
    }
    _minContractPrerequisites = reader.Int("minContractPrerequisites", 0, Bound::NonNegative);
    _maxContractPrerequisites = reader.Int("maxContractPrerequisites", 0, Bound::NonNegative);
    CheckRange(reader, "maxContractPrerequisites", _minContractPrerequisites, _maxContractPrerequisites);
    std::vector<ConfigReader> prerequisites = OptionalChildren(reader, "airlineContractPrerequisiteParameters");
    _airlineContractPrerequisiteParameters.assign(prerequisites.size(), {});
    for (size_t i = 0; i < prerequisites.size(); ++i) {
        auto& parameters = _airlineContractPrerequisiteParameters[i];
        prerequisites[i].Reference("contractPrerequisite", parameters._contractPrerequisite);
        parameters._variableMin = prerequisites[i].Float("variableMin", 0.0f);
        parameters._variableMax = prerequisites[i].Float("variableMax", 0.0f);
        parameters._minimumAirlineRank = prerequisites[i].Int("minimumAirlineRank", 0, Bound::NonNegative);
        prerequisites[i].CheckNoUnknownFields();
    }

    _baseValue = reader.Long("baseValue", 0, Bound::NonNegative);
    // Read without a bound, so a negative threshold is accepted; leaving it out gives the named
    // default and not 0.
    _worthRelationshipThreshold = reader.Int("worthRelationshipThreshold", kDefaultWorthRelationshipThreshold);
    _paxSatisfaction = nullptr;
    if (reader.Has("paxSatisfaction")) reader.Reference("paxSatisfaction", _paxSatisfaction);
    _airlineColor = reader.Has("airlineColor") ? reader.Color("airlineColor") : engine::Color();
    _unlockPrice = reader.Int("unlockPrice", 0, Bound::NonNegative);
    // A price above 0 is accepted without a currency, so whoever charges it has to handle a null
    // currency.
    _unlockCurrency = nullptr;
    if (reader.Has("unlockCurrency")) reader.Reference("unlockCurrency", _unlockCurrency);
    _unlockExperienceReward = reader.Int("unlockExperienceReward", 0, Bound::NonNegative);
    _firstContractSignedExperienceReward = reader.Int("firstContractSignedExperienceReward", 0, Bound::NonNegative);

    std::vector<RelationshipThresholdRewardList::KeyValue> rewards;
    std::vector<ConfigReader> rewardEntries = OptionalChildren(reader, "relationshipThresholdRewards");
    for (ConfigReader& entry : rewardEntries) {
        // The key has no fallback here, unlike the value below, which counts 0 when left out.
        const int32_t key = entry.Int("key");
        const auto& thresholds = RelationshipThresholdRewardList::RelationshipThresholds;
        // Accepts exact matches alone: a key of 75 is reported and not rounded to a neighbouring
        // threshold. Repeated keys are not filtered in this loop.
        if (std::find(thresholds.begin(), thresholds.end(), key) == thresholds.end())
            entry.Fail("key", "not a relationship threshold (50, 100, ... 500), got " + std::to_string(key));
        rewards.push_back({key, entry.Int("value", 0, Bound::NonNegative)});
        entry.CheckNoUnknownFields();
    }
    // Initialized on every read, so without configured rewards this state stands. Configured ones
    // are gathered in a temporary list and restored over it, which is why this call has to come
    // first.
    _relationshipThresholdRewards.Initialize();
    if (!rewards.empty()) {
        RelationshipThresholdRewardList configured;
        // The move gives up the contents of rewards, so the emptiness test has to stay ahead of
        // it.
        configured.SetItems(std::move(rewards));
        _relationshipThresholdRewards.Restore(configured);
    }
    _perfectContractThreshold = optionalDouble("perfectContractThreshold", 0.0, Bound::Any);
}

}  // namespace airport
