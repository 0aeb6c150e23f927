/*
 * Keeps one process-wide ambient equator colour in a function-local static, white until set and
 * put back to white by the reset lambda.
 */
#include "engine/Light.h"

#include "base/RuntimeRegistry.h"

namespace airport::engine {

namespace {
Color& Equator() {
    static Color color = Color::white;
    return color;
}
const RuntimeReset kReset("engine.RenderSettings", [] { Equator() = Color::white; });
}  // namespace

Color RenderSettings::AmbientEquatorColor() { return Equator(); }
void RenderSettings::SetAmbientEquatorColor(Color color) { Equator() = color; }

}  // namespace airport::engine
