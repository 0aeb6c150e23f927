/*
 * Keeps track of the one focused text field and edits its text as UTF-8 bytes. The static typing
 * functions find their target through Focused, then go through SetText or Append into Set, which
 * stores the value, updates the label and notifies. The focus pointer and its listener are shared
 * by all fields, and SetFocus is where focus changes are reported.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "engine/ui/Graphic.h"

namespace airport::engine::ui {
namespace {

struct State {
    InputField* focused = nullptr;
    std::function<void(bool)> listener;
};
State& S() {
    static State state;
    return state;
}
// Only the focus is reset, without a call to the listener, which stays registered.
const RuntimeReset kReset("engine.ui.InputField", [] { S().focused = nullptr; });

void SetFocus(InputField* field) {
    State& s = S();
    if (s.focused == field) return;
    const bool was = s.focused != nullptr;
    s.focused = field;
    // The listener hears only of a change between no focus and some focus; moving from one field
    // to another is silent.
    if (s.listener && was != (field != nullptr)) s.listener(field != nullptr);
}

// The length of the UTF-8 character that starts with `lead` (a stray byte counts as one).
size_t CharacterLength(unsigned char lead) {
    // Tested from the highest range down: 0xC3 fails the first two tests and gives 2, while a
    // continuation byte such as 0xA9 falls through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

InputField::~InputField() {
    if (S().focused == this) SetFocus(nullptr);
}

void InputField::Set(std::string value, bool notify) {
    if (value.size() > characterLimit) value.resize(characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    if (Text* label = textComponent.Get()) label->SetText(text_);
    if (!notify) return;
    // Both receivers get this copy, so a listener that sets the text again does not alter the
    // value being sent.
    const std::string copy = text_;
    onValueChanged.Invoke(copy);
    changes_.OnNext(copy);
}

void InputField::Append(std::string_view character) {
    if (text_.size() + character.size() > characterLimit) return;
    SetText(text_ + std::string(character));
}

bool InputField::Press() {
    if (!IsInteractable()) return false;
    SetFocus(this);
    return true;
}

void InputField::DeactivateInputField() {
    if (S().focused == this) SetFocus(nullptr);
}

InputField* InputField::Focused() {
    // A field that stops being interactable is hidden here but keeps the focus, so it can be typed
    // into again once it is interactable.
    InputField* field = S().focused;
    return field && field->IsInteractable() ? field : nullptr;
}

bool InputField::TypeIntoFocused(std::string_view utf8) {
    InputField* field = Focused();
    if (!field) return false;
    for (size_t i = 0; i < utf8.size();) {
        // The minimum keeps a sequence cut short at the end of the input from reaching past it.
        const size_t length = std::min(CharacterLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        // A listener may take the focus away or destroy the field: each character asks again.
        if (Focused() != field) break;
        field->Append(utf8.substr(i, length));
        i += length;
    }
    return true;
}

bool InputField::ReplaceFocusedText(std::string_view utf8) {
    InputField* field = Focused();
    if (!field) return false;
    if (utf8.empty()) {
        field->SetText({});
        return true;
    }
    const size_t first = std::min(CharacterLength(static_cast<unsigned char>(utf8[0])), utf8.size());
    // Replacing and then typing sends one change per character: "xyz" over "abc" sends "x", "xy"
    // and "xyz".
    field->SetText(std::string(utf8.substr(0, first)));
    return TypeIntoFocused(utf8.substr(first));
}

bool InputField::BackspaceFocused() {
    InputField* field = Focused();
    if (!field) return false;
    std::string value = field->text_;
    if (value.empty()) return true;
    // Steps back over continuation bytes to the lead byte: for 61 C3 A9, cut goes from 2 to 1 and
    // only 61 remains.
    size_t cut = value.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    value.resize(cut);
    field->SetText(std::move(value));
    return true;
}

void InputField::ClearFocus() { SetFocus(nullptr); }

void InputField::SetFocusListener(std::function<void(bool)> listener) { S().listener = std::move(listener); }

}  // namespace airport::engine::ui
