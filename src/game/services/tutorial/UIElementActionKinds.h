#pragma once
// The run-time behaviour of the UI-element and interaction action kinds (TutorialUIElementActions):
// registered with the tutorial's kind registry once (the overlay does it at start; tests may).
namespace airport {

class UIElementActionKinds {
public:
    static void Register();
};

}  // namespace airport
