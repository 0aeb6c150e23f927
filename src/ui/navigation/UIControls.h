#pragma once
// The least of the engine's UI controls that the screens' components drive headless: a text label
// and a slider, each holding what it would draw.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

class TextLabel : public engine::MonoBehaviour {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

class Slider : public engine::MonoBehaviour {
public:
    float value() const { return _value; }
    void SetValue(float value) { _value = value; }

private:
    float _value = 0.0f;
};

}  // namespace airport
