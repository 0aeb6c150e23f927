/*
 * One file-local flag backs both getter and setter; the registered reset callback puts it back to
 * off.
 */
#include "engine/render/DeveloperView.h"

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

bool g_on = false;
const RuntimeReset kReset("engine.DeveloperView", [] { g_on = false; });

}  // namespace

bool DeveloperView::On() { return g_on; }
void DeveloperView::Set(bool on) { g_on = on; }

}  // namespace airport::engine
