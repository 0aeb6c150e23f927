#pragma once
// The application: its folders, play state, and focus, pause and quit events.
#include <string>

namespace airport::engine {

class Application {
public:
    // The persistent data folder (saves, preferences, the log file). Set at start-up.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The content pack folder (data/config, data/localization, ...). Set at start-up.
    static const std::string& ContentPath();
    static void SetContentPath(std::string path);
};

}  // namespace airport::engine
