#pragma once
// The builder's badges, filter buttons and opening animation.
// Badges: one leaf a kind the player can start now ("interior" or "exterior" / category name /
// configuration id), following the content manager's constructable list; the homepage's builder
// button counts the leaves of the side shown, a category button those of its category, a card its
// own leaf. Buttons: the selected category is yellow with its selected sprite, the others white
// with their normal sprite, a disabled one keeps its disabled sprite and colour; a sub-category
// button's icon follows the selector's styles while interactable. Animation: the list, the
// category row and the filter row slide in from below, the left and above after a delay, the
// background and the filters fade in.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "game/data/core/BuildableCategory.h"
#include "game/data/config/UIButtonStyle.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/screens/kit/NotificationBadgeViews.h"
#include "game/screens/kit/NotificationBadges.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class Buildable;
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class UIBuilderNotificationManager : public GameReadyComponent {
public:
    static constexpr const char* InteriorName = "interior";
    static constexpr const char* ExteriorName = "exterior";
    ~UIBuilderNotificationManager() override { _subscriptions.Dispose(); }

    static std::string GetInteriorExteriorName(bool isExterior) { return isExterior ? ExteriorName : InteriorName; }
    // The kind's leaf: side of its category, the category's name, the configuration id.
    static std::string GetBuildableNotificationPath(const Buildable& buildable);
    // The builder's tree, its viewed leaves kept in the badge database's "Builder" table.
    static Pipwhistle::NotificationBadgeTreeElement& BuilderTree();
    // Follows the content manager's constructable list (the kinds in it first), for its life.
    void Follow(const rx::ReactiveCollection<Buildable*>& constructable);

protected:
    void OnGameReady() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    rx::CompositeDisposable _subscriptions;
};

// The homepage's builder button: "exterior" or "interior" as the view shown.
class HomepageBuilderNotificationPathHolder : public Pipwhistle::NotificationBadgePathHolderBase {
public:
    ~HomepageBuilderNotificationPathHolder() override { _subscription.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Disposable _subscription;
};

// A card: "side/category/id" from the view shown and the kind bound to the card, so that a card
// left bound while the view switches follows the view (none until a kind is bound).
class BuilderItemPathHolder : public Pipwhistle::NotificationBadgePathHolderBase {
public:
    ~BuilderItemPathHolder() override { _subscription.Dispose(); }
    void SetBuildable(const Buildable* buildable);
    // The category's name and the configuration id, joined by "/".
    static std::string GetBuildableSubPath(const Buildable& buildable);
    void UpdatePath(const std::vector<std::string>& keys);

protected:
    void OnEnable() override;
    void OnDisable() override { _subscription.Dispose(); }
    void OnDestroy() override { _subscription.Dispose(); }

private:
    // The catalogue model bound: a template the content manager keeps for the game.
    rx::ReactiveProperty<const Buildable*> _buildable{nullptr};
    rx::Disposable _subscription;
};

class BuilderUICategoryButton : public engine::MonoBehaviour {
public:
    static const engine::Color kSelectedColor;  // (1, 235/255, 4/255, 1)
    BuilderUICategoryButton(engine::ui::Image* categoryImage, engine::ui::Text* categoryText, engine::ui::Button* button,
                            engine::ui::Image* buttonImage, std::string selectedSprite, std::string disabledSprite)
        : categoryImage(categoryImage), categoryText(categoryText), button(button), buttonImage(buttonImage),
          _selectedSprite(std::move(selectedSprite)), _disabledSprite(std::move(disabledSprite)) {}

    void SetButton(BuildableCategory category, const std::string& sprite, const std::string& text, std::function<void()> action, bool unavailable);
    void SetButtonInteractable(bool interactable);
    void CheckSelectedStyle(BuildableCategory categorySelected);
    const rx::IReadOnlyReactiveProperty<std::optional<BuildableCategory>>& AssociatedBuildableCategory() const { return _category; }
    // The button's colour set (least form): its pressed colour is what selection changes.
    engine::Color PressedColor() const { return _pressedColor; }
    engine::Color DisabledColor() const { return _disabledColor; }

    engine::ui::Image* categoryImage;
    engine::ui::Text* categoryText;
    engine::ui::Button* button;
    engine::ui::Image* buttonImage;

private:
    std::string _selectedSprite, _disabledSprite, _normalButtonSprite;
    engine::Color _onPressColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color _disabledColor{1, 1, 1, 0.5f};
    rx::ReactiveProperty<std::optional<BuildableCategory>> _category{std::nullopt};
};

// Under a category button: "side/category" from the view and the button's category.
class BuilderCategoryNotificationPathHolder : public Pipwhistle::NotificationBadgePathHolderBase {
public:
    static constexpr const char* kNoButtonError =
        "No builderUICategoryButton found in parent. This is required to display the category notifications in the builder";
    ~BuilderCategoryNotificationPathHolder() override { _subscription.Dispose(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _subscription.Dispose(); }
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Bind();
    engine::Ref<BuilderUICategoryButton> _builderUICategoryButton;
    bool _started = false;
    rx::Disposable _subscription;
};

class BuilderUISubCategoryButton : public engine::MonoBehaviour {
public:
    BuilderUISubCategoryButton(engine::ui::Image* subCategoryImage, engine::ui::Button* button, UIButtonSelector buttonSelector)
        : subCategoryImage(subCategoryImage), button(button), buttonSelector(buttonSelector) {}
    void SetButton(BuildableSubCategory subCategory, const std::string& sprite, std::function<void()> action);
    void ChangeButtonStyle(bool selected);
    BuildableSubCategory AssociatedSubCategory() const { return _subCategory; }

    engine::ui::Image* subCategoryImage;
    engine::ui::Button* button;
    UIButtonSelector buttonSelector;

private:
    UIButtonStyle _selectedStateStyle, _normalStateStyle;
    BuildableSubCategory _subCategory = BuildableSubCategory::None;
};

class UIBuilderAnimations : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* backgroundFade = nullptr;
        engine::ui::RectTransform* scrollRectTransform = nullptr;
        engine::ui::RectTransform* categoriesRectTransform = nullptr;
        engine::ui::RectTransform* filtersRectTransform = nullptr;
        engine::ui::CanvasGroup* filtersCanvasGroup = nullptr;
        float animationDuration = 0.35f;
        float delay = 0.25f;
    };
    explicit UIBuilderAnimations(Parts parts) : _parts(parts) {}
    void Open(bool instant);
    bool GroupFading() const { return _groupFading; }

protected:
    void Start() override { Record(); }
    void Update() override;

private:
    void Record();
    Parts _parts;
    bool _recorded = false;
    engine::Vector2 _scrollRectBaseAnchoredPos, _scrollRectBaseSize, _categoriesBaseAnchoredPos, _categoriesBaseSize,
        _filtersBaseAnchoredPos, _filtersBaseSize;
    engine::Color _backgroundBaseColor;
    float _filtersBaseAlpha = 1;
    double _groupFadeStart = 0;
    bool _groupFading = false;
};

// A card's viewing of its badge: while the builder's element is in the stack and the card has a
// path still counted, the badge fades, and its leaf is marked seen when the fade ends or is
// stopped (the card hidden, the builder closed). The cards are no recycled list: a card shown is
// a card seen.
class BuilderItemSetViewed : public engine::MonoBehaviour {
public:
    BuilderItemSetViewed(Orvelle::ScreenElement* screen, Pipwhistle::NotificationBadgeFadeAnimationView* fade) : _screen(screen), _fade(fade) {}
    ~BuilderItemSetViewed() override { _subscription.Dispose(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    Orvelle::ScreenElement* _screen;
    Pipwhistle::NotificationBadgeFadeAnimationView* _fade;
    rx::Disposable _subscription;
};

// A small count badge over the object's top right corner, following the path its holder gives
// (the holder on the object or above it). With a screen, the badge is viewed as the card's is
// (BuilderItemSetViewed).
void AddBuilderBadge(engine::GameObject* object, Orvelle::ScreenElement* viewedOn = nullptr);

}  // namespace airport
