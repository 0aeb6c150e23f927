#pragma once
// Choosing a buildable's skin: the tiles of one kind's skins (UIBuildableSkinItem, built by
// UIBuildableSkinSelector), the builder's panel that opens from a card's skin button
// (UIBuilderSkinSelection: a copy of the card and the tiles; the choice is stored under
// "builder_skin_" + the kind's id for the next placement) and the popup of a placed buildable
// (UIBuildableSkinSelectionPopup: its skin preselected, a later choice applied and saved).
// A tile shows the skin's name (or its airline's logo for a pass reward), an apply toggle for an
// owned or free skin, and an unlock button with the price for a purchasable one it does not own;
// buying books "BuildableSkinPurchase" (category Default) when affordable. Tiles are named after
// their skin's id. Main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopup.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/SerialDisposable.h"
#include "rx/Subject.h"

namespace airport {

class Buildable;
class BuildableSkin;
class UIBuilderItem;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace ui
}  // namespace engine

class UIBuildableSkinItem : public engine::MonoBehaviour {
public:
    enum class State { Selected = 0, Available = 1, Locked = 2, TryUnlock = 3 };
    static constexpr const char* LockedSkinLocKey = "UI/BuilderUI/BuildableItem/Recto/LockedBlueprint";
    static const engine::Color FrameNormalColor;
    // The colour table's highlight yellow.
    const engine::Color FrameSelecedColor;

    struct Parts {
        engine::ui::Image* miniature = nullptr;
        engine::ui::Image* airline = nullptr;
        engine::ui::Image* frame = nullptr;
        engine::ui::Toggle* applyToggle = nullptr;
        engine::ui::Button* unlockToggle = nullptr;
        engine::ui::Text* unlockRankText = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* unlockPriceText = nullptr;
        engine::ui::Text* unlockButtonText = nullptr;
        engine::ui::Button* confirmUnlockToggle = nullptr;
        engine::ui::Button* cancelUnlockToggle = nullptr;
        engine::GameObject* skinUnlockContainer = nullptr;
        engine::GameObject* skinApplyContainer = nullptr;
    };
    explicit UIBuildableSkinItem(Parts parts);
    ~UIBuildableSkinItem() override;

    void SetSkin(BuildableSkin* skin);
    void Select();
    void SetState(State state);
    void SetToggleGroup(engine::ui::ToggleGroup* group);
    // The observer receives the skin each time the state becomes Selected from now on.
    rx::Disposable Subscribe(std::function<void(BuildableSkin*)> observer);
    void TryPurchaseSkin();

    BuildableSkin* Skin() const { return _skin; }
    State CurrentState() const { return _currentState.Value(); }
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void OnApplyToggleStateChanged(bool on);
    void Refresh(State state);

    Parts _parts;
    rx::ReactiveProperty<State> _currentState{State::Locked};
    rx::Subject<BuildableSkin*> _selected;
    rx::CompositeDisposable _subscriptions;
    BuildableSkin* _skin = nullptr;
};

class UIBuildableSkinSelector : public engine::MonoBehaviour {
public:
    // Makes a tile under the parent (not yet given its skin).
    using ItemTemplate = std::function<UIBuildableSkinItem*(engine::Transform* parent)>;
    UIBuildableSkinSelector(ItemTemplate itemPrefab, engine::Transform* itemParent, engine::ui::ToggleGroup* toggleGroup)
        : _itemPrefab(std::move(itemPrefab)), _itemParent(itemParent), _toggleGroup(toggleGroup) {}
    ~UIBuildableSkinSelector() override { _disposable.Dispose(); }

    void SetBuildable(Buildable* buildable);
    void Refresh();
    void SetSelectedSkin(BuildableSkin* skin);
    // The observer receives each later choice (not the current one).
    rx::Disposable Subscribe(std::function<void(BuildableSkin*)> observer);
    void Clear();
    void CreateItems();

    const std::vector<UIBuildableSkinItem*>& Items() const { return _items; }
    BuildableSkin* SelectedSkin() const { return _selectedSkin.Value(); }

private:
    ItemTemplate _itemPrefab;
    engine::Transform* _itemParent;
    engine::ui::ToggleGroup* _toggleGroup;
    engine::Ref<Buildable> _buildable;
    rx::CompositeDisposable _disposable;
    std::vector<UIBuildableSkinItem*> _items;
    rx::ReactiveProperty<BuildableSkin*> _selectedSkin{nullptr};
};

// The builder's skin panel. Hidden (canvas off, no copy card) until a card's skin button opens it.
class UIBuilderSkinSelection : public engine::MonoBehaviour {
public:
    // Makes a catalogue card under the parent (not yet given its kind).
    using CardTemplate = std::function<UIBuilderItem*(engine::Transform* parent)>;
    struct Parts {
        engine::ui::Button* backButton = nullptr;
        engine::ui::Canvas* canvas = nullptr;
        CardTemplate builderItemPrefab;
        engine::Transform* buildableItemHolder = nullptr;
        UIBuildableSkinSelector* skinSelector = nullptr;
    };
    explicit UIBuilderSkinSelection(Parts parts) : _parts(std::move(parts)) {}
    ~UIBuilderSkinSelection() override { Dispose(); }
    static UIBuilderSkinSelection* Instance();

    void Open(UIBuilderItem* item);
    void InitializeBuildableCard(UIBuilderItem* item);
    void InitializeSkinSelector(UIBuilderItem* item);
    void RegisterObservables();
    void OnSkinSelected(BuildableSkin* skin);
    virtual void Show();
    virtual void Hide();
    virtual void SetVisible(bool visible);
    void Dispose();

    bool IsShown() const;
    UIBuilderItem* Card() const { return _builderCard.Get(); }
    UIBuilderItem* CardCopy() const { return _builderCardCopy.Get(); }
    UIBuildableSkinSelector* Selector() const { return _parts.skinSelector; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Parts _parts;
    engine::Ref<UIBuilderItem> _builderCard;
    engine::Ref<UIBuilderItem> _builderCardCopy;
    rx::SerialDisposable _skinSelectionDisposable, _backButtonDisposable, _closeButtonDisposable;
};

class UIBuildableSkinSelectionPopup : public UIPopup, public IBuildableSkinSelectionPopup {
public:
    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        UIBuildableSkinSelector* skinSelector = nullptr;
        engine::ui::Button* closeButton = nullptr;
    };
    UIBuildableSkinSelectionPopup(Orvelle::ScreenElement* element, Parts parts) : UIPopup(element), _parts(parts) {}
    ~UIBuildableSkinSelectionPopup() override;

    void Open(Buildable* buildable) override;
    bool IsOpen() const override { return IsInStack(); }
    Buildable* SelectedBuildable() const { return _selectedBuildable.Get(); }
    UIBuildableSkinSelector* Selector() const { return _parts.skinSelector; }
    void CloseThroughContainer();

protected:
    void Awake() override;
    void OnDestroy() override;
    void CloseActions() override;

private:
    Parts _parts;
    engine::Ref<Buildable> _selectedBuildable;
    rx::SerialDisposable _disposable;
};

// A card's skin button: no behaviour of its own (the card opens the panel).
class UIBuilderItemSkinSelectionButton : public engine::MonoBehaviour {};

class UIBuildableSkinSelectionUi {
public:
    // The stand-in tile, 150 x 190, named after nothing until its skin is set.
    static UIBuildableSkinItem* MakeTile(engine::Transform* parent);
    // The builder's panel (over the builder window) and the placed buildable's popup.
    static UIBuilderSkinSelection* CreateBuilderPanel(UIBuilderSkinSelection::CardTemplate card);
    static UIBuildableSkinSelectionPopup* CreatePopup();
};

}  // namespace airport
