/*
 * Holds a number that the player changes with plus and minus buttons or by typing into a text
 * field. Each change is written to _currentValue and followed by RefreshDisplay, which restyles
 * the buttons and rewrites the texts. Button subscriptions live from enabling to disabling, the
 * text field's from Start until destruction. FuelAssignCounter keeps this value handling but takes
 * its steps from IncrementalButton streams instead of plain clicks.
 */
#include "game/screens/buildables/AssignCounter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/ButtonStyles.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {
namespace {

// A whole number as typed: blanks around, one sign, digits. The value, or none; `overflow` says
// the digits were a number beyond 64 bits.
std::optional<int64_t> WholeNumber(const std::string& text, bool& overflow, bool& negative) {
    overflow = false;
    negative = false;
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    size_t digits = begin;
    if (digits < end && (text[digits] == '-' || text[digits] == '+')) {
        negative = text[digits] == '-';
        ++digits;
    }
    // Blank text or a lone sign is no number, and overflow stays false, so a half-typed "-" is not
    // mistaken for a huge value.
    if (digits == end) return std::nullopt;
    // Everything after the sign must be a digit: "12a" and "1.5" both give none.
    for (size_t i = digits; i < end; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    // Only an optional sign and digits are left by now, so a failed parse is taken as a number
    // beyond 64 bits.
    if (auto value = NumberFormat::TryParseInt64(std::string_view(text).substr(begin, end - begin))) return value;
    overflow = true;
    return std::nullopt;
}

void Style(engine::ui::Button* button, bool active, const UIButtonStyle& on, const UIButtonStyle& off) {
    if (!button) return;
    button->interactable = active;
    engine::GameObject* object = button->gameObject();
    engine::ui::Text* label = nullptr;
    // The first text found under the button is its label; without one the label stays null.
    for (engine::ui::Text* text : object->GetComponentsInChildren<engine::ui::Text>()) {
        label = text;
        break;
    }
    ApplyButtonStyle(active ? on : off, object->GetComponent<engine::ui::Image>(), nullptr, label);
}

}  // namespace

AssignCounter::~AssignCounter() {
    _enabledSubscriptions.Dispose();
    _inputSubscription.Dispose();
}

// The fields are set after the component is added: the text field and the buttons are wired on
// the first frame (Start), then at each enabling.
void AssignCounter::Start() {
    // From here on OnEnable may wire the buttons itself.
    _started = true;
    if (_valueInputField) {
        _valueInputField->interactable = _editable;
        _inputSubscription = _valueInputField->OnValueChangedAsObservable().Subscribe([this](const std::string& text) { ValidateInput(text); });
    }
    _enabledSubscriptions.Dispose();
    // In Rx a disposed composite disposes at once whatever is added to it, so a fresh one must be
    // in place before subscribing again.
    _enabledSubscriptions = rx::CompositeDisposable();
    SubscribeButtons();
}

void AssignCounter::OnEnable() {
    // The first enabling comes before Start, when the buttons may not be set yet; Start does that
    // wiring.
    if (!_started) return;
    _enabledSubscriptions.Dispose();
    _enabledSubscriptions = rx::CompositeDisposable();
    SubscribeButtons();
}

void AssignCounter::OnDisable() {
    _enabledSubscriptions.Dispose();
    _enabledSubscriptions = rx::CompositeDisposable();
}

void AssignCounter::OnDestroy() {
    _enabledSubscriptions.Dispose();
    _inputSubscription.Dispose();
}

void AssignCounter::SubscribeButtons() {
    auto listen = [this](engine::ui::Button* button, std::function<void()> action) {
        if (!button) return;
        const int id = button->onClick.AddListener(std::move(action));
        // The button may be destroyed before the subscription is disposed, so the removal goes
        // through a reference that is checked first.
        engine::Ref<engine::ui::Button> ref(button);
        _enabledSubscriptions.Add(rx::Disposable::Create([ref, id] {
            if (engine::ui::Button* alive = ref.Get()) alive->onClick.RemoveListener(id);
        }));
    };
    // The step is read at the click, so a later Initialize with another increment needs no new
    // wiring.
    listen(_plus, [this] { Increase(_increment); });
    listen(_minus, [this] { Decrease(_increment); });
}

void AssignCounter::Initialize(float min, float max, float current, float increment) {
    _min = min;
    _max = max;
    _increment = increment;
    // The value is stored as given; the bounds are applied by stepping and typing.
    _currentValue.SetValue(current);
    RefreshDisplay();
}

void AssignCounter::SetCurrent(float value) {
    _currentValue.SetValue(value);
    RefreshDisplay();
}

void AssignCounter::Increase(float step) {
    // The last step is cut at the maximum: at 8 with a step of 5 and a maximum of 10, the result
    // is 10.
    _currentValue.SetValue(std::min(_currentValue.Value() + step, _max));
    RefreshDisplay();
}

void AssignCounter::Decrease(float step) {
    // The optional _canDecrease hook can refuse before anything changes; the value then stays and
    // _onUnassignFailed, if set, is told.
    if (_canDecrease && !_canDecrease()) {
        if (_onUnassignFailed) _onUnassignFailed();
        return;
    }
    _currentValue.SetValue(std::max(_currentValue.Value() - step, _min));
    RefreshDisplay();
}

std::string AssignCounter::GetFormattedCount() const {
    return NumberFormat::Format(static_cast<double>(_currentValue.Value()), "n0", CultureInfo::CurrentCulture());
}

void AssignCounter::ValidateInput(const std::string& text) {
    // A cleared field counts as 0. While it has focus RefreshDisplay leaves it empty, so the
    // player can go on typing.
    if (text.empty()) {
        _currentValue.SetValue(0);
        RefreshDisplay();
        return;
    }
    bool overflow = false, negative = false;
    const std::optional<int64_t> typed = WholeNumber(text, overflow, negative);
    // Text that is no whole number changes neither the value nor the field.
    if (!typed && !overflow) return;
    // A number too long for 64 bits goes to the end its sign points to: 0 if negative, otherwise
    // _max.
    double value = typed ? static_cast<double>(*typed) : negative ? 0.0 : static_cast<double>(_max);
    // The inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
    // bounds.
    value = std::clamp(value, 0.0, std::max(0.0, static_cast<double>(_max)));
    const auto clamped = static_cast<float>(value);
    // Written even while the field has focus, so the player sees the accepted number: 250 typed
    // against a maximum of 100 becomes 100. Without the silent setter this would call
    // ValidateInput again.
    if (_valueInputField) _valueInputField->SetTextWithoutNotify(NumberFormat::Format(static_cast<int64_t>(Rounding::Truncate(value))));
    _currentValue.SetValue(clamped);
    RefreshDisplay();
}

void AssignCounter::RefreshDisplay() {
    Style(_plus, CanIncrease(), _activeButtonStyle, _inactiveButtonStyle);
    Style(_minus, CanDecrease(), _activeButtonStyle, _inactiveButtonStyle);
    // The field shows the value too while nobody types into it.
    if (_valueInputField && !_valueInputField->IsFocused())
        _valueInputField->SetTextWithoutNotify(NumberFormat::Format(static_cast<int64_t>(Rounding::Truncate(static_cast<double>(_currentValue.Value())))));
    if (_valueText) _valueText->SetText(GetFormattedCount());
}

// ---- FuelAssignCounter ----

IncrementalButton* FuelAssignCounter::IncrementalAdd() {
    // Looked up at first need and then kept, because _plus is assigned after construction; as long
    // as nothing is found, each call tries again.
    if (!_incrementAdd && _plus) _incrementAdd = _plus->gameObject()->GetComponent<IncrementalButton>();
    return _incrementAdd;
}

IncrementalButton* FuelAssignCounter::IncrementalRemove() {
    if (!_incrementRemove && _minus) _incrementRemove = _minus->gameObject()->GetComponent<IncrementalButton>();
    return _incrementRemove;
}

void FuelAssignCounter::Initialize(float min, float max, float current, float increment) {
    AssignCounter::Initialize(min, max, current, increment);
    // Both buttons get the counter's maximum, the bound behind their OnMaxReached.
    if (IncrementalButton* add = IncrementalAdd()) add->SetMax(max);
    if (IncrementalButton* remove = IncrementalRemove()) remove->SetMax(max);
}

void FuelAssignCounter::SubscribeButtons() {
    if (IncrementalButton* add = IncrementalAdd()) {
        // The step comes from the button with each increment; _increment is not used here.
        _enabledSubscriptions.Add(add->OnIncrement.Subscribe([this](float step) { Increase(step); }));
        _enabledSubscriptions.Add(add->OnMaxReached.Subscribe([this](float maximum) { SetCurrent(maximum); }));
    }
    if (IncrementalButton* remove = IncrementalRemove()) {
        _enabledSubscriptions.Add(remove->OnIncrement.Subscribe([this](float step) { Decrease(step); }));
        // The published maximum is ignored: for the removing button, reaching it means the counter
        // is emptied to 0.
        _enabledSubscriptions.Add(remove->OnMaxReached.Subscribe([this](float) { SetCurrent(0); }));
    }
}

}  // namespace airport
