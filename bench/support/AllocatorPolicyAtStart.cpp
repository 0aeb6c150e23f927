// Every benchmark runs under the game's allocator policy, set before the benchmark library's main
// (the game's executable sets it first thing in its own main).
#include "base/AllocatorPolicy.h"

namespace {
const bool kAllocatorPolicyApplied = (airport::ApplyAllocatorPolicy(), true);
}  // namespace
