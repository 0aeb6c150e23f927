// The UI manager's window slots: every window id, the last one (the shop) included, keeps the
// window registered under it and only that one.
#include <gtest/gtest.h>

#include <vector>

#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

class StubWindow : public IUIWindow {
public:
    void Display(bool) override {}
    void Hide() override {}
    bool IsWindowVisible() const override { return false; }
};

TEST(UIManagerWindows, EveryIdUpToTheShopKeepsItsOwnWindow) {
    constexpr int kLast = static_cast<int>(UIWindowId::Shop);
    std::vector<StubWindow> windows(kLast + 1);
    for (int id = 0; id <= kLast; ++id) UIManager::RegisterWindow(static_cast<UIWindowId>(id), &windows[static_cast<size_t>(id)]);
    for (int id = 0; id <= kLast; ++id) EXPECT_EQ(UIManager::Window(static_cast<UIWindowId>(id)), &windows[static_cast<size_t>(id)]) << UIWindowName(static_cast<UIWindowId>(id));
    UIManager::UnregisterWindow(UIWindowId::Shop, &windows[0]);
    EXPECT_EQ(UIManager::Window(UIWindowId::Shop), &windows[static_cast<size_t>(kLast)]) << "another window's unregistering leaves it";
    UIManager::UnregisterWindow(UIWindowId::Shop, &windows[static_cast<size_t>(kLast)]);
    EXPECT_EQ(UIManager::Window(UIWindowId::Shop), nullptr);
    for (int id = 0; id < kLast; ++id) UIManager::UnregisterWindow(static_cast<UIWindowId>(id), &windows[static_cast<size_t>(id)]);
}

}  // namespace
}  // namespace airport
