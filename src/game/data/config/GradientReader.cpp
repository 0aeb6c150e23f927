/*
 * Turns a content-pack object into an engine gradient. Colour and alpha keys are read into
 * separate lists, both are checked for size, and they are then set on the gradient together,
 * followed by its mode.
 */
#include "game/data/config/GradientReader.h"

#include "game/data/config/ConfigReader.h"

// The names the "mode" field accepts. The specialization has to stand before ReadGradient, which
// uses it through reader.Enum.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::engine::GradientMode> {
    using E = airport::engine::GradientMode;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Blend", E::Blend}, {"Fixed", E::Fixed}};
};

namespace airport {

engine::Gradient ReadGradient(ConfigReader reader) {
    std::vector<engine::GradientColorKey> colorKeys;
    for (ConfigReader key : reader.Children("colorKeys")) {
        colorKeys.emplace_back(key.Color("color"), key.Float("time", Bound::Fraction));
        key.CheckNoUnknownFields();
    }
    std::vector<engine::GradientAlphaKey> alphaKeys;
    for (ConfigReader key : reader.Children("alphaKeys")) {
        alphaKeys.emplace_back(key.Float("alpha", Bound::Fraction), key.Float("time", Bound::Fraction));
        key.CheckNoUnknownFields();
    }
    // Both limits are checked before SetKeys, so 8 keys of a kind pass and a ninth fails the read.
    if (colorKeys.size() > engine::Gradient::kMaxKeys) reader.Fail("colorKeys", "more than 8 keys");
    if (alphaKeys.size() > engine::Gradient::kMaxKeys) reader.Fail("alphaKeys", "more than 8 keys");
    engine::Gradient gradient;
    gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    gradient.SetMode(reader.Has("mode") ? reader.Enum<engine::GradientMode>("mode") : engine::GradientMode::Blend);
    reader.CheckNoUnknownFields({"mode"});
    return gradient;
}

}  // namespace airport
