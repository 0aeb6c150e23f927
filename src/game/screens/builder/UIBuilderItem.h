#pragma once
// A catalogue card of the builder: one kind's name, price (or the number held in the inventory),
// construction time, workers, build limit and lock text, in the state its lock situation gives.
// A tap starts the placement of the kind, activates its held blueprint, or shows why it cannot be
// built. The card's object is named after the kind's configuration id.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport {

class Buildable;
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

    // The tap.
    void OnSelected();
    static void SendConstructionRequest(Buildable* buildable, BuildableSkin* skin);
    static void SendLimitReachedFeedback(const Buildable& buildable);
    void ActivateBlueprint();

protected:
    void Awake() override;

private:
    void RefreshLayout();

    Parts _parts;
    Buildable* _buildable = nullptr;
    BuildableSkin* _selectedSkin = nullptr;
    State _state = State::Available;
};

}  // namespace airport
