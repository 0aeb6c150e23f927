/*
 * Replaces the whole number in a label with its abbreviated form, once on waking and again at each
 * text change. The text goes through tag stripping and sanitising to a strict integer parse, and
 * the result is written back to the same label.
 */
#include "game/screens/kit/AbbreviateText.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/StringExtensions.h"

namespace airport {

void AbbreviateText::Awake() {
    _tmp = gameObject()->GetComponent<engine::ui::Text>();
    if (!_tmp) return;
    // The listener holds its own copy of the shared flag, so once OnDestroy has cleared it a late
    // text change no longer reaches this component.
    _tmp->AddTextChangedListener([this, alive = alive_](engine::ui::Text& label) {
        if (*alive) OnTextChanged(label);
    });
    OnTextChanged(*_tmp);
}

void AbbreviateText::OnTextChanged(engine::ui::Text& label) {
    const std::string full = label.text();
    const std::string shown = _allowRichText ? StringExtensions::StripRichTextTags(full) : full;
    const std::string digits = StringExtensions::Sanitize(shown);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return;
    const std::string abbreviated = AbbreviationUtility::Format(number, _mode);
    std::string result = abbreviated;
    if (_allowRichText) {
        result = full;
        // "<b>1500</b>" strips to "1500", and just that part is replaced, so the tags stay.
        if (const auto at = full.find(shown); !shown.empty() && at != std::string::npos) result.replace(at, shown.size(), abbreviated);
    }
    // Stops when nothing would change, so a change notice raised by SetText below does not lead to
    // another rewrite.
    if (result == label.text()) return;
    label.SetText(result);
    label.ForceMeshUpdate();
}

}  // namespace airport
