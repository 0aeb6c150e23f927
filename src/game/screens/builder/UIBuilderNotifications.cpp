/*
 * Keeps a tree of notification badges in step with the constructable list, and drives the look of
 * the builder's category buttons and its opening slide. Follow writes leaves into one shared tree,
 * which BuilderTree creates on demand, while the path holders turn the side in view, the category
 * and the bound kind into paths meant to match those leaves. Both ends must therefore build paths
 * from the same names in the same order. AddBuilderBadge puts a badge on an object, and
 * BuilderItemSetViewed marks its leaf seen through the fade's callback. The buttons need SetButton
 * before any style change, because it records the look that is restored later.
 */
#include "game/screens/builder/UIBuilderNotifications.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/placement/BuilderContentManager.h"
#include "game/scene/ui/UIManager.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "rx/Observable.h"

namespace airport {
namespace {

using Pipwhistle::NotificationBadgeTreeElement;

std::string CategoryName(BuildableCategory category) { return Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(category); }

// The tree is given a pointer to the storage, so the storage must be declared first: members are
// built in this order and destroyed in reverse, which keeps the storage alive for the tree's whole
// life.
struct BuilderBadgeStore {
    Pipwhistle::NotificationBadgeDatabaseStorage storage{"Builder"};
    NotificationBadgeTreeElement tree{&storage};
};
// A function-local static is built on first use, so no initialisation order between source files
// matters here. The pointer stays null until BuilderTree fills it.
std::unique_ptr<BuilderBadgeStore>& Store() {
    static std::unique_ptr<BuilderBadgeStore> store;
    return store;
}
// Resetting drops the tree together with its storage, and the next BuilderTree call builds a new
// pair. References and pointers taken from BuilderTree before a reset must not be used after it.
const RuntimeReset kReset("screens.UIBuilderNotificationManager", [] { Store().reset(); });

const engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// ---- badges ----

NotificationBadgeTreeElement& UIBuilderNotificationManager::BuilderTree() {
    if (!Store()) Store() = std::make_unique<BuilderBadgeStore>();
    return Store()->tree;
}

// A kind without a configuration is filed under BuildableCategory::None, on whichever side
// IsExteriorCategory gives for None. The side comes from the category here, not from the view
// shown.
std::string UIBuilderNotificationManager::GetBuildableNotificationPath(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    const BuildableCategory category = configuration ? configuration->Category() : BuildableCategory::None;
    return Pipwhistle::ReactiveTreeInt::GetPath({GetInteriorExteriorName(IsExteriorCategory(category)), CategoryName(category), buildable.BuildableId()});
}

// Without a content manager at this moment nothing is followed, and the tree gets no leaves from
// here.
void UIBuilderNotificationManager::OnGameReady() {
    if (BuilderContentManager* content = BuilderContentManager::Instance()) Follow(content->Constructable());
}

// The handlers capture the tree's address and not this object, so the subscriptions must end
// before the store is reset. Null entries in the list are skipped.
void UIBuilderNotificationManager::Follow(const rx::ReactiveCollection<Buildable*>& list) {
    NotificationBadgeTreeElement* tree = &BuilderTree();
    auto add = [tree](Buildable* buildable) {
        if (buildable) tree->AddOrUpdate(GetBuildableNotificationPath(*buildable), 1);
    };
    auto remove = [tree](Buildable* buildable) {
        if (buildable) tree->Remove(GetBuildableNotificationPath(*buildable));
    };
    // Kinds already in the list raise no add event for a later subscriber, so they are entered by
    // hand first. Adding goes through AddOrUpdate with the value 1, so a path met twice still
    // counts once.
    for (Buildable* buildable : list.Items()) add(buildable);
    _subscriptions.Add(list.ObserveAdd().Subscribe([add](const rx::CollectionAddEvent<Buildable*>& e) { add(e.Value); }));
    _subscriptions.Add(list.ObserveRemove().Subscribe([remove](const rx::CollectionRemoveEvent<Buildable*>& e) { remove(e.Value); }));
    // A replacement is a removal, then an addition.
    _subscriptions.Add(list.ObserveReplace().Subscribe([add, remove](const rx::CollectionReplaceEvent<Buildable*>& e) {
        // The order matters when both values share a path: removing first leaves the leaf in place
        // at the end, while adding first would let the removal delete it.
        remove(e.OldValue);
        add(e.NewValue);
    }));
    // A reset event names no items, so the whole tree is emptied rather than single leaves.
    _subscriptions.Add(list.ObserveReset().Subscribe([tree](const rx::Unit&) { tree->Clear(); }));
}

// Subscribed once in Awake and released only on destruction, so the path keeps following the view
// even while the object is disabled. The card and category holders instead drop their subscription
// on disable and renew it on enable.
void HomepageBuilderNotificationPathHolder::Awake() {
    engine::Ref<HomepageBuilderNotificationPathHolder> self(this);
    _subscription = UIManager::IsExteriorView().Subscribe([self](const bool& exterior) {
        if (self) self->Path().SetValue(UIBuilderNotificationManager::GetInteriorExteriorName(exterior));
    });
}

// The subscription made in OnEnable ignores a null kind, so the path has to be cleared here;
// otherwise an unbound card would keep the badge of its last kind. A kind that is not null reaches
// the path through _buildable, and one set while the card is disabled waits there for the next
// OnEnable.
void BuilderItemPathHolder::SetBuildable(const Buildable* buildable) {
    if (!buildable) Path().SetValue(std::nullopt);
    _buildable.SetValue(buildable);
}

// Must use the same category fallback and id as GetBuildableNotificationPath. OnEnable puts the
// side in front, and only then can the result equal the leaf's path.
std::string BuilderItemPathHolder::GetBuildableSubPath(const Buildable& buildable) {
    const BuildableConfiguration* configuration = buildable.Configuration();
    return Pipwhistle::ReactiveTreeInt::GetPath({CategoryName(configuration ? configuration->Category() : BuildableCategory::None), buildable.BuildableId()});
}

void BuilderItemPathHolder::UpdatePath(const std::vector<std::string>& keys) { Path().SetValue(Pipwhistle::ReactiveTreeInt::GetPath(keys)); }

// Disposing first guarantees a single live subscription however often the card is enabled. The
// side is taken from the view, so an interior kind on a card shown in the exterior view yields an
// "exterior" path, for which Follow adds no leaf.
void BuilderItemPathHolder::OnEnable() {
    _subscription.Dispose();
    engine::Ref<BuilderItemPathHolder> self(this);
    _subscription = rx::CombineLatest(rx::Observable<bool>(UIManager::IsExteriorView()), rx::Observable<const Buildable*>(_buildable))
                        .Subscribe([self](const std::tuple<bool, const Buildable*>& latest) {
                            const auto& [exterior, buildable] = latest;
                            if (!self || !buildable) return;
                            self->UpdatePath({UIBuilderNotificationManager::GetInteriorExteriorName(exterior), GetBuildableSubPath(*buildable)});
                        });
}

void BuilderCategoryNotificationPathHolder::Start() {
    _started = true;
    BuilderUICategoryButton* found = nullptr;
    // The search begins at this object itself and climbs, so the nearest button wins.
    for (engine::Transform* at = transform(); at && !found; at = at->Parent()) found = at->GetComponent<BuilderUICategoryButton>();
    _builderUICategoryButton = engine::Ref<BuilderUICategoryButton>(found);
    if (!found) {
        engine::Debug::LogError(kNoButtonError);
        return;
    }
    Bind();
}

// The first enable comes before Start, when the button has not been looked up yet, so Start does
// that first binding. Later enables bind again here, since OnDisable dropped the subscription.
void BuilderCategoryNotificationPathHolder::OnEnable() {
    if (_started) Bind();
}

// Does nothing more than drop the old subscription when Start found no button or the button is
// gone. Until SetButton gives the button a category, the handler leaves the path as it is.
void BuilderCategoryNotificationPathHolder::Bind() {
    _subscription.Dispose();
    BuilderUICategoryButton* button = _builderUICategoryButton.Get();
    if (!button) return;
    engine::Ref<BuilderCategoryNotificationPathHolder> self(this);
    _subscription = rx::CombineLatest(rx::Observable<bool>(UIManager::IsExteriorView()),
                                      rx::Observable<std::optional<BuildableCategory>>(button->AssociatedBuildableCategory()))
                        .Subscribe([self](const std::tuple<bool, std::optional<BuildableCategory>>& latest) {
                            const auto& [exterior, category] = latest;
                            if (!self || !category) return;
                            self->Path().SetValue(Pipwhistle::ReactiveTreeInt::GetPath(
                                {UIBuilderNotificationManager::GetInteriorExteriorName(exterior), CategoryName(*category)}));
                        });
}

// The holder is looked up once per enable, so one added afterwards is picked up only at the next
// enable. Without a screen, a holder or a fade, nothing is subscribed and the leaf is not marked
// seen from here.
void BuilderItemSetViewed::OnEnable() {
    _subscription.Dispose();
    auto* holder = Pipwhistle::NotificationBadgePathHolderBase::Find(gameObject());
    if (!_screen || !holder || !_fade) return;
    engine::Ref<BuilderItemSetViewed> self(this);
    engine::Ref<Pipwhistle::NotificationBadgeFadeAnimationView> fade(_fade);
    _subscription = rx::CombineLatest(rx::Observable<bool>(_screen->IsInStack()), rx::Observable<std::optional<std::string>>(holder->Path()))
                        .Subscribe([self, fade](const std::tuple<bool, std::optional<std::string>>& latest) {
                            const auto& [inStack, path] = latest;
                            if (!self || !fade) return;
                            NotificationBadgeTreeElement& tree = UIBuilderNotificationManager::BuilderTree();
                            // The callback keeps its own copy of the path, so it marks the leaf
                            // the fade was started for even if the card has been bound to another
                            // kind since. It also asks for the tree again instead of holding a
                            // reference.
                            if (inStack && path && tree.ContainsLeaf(*path))
                                fade->StartAnimation([key = *path] { UIBuilderNotificationManager::BuilderTree().SetSeen(key); });
                            else
                                fade->StopAnimation();
                        });
}

// The subscription goes first, so that no change arriving during the stop can start the fade
// again.
void BuilderItemSetViewed::OnDisable() {
    _subscription.Dispose();
    if (_fade && _fade->IsAlive()) _fade->StopAnimation();
}

// Does nothing for a null object. With a null viewedOn the badge still counts, but it gets no fade
// and showing it marks nothing as seen.
void AddBuilderBadge(engine::GameObject* object, Orvelle::ScreenElement* viewedOn) {
    if (!object) return;
    engine::GameObject* badge = engine::GameObject::Create("Badge", object->transform());
    auto* rect = badge->AddComponent<engine::ui::RectTransform>();
    // Anchor and pivot both sit on the top right corner, so the offset of 8 pushes the badge
    // outwards: of its 26 units, 18 lie over the object and 8 stick out on each axis.
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
    rect->anchoredPosition = {8, 8};
    rect->sizeDelta = {26, 26};
    auto* image = badge->AddComponent<engine::ui::Image>();
    image->color = {0.86f, 0.16f, 0.16f, 1};
    // The badge and its label let pointer hits through, so a tap on them still reaches the button
    // beneath.
    image->raycastTarget = false;
    engine::GameObject* label = engine::GameObject::Create("Count", badge->transform());
    auto* labelRect = label->AddComponent<engine::ui::RectTransform>();
    labelRect->anchorMin = labelRect->anchorMax = labelRect->pivot = {0, 1};
    labelRect->anchoredPosition = {7, -3};
    labelRect->sizeDelta = {20, 20};
    auto* text = label->AddComponent<engine::ui::Text>();
    text->color = kWhite;
    text->fontSize = 15;
    text->raycastTarget = false;
    // The view stands on the button (its child is what shows and hides), so that it stays enabled.
    object->AddComponent<Pipwhistle::NotificationBadgeView>(&UIBuilderNotificationManager::BuilderTree(), badge, text,
                                                           Pipwhistle::NotificationBadgeView::ListeningField::ItemPath);
    if (viewedOn) {
        // The fade stands on the card, which stays enabled while the badge itself hides at 0.
        auto* fade = object->AddComponent<Pipwhistle::NotificationBadgeFadeAnimationView>(badge->AddComponent<engine::ui::CanvasGroup>());
        object->AddComponent<BuilderItemSetViewed>(viewedOn, fade);
    }
}

// ---- buttons ----

const engine::Color BuilderUICategoryButton::kSelectedColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// Records the normal look, then applies availability. The category is published through a reactive
// property, which is how a category path holder below the button learns of it.
void BuilderUICategoryButton::SetButton(BuildableCategory category, const std::string& sprite, const std::string& text,
                                        std::function<void()> action, bool unavailable) {
    _category.SetValue(category);
    if (categoryImage) categoryImage->sprite = sprite;
    if (categoryText) categoryText->SetText(text);
    if (button && action) button->onClick.AddListener(std::move(action));
    // The sprite must be read before SetButtonInteractable, which may replace it with the disabled
    // one; CheckSelectedStyle would then restore the wrong sprite on deselection.
    _normalButtonSprite = buttonImage ? buttonImage->sprite : std::string();
    _onPressColor = _pressedColor;
    SetButtonInteractable(!unavailable);
}

void BuilderUICategoryButton::SetButtonInteractable(bool interactable) {
    if (button) button->interactable = interactable;
    if (!interactable) {
        if (buttonImage) buttonImage->sprite = _disabledSprite;
        if (categoryImage) categoryImage->color = _disabledColor;
        if (categoryText) categoryText->color = _disabledColor;
        return;
    }
    if (categoryImage) categoryImage->color = kWhite;
    if (categoryText) categoryText->color = kWhite;
}

// A button whose category has not been set counts as unselected. The pressed colour turns white
// while selected and goes back to the one SetButton saved.
void BuilderUICategoryButton::CheckSelectedStyle(BuildableCategory categorySelected) {
    // A disabled button keeps its disabled look.
    if (button && !button->interactable) return;
    const bool selected = _category.Value() && *_category.Value() == categorySelected;
    if (buttonImage) buttonImage->sprite = selected ? _selectedSprite : _normalButtonSprite;
    _pressedColor = selected ? kWhite : _onPressColor;
    const engine::Color colour = selected ? kSelectedColor : kWhite;
    if (categoryText) categoryText->color = colour;
    if (categoryImage) categoryImage->color = colour;
}

// Both styles are copied from the selector here, so ChangeButtonStyle has real colours only after
// this call, and later edits to buttonSelector do not reach it.
void BuilderUISubCategoryButton::SetButton(BuildableSubCategory subCategory, const std::string& sprite, std::function<void()> action) {
    _subCategory = subCategory;
    if (subCategoryImage) subCategoryImage->sprite = sprite;
    _selectedStateStyle = buttonSelector.selected;
    _normalStateStyle = buttonSelector.normal;
    if (button && action) button->onClick.AddListener(std::move(action));
}

void BuilderUISubCategoryButton::ChangeButtonStyle(bool selected) {
    if (!button || !button->interactable) return;
    if (subCategoryImage) subCategoryImage->color = selected ? _selectedStateStyle.buttonColor : _normalStateStyle.buttonColor;
}

// ---- animation ----

void UIBuilderAnimations::Record() {
    if (_recorded) return;
    _recorded = true;
    if (_parts.scrollRectTransform) {
        _scrollRectBaseAnchoredPos = _parts.scrollRectTransform->anchoredPosition;
        _scrollRectBaseSize = _parts.scrollRectTransform->sizeDelta;
    }
    if (_parts.categoriesRectTransform) {
        _categoriesBaseAnchoredPos = _parts.categoriesRectTransform->anchoredPosition;
        _categoriesBaseSize = _parts.categoriesRectTransform->sizeDelta;
    }
    if (_parts.filtersRectTransform) {
        _filtersBaseAnchoredPos = _parts.filtersRectTransform->anchoredPosition;
        _filtersBaseSize = _parts.filtersRectTransform->sizeDelta;
    }
    if (_parts.filtersCanvasGroup) _filtersBaseAlpha = _parts.filtersCanvasGroup->alpha;
    if (_parts.backgroundFade) _backgroundBaseColor = _parts.backgroundFade->color;
}

// Each part is put at its start and then animated to its recorded rest. An instant opening sets
// only the slide time to 0; the delay still applies.
void UIBuilderAnimations::Open(bool instant) {
    Record();
    const float moveDuration = instant ? 0.0f : _parts.animationDuration;
    using platform::Tweening;
    if (auto* list = _parts.scrollRectTransform) {
        // An earlier tween still running on the same part would go on writing its position, so it
        // is ended before the new start is set.
        Tweening::Kill(list);
        // The start lies one recorded height below zero: with a height of 300 the list starts at y
        // -300 and rises to its resting y, its x unchanged.
        list->anchoredPosition = {_scrollRectBaseAnchoredPos.x, -_scrollRectBaseSize.y};
        Tweening::AnchorPos(list, _scrollRectBaseAnchoredPos, moveDuration)->SetEase(platform::Ease::InSine).SetDelay(_parts.delay);
    }
    if (auto* categories = _parts.categoriesRectTransform) {
        Tweening::Kill(categories);
        categories->anchoredPosition = {-_categoriesBaseSize.x, _categoriesBaseAnchoredPos.y};
        Tweening::AnchorPos(categories, _categoriesBaseAnchoredPos, moveDuration)->SetDelay(_parts.delay);
    }
    if (auto* filters = _parts.filtersRectTransform) {
        Tweening::Kill(filters);
        filters->anchoredPosition = {_filtersBaseAnchoredPos.x, _filtersBaseSize.y};
        Tweening::AnchorPos(filters, _filtersBaseAnchoredPos, moveDuration)->SetDelay(_parts.delay);
    }
    // The fades take the full time even when instant.
    if (auto* background = _parts.backgroundFade) {
        Tweening::Kill(background);
        // Only the alpha is animated afterwards, up to the recorded alpha, so the background fades
        // in as black.
        background->color = {0, 0, 0, 0};
        Tweening::Fade(background, _backgroundBaseColor.a, _parts.animationDuration)->SetDelay(_parts.delay);
    }
    if (auto* group = _parts.filtersCanvasGroup) {
        group->alpha = 0;
        // The start is set in the future by the delay, and Update holds the alpha at 0 until then.
        // Unscaled time keeps this fade going when game time is slowed or paused.
        _groupFadeStart = engine::Time::UnscaledTimeAsDouble() + _parts.delay;
        _groupFading = true;
    }
}

void UIBuilderAnimations::Update() {
    // The tweening library has no canvas-group fade: the filters' alpha follows the clock here.
    if (!_groupFading || !_parts.filtersCanvasGroup) return;
    const double elapsed = engine::Time::UnscaledTimeAsDouble() - _groupFadeStart;
    if (elapsed < 0) return;
    // With the default 0.35 s duration, 0.175 s after the delay gives a share of 0.5 and so half
    // the recorded alpha. The cap at 1 stops a late frame from overshooting, and a duration of 0
    // or less finishes at once instead of dividing by it.
    const float share = _parts.animationDuration <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(elapsed / _parts.animationDuration));
    _parts.filtersCanvasGroup->alpha = _filtersBaseAlpha * share;
    if (share >= 1.0f) _groupFading = false;
}

}  // namespace airport
