/*
 * Fills the table returned by BuilderBuildableReads with small captureless lambdas that forward to
 * a buildable's own methods or test its class. Builder code that goes through the table needs no
 * include of the concrete kinds, because the casts to desks, kiosks and worksites are made here.
 * The entries hold no state, so a second call just assigns the same functions again.
 */
#include "game/scene/buildables/core/BuildableReadsInstall.h"

#include <typeinfo>

#include "engine/Transform.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/SelfCheckInKiosk.h"
#include "game/scene/builder/BuildableReads.h"

namespace airport {

void InstallBuildableReads() {
    BuildableReads& reads = BuilderBuildableReads();
    reads.handle = [](Buildable* b) { return engine::Ref<Buildable>(b); };
    // The return type is spelled out because plain deduction would drop the reference and hand
    // back a copy of the string.
    reads.buildableId = [](const Buildable& b) -> const std::string& { return b.BuildableId(); };
    reads.uid = [](const Buildable& b) -> const std::string& { return b.UID(); };
    reads.position = [](const Buildable& b) { return b.transform()->Position(); };
    reads.configuration = [](const Buildable& b) -> const BuildableConfiguration* { return b.Configuration(); };
    reads.width = [](const Buildable& b) { return b.BuildableWidth(); };
    reads.depth = [](const Buildable& b) { return b.BuildableDepth(); };
    reads.isPerpendicular = [](const Buildable& b) { return b.IsPerpendicular(); };
    reads.isInterior = [](const Buildable& b) { return b.IsInterior(); };
    reads.isDecoration = [](const Buildable& b) { return b.IsDecoration(); };
    reads.workersNeeded = [](const Buildable& b) { return b.WorkersNeeded(); };
    reads.showsZoneMark = [](const Buildable& b) { return b.ShowBuildableZoneVisibility(); };
    // typeid on a reference gives the run-time class, so the match is exact: a class and one
    // derived from it count as different kinds.
    reads.sameKind = [](const Buildable& a, const Buildable& b) { return typeid(a) == typeid(b); };
    reads.isBoardingDesk = [](const Buildable* b) { return dynamic_cast<const BoardingDesk*>(b) != nullptr; };
    reads.isStaffedCheckInDesk = [](const Buildable* b) {
        // A kiosk that also passes the first cast is ruled out by the second. A null pointer fails
        // the first cast and gives false.
        return dynamic_cast<const CheckInDesk*>(b) != nullptr && dynamic_cast<const SelfCheckInKiosk*>(b) == nullptr;
    };
    reads.isWorksite = [](const Buildable* b) { return dynamic_cast<const Worksite*>(b) != nullptr; };
    reads.aoeDependencies = [](const Buildable& b) -> const std::vector<std::string>& { return b.AoeDependencies(); };
    reads.showAoeOutline = [](Buildable& b) { b.ShowAoeOutline(); };
    reads.hideAoeOutline = [](Buildable& b) { b.HideAoeOutline(); };
    reads.updateConstructionTimer = [](Buildable& b) { b.UpdateBuildableConstructionTimer(); };
}

}  // namespace airport
