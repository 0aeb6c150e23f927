/*
 * Keeps one process-wide switch, initially off, and registers a reset callback that turns it off
 * again.
 */
#include "engine/render/DebugOverlay.h"

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

bool g_on = false;
const RuntimeReset kReset("engine.DebugOverlay", [] { g_on = false; });

}  // namespace

bool DebugOverlay::On() { return g_on; }
void DebugOverlay::Set(bool on) { g_on = on; }

}  // namespace airport::engine
