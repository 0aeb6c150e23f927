#pragma once
// A named sprite laid flat in the scene, facing up: a building's sign on its roof. The window
// draws its glyph (the icon table's, engine/render/SpriteLooks.h) at its object's place, its size
// in metres across, over the scene's shapes while the camera is above it; a name without a
// glyph draws nothing. The icons that exist are kept in a list so the window finds them without a
// walk of the scene.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace airport::engine {

class WorldIcon final : public Behaviour {
public:
    WorldIcon() { Live().push_back(this); }
    ~WorldIcon() override { std::erase(Live(), this); }
    WorldIcon(const WorldIcon&) = delete;
    WorldIcon& operator=(const WorldIcon&) = delete;
    static const std::vector<WorldIcon*>& All() { return Live(); }

    std::string TypeName() const override { return "WorldIcon"; }
    std::string sprite;
    float size = 4;

private:
    static std::vector<WorldIcon*>& Live() {
        static std::vector<WorldIcon*> live;
        return live;
    }
};

}  // namespace airport::engine
