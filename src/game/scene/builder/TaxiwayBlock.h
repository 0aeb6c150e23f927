#pragma once
// The pieces a taxiway is assembled from: each block a designer-made piece (square, connectors,
// crossings, corner, rapid-exit pieces, end) with its place relative to its constructor, its link
// type, allowed hauls and the ids of the blocks traffic comes from and goes to. A constructor
// holds the ordered blocks of one expansion type; constructing it makes each block's model, marks
// its cells on the airfield grid and gives it a taxiway link named "{expansion type}_{index}".
// Applying an expansion updates the blocks already built (hidden, or new link type, hauls and
// neighbours). Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/TaxiwayBlockType.h"
#include "game/data/core/TaxiwayExpansionType.h"
#include "game/data/core/TaxiwayLinkType.h"

namespace airport {

class IGrid;
class TaxiwayLink;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The sizes of the block models in world units, (along x, along z).
struct BlockDimension {
    static constexpr std::pair<int32_t, int32_t> SquareSize{40, 40};
    static constexpr std::pair<int32_t, int32_t> RunwayConnectorSize{40, 80};
    static constexpr std::pair<int32_t, int32_t> ApronConnectorSize{40, 40};
    static constexpr std::pair<int32_t, int32_t> ThreeWaySize{80, 120};
    static constexpr std::pair<int32_t, int32_t> FourWaySize{120, 120};
    static constexpr std::pair<int32_t, int32_t> CornerSize{80, 79};
    static constexpr std::pair<int32_t, int32_t> RapidExitRunwayConnectorSize{40, 120};
    static constexpr std::pair<int32_t, int32_t> RapidExitTaxiwayConnectorSize{40, 120};
    static constexpr std::pair<int32_t, int32_t> EndSize{40, 40};
};

// How a block changes when an expansion of its type is applied.
struct TaxiwayBlockUpdater {
    airport::TaxiwayExpansionType TaxiwayExpansionType = airport::TaxiwayExpansionType::Default;
    bool HideOnExpansion = false;
    TaxiwayLinkType LinkType = TaxiwayLinkType::In;
    std::vector<std::string> NewLinksIn;
    std::vector<std::string> NewLinksOut;
    std::vector<HaulType> AllowedHaulTypes;
};

class TaxiwayBlock {
public:
    // The link id of the block at `index` of a constructor of `type`: "Default_18".
    static std::string LinkId(TaxiwayExpansionType type, int32_t index);
    // The model's name and size of a block type; an unknown type throws std::invalid_argument.
    static std::pair<std::string, std::pair<int32_t, int32_t>> Model(TaxiwayBlockType type);

    // Designer data.
    TaxiwayBlockType _blockType = TaxiwayBlockType::Square;
    SpecialBlock _specialBlock = SpecialBlock::None;
    bool _generalAviationCompatible = false;
    bool _isTaxilaneBlock = false;
    engine::Vector3 _localPosition;
    engine::Vector3 _orientation;
    TaxiwayLinkType _taxiwayLinkType = TaxiwayLinkType::In;
    std::vector<HaulType> _allowedAircraftHauls;
    std::vector<std::string> _nextLinksIn;
    std::vector<std::string> _nextLinksOut;
    std::vector<TaxiwayBlockUpdater> _taxiwayBlockUpdaters;

    // Makes the model under `parent`, marks its cells on the grid and gives it its link.
    void Create(IGrid* grid, engine::Transform* parent, int32_t index, TaxiwayExpansionType taxiwayExpansionType);
    engine::Vector2 GetBlockDimension() const;
    // The world position of the block by the transform, worked out once and then kept.
    engine::Vector3 GetBlockWorldPosition(const engine::Transform& expansionTransform);
    // The two spots beside the block where a general-aviation ramp may snap; (0, 0, 0) is none.
    std::pair<engine::Vector3, engine::Vector3> GetBlockSnapPoints();
    engine::Vector3 GetGeneralAviationAngle(engine::Vector3 snapPoint);
    void DisableBlock();
    void UpdateOnExpansion(TaxiwayExpansionType expansionType, std::vector<TaxiwayBlock*>& allTaxiwayBlocks);

    TaxiwayExpansionType ExpansionType() const { return _taxiwayExpansionType; }
    TaxiwayLinkType LinkType() const { return _taxiwayLinkType; }
    TaxiwayLink* Link() const { return _taxiwayLink.get(); }
    std::vector<std::string>& LinksIn() { return _nextLinksIn; }
    std::vector<std::string>& LinksOut() { return _nextLinksOut; }
    bool GeneralAviationCompatible() const { return _generalAviationCompatible; }
    bool IsTaxilaneBlock() const { return _isTaxilaneBlock; }
    engine::GameObject* Model() const { return _model.Get(); }
    bool RemoveGeneralAviationSnapPoints = false;

private:
    engine::GameObject* InstantiateBlockObject(IGrid* grid, engine::Transform* parent, const std::string& blockName,
                                               std::pair<int32_t, int32_t> blockSize);

    engine::Vector3 _worldPosition;
    engine::Transform* _parentTransform = nullptr;
    engine::Ref<engine::GameObject> _model;
    // The block's link; the scene object of the game holds it as a component of the model.
    std::unique_ptr<TaxiwayLink> _taxiwayLink;
    TaxiwayExpansionType _taxiwayExpansionType = TaxiwayExpansionType::Default;
    TaxiwayLinkWarningType _taxiwayLinkWarningType = TaxiwayLinkWarningType::NoWarning;
};

// The ordered blocks of one expansion type.
class TaxiwayConstructorSetting {
public:
    TaxiwayExpansionType ExpansionType() const { return _expansionType; }
    void SetExpansionType(TaxiwayExpansionType type) { _expansionType = type; }
    std::vector<TaxiwayBlock>& TaxiwayBlocks() { return _taxiwayBlocks; }

private:
    TaxiwayExpansionType _expansionType = TaxiwayExpansionType::Default;
    std::vector<TaxiwayBlock> _taxiwayBlocks;
};

class TaxiwayConstructor : public engine::MonoBehaviour {
public:
    void SetSetting(TaxiwayConstructorSetting* setting) { _taxiwayConstructorSetting = setting; }
    TaxiwayExpansionType ExpansionType() const;
    std::vector<TaxiwayBlock>& TaxiwayBlocks();

    // Creates every block of the setting in order and appends it to allTaxiwayBlocks.
    void ConstructTaxiway(IGrid* grid, std::vector<TaxiwayBlock*>& allTaxiwayBlocks);
    // Joins each block's link to the links its ids name (the first block carrying each id).
    void SetTaxiwayLinks(std::vector<TaxiwayBlock*>& allTaxiwayBlocks);
    std::vector<TaxiwayLink*> GetTaxiwayLinks();
    // Construct, link, update every block for this expansion type: an expansion bought, restored
    // or the runway upgraded.
    void Apply(IGrid* grid, std::vector<TaxiwayBlock*>& allTaxiwayBlocks);

private:
    TaxiwayConstructorSetting* _taxiwayConstructorSetting = nullptr;
};

}  // namespace airport
