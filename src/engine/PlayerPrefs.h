#pragma once
// The player-preferences store: small typed values (text, 32-bit integer, float) by key.
//
// Changes are held in memory and written together: at the end of the frame in which they were
// made (the end-of-frame scheduler), at Application::Quit, and at process exit for a program
// without a frame loop (a tool, a test); Save writes at once. The store is one JSON file, by
// default "<PersistentDataPath>/prefs.json"; it is replaced atomically (written beside the old
// one under a temporary name, flushed to disk, renamed over it, the folder flushed), so a crash
// leaves the old or the new store. A broken store (not a store, or not a regular file) is moved
// aside as "<file>.corrupt-<yyyyMMddTHHmmssZ>" with a warning and the game starts with empty
// preferences. A store that cannot be read (no permission, a folder in its place) is left where
// it is with a warning; the session keeps its preferences in memory only and never writes that
// path. With no data folder (and no store path) values live in memory only. Reading a key as
// another type than it was stored with gives the default, as the engine does. Thread-safe.
//
// File format: {"format": 1, "entries": [{"key": K, "type": "int"|"float"|"string", "value": V}]}
// Floats are written as the shortest decimal that reads back to the same float, and NaN and
// infinities as the strings "NaN", "Infinity", "-Infinity". Text that is not valid UTF-8 (a key
// or a string value) is stored as hex under "keyHex" / "valueHex" so no byte is lost.
#include <cstdint>
#include <string>
#include <string_view>

namespace airport::engine {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now.
    static void Save();
    // Writes the changes not yet written, if any (the end of the frame, quit and exit do).
    static void WritePendingChanges();

    // Start-up: replaces the values in memory with the store at `path` (pending changes are
    // written to the old store first). "" keeps the values and stops writing them anywhere
    // (memory only).
    static void SetStorePath(std::string path);
    // Reloads from the store path; without one, from "<PersistentDataPath>/prefs.json" when the
    // data folder is set. The first use of the store loads it this way on its own.
    static void Load();
    // The file in use ("" when memory only).
    static std::string StorePath();
};

}  // namespace airport::engine
