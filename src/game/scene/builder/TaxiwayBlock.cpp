/*
 * Builds taxiway blocks from a constructor's setting and joins their links into a graph. Apply
 * runs the stages in order: Create gives each block its model and link, SetTaxiwayLinks turns id
 * strings into link pointers, and UpdateOnExpansion lets blocks react to the constructor's
 * expansion type. The caller's list of block pointers runs through all of them, so an expansion
 * can also reach blocks that were in the list before it. Ids made by LinkId tie the stages
 * together, and a link can be found only once its block has been created.
 */
#include "game/scene/builder/TaxiwayBlock.h"

#include <algorithm>
#include <stdexcept>

#include "game/scene/builder/IGrid.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport {

namespace {

constexpr const char* kNotFound = "Couldn't find the Taxiway Block named ";

// Linear search by id; null entries and blocks without a link are passed over, and the first match
// wins. Only the id is compared, so a disabled link is still found. The link stays owned by its
// block.
TaxiwayLink* FindLink(const std::vector<TaxiwayBlock*>& blocks, const std::string& id) {
    for (TaxiwayBlock* block : blocks)
        if (block && block->Link() && block->Link()->TaxiwayLinkId() == id) return block->Link();
    return nullptr;
}

std::unique_ptr<TaxiwayLink> NewLink(SpecialBlock special) {
    switch (special) {
        case SpecialBlock::None: return std::make_unique<TaxiwayLink>();
        case SpecialBlock::HoldingPositionForTaxilane: return std::make_unique<TaxiwayHoldingPositionForTaxilane>();
        case SpecialBlock::HoldingPositionForRunway: return std::make_unique<TaxiwayHoldingPositionForRunway>();
        case SpecialBlock::EndOfTaxilaneOut: return std::make_unique<TaxiwayEndOfTaxilaneOutLink>();
    }
    // Reached only by a value outside the enumerators, such as a bad number cast to the enum.
    throw std::invalid_argument("Unknown special block");
}

// Shared by Create and UpdateOnExpansion, so both write the same set of properties. The hauls
// arrive by value and are moved on, which leaves the caller's own list intact.
void SetProperties(TaxiwayLink& link, TaxiwayExpansionType type, TaxiwayLinkType linkType, TaxiwayLinkWarningType warning, bool taxilane,
                   std::vector<HaulType> hauls) {
    link.SetExpansionTypes({type});
    link.SetType(linkType);
    link.SetWarningType(warning);
    link.SetIsOnTaxilane(taxilane);
    link.AllowedAircraftHauls = std::move(hauls);
}

}  // namespace

// The index is the block's position in its constructor's list, so index 18 of the Default type
// gives "Default_18". Reordering or inserting blocks shifts these ids, and the id strings in the
// link lists and updaters have to follow.
std::string TaxiwayBlock::LinkId(TaxiwayExpansionType type, int32_t index) {
    return Tinkerholt::Extensions::EnumNames<TaxiwayExpansionType>::Name(type) + "_" + std::to_string(index);
}

// Pairs the model's name with its footprint, for both Create and GetBlockDimension. An unknown
// type throws, so a new block type needs a case here before Create can build it.
std::pair<std::string, std::pair<int32_t, int32_t>> TaxiwayBlock::Model(TaxiwayBlockType type) {
    switch (type) {
        case TaxiwayBlockType::Square: return {"PR_Taxiway_Square", BlockDimension::SquareSize};
        case TaxiwayBlockType::RunwayConnector: return {"PR_Taxiway_RunwayConnector", BlockDimension::RunwayConnectorSize};
        case TaxiwayBlockType::ApronConnector: return {"PR_Taxiway_ApronConnector", BlockDimension::ApronConnectorSize};
        case TaxiwayBlockType::ThreeWay: return {"PR_Taxiway_3way", BlockDimension::ThreeWaySize};
        case TaxiwayBlockType::Corner: return {"PR_Taxiway_Corner", BlockDimension::CornerSize};
        case TaxiwayBlockType::RapidExitRunwayConnector: return {"PR_Taxiway_RapidExit_03", BlockDimension::RapidExitRunwayConnectorSize};
        case TaxiwayBlockType::RapidExitTaxiwayConnector: return {"PR_Taxiway_RapidExit_01", BlockDimension::RapidExitTaxiwayConnectorSize};
        case TaxiwayBlockType::FourWay: return {"PR_Taxiway_4way", BlockDimension::FourWaySize};
        // No size of its own: the rapid-exit taxiway connector's.
        case TaxiwayBlockType::RapidExitStraight: return {"PR_Taxiway_RapidExit_02", BlockDimension::RapidExitTaxiwayConnectorSize};
        case TaxiwayBlockType::End: return {"PR_Taxiway_End", BlockDimension::EndSize};
    }
    throw std::invalid_argument("Unknown taxiway block type " + std::to_string(static_cast<int32_t>(type)));
}

// The model comes before the link because the link's position is read from the placed model.
// Neighbours are not joined here: the blocks they name may not exist yet, so that waits for
// SetTaxiwayLinks.
void TaxiwayBlock::Create(IGrid* grid, engine::Transform* parent, int32_t index, TaxiwayExpansionType taxiwayExpansionType) {
    _parentTransform = parent;
    RemoveGeneralAviationSnapPoints = false;
    _taxiwayExpansionType = taxiwayExpansionType;
    _taxiwayLinkWarningType = TaxiwayLinkWarningType::NoWarning;
    const auto [name, size] = Model(_blockType);
    engine::GameObject* model = InstantiateBlockObject(grid, parent, name, size);
    _taxiwayLink = NewLink(_specialBlock);
    const std::string id = LinkId(taxiwayExpansionType, index);
    model->SetName(id);
    _taxiwayLink->SetTaxiwayLinkId(id);
    _taxiwayLink->SetPosition(model->transform()->Position());
    SetProperties(*_taxiwayLink, _taxiwayExpansionType, _taxiwayLinkType, _taxiwayLinkWarningType, _isTaxilaneBlock, _allowedAircraftHauls);
}

engine::GameObject* TaxiwayBlock::InstantiateBlockObject(IGrid* grid, engine::Transform* parent, const std::string& blockName,
                                                         std::pair<int32_t, int32_t> blockSize) {
    // The model from the asset cache comes with the scene's models; a bare object with a renderer
    // stands in for it.
    engine::GameObject* model = engine::GameObject::Create(blockName, parent);
    model->AddComponent<engine::MeshRenderer>();
    model->transform()->SetLocalPosition(_localPosition);
    model->transform()->SetRotation(engine::Quaternion::Euler(_orientation));
    _model = model;
    // Without a grid the block is still built but takes no cells. The position is read back from
    // the transform after the local position is set, so the grid receives where the block ended up
    // under its parent, not the local offset.
    if (grid)
        grid->AddTaxiwayBlockToGrid(model->transform()->Position(),
                                    engine::Vector2(static_cast<float>(blockSize.first), static_cast<float>(blockSize.second)));
    return model;
}

engine::Vector2 TaxiwayBlock::GetBlockDimension() const {
    // The square size is also the fallback: a type that matches no case keeps it, where calling
    // Model directly would throw.
    std::pair<int32_t, int32_t> size = BlockDimension::SquareSize;
    switch (_blockType) {
        case TaxiwayBlockType::RunwayConnector:
        case TaxiwayBlockType::ApronConnector:
        case TaxiwayBlockType::ThreeWay:
        case TaxiwayBlockType::Corner:
        case TaxiwayBlockType::RapidExitRunwayConnector:
        case TaxiwayBlockType::RapidExitTaxiwayConnector:
        case TaxiwayBlockType::FourWay:
        case TaxiwayBlockType::RapidExitStraight:
        case TaxiwayBlockType::End: size = Model(_blockType).second; break;
        case TaxiwayBlockType::Square: break;
    }
    return {static_cast<float>(size.first), static_cast<float>(size.second)};
}

// Computed on first use and then kept, so a later call returns the same point even if the
// transform has moved or another one is passed. The zero vector means "not computed yet"; a block
// that really sits at the origin is simply worked out again on each call.
engine::Vector3 TaxiwayBlock::GetBlockWorldPosition(const engine::Transform& expansionTransform) {
    if (_worldPosition == engine::Vector3()) _worldPosition = expansionTransform.TransformPoint(_localPosition);
    return _worldPosition;
}

// A block with zero orientation offers one point, a square's width towards +x, and the second of
// the pair is the zero vector. Any other orientation gives two points, a square's depth towards +z
// and towards -z. Without a parent the stored world position is used as it stands.
std::pair<engine::Vector3, engine::Vector3> TaxiwayBlock::GetBlockSnapPoints() {
    const engine::Vector3 world = _parentTransform ? GetBlockWorldPosition(*_parentTransform) : _worldPosition;
    const float side = static_cast<float>(BlockDimension::SquareSize.first);
    if (_orientation == engine::Vector3()) return {world + engine::Vector3(side, 0, 0), engine::Vector3()};
    const float along = static_cast<float>(BlockDimension::SquareSize.second);
    return {world + engine::Vector3(0, 0, along), world - engine::Vector3(0, 0, along)};
}

// Picks a yaw by the side of the block on which the snap point lies, along the same axis
// GetBlockSnapPoints uses for that orientation. With zero orientation and the block at x 10, a
// snap point at x 14 gives 90 and one at x 6 gives -90. Equal coordinates fall to the second
// choice, -90 or 180.
engine::Vector3 TaxiwayBlock::GetGeneralAviationAngle(engine::Vector3 snapPoint) {
    const engine::Vector3 world = _parentTransform ? GetBlockWorldPosition(*_parentTransform) : _worldPosition;
    if (_orientation == engine::Vector3()) return world.x < snapPoint.x ? engine::Vector3(0, 90, 0) : engine::Vector3(0, -90, 0);
    return world.z < snapPoint.z ? engine::Vector3(0, 0, 0) : engine::Vector3(0, 180, 0);
}

// Hides and flags the block but destroys nothing: the model object and the link live on, so
// pointers to this link held by other links stay valid and its id can still be read afterwards.
void TaxiwayBlock::DisableBlock() {
    if (engine::GameObject* model = _model.Get())
        if (auto* renderer = model->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    _generalAviationCompatible = false;
    if (_taxiwayLink) _taxiwayLink->IsDisabled = true;
    RemoveGeneralAviationSnapPoints = true;
}

void TaxiwayBlock::UpdateOnExpansion(TaxiwayExpansionType expansionType, std::vector<TaxiwayBlock*>& allTaxiwayBlocks) {
    const auto updater = std::find_if(_taxiwayBlockUpdaters.begin(), _taxiwayBlockUpdaters.end(),
                                      [expansionType](const TaxiwayBlockUpdater& u) { return u.TaxiwayExpansionType == expansionType; });
    // The first updater for this expansion decides. A block without one, or one not yet created,
    // is left as it is.
    if (updater == _taxiwayBlockUpdaters.end() || !_taxiwayLink) return;
    if (updater->HideOnExpansion) {
        DisableBlock();
        const std::string& id = _taxiwayLink->TaxiwayLinkId();
        for (TaxiwayBlock* block : allTaxiwayBlocks) {
            if (!block) continue;
            // Takes the hidden block's id out of the id lists of the blocks, its own included.
            // Pointers already resolved into links are not touched here; for those, IsDisabled
            // marks the link.
            for (std::vector<std::string>* list : {&block->_nextLinksIn, &block->_nextLinksOut}) {
                const auto found = std::find(list->begin(), list->end(), id);
                if (found != list->end()) list->erase(found);
            }
        }
        return;
    }
    // The link type and hauls come from the updater, while the expansion type stays the block's
    // own and not the one that triggered the update. The block's own fields keep their values;
    // only the link changes.
    SetProperties(*_taxiwayLink, _taxiwayExpansionType, updater->LinkType, _taxiwayLinkWarningType, _isTaxilaneBlock, updater->AllowedHaulTypes);
    // An id with no match is logged and left out, so the result can be shorter than the id list;
    // the order of the rest is kept.
    auto resolve = [&](const std::vector<std::string>& ids) {
        std::vector<TaxiwayLink*> links;
        for (const std::string& id : ids) {
            if (TaxiwayLink* link = FindLink(allTaxiwayBlocks, id))
                links.push_back(link);
            else
                engine::Debug::LogError(kNotFound + id);
        }
        return links;
    };
    std::vector<TaxiwayLink*> linksIn = resolve(updater->NewLinksIn);
    std::vector<TaxiwayLink*> linksOut = resolve(updater->NewLinksOut);
    // Listed types go on to the link assignment below, and an unlisted one throws before the links
    // are replaced. A new expansion type that has updaters therefore needs a case here.
    switch (expansionType) {
        case TaxiwayExpansionType::Default:
        case TaxiwayExpansionType::RapidExit:
        case TaxiwayExpansionType::RapidExit2:
        case TaxiwayExpansionType::TakeOffHold:
        case TaxiwayExpansionType::HoldingPositionGeneralAviation:
        case TaxiwayExpansionType::RunwayMediumHaulUpgrade: break;
        case TaxiwayExpansionType::AircraftFlux: {
            // The general-aviation holding position, once unlocked, keeps this block's links.
            const std::vector<EngineTaxiway*> taxiways = SimulationEngine::EngineTaxiways();
            // Returning here discards the links resolved above, while the properties set earlier
            // remain changed. Only the first taxiway is asked; if there is none or it is null, the
            // links are replaced as for other blocks.
            if (_taxiwayLink->TaxiwayLinkId() == "Default_18" && !taxiways.empty() && taxiways.front() &&
                taxiways.front()->IsHoldingPositionGeneralAviationUnlocked(GameEngine::GetTime()))
                return;
            break;
        }
        default: throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'expansionType')");
    }
    // Both lists are handed over whole, not merged: an updater that names no links passes on an
    // empty list.
    _taxiwayLink->SetNextLinksIn(std::move(linksIn));
    _taxiwayLink->SetNextLinksOut(std::move(linksOut));
}

TaxiwayExpansionType TaxiwayConstructor::ExpansionType() const {
    return _taxiwayConstructorSetting ? _taxiwayConstructorSetting->ExpansionType() : TaxiwayExpansionType::Default;
}

std::vector<TaxiwayBlock>& TaxiwayConstructor::TaxiwayBlocks() {
    // Stands in when there is no setting, so callers can loop without a null check. It is one
    // vector shared by all constructors and returned by mutable reference, so nothing may be added
    // to it.
    static std::vector<TaxiwayBlock> none;
    return _taxiwayConstructorSetting ? _taxiwayConstructorSetting->TaxiwayBlocks() : none;
}

void TaxiwayConstructor::ConstructTaxiway(IGrid* grid, std::vector<TaxiwayBlock*>& allTaxiwayBlocks) {
    std::vector<TaxiwayBlock>& blocks = TaxiwayBlocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i].Create(grid, transform(), static_cast<int32_t>(i), ExpansionType());
        // The list holds addresses of elements inside the setting's vector. That vector must not
        // grow, shrink or be reassigned while the list is in use, or the pointers dangle.
        allTaxiwayBlocks.push_back(&blocks[i]);
    }
}

// Runs as a separate pass after ConstructTaxiway because a block may name one with a higher index,
// so block 0 can link to block 5. Ids are looked up in the whole list passed in, which lets links
// cross constructors, but a block that is not yet in the list is logged and left out.
void TaxiwayConstructor::SetTaxiwayLinks(std::vector<TaxiwayBlock*>& allTaxiwayBlocks) {
    std::vector<TaxiwayBlock>& blocks = TaxiwayBlocks();
    const std::string typeName = Tinkerholt::Extensions::EnumNames<TaxiwayExpansionType>::Name(ExpansionType());
    for (size_t i = 0; i < blocks.size(); ++i) {
        TaxiwayBlock& block = blocks[i];
        if (!block.Link()) continue;
        std::vector<TaxiwayLink*> linksIn;
        for (const std::string& id : block.LinksIn()) {
            if (TaxiwayLink* link = FindLink(allTaxiwayBlocks, id))
                linksIn.push_back(link);
            else
                engine::Debug::LogError(kNotFound + id + " for " + typeName + " " + std::to_string(i) + " " + gameObject()->Name());
        }
        block.Link()->SetNextLinksIn(std::move(linksIn));
        std::vector<TaxiwayLink*> linksOut;
        for (const std::string& id : block.LinksOut()) {
            if (TaxiwayLink* link = FindLink(allTaxiwayBlocks, id))
                linksOut.push_back(link);
            else
                engine::Debug::LogError(kNotFound + id);
        }
        block.Link()->SetNextLinksOut(std::move(linksOut));
    }
}

// Gives one entry per block in list order, so positions match the block indices. An entry is null
// where the block has no link yet.
std::vector<TaxiwayLink*> TaxiwayConstructor::GetTaxiwayLinks() {
    std::vector<TaxiwayLink*> links;
    for (TaxiwayBlock& block : TaxiwayBlocks()) links.push_back(block.Link());
    return links;
}

void TaxiwayConstructor::Apply(IGrid* grid, std::vector<TaxiwayBlock*>& allTaxiwayBlocks) {
    ConstructTaxiway(grid, allTaxiwayBlocks);
    SetTaxiwayLinks(allTaxiwayBlocks);
    // Visits the whole list, not just this constructor's blocks, so blocks from an earlier Apply
    // on the same list can be hidden or relinked by this expansion. UpdateOnExpansion edits the
    // blocks but never adds to or removes from the list, which this loop relies on.
    for (TaxiwayBlock* block : allTaxiwayBlocks)
        if (block) block->UpdateOnExpansion(ExpansionType(), allTaxiwayBlocks);
}

}  // namespace airport
