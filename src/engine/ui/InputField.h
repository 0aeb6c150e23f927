#pragma once
// A one-line text field the player types into. A tap focuses it (one field has the focus at a
// time; a tap elsewhere in the UI, Return or Escape ends it); the window then sends the
// keyboard's text to the focused field (TypeIntoFocused, BackspaceFocused) and keeps the keys
// from the game's shortcuts meanwhile. Every change of the text, typed or set, goes to
// onValueChanged and to the change stream, except SetTextWithoutNotify's. A field that is not
// interactable (its flag, its object, a canvas group above it) takes no focus and no typing.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "rx/Subject.h"

namespace airport::engine::ui {

class Text;

class InputField : public Selectable {
public:
    // Longest text kept, in bytes (typing beyond it is dropped whole characters at a time).
    static constexpr size_t kDefaultCharacterLimit = 256;

    ~InputField() override;

    UIEvent<const std::string&> onValueChanged;
    // The label that shows the text (it is written at each change); none: nothing is shown.
    Ref<Text> textComponent;
    size_t characterLimit = kDefaultCharacterLimit;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    // Each later change of the text (the text already there is not sent).
    rx::Observable<std::string> OnValueChangedAsObservable() const { return changes_.AsObservable(); }

    // A tap as the event system delivers it: focuses the field when interactable.
    bool Press();
    bool IsFocused() const { return Focused() == this; }
    void DeactivateInputField();

    // The focused field, if it is still interactable.
    static InputField* Focused();
    // Appends the text to the focused field, a change for each character (UTF-8 kept whole).
    // False without a focused field.
    static bool TypeIntoFocused(std::string_view utf8);
    // As a player who selects the whole text and types: the first character replaces it, each
    // next one is appended; an empty text clears it. False without a focused field.
    static bool ReplaceFocusedText(std::string_view utf8);
    // Removes the last character of the focused field. False without a focused field.
    static bool BackspaceFocused();
    static void ClearFocus();
    // Told each time the focus starts (true) or ends (false): the window turns its text input on
    // and off with it.
    static void SetFocusListener(std::function<void(bool)> listener);

    std::string TypeName() const override { return "InputField"; }

private:
    void Set(std::string value, bool notify);
    void Append(std::string_view character);
    std::string text_;
    rx::Subject<std::string> changes_;
};

}  // namespace airport::engine::ui
