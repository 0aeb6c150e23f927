#pragma once
// Buttons of the debug interface: stashing every placed buildable of a category, and granting the
// experience typed in a field.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/MonoBehaviour.h"
#include "game/data/core/BuildableCategory.h"

namespace airport {
namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

class StashAllButton : public engine::MonoBehaviour {
public:
    static constexpr const char* kStashedLog = "[Debug] Stashed {0} decorations! ({1}ms)";
    explicit StashAllButton(BuildableCategory category = BuildableCategory::Decoration) : _category(category) {}
    // Stashes and dismantles every placed buildable of the category that can be stashed; gives
    // the number of buildables of the category.
    int StashAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BuildableCategory _category;
    engine::ui::Button* button_ = nullptr;
    int listener_ = 0;
    bool listening_ = false;
};

class GrantExperienceDebugButton : public engine::MonoBehaviour {
public:
    GrantExperienceDebugButton(engine::ui::InputField* inputField, engine::ui::Button* button) : _inputField(inputField), _button(button) {}
    // A whole number of 32 bits, surrounding spaces and a sign allowed; none for anything else.
    static std::optional<int32_t> ParseInteger(std::string_view text);

protected:
    void Awake() override;

private:
    engine::ui::InputField* _inputField;
    engine::ui::Button* _button;
};

}  // namespace airport
