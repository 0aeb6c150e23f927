/*
 * Holds two debug actions run by button clicks. StashAllButton finds its button in Awake and
 * listens only while enabled; a click collects the category's buildables, then stashes them one by
 * one. GrantExperienceDebugButton reads its input field at the click and passes a valid number to
 * PlayerLevelManager.
 */
#include "game/screens/kit/DebugButtons.h"

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

void StashAllButton::Awake() { button_ = gameObject()->GetComponent<engine::ui::Button>(); }

void StashAllButton::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener, whose click would run the
    // action twice.
    if (!button_ || listening_) return;
    listener_ = button_->onClick.AddListener([this] { StashAll(); });
    listening_ = true;
}

void StashAllButton::OnDisable() {
    // The button may be gone before this component, so it is asked whether it is alive before the
    // listener is removed.
    if (listening_ && button_ && button_->IsAlive()) button_->onClick.RemoveListener(listener_);
    listening_ = false;
}

int StashAllButton::StashAll() {
    const auto started = std::chrono::steady_clock::now();
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* manager = engine ? engine->BuildableManager() : nullptr;
    if (!manager) return 0;
    // A copy: stashing takes each buildable off the list being walked.
    std::vector<engine::Ref<Buildable>> ofCategory;
    for (Buildable* buildable : manager->Buildables())
        if (buildable && buildable->Configuration() && buildable->Configuration()->Category() == _category)
            ofCategory.emplace_back(buildable);
    for (const engine::Ref<Buildable>& ref : ofCategory) {
        Buildable* buildable = ref.Get();
        // An earlier pass of the loop may have removed this buildable, so the reference is read
        // again here.
        if (!buildable || !buildable->CanStash()) continue;
        buildable->Stash();
        // Tested once more after Stash, as Dismantle may only run on a buildable that is still
        // there.
        if (ref) buildable->Dismantle();
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    engine::Debug::Log("[Debug] Stashed " + std::to_string(ofCategory.size()) + " decorations! (" + std::to_string(elapsed) + "ms)");
    return static_cast<int>(ofCategory.size());
}

// Trims, drops a leading plus, then requires the rest to be one number: " +42 " becomes "+42",
// then "42", and gives 42.
std::optional<int32_t> GrantExperienceDebugButton::ParseInteger(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but not a plus, so the plus is taken off by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2147483648" fails as out of range, and "12a" because parsing stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void GrantExperienceDebugButton::Awake() {
    if (!_button) return;
    // The listener captures the field's pointer, not this component, so it does not depend on the
    // component still existing.
    engine::ui::InputField* field = _inputField;
    _button->onClick.AddListener([field] {
        if (!field || !field->IsAlive()) return;
        if (const std::optional<int32_t> experience = ParseInteger(field->text()))
            PlayerLevelManager::GrantExperience(*experience, LevelingOperation::Any);
    });
}

}  // namespace airport
