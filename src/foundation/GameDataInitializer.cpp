/*
 * Keeps the two airline id lists in one static object and hands them out by reference, so callers
 * edit the shared lists directly.
 */
#include "foundation/GameDataInitializer.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

struct Lists {
    std::vector<std::string> unlockable;
    std::vector<std::string> farmable;
};
Lists& State() {
    static Lists lists;
    return lists;
}
// Assigns into the same object, so list references obtained earlier stay valid and then see empty
// lists.
const RuntimeReset kReset("foundation.GameDataInitializer", [] { State() = Lists(); });

}  // namespace

std::vector<std::string>& GameDataInitializer::UnlockableAirlineIds() { return State().unlockable; }
std::vector<std::string>& GameDataInitializer::FarmableAirlineIds() { return State().farmable; }

}  // namespace airport
