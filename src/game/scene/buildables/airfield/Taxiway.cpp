/*
 * Turns the blocks authored on the template into a laid taxiway and keeps the twin's link graph,
 * the runways and the general-aviation snap points in step with it. Loading creates one
 * constructor per expansion type and one component per expansion; registration then lays the base
 * blocks, those of unlocked expansions and, if the first runway needs them, the medium-haul ones.
 * Later additions go through ApplyConstructor, which lays, joins and publishes a constructor's
 * blocks. The list of laid types and the constructed flag stop blocks from being laid twice,
 * whichever of runway, expansion or loader asks first.
 */
#include "game/scene/buildables/airfield/Taxiway.h"

#include "engine/Quaternion.h"
#include "engine/Renderer.h"

#include <algorithm>

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "base/SaturatingMath.h"
#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

namespace {

// Makes a fresh block from the authored data, so that what happens to a laid block does not write
// back into the template.
TaxiwayBlock BlockOf(const AuthoredTaxiwayBlock& authored) {
    TaxiwayBlock block;
    block._blockType = authored.BlockType;
    block._specialBlock = authored.SpecialBlock;
    block._generalAviationCompatible = authored.GeneralAviationCompatible;
    block._isTaxilaneBlock = authored.IsTaxilaneBlock;
    block._localPosition = authored.LocalPosition;
    block._orientation = authored.Orientation;
    block._taxiwayLinkType = authored.LinkType;
    block._allowedAircraftHauls = authored.AllowedAircraftHauls;
    block._nextLinksIn = authored.NextLinksIn;
    block._nextLinksOut = authored.NextLinksOut;
    // The updater's values are given by position, so their order here has to match the order
    // TaxiwayBlockUpdater expects.
    for (const AuthoredTaxiwayBlockUpdater& updater : authored.Updaters)
        block._taxiwayBlockUpdaters.push_back(TaxiwayBlockUpdater{updater.ExpansionType, updater.HideOnExpansion, updater.LinkType,
                                                                  updater.NewLinksIn, updater.NewLinksOut, updater.AllowedHaulTypes});
    return block;
}

// Each row of the upgrade under the taxiway's own uid: the upgrade may have been made before the
// taxiway had one.
void AppendRows(std::vector<EquipmentUpgradeRow>& rows, std::vector<EquipmentUpgradeRow> upgradeRows, const std::string& uid) {
    // The rows came in by value, so they can be changed and moved from without touching the
    // upgrade.
    for (EquipmentUpgradeRow& row : upgradeRows) {
        row._buildableUid = uid;
        rows.push_back(std::move(row));
    }
}

}  // namespace

std::vector<IEquipment*> Taxiway::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Taxiways()) : std::vector<IEquipment*>{};
}

void Taxiway::SetUpTwinAndConstructors() {
    const DefaultBuildable placed = placed_kinds::PlacedTemplate(*this);
    // Set before the early return below, so a taxiway whose template has no points still gets its
    // uid. It then has no constructors or expansions, and its build lays nothing.
    Twin().SetUID(placed_kinds::SetUpUid(*this));
    const TaxiwayPoints* points = placed.Template().Taxiway();
    if (!points) return;
    Twin().SetInfo(points->Info);
    Twin().InitializeUpgrades([](int32_t) {});
    // One constructor object per expansion type, where the taxiway stands: the blocks' local
    // positions are the template's.
    for (const AuthoredTaxiwayConstructor& authored : points->Constructors) {
        // The taxiway owns the setting while the constructor holds a plain pointer to it. Moving
        // the unique_ptr into settings_ leaves the setting at the same address, so the pointer
        // given to the constructor stays valid as the vector grows.
        auto setting = std::make_unique<TaxiwayConstructorSetting>();
        setting->SetExpansionType(authored.ExpansionType);
        for (const AuthoredTaxiwayBlock& block : authored.Blocks) setting->TaxiwayBlocks().push_back(BlockOf(block));
        engine::GameObject* object = engine::GameObject::Create(
            "TaxiwayConstructor_" + Tinkerholt::Extensions::EnumNames<TaxiwayExpansionType>::Name(authored.ExpansionType), transform());
        TaxiwayConstructor* constructor = object->AddComponent<TaxiwayConstructor>();
        constructor->SetSetting(setting.get());
        settings_.push_back(std::move(setting));
        constructors_.push_back(constructor);
    }
    // The expansions stand where the taxiway stands, as its constructors do.
    for (const AuthoredTaxiwayExpansion& authored : points->Expansions) {
        // This loop has to follow the constructors' loop, since ConstructorOf searches the list
        // filled there and would return null for each expansion. The engine half is held by
        // unique_ptr, so the pointer handed to the component survives later growth of expansions_.
        expansions_.push_back(std::make_unique<TaxiwayEngineExpansion>(authored.taxiwayExpansionType));
        engine::GameObject* object = engine::GameObject::Create("TaxiwayExpansion_" + authored.Id, transform());
        TaxiwayExpansion* expansion = object->AddComponent<TaxiwayExpansion>();
        expansion->SetUp(this, &authored, expansions_.back().get(), ConstructorOf(authored.taxiwayExpansionType));
        placedExpansions_.push_back(expansion);
    }
}

void Taxiway::InitializeFromSave(BuilderStatus status) {
    // The set-up only appends to its lists, so a second run would double the constructors and
    // expansions. It comes before the base step so that this step finds a configured twin.
    if (!twinSetUp_) {
        SetUpTwinAndConstructors();
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void Taxiway::AddToGameEngine() {
    // The twin receives plain pointers; ownership stays in expansions_. It gets them before it is
    // registered, and the blocks are laid last because RelinkRunways reaches this taxiway through
    // the registry.
    std::vector<TaxiwayEngineExpansion*> expansions;
    for (const auto& expansion : expansions_) expansions.push_back(expansion.get());
    Twin().InitExpansions(std::move(expansions));
    Equipment::AddToGameEngine();
    ConstructTaxiwayAfterLoading();
}

void Taxiway::RestoreInfoFromSave(const BuildableRow& buildableRow) {
    Equipment::RestoreInfoFromSave(buildableRow);
    // A row of another type counts as having no expansions, so nothing is unlocked.
    const auto* row = dynamic_cast<const EquipmentRow*>(&buildableRow);
    SetUnlockedExpansions(row ? row->Expansions : std::vector<EquipmentExpansionRow>{});
}

int64_t Taxiway::GetRefundValue() const {
    int64_t refund = Equipment::GetRefundValue();
    // Each upgrade may be absent and then adds nothing. Sums clamp at the limit instead of
    // wrapping: 1000 base, 200 asphalt and 50 road markings without wear reduction give 1250.
    if (const auto* asphalt = Twin().Asphalt()) refund = SaturatingMath::Add(refund, asphalt->GetRefundValue());
    if (const auto* wearReduction = Twin().WearReduction()) refund = SaturatingMath::Add(refund, wearReduction->GetRefundValue());
    if (const auto* roadMarkings = Twin().RoadMarkings()) refund = SaturatingMath::Add(refund, roadMarkings->GetRefundValue());
    return refund;
}

std::vector<EquipmentUpgradeRow> Taxiway::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    if (const auto* asphalt = Twin().Asphalt()) AppendRows(rows, asphalt->Save(), UID());
    if (const auto* roadMarkings = Twin().RoadMarkings()) AppendRows(rows, roadMarkings->Save(), UID());
    if (const auto* wearReduction = Twin().WearReduction()) AppendRows(rows, wearReduction->Save(), UID());
    return rows;
}

std::vector<EquipmentExpansionRow> Taxiway::SaveExpansions() const {
    std::vector<EquipmentExpansionRow> rows;
    // Asks the placed components, not the engine halves, so the rows follow the order of
    // placedExpansions_.
    for (const TaxiwayExpansion* expansion : placedExpansions_)
        if (expansion->IsUnlocked()) rows.push_back(expansion->Save());
    return rows;
}

void Taxiway::SetUnlockedExpansions(const std::vector<EquipmentExpansionRow>& unlockedExpansions) {
    // Rows are matched by id against the placed expansions, so the set-up has to have run before;
    // otherwise each row ends in the warning below. Nothing is laid here: the build after
    // registration reads the unlocked state.
    for (const EquipmentExpansionRow& row : unlockedExpansions) {
        const auto found = std::find_if(placedExpansions_.begin(), placedExpansions_.end(),
                                        [&](const TaxiwayExpansion* expansion) { return expansion->ExpansionId() == row.ExpansionId(); });
        if (found == placedExpansions_.end()) {
            // Nothing to unlock: a row of an expansion this taxiway no longer has is left alone.
            engine::Debug::LogWarning("The taxiway has no expansion " + row.ExpansionId() + " to restore");
            continue;
        }
        (*found)->SetAsUnlockedFromSave(row.UnlockDate());
        engine::Debug::Log(" " + row.ExpansionId() + " reloaded from save with unlockTime " + std::to_string(row.UnlockDate()));
    }
}

TaxiwayConstructor* Taxiway::ConstructorOf(TaxiwayExpansionType type) const {
    // The first constructor of the type wins. Callers must handle null, since a template need not
    // author every type.
    for (TaxiwayConstructor* constructor : constructors_)
        if (constructor->ExpansionType() == type) return constructor;
    return nullptr;
}

void Taxiway::ConstructTaxiwayAfterLoading() {
    // A second build would lay every block again on top of the first. Only the runways look up
    // their links anew.
    if (constructed_) {
        RelinkRunways();
        return;
    }
    constructed_ = true;
    allTaxiwayBlocks_.clear();
    TaxiwayConstructor* base = ConstructorOf(TaxiwayExpansionType::Default);
    if (base) {
        // Laying fills the shared block list and joining works on that list, so the order matters.
        // The base does not go through ApplyConstructor: it is no expansion that blocks must react
        // to, and the runways are relinked once at the end.
        base->ConstructTaxiway(AssociatedGrid(), allTaxiwayBlocks_);
        base->SetTaxiwayLinks(allTaxiwayBlocks_);
        laid_.push_back(TaxiwayExpansionType::Default);
        Twin().UpdateTaxiwayLinks(base->GetTaxiwayLinks(), TaxiwayExpansionType::Default);
        UpdateGeneralAviationSnapPoints(*base);
    }
    // The expansions restored as unlocked lay their blocks again, silently: the expansion
    // mission counts each announcement, and a purchase is announced once, when it is made.
    for (const auto& expansion : expansions_) {
        // This reads the engine half's flag. An expansion without a constructor has no blocks to
        // lay and is skipped.
        if (!expansion->IsUnlocked) continue;
        if (TaxiwayConstructor* constructor = ConstructorOf(expansion->taxiwayExpansionType)) ApplyConstructor(*constructor);
    }
    // Covers a runway that registered first: it found no taxiway to ask, so the build looks at the
    // runway instead. In the opposite order the list of runways is empty here, and the runway asks
    // for the blocks itself when it registers on its grid.
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (registry && !registry->Runways().empty() && registry->Runways().front()->Twin().HasMediumHaulUpgrade())
        UpdateTaxiwayAfterRunwayMediumHaulUpgrade();
    // Needed even when no expansion was applied, because the base blocks alone have not been
    // announced to the runways.
    RelinkRunways();
    UpdateWearViews();
}

void Taxiway::UpdateWearViews() {
    // Without a view controller there is no skin to wait for.
    BuildableViewController* controller = ViewController();
    if (!controller) return;
    // The blocks just laid carry wear views of their own: once the skin is ready they are collected
    // again and shown with the taxiway's wear.
    Tinkerholt::AddTo(controller->SkinReady.AsObservable()
                          .Where([](bool ready) { return ready; })
                          .Take(1)
                          .Subscribe([this, controller](bool) {
                              if (BuildableView* view = controller->View()) view->FindObjectWearViews();
                              UpdateWearMaterial(WearPercentage());
                          }),
                      this);
}

void Taxiway::ApplyConstructor(TaxiwayConstructor& constructor) {
    // Does not check whether the type is laid already; that is up to the callers. Recording it
    // here makes later requests for the same type return false.
    laid_.push_back(constructor.ExpansionType());
    constructor.ConstructTaxiway(AssociatedGrid(), allTaxiwayBlocks_);
    constructor.SetTaxiwayLinks(allTaxiwayBlocks_);
    UpdateTaxiwayAfterExpansionUnlock(constructor);
}

void Taxiway::UpdateTaxiwayAfterExpansionUnlock(TaxiwayConstructor& constructor) {
    // The list already holds the new blocks, so they are told as well. UpdateOnExpansion receives
    // the very vector this loop walks and must not add or remove entries, which would invalidate
    // the loop. Blocks react first, because the snap points and links read next depend on their
    // state.
    for (TaxiwayBlock* block : allTaxiwayBlocks_) block->UpdateOnExpansion(constructor.ExpansionType(), allTaxiwayBlocks_);
    UpdateGeneralAviationSnapPoints(constructor);
    Twin().UpdateTaxiwayLinks(constructor.GetTaxiwayLinks(), constructor.ExpansionType());
    // Comes after the twin has the new links, so the runways' points are matched against the
    // finished graph.
    RelinkRunways();
    UpdateWearViews();
}

bool Taxiway::UpdateTaxiwayAfterRunwayMediumHaulUpgrade() {
    // Laid once: the runway registering again or a second purchase must not lay them twice.
    if (std::find(laid_.begin(), laid_.end(), TaxiwayExpansionType::RunwayMediumHaulUpgrade) != laid_.end()) return false;
    // A template without medium-haul blocks is a normal case: nothing is recorded as laid and the
    // caller gets false.
    TaxiwayConstructor* constructor = ConstructorOf(TaxiwayExpansionType::RunwayMediumHaulUpgrade);
    if (!constructor) return false;
    ApplyConstructor(*constructor);
    return true;
}

bool Taxiway::LayExpansionBlocks(TaxiwayExpansionType type) {
    TaxiwayConstructor* constructor = ConstructorOf(type);
    // Before the build this returns false on purpose: ConstructTaxiwayAfterLoading lays the blocks
    // of every expansion unlocked by then, and laying them here too would double them.
    if (!constructor || !constructed_ || std::find(laid_.begin(), laid_.end(), type) != laid_.end()) return false;
    ApplyConstructor(*constructor);
    return true;
}

TaxiwayExpansion* Taxiway::ExpansionOf(TaxiwayExpansionType type) const {
    for (TaxiwayExpansion* expansion : placedExpansions_)
        if (expansion->EngineExpansion().taxiwayExpansionType == type) return expansion;
    return nullptr;
}

std::vector<IEquipmentExpansion*> Taxiway::GetUnlockedExpansions() const {
    std::vector<IEquipmentExpansion*> unlocked;
    for (TaxiwayExpansion* expansion : placedExpansions_)
        if (expansion->IsUnlocked()) unlocked.push_back(expansion);
    return unlocked;
}

void Taxiway::UpdateGeneralAviationSnapPoints(TaxiwayConstructor& constructor) {
    // A snap point is identified by position and ramp angle together. Two blocks that share a
    // position at the same angle yield one entry; at different angles they yield two.
    auto keyOf = [](TaxiwayBlock& block, engine::Vector3 point) { return std::make_pair(point, block.GetGeneralAviationAngle(point)); };
    // Removal covers every laid block and runs before the additions, so a point dropped by an old
    // block can be offered again by a new one. Only the given constructor's blocks are added, as
    // earlier ones were handled when they were laid.
    for (TaxiwayBlock* block : allTaxiwayBlocks_) {
        if (!block->RemoveGeneralAviationSnapPoints) continue;
        const auto [first, second] = block->GetBlockSnapPoints();
        for (const engine::Vector3& point : {first, second}) {
            const auto key = keyOf(*block, point);
            std::erase_if(generalAviationSnapPoints_, [&](const SnapPoint& entry) { return entry.first == key; });
        }
    }
    for (TaxiwayBlock& block : constructor.TaxiwayBlocks()) {
        if (!block.GeneralAviationCompatible()) continue;
        const auto [first, second] = block.GetBlockSnapPoints();
        for (const engine::Vector3& point : {first, second}) {
            // The zero vector stands for no point on that side.
            if (point == engine::Vector3()) continue;
            const auto key = keyOf(block, point);
            const bool present = std::any_of(generalAviationSnapPoints_.begin(), generalAviationSnapPoints_.end(),
                                             [&](const SnapPoint& entry) { return entry.first == key; });
            // For a duplicate key the first entry stays, along with its taxilane flag.
            if (!present) generalAviationSnapPoints_.emplace_back(key, block.IsTaxilaneBlock());
        }
    }
}

void Taxiway::RelinkRunways() const {
    // Each runway looks its links up through the first registered taxiway, which need not be this
    // one.
    if (GameEngineBuildableManager* registry = placed_kinds::Registry())
        for (Runway* runway : registry->Runways()) runway->LinkToTaxiway();
}

TaxiwayLink* Taxiway::FindLink(std::string_view id) const {
    for (TaxiwayBlock* block : allTaxiwayBlocks_)
        if (block->Link() && block->Link()->TaxiwayLinkId() == id) return block->Link();
    return nullptr;
}

StartingAirside::LinkLookup Taxiway::FirstLinkLookup() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    // Returns an empty lookup, so a user has to test it before calling.
    if (!registry || registry->Taxiways().empty()) return nullptr;
    const Taxiway* taxiway = registry->Taxiways().front();
    // The search runs at each call, so blocks laid after the lookup was made are found too. It
    // holds a plain pointer to the taxiway and must not be used once that is gone.
    return [taxiway](std::string_view id) { return taxiway->FindLink(id); };
}

// These match the extern template declarations in the header, which stop other users of it from
// instantiating the bases themselves.
template class BuildableWithEngineEquivalent<EngineTaxiway>;
template class Equipment<EngineTaxiway>;

void Taxiway::DisplayGeneralAviationBuildableZones(bool display) {
    // Repeating the current state does nothing, so the markers are not rebuilt.
    if (display == generalAviationZonesShown_) return;
    generalAviationZonesShown_ = display;
    // Old markers go before the holder they were placed under, whether hiding or showing.
    generalAviationSnapPointVisuals_.clear();
    if (generalAviationZonesHolder_) {
        engine::Object::Destroy(generalAviationZonesHolder_.Get());
        generalAviationZonesHolder_.Reset();
    }
    if (!display) return;
    engine::GameObject* holder = engine::GameObject::Create("GA slot visuals", transform());
    generalAviationZonesHolder_ = holder;
    const GeneralAviationSnapPointVisual::Look look{kGeneralAviationMaterial, engine::Color(1.0f, 1.0f, 1.0f, 0.4f)};
    // The markers are a picture of the snap points at this moment. Only the position is used; the
    // ramp angle and the taxilane flag do not affect them.
    for (const SnapPoint& point : generalAviationSnapPoints_)
        generalAviationSnapPointVisuals_.push_back(std::make_unique<GeneralAviationSnapPointVisual>(
            point.first.first, engine::Vector2(kGeneralAviationMarkerSize, kGeneralAviationMarkerSize), holder->transform(), look));
}

}  // namespace airport
