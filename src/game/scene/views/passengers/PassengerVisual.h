#pragma once
// Dresses a passenger model: one of its airline's texture atlases for the passenger's sex and one
// of the atlas's four quarters (an outfit each), drawn from the shared random generator right after
// the passenger reseeded it, so that the same passenger always wears the same outfit. Written into
// the model's renderer as "_MainTex" and "_TilingOffset"; the stand-in look also gives the
// renderer the outfit's colour ("_Color"), which the window draws.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector4.h"

namespace airport {
namespace engine {
class Renderer;
}
class Airline;

class PassengerVisual : public engine::MonoBehaviour {
public:
    static constexpr const char* BaseMap = "_MainTex";
    static constexpr const char* BaseMapSt = "_TilingOffset";
    enum class TexturePosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    // Scale x, scale y, offset x, offset y of the quarter.
    static engine::Vector4 TexturePositions(TexturePosition position);
    // The stand-in colour of the outfit in that quarter of the list's atlas at that index.
    static engine::Color OutfitColor(int atlasIndex, TexturePosition position);
    static const std::vector<engine::Color>& OutfitColors();

    engine::Renderer* _passengerMeshRenderer = nullptr;
    std::vector<std::string> _textureAtlases;

    // The atlas, then the quarter. Without atlases (an airline without passenger looks) nothing is
    // drawn and the model keeps its look.
    void SetPassengerMaterial();
    void GenerateVisual(const Airline* airline, bool male);
    // What it wears now: -1 before its first dressing.
    int AtlasIndex() const { return atlasIndex_; }
    TexturePosition Quarter() const { return quarter_; }

private:
    int atlasIndex_ = -1;
    TexturePosition quarter_ = TexturePosition::TopLeft;
};

}  // namespace airport
