#pragma once
// The window's debug overlay (F1): the scene shapes' outlines and names, and whatever the game
// shows only for its developers (the HUD's status bar). Off at start, as a player sees the game;
// the window flips it on F1, the command line may start with it on.
namespace airport::engine {

class DeveloperView {
public:
    static bool On();
    static void Set(bool on);
};

}  // namespace airport::engine
