/*
 * Manages two sets of fuel links with different lifetimes. FuelNetworkLines drives them from
 * LateUpdate: the links between the buildables at rest are drawn once when a fuel buildable is
 * first held, while the held one's links are removed and drawn again on each frame. Only the
 * second set is remembered, in the shared MovingLines list, so the first can be removed only by
 * clearing the whole displayer.
 */
#include "game/scene/placement/FuelNetworkLineDisplay.h"

#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/views/LineDisplayer.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

const RuntimeReset kReset("builder.FuelNetworkLineDisplay", [] { FuelNetworkLineDisplay::MovingLines().clear(); });

GameEngineBuildableManager* Manager() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Gives an empty reference when there is no displayer, which DisplayLinksFrom tests before it
// stores the line.
engine::Ref<engine::LineRenderer> DrawLink(engine::Vector3 a, engine::Vector3 b) {
    LineDisplayer* displayer = LineDisplayer::Instance();
    if (!displayer) return {};
    return displayer->CreateLine(FuelNetworkLineDisplay::LinkPoints(a, b), FuelNetworkLineDisplay::FuelColor, FuelNetworkLineDisplay::kLineWidth);
}

engine::Vector3 PositionOf(Buildable* buildable) { return buildable->transform()->Position(); }

}  // namespace

std::vector<engine::Ref<engine::LineRenderer>>& FuelNetworkLineDisplay::MovingLines() {
    static std::vector<engine::Ref<engine::LineRenderer>> lines;
    return lines;
}

// From (0, 0, 0) to (30, 0, 20) the corner is (30, 0, 0). When both ends share the same x and
// height, the corner coincides with the first point and the line is straight.
std::vector<engine::Vector3> FuelNetworkLineDisplay::LinkPoints(engine::Vector3 a, engine::Vector3 b) { return {a, {b.x, a.y, a.z}, b}; }

void FuelNetworkLineDisplay::DisplayExistingNetwork() {
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return;
    // The held one's links are its moving lines, which follow it: drawn here too, they would stay
    // behind where it was picked up.
    Buildable* held = BuildablePlacer::CurrentBuildable();
    for (FuelDepot* depot : manager->FuelDepots()) {
        if (!depot || !depot->IsActive() || depot == held) continue;
        for (FuelStation* station : manager->FuelStations())
            if (station && station != held && depot->AreaOfEffectContainsBuildable(station)) DrawLink(PositionOf(depot), PositionOf(station));
    }
}

void FuelNetworkLineDisplay::DisplayLinksFrom(engine::Vector3 moved, const std::vector<engine::Vector3>& partners) {
    auto& lines = MovingLines();
    // The previous frame's lines go first, otherwise the held buildable would leave a trail of
    // links. The list is emptied even without a displayer, so no old references stay in it.
    if (!lines.empty()) {
        if (LineDisplayer* displayer = LineDisplayer::Instance()) displayer->RemoveLines(lines);
        lines.clear();
    }
    for (const engine::Vector3& partner : partners)
        if (auto line = DrawLink(moved, partner)) lines.push_back(line);
}

void FuelNetworkLineDisplay::DisplayLinksToMovingBuildable(Buildable* buildable) {
    std::vector<engine::Vector3> partners;
    GameEngineBuildableManager* manager = Manager();
    if (manager && buildable) {
        // The area of effect belongs to the depot, so both branches ask the depot; only the side
        // that is being moved differs.
        if (auto* depot = dynamic_cast<FuelDepot*>(buildable)) {
            for (FuelStation* station : manager->FuelStations())
                if (station && depot->AreaOfEffectContainsBuildable(station)) partners.push_back(PositionOf(station));
        } else if (auto* station = dynamic_cast<FuelStation*>(buildable)) {
            for (FuelDepot* other : manager->FuelDepots())
                if (other && other->AreaOfEffectContainsBuildable(station)) partners.push_back(PositionOf(other));
        }
    }
    // With no buildable the partner list is empty, so the zero vector is never drawn from and the
    // call just removes the old lines.
    DisplayLinksFrom(buildable ? PositionOf(buildable) : engine::Vector3{}, partners);
}

void FuelNetworkLineDisplay::ClearAll() {
    MovingLines().clear();
    if (LineDisplayer* displayer = LineDisplayer::Instance()) displayer->ClearAllLines();
}

void FuelNetworkLines::LateUpdate() {
    Buildable* held = BuildablePlacer::CurrentBuildable();
    const bool fuel = held && (dynamic_cast<FuelDepot*>(held) || dynamic_cast<FuelStation*>(held));
    if (!fuel) {
        // Clearing only on the change from shown to not shown matters because ClearAll empties the
        // whole displayer, and doing so each frame would also wipe lines drawn by other code.
        if (showing_) FuelNetworkLineDisplay::ClearAll();
        showing_ = false;
        return;
    }
    if (!showing_) FuelNetworkLineDisplay::DisplayExistingNetwork();
    showing_ = true;
    FuelNetworkLineDisplay::DisplayLinksToMovingBuildable(held);
}

void FuelNetworkLines::OnDestroy() {
    // Covers removal of the component while a fuel buildable is still held, when no further
    // LateUpdate would clear the lines.
    if (showing_) FuelNetworkLineDisplay::ClearAll();
}

}  // namespace airport
