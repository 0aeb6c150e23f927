/*
 * Keeps the handle in one function-local static, created on first use, which Get, Set and Clear
 * all reach through Held().
 */
#include "game/scene/builder/HeldBuildable.h"

#include <utility>

namespace airport {
namespace {

engine::Ref<Buildable>& Held() {
    static engine::Ref<Buildable> held;
    return held;
}

}  // namespace

Buildable* HeldBuildable::Get() { return Held().Get(); }

void HeldBuildable::Set(engine::Ref<Buildable> buildable) { Held() = std::move(buildable); }

void HeldBuildable::Clear() { Held().Reset(); }

}  // namespace airport
