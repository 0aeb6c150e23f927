#pragma once
// A light of the scene, as state: its colour and intensity. The window lights the scene with the
// first enabled directional light it meets (the sun): every colour times the sun's. The scene's
// ambient colours are RenderSettings'.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace airport::engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
public:
    std::string TypeName() const override { return "Light"; }
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
};

// The scene-wide lighting settings the renderer reads (reset between tests).
class RenderSettings {
public:
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(Color color);
};

}  // namespace airport::engine
