#pragma once
// The selection panel of a placed buildable: its name, a row of action buttons from the pack's
// action table (each made from the template its action's mode gives, interactable by its check for
// ConditionalInteractable; the checks run once, when the content is set) and the "Skins" button
// when the kind has more than one skin. A click runs the action, then closes the panel. Closing
// deselects the buildable if it still exists, hides its grey-mode bubble and slides the homepage's
// bottom buttons back. The UI manager opens it through IBuildableSelectionPopup.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/data/config/BuildableActionButtonInfo.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/builder/BuildableActions.h"
#include "game/screens/framework/UIPopup.h"

namespace airport {

class Buildable;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class UIBuildableSelectionButton : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(const BuildableActionButtonInfo*)>;
    explicit UIBuildableSelectionButton(engine::ui::Button* button) : _button(button) {}

    // Stores both; the tutorial's handle and the click sound take the action's.
    virtual void Initialize(Buildable* buildable, const BuildableActionButtonInfo* info);
    // The action runs, then the callback with it.
    void OnClick();
    void SetCallback(Callback callback) { _onButtonClicked = std::move(callback); }
    engine::ui::Button* Button() const { return _button; }
    const BuildableActionButtonInfo* Info() const { return _info; }
    const std::string& AudioEvent() const { return _audioEvent; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::ui::Button* _button;
    engine::Ref<Buildable> _buildable;
    const BuildableActionButtonInfo* _info = nullptr;
    std::string _funnelReference;
    std::string _audioEvent;
    Callback _onButtonClicked;
    int _listener = -1;
};

// Title and icon of the action (the simple and the parking templates).
class UIBuildableSelectionButtonSimple : public UIBuildableSelectionButton {
public:
    UIBuildableSelectionButtonSimple(engine::ui::Button* button, engine::ui::Text* title, engine::ui::Image* icon)
        : UIBuildableSelectionButton(button), _title(title), _icon(icon) {}
    void Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) override;

private:
    engine::ui::Text* _title;
    engine::ui::Image* _icon;
};

class UIBuildableSelectionButtonParking : public UIBuildableSelectionButtonSimple {
public:
    using UIBuildableSelectionButtonSimple::UIBuildableSelectionButtonSimple;
};

// A worksite that can be removed: the removal's price and the deliverers it needs.
class UIWorksiteSelectionAvailableButton : public UIBuildableSelectionButton {
public:
    UIWorksiteSelectionAvailableButton(engine::ui::Button* button, engine::ui::Text* price, engine::ui::Text* workersNeeded,
                                       engine::GameObject* workersNeededIcon)
        : UIBuildableSelectionButton(button), _price(price), _workersNeeded(workersNeeded), _workersNeededIcon(workersNeededIcon) {}
    void Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) override;
    // "BaseTranslation/RemoveWorksite", a space, the amount with separators and the currency's tinted sprite tag.
    static std::string PriceText(const Buildable& worksite);

private:
    engine::ui::Text* _price;
    engine::ui::Text* _workersNeeded;
    engine::GameObject* _workersNeededIcon;
};

// A worksite that cannot be removed yet: the reason, not interactable.
class UIWorksiteSelectionUnavailableButton : public UIBuildableSelectionButton {
public:
    UIWorksiteSelectionUnavailableButton(engine::ui::Button* button, engine::ui::Text* title)
        : UIBuildableSelectionButton(button), _title(title) {}
    void Initialize(Buildable* buildable, const BuildableActionButtonInfo* info) override;
    static std::string ReasonText(const Buildable& worksite);

private:
    engine::ui::Text* _title;
};

class UIBuildableSelection : public UIPopup, public IBuildableSelectionPopup {
public:
    // A template makes a button under the parent, named after its action.
    using ButtonTemplate = std::function<UIBuildableSelectionButton*(engine::Transform* parent, const BuildableActionButtonInfo& info)>;
    struct Templates {
        ButtonTemplate plain, unlocked, locked;
    };
    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        engine::ui::Text* buildableName = nullptr;
        engine::Transform* buttonParent = nullptr;
        engine::ui::Button* skinSelectionButton = nullptr;
        // The designer's templates by action kind (a kind without its own: `fallback`).
        std::map<BuildableActionKind, Templates> templates;
        Templates fallback;
        // The table; null: the pack's.
        const BuildableSelectionActionButtonInfoTable* table = nullptr;
    };

    UIBuildableSelection(Orvelle::ScreenElement* element, Parts parts);
    ~UIBuildableSelection() override;

    void SetContent(Buildable* buildable) override;
    void OpenThroughContainer() override;
    void CloseThroughContainer() override;
    bool IsOpen() const override { return IsInStack(); }

    void Clear();
    void CreateButtons();
    UIBuildableSelectionButton* CreateButton(const BuildableActionButtonInfo& info);
    void EnableSkinSelection(bool enable);
    void OnButtonClick(const BuildableActionButtonInfo* info);
    void OnSkinSelectionButtonClicked();

    Buildable* SelectedBuildable() const { return _selectedBuildable.Get(); }
    const std::vector<UIBuildableSelectionButton*>& Buttons() const { return _buttons; }
    const BuildableSelectionActionButtonInfoTable* Table() const;

    // The information popup's details tab: the first information action on Details of the id.
    static const BuildableActionButtonInfo* DetailsAction(const BuildableSelectionActionButtonInfoTable& table, const std::string& buildableId);

protected:
    void Awake() override;
    // While open, the keys I and P press its information and parking buttons.
    void Update() override;
    void OnDestroy() override;
    void InitializeActions() override;
    void CloseActions() override;

private:
    const Templates& TemplatesOf(BuildableActionKind kind) const;

    Parts _parts;
    engine::Ref<Buildable> _selectedBuildable;
    std::vector<UIBuildableSelectionButton*> _buttons;
};

// Makes the panel (and its screen element) under the UI root, with the stand-in templates.
class UIBuildableSelectionUi {
public:
    static UIBuildableSelection* Create(engine::Transform* parent);
    // The stand-in templates: a title button, the worksite's price and reason buttons.
    static UIBuildableSelection::Templates SimpleTemplates();
    static UIBuildableSelection::Templates WorksiteTemplates();
};

}  // namespace airport
