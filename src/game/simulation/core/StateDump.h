#pragma once
// The state of the game at a stop, as text for comparing a replayed period with the same period
// played: each flight of the registry with its status and step times, its ramp, taxiway step,
// position and boarded count; each usable stair and pushback truck with its status and position;
// the money of the save's ledger by operation. One line each, in registry order; each field one
// word (spaces in an id percent-escaped).
#include <functional>
#include <string>

namespace airport {

class StateDump {
public:
    static std::string Text();
    // Writes Text() to the file; an empty answer, or why it could not be written.
    static std::string Write(const std::string& path);
    // Lines of the tiers above (the builder's construction queue), added before the money.
    static void SetSceneLines(std::function<std::string()> lines);
    // More such lines, after those (each part of the scene adds its own).
    static void AddSceneLines(std::function<std::string()> lines);
};

}  // namespace airport
