/*
 * Routes each save hook through one helper that throws, so a caller gets an exception naming the
 * hook rather than an empty result.
 */
#include "game/scene/buildables/core/DebugBuildable.h"

#include <stdexcept>

namespace airport {
namespace {

// Must throw on every path: hooks with a return type end in this call without a return statement.
[[noreturn]] void NotImplemented(const char* hook) {
    throw std::logic_error(std::string("DebugBuildable::") + hook + ": not implemented (a debug buildable has no save table)");
}

}  // namespace

std::string DebugBuildable::GetTableName() const { NotImplemented("GetTableName"); }
void DebugBuildable::AddToSave() { NotImplemented("AddToSave"); }
void DebugBuildable::MoveInSave() { NotImplemented("MoveInSave"); }
void DebugBuildable::ActivateInSave() { NotImplemented("ActivateInSave"); }
void DebugBuildable::RemoveFromSave() { NotImplemented("RemoveFromSave"); }
std::vector<std::shared_ptr<BuildableRow>> DebugBuildable::GetStashedBuildablesOfSameType() {
    NotImplemented("GetStashedBuildablesOfSameType");
}

}  // namespace airport
