#pragma once
// The process's allocator policy, set once at start-up by every program that plays or measures the
// game (the executable, the benchmarks).
namespace airport {

// Freed small blocks are merged with their neighbours at once instead of waiting in glibc's fast
// bins. The offline replay makes and frees hundreds of thousands of small blocks a simulated day
// (the passenger twins and their satisfaction records); kept in fast bins, each large request
// swept them all again, a cost that grew with the absence (28 days cost 1.27 times a day per
// flight, 1.14 without fast bins, and every span about 15% less). A frame of live play measured
// the same either way. No effect where another allocator is in place (the sanitizers').
void ApplyAllocatorPolicy();

}  // namespace airport
