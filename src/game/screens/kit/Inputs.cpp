/*
 * Stateless queries on the current input: a cursor press or release is the Began or Ended phase of
 * the first touch, so without a touch both are false; further touches are ignored.
 */
#include "game/screens/kit/Inputs.h"

#include "engine/ui/Input.h"

namespace airport {

using engine::ui::Input;
using engine::ui::KeyCode;
using engine::ui::TouchPhase;

bool Inputs::EscapePressed() { return Input::GetKeyDown(KeyCode::Escape); }
bool Inputs::RkeyPressed() { return Input::GetKeyDown(KeyCode::R); }
engine::Vector2 Inputs::CursorPosition() { return Input::touchCount() > 0 ? Input::GetTouch(0).position : engine::Vector2{}; }
bool Inputs::CursorPressed() { return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began; }
bool Inputs::CursorReleased() { return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended; }

}  // namespace airport
