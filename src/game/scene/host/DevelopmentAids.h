#pragma once
// Small development aids that designers place in scenes, and the empty hooks the game calls.
// DevelopmentOnlyObject removes its whole object as it is created; DevelopmentOnlyScript removes
// itself (its object stays), so the per-frame work of a class derived from it never runs. Neither
// is placed on the debug panel, which a development build keeps.
#include <functional>
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport::engine::ui {
class Button;
class Text;
}  // namespace airport::engine::ui
namespace airport::Orvelle {
class ScreenElement;
}  // namespace airport::Orvelle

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

// A plain confirmation popup: a title, a text and one button that runs the action (when there
// is one) and closes the popup. Nothing in the game opens it.
class PopupDebug : public engine::MonoBehaviour {
public:
    void Configure(engine::ui::Text* title, engine::ui::Text* text, engine::ui::Button* positiveButton, Orvelle::ScreenElement* screenElement) {
        _title = title;
        _text = text;
        _positiveButton = positiveButton;
        _screenElement = screenElement;
    }
    void Show(const std::string& title, const std::string& text, std::function<void()> positiveAction);

private:
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _text = nullptr;
    engine::ui::Button* _positiveButton = nullptr;
    Orvelle::ScreenElement* _screenElement = nullptr;
};

// The chat hooks stay empty: the client holds no chat address or key.
class SlackUtils {
public:
    static void SendToHlvTesting(const std::string& message);
    static void SendToDebug(const std::string& message, bool asFile);
};

}  // namespace airport
