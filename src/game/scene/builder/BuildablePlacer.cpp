#include "game/scene/builder/BuildablePlacer.h"

#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/core/Buildable.h"

namespace airport {
namespace {

engine::Ref<Buildable>& Current() {
    static engine::Ref<Buildable> current;
    return current;
}
const RuntimeReset kReset("builder.BuildablePlacer", [] { Current().Reset(); });

}  // namespace

Buildable* BuildablePlacer::CurrentBuildable() { return Current().Get(); }

void BuildablePlacer::SetCurrentBuildable(Buildable* buildable) { Current() = engine::Ref<Buildable>(buildable); }

}  // namespace airport
