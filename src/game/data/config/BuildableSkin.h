#pragma once
// A skin of a buildable: the scene layer's look by name and its miniature sprite, beside what every
// skin has (Skin: event, airline, pass reward, price, name).
//
// Content-pack form ("$type": "BuildableSkin"): Skin's keys, "id", "miniature" (the miniature
// sprite's name, required), "color" ([r, g, b], optional: the stand-in model's colour in this skin;
// none keeps the kind's own), "buildableView" (optional: the BuildableViewInfo the skin belongs to:
// a downloaded skin joins that view; the shipped skins, listed by their view, name it too, for the
// texts that say whose skin it is).
#include <optional>
#include <string>

#include "engine/Color.h"
#include "game/data/config/Skin.h"

namespace airport {

class BuildableViewInfo;

class BuildableSkin : public Skin {
public:
    const std::string& Miniature() const { return _miniature; }
    const std::optional<engine::Color>& Color() const { return _color; }
    BuildableViewInfo* BuildableView() const { return _buildableView; }

    void Read(ConfigReader& reader) override;

    // For skins built in code (tests, skins of downloadable content).
    void Set(std::string id, std::string miniature, LiveEventData* event = nullptr, bool isEventContent = false) {
        _id = std::move(id);
        _miniature = std::move(miniature);
        SetEvent(event, isEventContent);
    }

private:
    std::string _miniature;
    std::optional<engine::Color> _color;
    BuildableViewInfo* _buildableView = nullptr;
};

}  // namespace airport
