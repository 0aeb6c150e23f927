#pragma once
// A light of the scene, as state: its colour and intensity. The window lights the scene with the
// first enabled directional light it meets (the sun): every colour times the sun's. The scene's
// ambient colours are RenderSettings'.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace airport::engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
public:
    Light() { Live().push_back(this); }
    ~Light() override { std::erase(Live(), this); }
    Light(const Light&) = delete;
    Light& operator=(const Light&) = delete;
    // Every light that exists, in the order they were made: the window looks for its sun among
    // these each frame rather than through the whole scene.
    static const std::vector<Light*>& All() { return Live(); }

    std::string TypeName() const override { return "Light"; }
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;

private:
    static std::vector<Light*>& Live() {
        static std::vector<Light*> live;
        return live;
    }
};

// The scene-wide lighting settings the renderer reads (reset between tests).
class RenderSettings {
public:
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(Color color);
};

}  // namespace airport::engine
