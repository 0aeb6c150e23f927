#pragma once
// The designer-authored definition every objective stands on (contract objectives, airline-unlock
// objectives, missions): a title and a description key and a goal, Variable, whose unit belongs to
// the kind. The run-time objective (airlines/objectives/Objective.h) keeps the progress against it.
#include <optional>
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ObjectiveData : public ServerUpdatableConfig {
public:
    static constexpr const char* kVariablePlaceholder = "#VARIABLE";

    // "titleKey", "descriptionKey" and "variable", each optional.
    void Read(ConfigReader& reader) override;

    virtual float Variable() const { return _variable; }
    // The translations of the keys in the current language, every "#VARIABLE" replaced by the goal
    // rounded half to even; none for a key without a translation.
    virtual std::optional<std::string> Title() const { return LocalizedTitleKey(); }
    virtual std::optional<std::string> Description(const std::string& variableReplacement) const {
        return LocalizedDescriptionKey(variableReplacement);
    }
    // The progress an objective created after the fact starts from.
    virtual float GetRetroactiveStartingValue() const { return 0.0f; }
    // min(progress × 100 / goal, 1) in single precision: the base reads the goal as a percentage.
    // A quotient that is not below 1 (a goal of 0 included) counts as 1.
    virtual float GetCompletion(float progress) const;

    void SetVariable(float variable) { _variable = variable; }
    const std::string& TitleKey() const { return _titleKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }

protected:
    virtual std::optional<std::string> LocalizedTitleKey() const;
    // The base ignores the replacement; kinds with placeholders of their own use it.
    virtual std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const;
    // The translation of the key with "#VARIABLE" replaced; none without a translation.
    std::optional<std::string> LocalizeWithVariable(const std::string& key) const;
    // What a copy of the definition keeps of the designer's values (not the goal).
    void CopyObjectiveFields(const ObjectiveData& from);

    std::string _titleKey;
    std::string _descriptionKey;
    float _variable = 0.0f;
};

}  // namespace airport
