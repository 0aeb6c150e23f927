#include "game/screens/kit/UIAirlineUnlockRequirement.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/Colors.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/services/airlines/AirlineObjective.h"

namespace airport {
namespace {

constexpr std::string_view kVariable = "#VARIABLE";


}  // namespace

std::string UIAirlineUnlockRequirement::LineOf(const AirlineObjective* objective) {
    const AirlineObjectiveData* data = objective ? objective->Data() : nullptr;
    if (!data) return "";
    const engine::Color colour = objective->IsCompleted().Value() ? Colors::OkGreen : Colors::NegativeValue;
    const std::string progress =
        Tinkerholt::Extensions::Strings::WithColor(objective->ProgressToString(), colour) + "/" + NumberFormat::Format(data->Variable(), {}, CultureInfo::CurrentCulture());
    std::string description = data->Description(progress).value_or("");
    Tinkerholt::Extensions::Strings::ReplaceAll(description, kVariable, progress);
    return data->Title().value_or("") + " - " + description;
}

void UIAirlineUnlockRequirement::Init(std::shared_ptr<AirlineObjective> objective) {
    _progressWatch.Dispose();
    _completionWatch.Dispose();
    _objective = std::move(objective);
    if (!_objective) {
        Clear();
        return;
    }
    // The property gives its current value at once: the first refresh. The completion is set just
    // after the progress that reaches the goal, so its change refreshes too (else the met goal
    // would stay red).
    _progressWatch = _objective->Progress().Subscribe([this](const float& progress) { Refresh(progress); });
    _completionWatch = _objective->IsCompleted().Subscribe([this](const bool&) { Refresh(_objective->Progress().Value()); });
}

void UIAirlineUnlockRequirement::Refresh(float /*progress*/) {
    if (_description) _description->SetText(LineOf(_objective.get()));
}

void UIAirlineUnlockRequirement::Clear() {
    _progressWatch.Dispose();
    _completionWatch.Dispose();
    _objective.reset();
    if (_description) _description->SetText("");
}

}  // namespace airport
