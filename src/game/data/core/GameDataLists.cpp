/*
 * Keeps four separate string lists in one shared static and hands them out by reference; a runtime
 * reset replaces all four with new, default-made ones.
 */
#include "game/data/core/GameDataLists.h"

#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

struct Lists {
    std::unique_ptr<StringListVariable> farmable = std::make_unique<StringListVariable>();
    std::unique_ptr<StringListVariable> unlockable = std::make_unique<StringListVariable>();
    std::unique_ptr<StringListVariable> funnels = std::make_unique<StringListVariable>();
    std::unique_ptr<StringListVariable> remote = std::make_unique<StringListVariable>();
};
Lists& State() {
    static Lists lists;
    return lists;
}
// The assignment destroys the old list objects, so a reference taken from an accessor before a
// reset dangles afterwards; call the accessor again instead of keeping its result.
const RuntimeReset kReset("foundation.GameDataInitializer", [] { State() = Lists(); });

}  // namespace

StringListVariable& GameDataLists::Farmable() { return *State().farmable; }
StringListVariable& GameDataLists::Unlockable() { return *State().unlockable; }
StringListVariable& GameDataLists::Funnels() { return *State().funnels; }
StringListVariable& GameDataLists::Remote() { return *State().remote; }

}  // namespace airport
