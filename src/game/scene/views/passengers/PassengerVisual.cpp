/*
 * Picks a random outfit for a passenger model and writes it into the renderer's property block.
 * GenerateVisual is the way in: it first replaces the atlas list by airline and sex, then
 * SetPassengerMaterial draws from that list. The drawn atlas and quarter are kept, and both the
 * texture offset and the colour derive from them.
 */
#include "game/scene/views/passengers/PassengerVisual.h"

#include "engine/Random.h"
#include "engine/Renderer.h"
#include "game/data/config/Airline.h"
#include "game/data/config/PassengerVisualInfo.h"

namespace airport {

engine::Vector4 PassengerVisual::TexturePositions(TexturePosition position) {
    switch (position) {
        // The vertical offset counts from the bottom, so the top quarters carry 0.5: TopRight
        // covers 0.5 to 1 on both axes.
        case TexturePosition::TopLeft: return {0.5f, 0.5f, 0.0f, 0.5f};
        case TexturePosition::TopRight: return {0.5f, 0.5f, 0.5f, 0.5f};
        case TexturePosition::BottomLeft: return {0.5f, 0.5f, 0.0f, 0.0f};
        case TexturePosition::BottomRight: return {0.5f, 0.5f, 0.5f, 0.0f};
    }
    return {};
}

const std::vector<engine::Color>& PassengerVisual::OutfitColors() {
    // Clear of the other stand-ins' colours (the floor's sand, the desks, shops and services, the
    // grass, the cars); the window's test looks for them.
    static const std::vector<engine::Color> colors = {
        {0.86f, 0.12f, 0.28f}, {0.12f, 0.30f, 0.86f}, {0.05f, 0.58f, 0.45f}, {0.52f, 0.20f, 0.75f},
        {0.98f, 0.60f, 0.78f}, {0.10f, 0.82f, 0.92f}, {0.60f, 0.88f, 0.12f}, {0.12f, 0.14f, 0.48f},
    };
    return colors;
}

engine::Color PassengerVisual::OutfitColor(int atlasIndex, TexturePosition position) {
    const std::vector<engine::Color>& colors = OutfitColors();
    // Four slots per atlas, wrapped over the eight colours: atlas 1 with BottomLeft gives 1 * 4 +
    // 2 = 6, while atlas 2 with TopLeft gives 8 and wraps to 0. A negative index counts as atlas
    // 0.
    const size_t i = static_cast<size_t>(atlasIndex < 0 ? 0 : atlasIndex) * 4 + static_cast<size_t>(position);
    return colors[i % colors.size()];
}

void PassengerVisual::SetPassengerMaterial() {
    if (_textureAtlases.empty() || !_passengerMeshRenderer) return;
    engine::MaterialPropertyBlock block;
    _passengerMeshRenderer->GetPropertyBlock(block);
    // The order of the two draws matters: swapping them, or drawing anything before them, changes
    // the outfit a given seed yields.
    atlasIndex_ = engine::Random::Range(0, static_cast<int32_t>(_textureAtlases.size()));
    quarter_ = static_cast<TexturePosition>(engine::Random::Range(0, 4));
    block.SetTexture(engine::Shader::PropertyToID(BaseMap), _textureAtlases[static_cast<size_t>(atlasIndex_)]);
    block.SetVector(engine::Shader::PropertyToID(BaseMapSt), TexturePositions(quarter_));
    block.SetColor(engine::Shader::PropertyToID("_Color"), OutfitColor(atlasIndex_, quarter_));
    _passengerMeshRenderer->SetPropertyBlock(block);
}

void PassengerVisual::GenerateVisual(const Airline* airline, bool male) {
    const PassengerVisualInfo* looks = airline ? airline->PassengerVisual() : nullptr;
    _textureAtlases = looks ? (male ? looks->MaleTextureAtlases() : looks->FemaleTextureAtlases()) : std::vector<std::string>{};
    SetPassengerMaterial();
}

}  // namespace airport
