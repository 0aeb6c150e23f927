#pragma once
// Shader parameters by id, as the engine's shaders expose them: a name maps to one id for the
// whole run (ids stay valid across runtime resets, so classes may compute them once), and the
// global values that every material reads are kept here. There is no GPU: the renderer that
// draws the scene reads these values.
#include <string>
#include <string_view>

namespace airport::engine {

class Shader {
public:
    // The id of a parameter name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    // The name of an id handed out by PropertyToID; empty for any other value.
    static std::string PropertyName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    // 0 for a global never set (as the engine).
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
};

}  // namespace airport::engine
