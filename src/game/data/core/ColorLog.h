#pragma once
// Log lines in a colour: a normal log line wrapped in a rich-text colour tag, which the log's
// terminal form shows and its plain form strips.
#include <string>
#include <string_view>

#include "engine/Debug.h"

namespace airport {

class ColorLog {
public:
    static constexpr std::string_view kRed = "CC2222";
    static constexpr std::string_view kBlue = "2266DD";
    static void LogRed(std::string_view message) { engine::Debug::Log("<color=#" + std::string(kRed) + ">" + std::string(message) + "</color>"); }
    static void LogBlue(std::string_view message) { engine::Debug::Log("<color=#" + std::string(kBlue) + ">" + std::string(message) + "</color>"); }
};

}  // namespace airport
