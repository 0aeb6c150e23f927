#pragma once
// The loading scene's texts over the bar: the running start-up steps (left as they were once a
// start-up error is set), the error's message in red, and while the offline simulation runs its
// state and the count of aircraft simulated. Stand-in shapes until the designers' artwork exists.
namespace airport {
namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class LoadingSceneTexts {
public:
    static constexpr float kWidth = 720.0f;
    static constexpr float kLineHeight = 28.0f;
    static constexpr float kBottom = 96.0f;  // the lowest line's lower edge, above the bar

    struct Labels {
        engine::ui::Text* steps = nullptr;
        engine::ui::Text* error = nullptr;
        engine::ui::Text* simulationState = nullptr;
        engine::ui::Text* aircraftSimulated = nullptr;
    };
    static Labels CreateInScene(engine::Transform* parent = nullptr);
};

}  // namespace airport
