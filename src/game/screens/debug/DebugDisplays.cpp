/*
 * Builds the text of the debug panel's read-outs from live engine, builder and memory figures, and
 * stores the overlay switches as preferences. The Text methods keep no state, so each call reads
 * its source again. The speed selector is the exception: it remembers the chosen index and passes
 * the speed to the engine, while its items refer back to it to learn whether they are lit. The
 * memory gauge, its warning and their switch are tied together by one shared preference key.
 */
#include "game/screens/debug/DebugDisplays.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/profiler/EmbeddedProfilerBoard.h"
#include "game/data/profiler/MemoryUtils.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/simulation/aircraft/AircraftStatusExtensions.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "platform/device/DeviceModel.h"

namespace airport {

std::string FillDebugFormat(std::string format, const std::vector<std::string>& values) {
    // One pass per value replaces each occurrence of its mark; a value with no mark in the format
    // changes nothing, and a mark with no value stays as written.
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted value, so a value that holds its own mark, such as
        // "{0}" for mark 0, can't loop forever.
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + values[i].size()))
            format.replace(at, mark.size(), values[i]);
    }
    return format;
}

std::string ApplicationVersionText::Text() const { return " Version " + std::string(ApplicationInfo::Version); }

std::string DeviceInfoDisplay::Text() const {
    // A desktop window's safe area is the whole window.
    const float width = static_cast<float>(engine::ui::Screen::width()), height = static_cast<float>(engine::ui::Screen::height());
    return "Device information : \n - Screen : " + NumberFormat::Format(width) + "x" + NumberFormat::Format(height) + "\n - Model : " +
           platform::DeviceModel::Name();
}

std::string MemoryUsedSlider::Format(float used, int64_t total) {
    // Truncation drops the fraction instead of rounding: used 512.9 of 2048 gives "512 / 2048 Mb".
    return std::to_string(static_cast<int64_t>(std::trunc(used))) + " / " + std::to_string(total) + " Mb";
}

std::string MemoryUsedSlider::Text() const { return Format(MemoryUtils::UsedMemory(), MemoryUtils::TotalMemory()); }

std::optional<float> MemoryUsedSlider::Fraction() const {
    const int64_t total = MemoryUtils::TotalMemory();
    // An unknown or zero total gives an empty gauge and avoids a division by zero.
    if (total <= 0) return 0.0f;
    return MemoryUtils::UsedMemory() / static_cast<float>(total);
}

// The default of true must match the one in MemoryWarning::Shown and ShowMemorySliderButton::IsOn,
// or gauge, warning and switch would disagree until the key is first stored.
bool MemoryUsedSlider::Shown() const { return Tinkerholt::Preferences::PlayerPrefsUtils::GetBool(kShowKey, true); }

float MemoryWarning::MarkFraction(int64_t threshold, int64_t total) {
    return total > 0 ? static_cast<float>(threshold) / static_cast<float>(total) : 0.0f;
}

std::string MemoryWarning::Text() const {
    const int64_t threshold = MemoryUtils::MemoryThreshold().Value(), total = MemoryUtils::TotalMemory();
    // The share is rounded to the nearest whole percent: a threshold of 400 against a total of
    // 3000 gives 0.133, shown as 13 %.
    return "Low memory at " + std::to_string(threshold) + " Mb (" +
           std::to_string(static_cast<int>(std::lround(MarkFraction(threshold, total) * 100.0f))) + " % of the gauge)";
}

bool MemoryWarning::Shown() const { return Tinkerholt::Preferences::PlayerPrefsUtils::GetBool(MemoryUsedSlider::kShowKey, true); }

bool ShowMemorySliderButton::IsOn() const { return Tinkerholt::Preferences::PlayerPrefsUtils::GetBool(MemoryUsedSlider::kShowKey, true); }
void ShowMemorySliderButton::Set(bool on) { Tinkerholt::Preferences::PlayerPrefsUtils::SetBool(MemoryUsedSlider::kShowKey, on); }

// ---- Game speed ----

DebugSpeedItem::DebugSpeedItem(GameEngineSpeedDisplay& display, size_t index, int32_t value)
    : DebugItem("DebugSpeedItem" + std::to_string(index)), display_(display), index_(index), value_(value) {}

// The selection lives in the display alone, so choosing one item unlights the previous one without
// any message between them. The cast lets the index compare with -1, which matches no item.
bool DebugSpeedItem::IsOn() const { return display_.Selected() == static_cast<int64_t>(index_); }

DebugOutcome DebugSpeedItem::Run(const std::string&) {
    display_.Select(index_);
    return DebugOutcome::Done("Game speed " + Label());
}

// The speed starts as the engine's current one, but no item is lit even if its value equals that
// speed. The items are built from values_, since the parameter has already been moved from.
GameEngineSpeedDisplay::GameEngineSpeedDisplay(std::vector<int32_t> values) : values_(std::move(values)), currentSpeed_(GameEngine::Speed()) {
    for (size_t i = 0; i < values_.size(); ++i) items_.push_back(std::make_unique<DebugSpeedItem>(*this, i, values_[i]));
}

// Ownership passes to the caller, yet each item still holds a reference to this display, which
// must therefore outlive the items and stay at the same address.
std::vector<std::unique_ptr<DebugItem>> GameEngineSpeedDisplay::TakeItems() { return std::move(items_); }

void GameEngineSpeedDisplay::Select(size_t index) {
    // An index past the list leaves both the selection and the engine's speed as they were.
    if (index >= values_.size()) return;
    selected_ = static_cast<int64_t>(index);
    currentSpeed_ = values_[index];
    GameEngine::UpdateGameSpeed(currentSpeed_);
}

// ---- Counts ----

std::string DebugWorkerCountInside::Text() const {
    // Sums the workers each construction asks for, not the constructions: two sites needing 2 and
    // 3 workers count as 5. Entries without a configuration add nothing.
    int64_t needed = 0;
    for (const Buildable* buildable : BuilderEngine::InteriorBuildablesInConstruction())
        if (buildable && buildable->Configuration()) needed += buildable->Configuration()->WorkersNeeded();
    return FillDebugFormat(kFormat, {std::to_string(needed), std::to_string(BuilderEngine::TotalInsideWorkers())});
}

std::string DebugWorkerCountOutside::Text() const {
    return FillDebugFormat(kFormat, {std::to_string(BuilderEngine::ExteriorBuildablesInConstruction().size()),
                                     std::to_string(BuilderEngine::TotalOutsideWorkers())});
}

std::string PassengerCountDisplay::Text() const {
    const std::vector<EnginePassenger*>& passengers = SimulationEngine::EnginePassengers();
    int64_t departing = 0;
    for (const EnginePassenger* passenger : passengers)
        if (passenger && passenger->IsOnDeparture()) ++departing;
    // Arrivals are whatever is not departing, so both figures add up to the total: 4 departing out
    // of 10 leaves 6.
    const int64_t total = static_cast<int64_t>(passengers.size());
    return FillDebugFormat(kFormat, {std::to_string(departing), std::to_string(total - departing), std::to_string(total)});
}

std::string AircraftAllStatusDisplay::Text() const {
    std::string text;
    for (const IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList()) {
        if (!aircraft) continue;
        // Testing the text rather than the position keeps a skipped null at the front from leaving
        // a leading comma.
        if (!text.empty()) text += ", ";
        text += AircraftStatusExtensions::StatusToString(aircraft->Status().Value());
    }
    return text;
}

// ---- Overlay switches ----

bool ShowDebugPathfinding::GetShowDebugPathfindingInfoValue() { return engine::PlayerPrefs::GetInt(kKey, 0) != 0; }
void ShowDebugPathfinding::Set(bool on) { engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0); }

bool ShowEmbeddedProfilerBoardButton::GetShowEmbeddedProfilerBoardValue() {
    // Any stored value other than 0 reads as on.
    return engine::PlayerPrefs::GetInt(EmbeddedProfilerBoard::kShowBoardPreference, 0) != 0;
}

std::string ShowEmbeddedProfilerBoardButton::Label() const { return EmbeddedProfilerBoard::kShowBoardPreference; }

void ShowEmbeddedProfilerBoardButton::Set(bool on) {
    // The preference is stored even when no board exists; an existing board is also shown or
    // closed at once.
    engine::PlayerPrefs::SetInt(EmbeddedProfilerBoard::kShowBoardPreference, on ? 1 : 0);
    if (EmbeddedProfilerBoard* board = EmbeddedProfilerBoard::Instance()) {
        if (on)
            board->Show();
        else
            board->Close();
    }
}

}  // namespace airport
