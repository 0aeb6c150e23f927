#pragma once
// A catalogue card of the builder: one kind's name, price (or the number held in the inventory),
// construction time, workers, build limit and lock text, in the state its lock situation gives.
// A tap starts the placement of the kind, activates its held blueprint, or shows why it cannot be
// built. The card's object is named after the kind's configuration id.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

class Buildable;
class BuildableReactiveVariable;
class BuildableSkin;
namespace engine::ui {
class Text;
class Image;
class Button;
}  // namespace engine::ui

class UIBuilderItem : public engine::MonoBehaviour {
public:
    enum class State { Available, Locked, BlueprintLocked, BlueprintUnlockable, Verso, SkinSelection };
    static constexpr const char* kSkinPreferencePrefix = "builder_skin_";

    struct Parts {
        engine::ui::Button* button = nullptr;
        engine::ui::Image* background = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* cost = nullptr;
        engine::ui::Text* details = nullptr;
        engine::ui::Text* limit = nullptr;
        engine::ui::Text* unlockCondition = nullptr;
        // The skin's picture, the skin button (kinds of more than one skin) and, on the skin
        // panel's copy, its close button.
        engine::ui::Image* miniature = nullptr;
        engine::ui::Button* skinButton = nullptr;
        engine::ui::Button* closeSkinButton = nullptr;
        // The button that turns the card over, and the back's lines (one label each, in order;
        // lines beyond them are not shown).
        engine::ui::Button* infoToggle = nullptr;
        std::vector<engine::ui::Text*> infoLines;
    };
    explicit UIBuilderItem(Parts parts) : _parts(parts) {}
    ~UIBuilderItem() override { _binding.Dispose(); }

    void SetBuildable(Buildable* buildable);
    void Refresh();
    Buildable* GetBuildable() const { return _buildable; }
    BuildableSkin* SelectedSkin() const { return _selectedSkin; }
    State CurrentState() const { return _state; }
    // The state the kind's lock situation gives (inventory, blueprint, airline, level).
    static State GetBuildableState(const Buildable& buildable);
    // "{0}/{1}" in white below the limit, red from it on; empty for an unlimited kind.
    static std::string ConstructionLimitText(const Buildable& buildable);
    // The price, or the inventory icon and the number held.
    static std::string CostText(const Buildable& buildable);
    // The skin the preference "builder_skin_" + id names when the player owns it, else the default.
    static BuildableSkin* PreferredSkin(const Buildable& buildable);
    // The lock text by the first rule that applies: its airline locked; a blueprint not activated
    // or an airline pass rank not reached (the rank, or empty without one); else the unlock level
    // ("coming soon" above the game's last level).
    static std::string UnlockConditionText(const Buildable& buildable);
    // The back's lines in order: the daily cost (equipment costing something a day), the
    // experience, the kind's own figures, then the designer's extra keys.
    static std::vector<std::string> InformationLines(Buildable& buildable);
    // Turns the card over (the back's lines) or back to the state of its lock situation.
    void SetInformationShown(bool shown);
    bool InformationShown() const { return _state == State::Verso; }

    // The skin chosen on the skin panel: the card's skin and picture.
    void SetSelectedSkin(BuildableSkin* skin);
    // The skin panel's copy: no tap, no skin button, its close button shown.
    void SwitchToSkinSelectionState();
    engine::ui::Button* CloseSkinButton() const { return _parts.closeSkinButton; }

    void ActivateBlueprint();

protected:
    // On a list cell: each kind bound to the cell is shown, and given to the card's badge path.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { _binding.Dispose(); }

private:
    void RefreshLayout();
    rx::Disposable _binding;

    Parts _parts;
    Buildable* _buildable = nullptr;
    BuildableSkin* _selectedSkin = nullptr;
    State _state = State::Available;
};

// On a card: turns a tap into a placement request for the card's kind, the blueprint's activation,
// or the reason it cannot be built; a request is remembered as the last selected buildable.
class UIBuilderItemSelectable : public engine::MonoBehaviour {
public:
    explicit UIBuilderItemSelectable(BuildableReactiveVariable* lastSelectedBuildable) : _lastSelectedBuildable(lastSelectedBuildable) {}

    // During a tutorial funnel: the request, no test. Else the first that applies: the build
    // limit reached (its popup); held in the inventory (the request); a held blueprint (activated,
    // no placement); not constructable (nothing); no free workers (the worker check's feedback);
    // the request.
    void OnSelected(Buildable* buildable);
    void SendConstructionRequest(Buildable* buildable, BuildableSkin* skin);
    static void SendLimitReachedFeedback(const Buildable& buildable);

protected:
    void Awake() override;

private:
    BuildableReactiveVariable* _lastSelectedBuildable;
    engine::ui::Button* _selectable = nullptr;
    UIBuilderItem* _builderItem = nullptr;
};

}  // namespace airport
