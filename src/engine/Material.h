#pragma once
// A material: the parameter values a shader reads for one renderer, kept as state (float and
// colour and vector parameters by shader id) for the renderer that draws the scene and for tests.
#include <memory>
#include <string>
#include <string_view>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Shader.h"
#include "engine/Vector4.h"

namespace airport::engine {

class Gradient;

class Material final : public Object {
public:
    explicit Material(std::string name = "Default-Material") : Object(std::move(name)) {}
    std::string TypeName() const override { return "Material"; }

    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // 0 for a parameter never set.
    float GetFloat(int id) const {
        auto it = floats_.find(id);
        return it == floats_.end() ? 0.0f : it->second;
    }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    bool HasFloat(int id) const { return floats_.contains(id); }

    void SetColor(int id, Color value) { colors_[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const {
        auto it = colors_.find(id);
        return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
    }

    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    // Zero for a parameter never set.
    Vector4 GetVector(int id) const {
        auto it = vectors_.find(id);
        return it == vectors_.end() ? Vector4{} : it->second;
    }

    // Shader keywords (variants a shader compiles, such as "_EMISSION": the window draws an
    // emissive material at its full colour while the global "_Emission" is on).
    void EnableKeyword(std::string_view keyword) {
        if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
    }
    void DisableKeyword(std::string_view keyword) { std::erase(keywords_, std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end(); }

    // The main texture read as a colour ramp along u (a heat map's): the colour at u is the
    // gradient's at u; null when the material has none.
    const Gradient* Ramp() const { return ramp_.get(); }
    void SetRamp(std::shared_ptr<const Gradient> ramp) { ramp_ = std::move(ramp); }

private:
    std::shared_ptr<const Gradient> ramp_;
    std::vector<std::string> keywords_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector4> vectors_;
};

}  // namespace airport::engine
