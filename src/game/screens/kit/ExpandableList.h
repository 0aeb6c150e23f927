#pragma once
// Rows that fold and unfold a list of sub-items under them: unfolded, the row grows by its
// sub-items' heights and the surrounding vertical layout is rebuilt at once; a button (optionally
// an arrow that turns and changes colour) toggles it.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/BaseButton.h"

namespace airport::engine {
class Transform;
namespace ui {
class ContentSizeFitter;
class Image;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace airport::engine

namespace airport {

class ExpandableListItem;

class SubListItem : public engine::MonoBehaviour {
public:
    void Show();
    void Hide();
    float Height();
    std::string TypeName() const override { return "SubListItem"; }
};

class ListExpanderButton : public Orvelle::BaseButton {
public:
    void Initialize(ExpandableListItem* expandableList) { _expandableList = expandableList; }
    virtual void UpdateVisualState(bool /*expanded*/) {}
    std::string TypeName() const override { return "ListExpanderButton"; }

protected:
    void OnClick() override;
    ExpandableListItem* _expandableList = nullptr;
};

class ListExpanderArrowButton : public ListExpanderButton {
public:
    static constexpr engine::Color FoldedColor{1, 1, 1, 1};
    static constexpr engine::Color UnfoldedColor = Colors::HighlightYellow;
    engine::ui::Image* _arrowImage = nullptr;
    engine::ui::RectTransform* _rectTransform = nullptr;
    // The arrow's colour follows the state; its rotation about the view axis mirrors each time.
    void UpdateVisualState(bool expanded) override;
    std::string TypeName() const override { return "ListExpanderArrowButton"; }
};

class ExpandableListItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kRefreshFoldedMessage = "You tried to refresh a sublist that is folded!";

    ListExpanderButton* _button = nullptr;
    engine::ui::VerticalLayoutGroup* _verticalLayerGroup = nullptr;
    engine::ui::ContentSizeFitter* _contentSizeFitter = nullptr;
    engine::ui::RectTransform* _spawnContainerParent = nullptr;
    engine::Transform* _spawnContainer = nullptr;
    std::vector<SubListItem*> SubListItems;
    bool Unfolded = false;

    void Awake() override;
    engine::Transform* SpawnContainer() const { return _spawnContainer; }
    void Unfold();
    void Fold();
    virtual void OnExpandButtonClicked();
    void AddSubListItem(SubListItem* subListItem) { SubListItems.push_back(subListItem); }
    void RefreshExpandedVerticalLayout();
    void RefreshLayout();
    void HideOrShowArrowButton(bool show);
    void SetVerticalLayout(engine::ui::VerticalLayoutGroup* layout) { _verticalLayerGroup = layout; }
    void SetContentSizeFitter(engine::ui::ContentSizeFitter* contentSizeFitter) { _contentSizeFitter = contentSizeFitter; }
    void UpdateRectsHeight(float subListHeight);
    void ResetRectHeight();
    float InitialHeight() const { return _initialHeight; }
    std::string TypeName() const override { return "ExpandableListItem"; }

private:
    engine::ui::RectTransform* _rectTransform = nullptr;
    float _initialHeight = 0;
};

class ExpandableListItemWithBackground : public ExpandableListItem {
public:
    engine::GameObject* _background = nullptr;
    void OnExpandButtonClicked() override;
    std::string TypeName() const override { return "ExpandableListItemWithBackground"; }
};

}  // namespace airport
