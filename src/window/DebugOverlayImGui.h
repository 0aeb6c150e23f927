#pragma once
// The developer overlay drawn with Dear ImGui over the game's frame, in the window's own SDL
// renderer (the dummy driver's software renderer too): the SDL2 platform backend of Debian's
// libimgui and the SDL_Renderer backend its package ships as source. Only in a window library
// built with the development tools.
#include <map>
#include <string>
#include <vector>

#include "engine/render/DebugOverlay.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace airport::window {

class DebugOverlayImGui {
public:
    DebugOverlayImGui(SDL_Window* window, SDL_Renderer* renderer);
    ~DebugOverlayImGui();
    DebugOverlayImGui(const DebugOverlayImGui&) = delete;
    DebugOverlayImGui& operator=(const DebugOverlayImGui&) = delete;

    // Hands the event to the overlay while it is shown; true when the overlay wants it (the game
    // then gets none of it): the mouse over the overlay, the keyboard while one of its fields types.
    bool TakeEvent(const SDL_Event& event);
    // Draws the overlay after the game's frame, before it is kept or shown.
    void Draw(const engine::DebugOverlay& overlay);
    // Nothing drawn this frame: the overlay takes no events until it is drawn again.
    void Hidden() { shown_ = false; }
    void TakeActions(std::vector<engine::DebugOverlayAction>& actions);

private:
    // A list's cell: its cells' icons and texts in a line inside its outline; a click runs it.
    void DrawRow(const engine::DebugOverlayItem& item);

    SDL_Window* window_;
    bool iconFont_ = false;  // the icon font merged into the panel's font
    bool shown_ = false;
    bool textInput_ = false;
    std::map<std::string, std::string> fields_;  // what is typed in each field, by item
    std::vector<engine::DebugOverlayAction> actions_;
};

}  // namespace airport::window
