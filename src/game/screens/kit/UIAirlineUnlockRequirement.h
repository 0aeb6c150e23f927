#pragma once
// One condition of a locked airline's unlock, as its line reads on the airline screens: the
// condition's title, then its description with the progress over the goal, the progress green once
// met and red until then. The line follows the objective's progress while it is shown.
#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Text;
}  // namespace engine::ui

class AirlineObjective;

class UIAirlineUnlockRequirement : public engine::MonoBehaviour {
public:
    engine::ui::Text* _description = nullptr;

    // Follows the objective: written once now and on every change of its progress.
    void Init(std::shared_ptr<AirlineObjective> objective);
    void Refresh(float progress);
    // Drops the objective and empties the line.
    void Clear();
    std::string TypeName() const override { return "UIAirlineUnlockRequirement"; }
    // The objective outlives a scene freed without OnDestroy.
    ~UIAirlineUnlockRequirement() override {
        _progressWatch.Dispose();
        _completionWatch.Dispose();
    }

    // The line for an objective ("" without one).
    static std::string LineOf(const AirlineObjective* objective);

protected:
    void OnDestroy() override {
        _progressWatch.Dispose();
        _completionWatch.Dispose();
    }

private:
    std::shared_ptr<AirlineObjective> _objective;
    rx::Disposable _progressWatch;
    rx::Disposable _completionWatch;
};

}  // namespace airport
