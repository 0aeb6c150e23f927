#include "game/scene/views/passengers/PassengerVisual.h"

#include "engine/Random.h"
#include "engine/Renderer.h"
#include "game/data/config/Airline.h"
#include "game/data/config/PassengerVisualInfo.h"

namespace airport {

engine::Vector4 PassengerVisual::TexturePositions(TexturePosition position) {
    switch (position) {
        case TexturePosition::TopLeft: return {0.5f, 0.5f, 0.0f, 0.5f};
        case TexturePosition::TopRight: return {0.5f, 0.5f, 0.5f, 0.5f};
        case TexturePosition::BottomLeft: return {0.5f, 0.5f, 0.0f, 0.0f};
        case TexturePosition::BottomRight: return {0.5f, 0.5f, 0.5f, 0.0f};
    }
    return {};
}

const std::vector<engine::Color>& PassengerVisual::OutfitColors() {
    // Clear of the other stand-ins' colours (the floor's sand, the desks' orange, the grass).
    static const std::vector<engine::Color> colors = {
        {0.86f, 0.16f, 0.20f}, {0.12f, 0.38f, 0.86f}, {0.10f, 0.62f, 0.55f}, {0.55f, 0.22f, 0.72f},
        {0.95f, 0.55f, 0.70f}, {0.15f, 0.15f, 0.20f}, {0.95f, 0.95f, 0.95f}, {0.35f, 0.20f, 0.10f},
    };
    return colors;
}

engine::Color PassengerVisual::OutfitColor(int atlasIndex, TexturePosition position) {
    const std::vector<engine::Color>& colors = OutfitColors();
    const size_t i = static_cast<size_t>(atlasIndex < 0 ? 0 : atlasIndex) * 4 + static_cast<size_t>(position);
    return colors[i % colors.size()];
}

void PassengerVisual::SetPassengerMaterial() {
    if (_textureAtlases.empty() || !_passengerMeshRenderer) return;
    engine::MaterialPropertyBlock block;
    _passengerMeshRenderer->GetPropertyBlock(block);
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
