#pragma once
// What the tutorial's step kinds do in the game: the behaviour of each action, trigger,
// completion event, autocompletion event and unlock condition that reads the scene, the
// simulation or the services, registered for its content class (TutorialKinds). Installed once,
// before the funnels are armed; installing again changes nothing.
//
// Lifetimes of an action's effect: immediate; for the funnel (undone at the first true value of
// the funnel's Completed); for the block (undone at the first true value of the block's
// BlockIsCompleted). An undo restores a fixed value, not the one before.
#include <string>

namespace airport {

class ContentPack;

class TutorialKindsPlay {
public:
    static void Install();
    // The pack's first tutorial step of a kind this program does not play, as the refusal of the
    // pack naming its file, the step and its class; empty when every step is played.
    static std::string FirstUnplayedStep(const ContentPack& pack);
};

}  // namespace airport
