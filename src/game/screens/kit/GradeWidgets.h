#pragma once
// The grade of a track-record table (PerformanceDisplay: the ranking's letter, coloured from a
// gradient by how good it is, faded while the contract runs, with a state icon) and the state badge
// of a contract (ContractStateDisplay).
#include <map>
#include <string>

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/MonoBehaviour.h"
#include "game/services/airlines/ContractState.h"

namespace airport {
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class PerformanceDisplay : public engine::MonoBehaviour {
public:
    enum class State { None = 0, Success = 1, Failure = 2, Warning = 3 };
    struct Parts {
        engine::ui::Text* grade = nullptr;
        engine::ui::Image* border = nullptr;
        engine::ui::Image* state = nullptr;
        engine::Gradient colorGradient;
        std::string goodPerformanceSprite, badPerformanceSprite, warningSprite;
    };
    PerformanceDisplay() = default;
    explicit PerformanceDisplay(Parts parts) : parts_(std::move(parts)) {}

    // performance is a Ranking value (APlus 0 ... F 6).
    void SetInfo(int performance, bool inProgress, State state);
    void SetInfo(int performance, bool inProgress, bool success) { SetInfo(performance, inProgress, success ? State::Success : State::Failure); }
    void SetInfoForNoService(bool inProgress);
    void SetColor(engine::Color color);
    void Clear();
    // Where on the gradient a ranking's colour is: 1 - 1 / performance, the start for APlus (0).
    static float GradientTime(int performance);
    const Parts& GetParts() const { return parts_; }

protected:
    void Awake() override;

private:
    Parts parts_;
    std::map<State, std::string> _stateIcon;
};

class ContractStateDisplay : public engine::MonoBehaviour {
public:
    static constexpr const char* kInProgressText = "In Progress...";
    static constexpr const char* kFailedText = "Failed";
    static constexpr const char* kSucceededText = "Succeeded";
    struct Parts {
        engine::ui::Image* image = nullptr;
        engine::ui::Text* text = nullptr;
        std::string inProgressImage, successImage, failedImage;
    };
    ContractStateDisplay() = default;
    explicit ContractStateDisplay(Parts parts) : parts_(std::move(parts)) {}
    // None leaves the badge as it is.
    void SetState(ContractState state);
    const Parts& GetParts() const { return parts_; }

private:
    Parts parts_;
};

}  // namespace airport
