/*
 * Reads the base fields of an objective, measures progress against the goal and writes the goal
 * into translated texts. Completion and texts both take the goal from the virtual Variable(), so a
 * kind that overrides it changes them together.
 */
#include "game/data/config/ObjectiveData.h"

#include <string_view>

#include "base/Rounding.h"
#include "game/data/config/ConfigReader.h"
#include "platform/localization/Localization.h"

namespace airport {

void ObjectiveData::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _titleKey = reader.String("titleKey", std::string());
    _descriptionKey = reader.String("descriptionKey", std::string());
    _variable = reader.Float("variable", 0.0f);
}

float ObjectiveData::GetCompletion(float progress) const {
    const float goal = Variable();
    if (goal == 0.0f) return 1.0f;
    // With a goal of 50, a progress of 0.25 gives 0.5, and 0.5 or more gives 1. Nothing bounds the
    // result from below: a negative progress gives a negative completion.
    const float quotient = progress * 100.0f / goal;
    return quotient < 1.0f ? quotient : 1.0f;
}

std::optional<std::string> ObjectiveData::LocalizedTitleKey() const { return LocalizeWithVariable(_titleKey); }

std::optional<std::string> ObjectiveData::LocalizedDescriptionKey(const std::string&) const { return LocalizeWithVariable(_descriptionKey); }

std::optional<std::string> ObjectiveData::LocalizeWithVariable(const std::string& key) const {
    if (key.empty() || !platform::Localization::HasKey(key)) return std::nullopt;
    std::string text = platform::Localization::Translate(key);
    const std::string goal = std::to_string(Rounding::SaturateToInt32(static_cast<double>(Rounding::Round(Variable()))));
    constexpr std::string_view placeholder = kVariablePlaceholder;
    // The search resumes behind the inserted goal, so replaced text is not scanned again.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + goal.size()))
        text.replace(at, placeholder.size(), goal);
    return text;
}

void ObjectiveData::CopyObjectiveFields(const ObjectiveData& from) {
    _id = from._id;
    SetPath(from.Path());
    _titleKey = from._titleKey;
    _descriptionKey = from._descriptionKey;
}

}  // namespace airport
