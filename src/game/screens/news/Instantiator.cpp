/*
 * Builds element trees for news pages from templates kept by item type. The library turns its list
 * into a lookup on first use; the instantiator walks an item tree with an explicit stack, copies
 * the matching template under the right parent and hands the copy's model holder the model made
 * from the item. From there the views on the copy do the work, so nothing here touches text,
 * pictures or layout after the copy is made. A library has to be set before building, or no item
 * finds a template.
 */
#include "game/screens/news/Instantiator.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/jsontoui/Logs.h"
#include "game/data/tinkerholt/ModelHolder.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/news/JsonToUiModels.h"
#include "game/screens/news/JsonToUiViews.h"

namespace jsontoui {

namespace engine = airport::engine;
namespace ui = airport::engine::ui;

// Const to callers although the first call fills the mutable lookup. Entries are copied out of the
// list then, and the returned reference stays good as long as the library lives.
const std::map<UIItemTypeJsonField, engine::Prefab>& UiItemLibrary::UiItems() const {
    if (!lookup_) {
        lookup_ = std::make_unique<std::map<UIItemTypeJsonField, engine::Prefab>>();
        // Each type is listed once; a repeat keeps the first.
        for (const UiItemWithType& entry : _uiItems) lookup_->emplace(entry.type, entry.prefab);
    }
    return *lookup_;
}

namespace {

// The size is only the template's default: it holds for an item whose transform gives no size, and
// RectTransformView overwrites it otherwise.
ui::RectTransform* Rect(engine::GameObject& root, airport::engine::Vector2 size) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

// The holder sits on the template's root because the instantiator looks for it on the copy itself;
// without one the item's model is never handed over.
void Holder(engine::GameObject& root) { root.AddComponent<Tinkerholt::ModelHolder<>>(); }

}  // namespace

// The static is filled on the first call, and later calls share that one immutable library.
std::shared_ptr<const UiItemLibrary> UiItemLibrary::Default() {
    static const std::shared_ptr<const UiItemLibrary> library = [] {
        const engine::Color textColor = airport::ui_shapes::kLabelColor;
        std::vector<UiItemWithType> items;
        items.push_back({UIItemTypeJsonField::TextBox, engine::Prefab("NewsTextBox", [textColor](engine::GameObject& root) {
                             Rect(root, {400, 40});
                             Holder(root);
                             auto* label = root.AddComponent<ui::Text>();
                             label->color = textColor;
                             label->fontSize = 20;
                             // Plain text takes no pointer hits, so it does not block a button it
                             // overlaps.
                             label->raycastTarget = false;
                             root.AddComponent<RectTransformView>();
                             root.AddComponent<TextView>();
                         })});
        items.push_back({UIItemTypeJsonField::Image, engine::Prefab("NewsImage", [](engine::GameObject& root) {
                             Rect(root, {200, 120});
                             Holder(root);
                             auto* image = root.AddComponent<ui::Image>();
                             image->color = engine::Color(0.55f, 0.6f, 0.68f, 1);
                             image->raycastTarget = false;
                             root.AddComponent<RectTransformView>();
                             root.AddComponent<ImageView>();
                         })});
        items.push_back({UIItemTypeJsonField::Button, engine::Prefab("NewsButton", [textColor](engine::GameObject& root) {
                             Rect(root, {220, 48});
                             Holder(root);
                             auto* image = root.AddComponent<ui::Image>();
                             image->color = engine::Color(0.16f, 0.45f, 0.8f, 1);
                             // Unlike the plain image, this one must take pointer hits: it is the
                             // surface through which the button gets its clicks.
                             image->raycastTarget = true;
                             root.AddComponent<ui::Button>();
                             root.AddComponent<RectTransformView>();
                             root.AddComponent<ImageView>();
                             root.AddComponent<ActionButton>();
                             // The label spans the button, inset a little.
                             engine::GameObject* labelObject = engine::GameObject::Create("Label", root.transform());
                             auto* rect = labelObject->AddComponent<ui::RectTransform>();
                             rect->anchorMin = {0, 0};
                             rect->anchorMax = {1, 1};
                             // With the anchors at the parent's corners, the size delta is added
                             // to the parent's size: a 220 by 48 button gets a label area of 196
                             // by 36, and the label follows when an item resizes the button.
                             rect->sizeDelta = {-24, -12};
                             auto* label = labelObject->AddComponent<ui::Text>();
                             label->color = textColor;
                             label->fontSize = 20;
                             label->raycastTarget = false;
                             // The label has no holder of its own; its view reads the button's
                             // model from the holder on the root above it.
                             labelObject->AddComponent<TextView>();
                         })});
        items.push_back({UIItemTypeJsonField::Empty, engine::Prefab("NewsEmpty", [](engine::GameObject& root) {
                             Rect(root, {100, 100});
                             Holder(root);
                             // Layout only: an empty item exists to place and group its children.
                             root.AddComponent<RectTransformView>();
                         })});
        return std::make_shared<const UiItemLibrary>(std::move(items));
    }();
    return library;
}

// The root is cleared first because the walk records only the first copy made while none is set.
// An earlier tree is not destroyed here, so a second call builds beside it.
engine::GameObject* Instantiator::ConstructScreen(const UIItemJsonField& root) {
    _currentRoot = nullptr;
    InstantiateFromContentItem(transform(), root);
    return _currentRoot.Get();
}

// The stack keeps plain pointers into the item tree, which must stay unchanged until the call
// returns.
void Instantiator::InstantiateFromContentItem(engine::Transform* parent, const UIItemJsonField& item) {
    // Depth first without recursion (an authored tree has no depth cap), each item before its
    // children and children in order.
    std::vector<std::pair<engine::Transform*, const UIItemJsonField*>> pending{{parent, &item}};
    while (!pending.empty()) {
        // Taken by value, since the pop ends the life of the stack's entry.
        auto [under, current] = pending.back();
        pending.pop_back();
        const engine::Prefab* prefab = nullptr;
        // Without a library the prefab stays null and the item goes down the same path as one with
        // an unknown type.
        if (_library) {
            const auto& templates = _library->UiItems();
            if (auto found = templates.find(current->type); found != templates.end()) prefab = &found->second;
        }
        // Skipping here leaves out the item's children too, as they are pushed only after a copy
        // is made; its siblings are still on the stack and get built.
        if (!prefab || !prefab->IsValid()) {
            WriteLogs::Instantiation("Prefab not found " + jsontoui::ToString(current->type) + "!", TraceLevel::Error, gameObject());
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(*prefab, under);
        // Parents come before children, so the first copy is the root's.
        if (!_currentRoot) _currentRoot = copy;
        if (auto* holder = copy->GetComponent<Tinkerholt::ModelHolder<>>()) holder->SetModel(ModelUtils::ToModel(*current));
        if (current->name) copy->SetName(*current->name);
        // Pushed in reverse because the stack gives back the last entry first: for children A and
        // B, B goes in before A, then A and all below it are built before B. Null children are
        // passed over.
        if (current->children)
            for (auto it = current->children->rbegin(); it != current->children->rend(); ++it)
                if (*it) pending.emplace_back(copy->transform(), it->get());
    }
}

}  // namespace jsontoui
