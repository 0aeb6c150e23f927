/*
 * Holds key, mouse-button and pointer state in one shared record that the setters write and the
 * getters read. Mouse buttons are mapped to key codes and then follow the key path. A change of
 * state updates the held bit and marks a down or up bit, which stays set until NextFrame clears
 * it.
 */
#include "engine/Input.h"

#include <bitset>

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

constexpr std::size_t kKeySlots = 512;

struct InputState {
    std::bitset<kKeySlots> held, down, up;
    Vector3 mouse;
    Vector2 scroll;
};

InputState& S() {
    static InputState state;
    return state;
}

const RuntimeReset kReset("engine.Input", [] { S() = InputState{}; });

// Mouse buttons share the key slots (Mouse0..Mouse2), as the engine's KeyCode does.
std::size_t Slot(KeyCode key) {
    // A negative code converts to a huge unsigned value, so it falls to slot 0 like any code of
    // 512 or more. SetKey never writes that slot, so such keys read as not pressed.
    const auto value = static_cast<std::size_t>(key);
    return value < kKeySlots ? value : 0;
}
KeyCode MouseKey(int button) {
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button) : KeyCode::None;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return key != KeyCode::None && S().held.test(Slot(key)); }
bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::None && S().down.test(Slot(key)); }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::None && S().up.test(Slot(key)); }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 Input::MousePosition() { return S().mouse; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::AnyKey() { return S().held.any(); }

void Input::SetKey(KeyCode key, bool pressed) {
    const std::size_t slot = Slot(key);
    // A repeated press of a held key returns here, so it raises no second down.
    if (slot == 0 || S().held.test(slot) == pressed) return;
    S().held.set(slot, pressed);
    (pressed ? S().down : S().up).set(slot);
}
void Input::SetMouseButton(int button, bool pressed) { SetKey(MouseKey(button), pressed); }
void Input::SetMousePosition(Vector3 position) { S().mouse = position; }
void Input::AddMouseScroll(Vector2 delta) { S().scroll = S().scroll + delta; }

void Input::NextFrame() {
    S().down.reset();
    S().up.reset();
    S().scroll = Vector2();
}

}  // namespace airport::engine
