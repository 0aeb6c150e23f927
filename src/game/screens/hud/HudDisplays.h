#pragma once
// The HUD's and the loading screen's text displays: each follows one source and rewrites its label
// when the source changes. The texts are static functions, so that tests read them without a
// scene; the components subscribe when they start and end with their object.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Routine.h"
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class HudDisplayTexts {
public:
    // "Aircraft simulated: {0} / {1}", {1} with group separators; empty below 1.
    static std::string AircraftSimulatedCount(int32_t simulated, int32_t toSimulate);
    // "-" for no boarded passenger, else boarded / theoretical as a percentage.
    static std::string BoardingRate(int64_t boarded, int64_t theoretical);
    static std::string PaxCount(int64_t count);
    // The average satisfaction (0..1) capped at 1, as a percentage.
    static std::string PaxSatisfaction(float average);
    // A value on a 0..100 scale as a percentage.
    static std::string Percentage(float value);
    // "-" when the total is below 1, else value / total as a percentage (not capped).
    static std::string Rate(int32_t value, int32_t total);
    // "{0}fps (v{1})"; empty (nothing to write) while the smoothed frame time is 0.
    static std::string Framerate(float fps, const std::string& version);
    static std::string SimulationIsRunning(bool running);
    static std::string PlayerId(const std::string& id);
    // The texts joined with " & ", then "...".
    static std::string FirstLoading(const std::vector<std::string>& texts);
    // The localized message of a start-up error (logged; an unknown kind is reported as an issue).
    static std::string InitializationError(const std::exception_ptr& error);
    // "BaseTranslation/Time/TimeDisplay" with the week, the localized day and "HH:mm:ss".
    static std::string Time(DateTime date);
    // The week of the year under the current culture's calendar rule and first day of the week.
    static int WeekOfYear(DateTime date);
    static std::string RelationshipTotal(int64_t total);
};

// The game date on a label, rewritten at most once per displayed second.
class TimeDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* text = nullptr;
    // Shows the date unless its second is on screen already; true when it rewrote the label.
    bool Show(DateTime date);
    ~TimeDisplay() override { subscription_.Dispose(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int64_t currentDisplayedTimeInSeconds_ = -1;
    rx::Disposable subscription_;
};

// A label that follows a reactive source through a text function (the passengers, the
// satisfaction, the boarding rate, the balance and the level on the HUD).
class ReactiveTextDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* text = nullptr;
    // Subscribes for the object's lifetime; the current value is written at once.
    void Follow(rx::Disposable subscription) { subscription_ = std::move(subscription); }
    void Write(const std::string& value);
    // The value's source outlives the scene: a scene torn down without OnDestroy (the process's
    // reset at exit) must not leave it writing into a freed label.
    ~ReactiveTextDisplay() override { subscription_.Dispose(); }

protected:
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

// The sum of the player's airlines' relationships, once the game is ready; rows added later are
// not followed.
class RelationshipTotalAmountTextView : public engine::MonoBehaviour {
public:
    engine::ui::Text* text = nullptr;
    ~RelationshipTotalAmountTextView() override { subscription_.Dispose(); }

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

// An image that loads its picture from a web address (through the downloaded-file cache).
class ServerCachedImage : public engine::MonoBehaviour {
public:
    engine::ui::Image* image = nullptr;
    void SetUrl(const std::string& url);
    bool Loaded() const { return loaded_; }

protected:
    virtual void OnImageLoaded() {}
    void OnDisable() override;

private:
    engine::Routine Load(std::string url);
    bool loaded_ = false;
};

}  // namespace airport
