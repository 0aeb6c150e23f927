/*
 * Builds and removes the placeholder shapes of a view as its status changes. Each build collects
 * the element views below the root, sorts them by order and makes one stretched layer per order,
 * with one image per view inside. An image is first laid out within its view, to apply the
 * margins, and then moved to the layer without changing its place. The list of layers is what the
 * removal works from.
 */
#include "game/data/orvelle/Skeleton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::Orvelle {
namespace {

using engine::ui::RectTransform;

RectTransform* RectOf(engine::GameObject* object) {
    auto* rect = object->GetComponent<RectTransform>();
    return rect ? rect : object->AddComponent<RectTransform>();
}

void Stretch(RectTransform* rect) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
}

// Under its new parent, the rectangle keeps the place it had on the screen.
void MoveKeepingPlace(RectTransform* rect, engine::Transform* parent) {
    // Read before the parent changes, since the rectangle is worked out from the parent's.
    const engine::ui::Rect screen = rect->ScreenRect();
    rect->transform()->SetParent(parent, true);
    const RectTransform* parentRect = rect->ParentRect();
    const engine::ui::Rect area = parentRect ? parentRect->ScreenRect() : engine::ui::Rect{};
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {screen.width, screen.height};
    // With both anchors in the parent's corner, the position is the distance from there to the
    // pivot. For x 300 in a parent at 100, width 80 and pivot 0.5, it is 300 - 100 + 40 = 240.
    rect->anchoredPosition = {screen.x - area.x + rect->pivot.x * screen.width, screen.y - area.y + rect->pivot.y * screen.height};
}

}  // namespace

void SkeletonRootView::Start() {
    watch_.Set(status_.IsVisible().Subscribe([this](const bool& visible) {
        if (visible)
            Build();
        else
            DestroyPlaceholders();
    }));
}

void SkeletonRootView::OnDestroy() {
    // The subscription ends first, so no later status change can build shapes again.
    watch_.Dispose();
    DestroyPlaceholders();
}

void SkeletonRootView::Build() {
    // Drops the layers of an earlier build, so building twice does not double the shapes.
    DestroyPlaceholders();
    RectTransform* under = instantiator ? instantiator : RectOf(gameObject());
    std::vector<SkeletonElementView*> views = gameObject()->GetComponentsInChildren<SkeletonElementView>(true);
    // Brings equal orders together, as the loop starts a layer whenever the order changes: 2, 0, 2
    // gives layers 0 and 2, not three. Being stable, it keeps views of the same order in the
    // sequence found.
    std::stable_sort(views.begin(), views.end(), [](const SkeletonElementView* a, const SkeletonElementView* b) { return a->sortingOrder < b->sortingOrder; });
    engine::GameObject* layer = nullptr;
    int layerOrder = 0;
    for (SkeletonElementView* view : views) {
        // The null check is needed for a first view of order 0, which equals the starting
        // layerOrder.
        if (!layer || view->sortingOrder != layerOrder) {
            layerOrder = view->sortingOrder;
            layer = engine::GameObject::Create("[Skeleton] Layer " + std::to_string(layerOrder), under->transform());
            Stretch(RectOf(layer));
            layers_.push_back(layer);
        }
        engine::GameObject* shape = engine::GameObject::Create("[Skeleton] " + view->gameObject()->Name(), view->transform());
        auto* image = shape->AddComponent<engine::ui::Image>();
        RectTransform* rect = image->rectTransform();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        // Stretched anchors make the size relative to the view. Margins of 10 left and 4 right
        // give a width 14 smaller and a shift of 3 to the right, which with a centred pivot leaves
        // exactly 10 and 4.
        rect->sizeDelta = {-(view->marginLeft + view->marginRight), -(view->marginTop + view->marginBottom)};
        rect->anchoredPosition = {(view->marginLeft - view->marginRight) * 0.5f, (view->marginBottom - view->marginTop) * 0.5f};
        MoveKeepingPlace(rect, layer->transform());
        if (view->elementConfig) image->color = view->elementConfig->color;
        // Keeps the placeholder from catching pointer input meant for what lies beneath.
        image->raycastTarget = false;
        if (view->spriteConfig) {
            image->sprite = view->spriteConfig->sprite;
            // Our sprites carry no borders: always drawn whole.
            image->type = engine::ui::ImageType::Simple;
            image->pixelsPerUnitMultiplier = view->spriteDensityMultiplier;
            image->preserveAspect = view->spriteConfig->preserveAspect;
        }
    }
}

// Every layer goes, not only the first: the later ones are its siblings and would stay drawn.
void SkeletonRootView::DestroyPlaceholders() {
    // The shapes are children of the layers and go with them; a layer already destroyed elsewhere
    // gives null and is passed over.
    for (const engine::Ref<engine::GameObject>& layer : layers_)
        if (engine::GameObject* alive = layer.Get()) engine::Object::DestroyImmediate(alive);
    layers_.clear();
}

}  // namespace airport::Orvelle
