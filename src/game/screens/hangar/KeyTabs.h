#pragma once
// Tabs named by text keys: the active key is one shared text (empty: no tab active), a tab button
// makes its own key active or, tapped again, switches every tab off; the tab views follow the key
// (an object shown only while its tab is active, a button look swapped with it). Keys compare as
// exact text. Also a toggle that opens or closes a screen element. Main thread.
#include <string>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/ScreenLayer.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Image;
class Toggle;
}  // namespace engine::ui
namespace Orvelle {
class ScreenElement;
}

// The active key tab's text (empty: none), shared by the tab buttons and views.
class StringReactiveVariable {
public:
    rx::ReactiveProperty<std::string> Property{std::string()};
    const std::string& Value() const { return Property.Value(); }
    void SetValue(const std::string& value) { Property.SetValue(value); }
};

// A tab button: a tap on the active tab switches every tab off, else makes this one active.
class ToggleSelectedKeyTab : public engine::MonoBehaviour {
public:
    StringReactiveVariable* _activeTabKey = nullptr;
    std::string _setKeyValue;
    bool IsSelected(const std::string& key) const { return key == _setKeyValue; }
    void OnClick();
};

// While enabled, follows the active key (its current value at once) and refreshes with whether
// it is this view's tab.
class TabSelectionView : public engine::MonoBehaviour {
public:
    StringReactiveVariable* _activeTabKey = nullptr;
    std::string _targetTabKey;
    bool IsSelected(const std::string& key) const { return key == _targetTabKey; }

protected:
    void OnEnable() override;
    void OnDisable() override { _following.Dispose(); }
    virtual void Refresh(bool selected) = 0;

private:
    rx::Disposable _following;
};

// `_toShow` is active exactly while its tab is.
class ShowOnKeyTabSelection : public TabSelectionView {
public:
    engine::GameObject* _toShow = nullptr;

protected:
    void Refresh(bool selected) override;
};

// The tab button's look: its sprite (and, when asked, its tint and its icon's) by selection.
class SwapSkinOnKeyTabSelection : public TabSelectionView {
public:
    engine::ui::Image* _selectedImage = nullptr;
    engine::ui::Image* _selectedIconImage = nullptr;  // optional
    std::string _selectedSprite;
    std::string _unselectedSprite;
    bool _colorSelectedSprite = false;
    bool _iconNormalSelectedColor = false;
    engine::Color _selectedIconColor{0.105f, 0.105f, 0.215f, 1};
    engine::Color _selectedColor{0.996f, 0.878f, 0.01f, 1};

protected:
    void Refresh(bool selected) override;
};

// While enabled, every value of the toggle (its current one at once) flips the screen element:
// closed when in the stack, else opened on `_layer`. The toggle's own value does not matter, so
// enabling the component flips the screen once.
class ToggleScreenElement : public engine::MonoBehaviour {
public:
    Orvelle::ScreenElement* _screenElement = nullptr;
    ScreenLayer _layer = ScreenLayer::Background;
    engine::ui::Toggle* _toggle = nullptr;
    void OnToggle(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = 0;
    bool _listening = false;
};

}  // namespace airport
