/*
 * Reads the kind-specific settings of contract objectives from a ConfigReader and turns them into
 * localized description text. A Read override first runs its base's Read, then takes its own keys.
 * The descriptions end in Describe, through DescribeWith for passenger counts or DescribeArea for
 * averages, which swaps placeholders in the translated text. A field added to a Read here also
 * needs copying in the class's CopyOwnFields or CopyAreaFields, since Clone builds a new instance
 * and a forgotten field would keep its default there.
 */
#include "game/data/config/ContractObjectiveKinds.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/core/AreaMethods.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Strings.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Strings::ReplaceAll;

// The translation of the key with each placeholder replaced; none without a translation.
std::optional<std::string> Describe(const std::string& key, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    if (key.empty() || !platform::Localization::HasKey(key)) return std::nullopt;
    std::string text = platform::Localization::Translate(key);
    // The pairs are applied in list order to the same string, so a value that itself contained a
    // later placeholder would be rewritten by the later step.
    for (const auto& [placeholder, value] : values) ReplaceAll(text, placeholder, value);
    return text;
}

}  // namespace

std::string WearObjectiveData::GetWearText(float wear) { return Tinkerholt::Extensions::Numbers::ToPercentageDisplay(wear); }

std::optional<std::string> PaxCountObjectiveData::DescribeWith(const std::string& variableReplacement, const char* placeholder,
                                                               const std::string& value) const {
    // A goal that is a share, such as 0.4, would read as a bare fraction, so the caller's text
    // replaces it; a plain passenger count is formatted for the current culture.
    const std::string variable = VariableIsPercentageOfPax() ? variableReplacement : NumberFormat::Format(Variable(), {}, CultureInfo::CurrentCulture());
    return Describe(DescriptionKey(), {{kVariablePlaceholder, variable}, {placeholder, value}});
}

void PaxCountOverSatisfactionObjectiveData::Read(ConfigReader& reader) {
    PaxCountObjectiveData::Read(reader);
    _targetScore = reader.Float("targetScore", Bound::Fraction);
}
std::optional<std::string> PaxCountOverSatisfactionObjectiveData::LocalizedDescriptionKey(const std::string& variableReplacement) const {
    return DescribeWith(variableReplacement, "#SATISFACTION", Tinkerholt::Extensions::Numbers::ToPercentageDisplay(_targetScore));
}

void PaxCountPerAreaObjectiveData::Read(ConfigReader& reader) {
    PaxCountObjectiveData::Read(reader);
    _area = reader.Enum<Area>("area");
    _targetSatisfaction = reader.Float("targetSatisfaction");
}
std::optional<std::string> PaxCountPerAreaObjectiveData::LocalizedDescriptionKey(const std::string& variableReplacement) const {
    return DescribeWith(variableReplacement, "#AREA", AreaMethods::GetLocalizedName(_area));
}

void PaxCountPerServiceObjectiveData::Read(ConfigReader& reader) {
    PaxCountObjectiveData::Read(reader);
    reader.Reference("paxService", _paxService);
    _targetScore = reader.Float("targetScore", Bound::Fraction);
}
std::optional<std::string> PaxCountPerServiceObjectiveData::LocalizedDescriptionKey(const std::string& variableReplacement) const {
    // Without a service the placeholder is replaced by nothing instead of showing up in the text.
    return DescribeWith(variableReplacement, "#SERVICE", _paxService ? _paxService->GetServiceName() : std::string());
}

void PaxThroughPreferredBuildableObjectiveData::Read(ConfigReader& reader) {
    PaxCountObjectiveData::Read(reader);
    reader.Reference("buildable", _buildable);
    reader.Reference("buildableViewInfo", _buildableViewInfo);
}
std::optional<std::string> PaxThroughPreferredBuildableObjectiveData::LocalizedDescriptionKey(const std::string& variableReplacement) const {
    // A missing view info and an empty name key both give an empty name. The buildable itself
    // plays no part in the text.
    const std::string name =
        _buildableViewInfo && !_buildableViewInfo->NameKey().empty() ? platform::Localization::Translate(_buildableViewInfo->NameKey()) : std::string();
    return DescribeWith(variableReplacement, "#BUILDABLE", name);
}

void AreaAverageObjectiveData::Read(ConfigReader& reader) {
    ProgressIsCompletionObjectiveData::Read(reader);
    _area = reader.Enum<Area>("area");
}
// The goal arrives as finished text because the two averages prepare it differently: density is
// formatted unrounded, speed is rounded first.
std::optional<std::string> AreaAverageObjectiveData::DescribeArea(const std::string& goal) const {
    return Describe(DescriptionKey(), {{kVariablePlaceholder, goal}, {"#AREA", AreaMethods::GetLocalizedName(_area)}});
}

std::optional<std::string> DensityAveragePerAreaObjectiveData::LocalizedDescriptionKey(const std::string&) const {
    return DescribeArea(NumberFormat::Format(Variable(), {}, CultureInfo::CurrentCulture()));
}

void SpeedAveragePerAreaObjectiveData::Read(ConfigReader& reader) {
    // Has to run before the check below, which looks at the _area stored here.
    AreaAverageObjectiveData::Read(reader);
    // Only the check-in, security, boarding and police areas record a passenger's times.
    if (_area == Area::Gate) reader.Fail("area", "a speed average has no times for the area Gate (CheckIn, Security, Boarding or PoliceControl)");
}
std::optional<std::string> SpeedAveragePerAreaObjectiveData::LocalizedDescriptionKey(const std::string&) const {
    // Rounded to whole minutes, with halves going to the even number: a goal of 2.5 shows as 2 and
    // 3.5 as 4.
    return DescribeArea(NumberFormat::Format(Rounding::Round(Variable())));
}

}  // namespace airport
