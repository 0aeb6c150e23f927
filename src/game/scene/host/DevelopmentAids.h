#pragma once
// Small development aids that designers place in scenes, and the empty hooks the game calls.
// DevelopmentOnlyObject removes its whole object as it is created; DevelopmentOnlyScript removes
// itself (its object stays), so the per-frame work of a class derived from it never runs. Neither
// is placed on the debug panel, which a development build keeps.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

class DevelopmentOnlyObject : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

class DevelopmentOnlyScript : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

// Space released: taps the first general-aviation aircraft whose parking fee waits to be
// collected. A development-only script: it removes itself when created, so this never runs.
class DebugGASpaceStart : public DevelopmentOnlyScript {
protected:
    void Update() override;
};

// The path-computing log: the editor's read-outs, which no code reads, and a log hook that does
// nothing (callers build their message first).
class DebugPathComputing : public engine::MonoBehaviour {
public:
    static void AddDebugLog(const std::string& log);

    std::string _paxCount;
    std::string _averagePathTime;
    std::string _dictionarySize;
    std::string _dictionaryCalls;
    bool _log = false;
    bool _drawAllPaths = false;
};

// The chat hooks stay empty: the client holds no chat address or key.
class SlackUtils {
public:
    static void SendToHlvTesting(const std::string& message);
    static void SendToDebug(const std::string& message, bool asFile);
};

}  // namespace airport
