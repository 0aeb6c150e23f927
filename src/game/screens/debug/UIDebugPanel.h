#pragma once
// The development build's debug panel and inventory debug screen: their items (made from the
// content pack's panel list, config/debug/DebugPanel.json), their screen elements on the
// Subwindow layer, the homepage's OpenDebugButton, F10 and the window's overlay. In the window the
// open screen is drawn with Dear ImGui over the game's frame (the window library); headless and in
// the window the input script's "debug NAME [TEXT]" runs an item of either screen.
//
// The panel list: {"aprilFoolsVideoUrl": "https://...", "panel": [ITEM, ...], "inventory": [ITEM, ...]},
// ITEM = {"type": CLASS, "name": NAME (default: the class), "section": TITLE (optional), and the
// class's values: "currency" (GrantCurrencyButton, GrantCurrencyInputField), "amount"
// (GrantCurrencyButton), "wearPercentage" (ModifyAllWearsButton), "loadingScreen"
// (DeleteSaveAndQuitGameButton)}. "GameEngineSpeedDisplay" stands for one DebugSpeedItem a value of
// the pack's GameEngineSpeedValues; "UIInventoryDebug" for the type selector and its three rows.
// A list that cannot be read leaves both screens empty with the reason shown and logged.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/MonoBehaviour.h"
#include "engine/render/DebugOverlay.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/debug/DebugItem.h"
#include "game/screens/debug/PaxDebugLists.h"
#include "game/screens/debug/PaxScoringDebugLists.h"

namespace airport {
namespace engine::ui {
class Canvas;
}

class GameEngineSpeedDisplay;

struct DebugPanelEntry {
    std::string section;
    std::unique_ptr<DebugItem> item;
};

// What the panel list gives: the two screens' items, or the reason none could be made.
struct DebugPanelContent {
    std::vector<DebugPanelEntry> panel;
    std::vector<DebugPanelEntry> inventory;
    std::unique_ptr<GameEngineSpeedDisplay> speeds;
    std::string error;

    DebugPanelContent();
    ~DebugPanelContent();
    DebugPanelContent(DebugPanelContent&&) noexcept;
    DebugPanelContent& operator=(DebugPanelContent&&) noexcept;

    // The list's text read into items; `localNow` decides the April-1 buttons. Any fault (not JSON,
    // an unknown class, a missing or wrong value, a name twice, a video address that is not
    // http(s)) gives no items and the reason.
    static DebugPanelContent FromText(const std::string& text, const DateTime& localNow, const std::vector<int32_t>& speedValues);
    static DebugPanelContent FromFile(const std::string& path, const DateTime& localNow, const std::vector<int32_t>& speedValues);
};

// One of the two screens: its items by section, the last outcome, its screen element and canvas.
class DebugScreen {
public:
    DebugScreen(std::string title, std::vector<DebugPanelEntry> entries, Orvelle::ScreenStack* stack);
    const std::string& Title() const { return title_; }
    const std::vector<DebugPanelEntry>& Entries() const { return entries_; }
    DebugItem* Find(const std::string& name) const;
    // Runs the item (logged with its outcome); none when the screen has no such item.
    std::optional<DebugOutcome> Run(const std::string& name, const std::string& text);
    const std::string& Message() const { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    Orvelle::ScreenElement& Element() { return element_; }
    // What the window draws of it.
    engine::DebugOverlay Overlay() const;
    // A screen whose items change (the passenger list): drawn after the fixed items, and run when
    // no fixed item has the name.
    std::function<void(engine::DebugOverlay&)> extraItems;
    std::function<std::optional<DebugOutcome>(const std::string& name, const std::string& text)> runExtra;

private:
    std::string title_;
    std::vector<DebugPanelEntry> entries_;
    std::string message_;
    Orvelle::ScreenElement element_;
};

class UIDebugPanel : public engine::MonoBehaviour {
public:
    UIDebugPanel(DebugPanelContent content, engine::ui::Canvas* canvas, Orvelle::ScreenStack* stack);
    ~UIDebugPanel() override;

    static UIDebugPanel* Instance();
    // The panel, its homepage button (when the homepage's bottom bar is there) and F10, made from
    // the content folder's config/debug/DebugPanel.json.
    static UIDebugPanel* CreateInScene();
    // The screens --open-screen opens: "debug" (the panel) and "debug-inventory".
    static const std::vector<std::string>& ScreenNames();
    static bool OpenScreen(const std::string& name);

    // Shows or hides the whole panel (its canvas).
    void Toggle();
    bool CanvasEnabled() const;
    // Puts a screen's element on the Subwindow layer, replacing what that layer's flow shows.
    void Open(bool inventory);
    DebugScreen& Panel() { return panel_; }
    DebugScreen& Inventory() { return inventory_; }
    // The passenger list and the selected passenger's thoughts ("debug PaxList"); its feeds run
    // while it is shown.
    DebugScreen& PaxList() { return paxScreen_; }
    void OpenPaxList();
    // Selects the list's row (1 for the first); a refusal when there is no such row.
    DebugOutcome SelectPaxRow(int row);
    bool PaxFeedsRunning() const { return paxList_.Running(); }
    // The item of either screen, run as a click with the text typed in its field; false with the
    // reason when neither screen has it.
    bool RunItem(const std::string& name, const std::string& text, std::string& error);
    // The screen to draw now (in the stack, canvas enabled), or null.
    DebugScreen* Shown();
    engine::DebugOverlaySource OverlaySource();

protected:
    void Update() override;
    // The scoring watches read the frame's results at its end.
    void LateUpdate() override;

private:
    DebugPanelContent content_;
    engine::ui::Canvas* canvas_;
    DebugScreen panel_;
    DebugScreen inventory_;
    DebugScreen paxScreen_;
    PaxListListenerDebug paxList_;
    PaxSatisfactionEventListenerDebug thoughts_;
    PaxSatisfactionScoringListenerDebug scoring_;
    const FocusableObject* thoughtsOf_ = nullptr;
    engine::DebugOverlay drawn_;  // what the window was last handed

    void StepPaxLists();
    void PaxOverlay(engine::DebugOverlay& overlay);
};

// The homepage's button: the panel's element on the navigation stack (Subwindow, replacing the
// flow's element on that layer), without pop handler or animation.
class OpenDebugButton : public engine::MonoBehaviour {
public:
    explicit OpenDebugButton(Orvelle::ScreenElement* element) : _element(element) {}
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* _element;
    int listener_ = 0;
};

}  // namespace airport
