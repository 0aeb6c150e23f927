#pragma once
// Coloured information lines and the quit operation of the Tinkerholt library.
#include <string_view>

namespace Tinkerholt {

class LogUtils {
public:
    static constexpr std::string_view kRed = "CC2222";
    static constexpr std::string_view kBlue = "0000FF";
    // Logs "<color=#" + color + ">" + text + "</color>" as an information line; color is six
    // hexadecimal digits.
    static void LogColor(std::string_view text, std::string_view color);
};

class EngineUtils {
public:
    // Asks the engine to quit the application.
    static void QuitTheGame();
};

}  // namespace Tinkerholt
