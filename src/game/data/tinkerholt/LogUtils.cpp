/*
 * Wraps a message in a colour tag before logging it, and passes a quit request on to the engine;
 * neither keeps any state.
 */
#include "game/data/tinkerholt/LogUtils.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Tinkerholt {

void LogUtils::LogColor(std::string_view text, std::string_view color) {
    std::string line = "<color=#";
    line += color;
    line += '>';
    line += text;
    line += "</color>";
    airport::engine::Debug::Log(line);
}

void EngineUtils::QuitTheGame() { airport::engine::Application::Quit(); }

}  // namespace Tinkerholt
