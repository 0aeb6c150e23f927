#pragma once
// What the UI draws: an Image fills its rectangle with its colour (its sprite by id, drawn as that
// colour until sprites load), a Text writes its rich text (colour and sprite tags) in it.
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace airport::engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Graphic : public Component {
public:
    Color color = Color::white;
    bool enabled = true;
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

class Image final : public Graphic {
public:
    Image() = default;
    std::string sprite;  // the sprite's id; empty: a plain rectangle
    std::string TypeName() const override { return "Image"; }
};

class Text final : public Graphic {
public:
    Text() = default;
    std::string text;
    float fontSize = 18;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    std::string TypeName() const override { return "Text"; }
};

}  // namespace airport::engine::ui
