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
    static constexpr std::string_view kBlue = "0000FF";
    static void LogRed(std::string_view message) { LogColor(message, kRed); }
    static void LogBlue(std::string_view message) { LogColor(message, kBlue); }
    static void LogColor(std::string_view message, std::string_view colour) {
        engine::Debug::Log("<color=#" + std::string(colour) + ">" + std::string(message) + "</color>");
    }
};

}  // namespace airport
