#pragma once
// Builds a page document's item tree into a screen: one copy of the type's element template an
// item, fed the item's model, named after it, its children built under it in order. A type
// without a template is logged ("Prefab not found {0}!") and its subtree left out.
#include <map>
#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/data/jsontoui/TrellisanJson.h"

namespace airport::engine {
class GameObject;
class Transform;
}  // namespace airport::engine

namespace jsontoui {

struct UiItemWithType {
    UIItemTypeJsonField type = UIItemTypeJsonField::TextBox;
    airport::engine::Prefab prefab;
};

// The designer's element templates by item type (each type at most once).
class UiItemLibrary {
public:
    explicit UiItemLibrary(std::vector<UiItemWithType> uiItems = {}) : _uiItems(std::move(uiItems)) {}
    // The lookup, built from the list on first use and kept.
    const std::map<UIItemTypeJsonField, airport::engine::Prefab>& UiItems() const;
    const std::vector<UiItemWithType>& Entries() const { return _uiItems; }

    // The pack's templates, one per item type: a text box, an image, a button (its picture,
    // label and action) and an empty container, each with its model holder and views.
    static std::shared_ptr<const UiItemLibrary> Default();

private:
    std::vector<UiItemWithType> _uiItems;
    mutable std::unique_ptr<std::map<UIItemTypeJsonField, airport::engine::Prefab>> lookup_;
};

// Deep-link target names offered to authors; nothing in the game reads them.
struct DeepLinkingTargets {
    std::vector<std::string> _targets;
    const std::vector<std::string>& Targets() const { return _targets; }
};

class Instantiator : public airport::engine::MonoBehaviour {
public:
    void SetLibrary(std::shared_ptr<const UiItemLibrary> library) { _library = std::move(library); }
    // The whole tree under this object; the root's element, or null when it was not built.
    airport::engine::GameObject* ConstructScreen(const UIItemJsonField& root);
    void InstantiateFromContentItem(airport::engine::Transform* parent, const UIItemJsonField& item);
    airport::engine::GameObject* CurrentRoot() const { return _currentRoot.Get(); }
    std::string TypeName() const override { return "Instantiator"; }

private:
    std::shared_ptr<const UiItemLibrary> _library;
    airport::engine::Ref<airport::engine::GameObject> _currentRoot;
};

}  // namespace jsontoui
