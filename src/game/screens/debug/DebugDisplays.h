#pragma once
// The debug panel's read-outs and the switches of the developer overlays: version and device texts,
// the memory gauge with its low-memory mark, the game-speed selector, live counts of construction
// workers, passengers and aircraft statuses. A read-out computes its text when the panel draws
// it, so it follows its collection every frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/debug/DebugItem.h"

namespace airport {

class DebugText : public DebugItem {
public:
    using DebugItem::DebugItem;
    DebugItemKind Kind() const override { return DebugItemKind::Text; }
    DebugOutcome Run(const std::string&) override { return DebugOutcome::Done(); }
};

// " Version " + the application version (with the leading blank).
class ApplicationVersionText : public DebugText {
public:
    ApplicationVersionText() : DebugText("ApplicationVersionText") {}
    std::string Text() const override;
};

// "Device information : ", then " - Screen : W" "x" "H" (the safe area: the whole window here) and
// " - Model : " the platform's device name, on their own lines.
class DeviceInfoDisplay : public DebugText {
public:
    DeviceInfoDisplay() : DebugText("DeviceInfoDisplay") {}
    std::string Text() const override;
};

// The memory in use against the total: the integer part of used + " / " + total + " Mb".
class MemoryUsedSlider : public DebugText {
public:
    static constexpr const char* kShowKey = "ShowMemoryProfiler";
    MemoryUsedSlider() : DebugText("MemoryUsedSlider") {}
    static std::string Format(float used, int64_t total);
    std::string Text() const override;
    std::optional<float> Fraction() const override;
    // Its switch (ShowMemorySliderButton) hides it.
    bool Shown() const override;
};

// Where on the gauge the used memory meets the low-memory threshold: threshold ÷ total.
class MemoryWarning : public DebugText {
public:
    MemoryWarning() : DebugText("MemoryWarning") {}
    static float MarkFraction(int64_t threshold, int64_t total);
    std::string Text() const override;
    bool Shown() const override;
};

// "ShowMemoryProfiler" (true when absent): shows or hides the memory gauge.
class ShowMemorySliderButton : public DebugToggle {
public:
    ShowMemorySliderButton() : DebugToggle("ShowMemorySliderButton") {}
    std::string Label() const override { return MemoryUsedSlider::kShowKey; }
    bool IsOn() const override;

protected:
    void Set(bool on) override;
};

class GameEngineSpeedDisplay;

// "x" + the speed; selected, it carries the selected style.
class DebugSpeedItem : public DebugItem {
public:
    DebugSpeedItem(GameEngineSpeedDisplay& display, size_t index, int32_t value);
    DebugItemKind Kind() const override { return DebugItemKind::Button; }
    std::string Label() const override { return "x" + std::to_string(value_); }
    bool IsOn() const override;
    DebugOutcome Run(const std::string& text) override;

private:
    GameEngineSpeedDisplay& display_;
    size_t index_;
    int32_t value_;
};

// One speed item a value of the list, none selected at first; selecting one sets the whole
// simulation's game speed.
class GameEngineSpeedDisplay {
public:
    explicit GameEngineSpeedDisplay(std::vector<int32_t> values);
    // The items, to be placed on the panel (the display keeps pointers to them).
    std::vector<std::unique_ptr<DebugItem>> TakeItems();
    void Select(size_t index);
    // The selected index, or -1.
    int64_t Selected() const { return selected_; }
    int32_t CurrentSpeed() const { return currentSpeed_; }

private:
    std::vector<int32_t> values_;
    std::vector<std::unique_ptr<DebugItem>> items_;
    int64_t selected_ = -1;
    int32_t currentSpeed_ = 0;
};

// "Deliveries {0} / {1}": the workers the interior constructions need, and the interior workers.
class DebugWorkerCountInside : public DebugText {
public:
    static constexpr const char* kFormat = "Deliveries {0} / {1}";
    DebugWorkerCountInside() : DebugText("DebugWorkerCountInside") {}
    std::string Text() const override;
};

// "Constructions {0} / {1}": the exterior constructions, and the exterior workers.
class DebugWorkerCountOutside : public DebugText {
public:
    static constexpr const char* kFormat = "Constructions {0} / {1}";
    DebugWorkerCountOutside() : DebugText("DebugWorkerCountOutside") {}
    std::string Text() const override;
};

// "Passengers: {0} (Departure), {1} (Arrival), total {2}".
class PassengerCountDisplay : public DebugText {
public:
    static constexpr const char* kFormat = "Passengers: {0} (Departure), {1} (Arrival), total {2}";
    PassengerCountDisplay() : DebugText("PassengerCountDisplay") {}
    std::string Text() const override;
};

// Every aircraft's status text, in list order, joined with ", " (empty without aircraft).
class AircraftAllStatusDisplay : public DebugText {
public:
    AircraftAllStatusDisplay() : DebugText("AircraftAllStatusDisplay") {}
    std::string Text() const override;
};

// "ShowDebugPathfindingInfo", default 0. The path-finding information canvas is not built: the
// switch only stores the preference.
class ShowDebugPathfinding : public DebugToggle {
public:
    static constexpr const char* kKey = "ShowDebugPathfindingInfo";
    ShowDebugPathfinding() : DebugToggle("ShowDebugPathfinding") {}
    static bool GetShowDebugPathfindingInfoValue();
    std::string Label() const override { return kKey; }
    bool IsOn() const override { return GetShowDebugPathfindingInfoValue(); }

protected:
    void Set(bool on) override;
};

// "ShowEmbeddedProfilerBoard", default 0; shows or closes the profiler board when there is one.
class ShowEmbeddedProfilerBoardButton : public DebugToggle {
public:
    ShowEmbeddedProfilerBoardButton() : DebugToggle("ShowEmbeddedProfilerBoardButton") {}
    static bool GetShowEmbeddedProfilerBoardValue();
    std::string Label() const override;
    bool IsOn() const override { return GetShowEmbeddedProfilerBoardValue(); }

protected:
    void Set(bool on) override;
};

// Fills "{0}", "{1}", ... of a format with the values, in order.
std::string FillDebugFormat(std::string format, const std::vector<std::string>& values);

}  // namespace airport
