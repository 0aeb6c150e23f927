// The management list's opening and closing, through the toggle of the HUD (a screen, above
// this tier), which sets the hook while it lives.
#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

std::function<void(bool)>& Hook() {
    static std::function<void(bool)> hook;
    return hook;
}
const RuntimeReset kReset("scene.UIManagerManagementList", [] { Hook() = nullptr; });

}  // namespace

std::function<void(bool unfold)>& UIManager::ManagementListToggleHook() { return Hook(); }

void UIManager::OpenManagementList() {
    if (const std::function<void(bool)> hook = Hook()) hook(true);
}

void UIManager::CloseManagementList() {
    if (const std::function<void(bool)> hook = Hook()) hook(false);
}

}  // namespace airport
