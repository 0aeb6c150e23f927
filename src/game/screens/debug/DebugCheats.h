#pragma once
// The debug panel's cheats and game-setting switches. Each calls the game model's own operation,
// so its change is saved, logged and shown as the same change made by play would be.
#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "game/screens/debug/DebugItem.h"

namespace airport {

class CurrencyInfo;

class DebugButton : public DebugItem {
public:
    using DebugItem::DebugItem;
    DebugItemKind Kind() const override { return DebugItemKind::Button; }
};

class DebugField : public DebugItem {
public:
    using DebugItem::DebugItem;
    DebugItemKind Kind() const override { return DebugItemKind::Field; }
};

// One more permanent interior / exterior worker.
class AddInsideWorkerButton : public DebugButton {
public:
    AddInsideWorkerButton() : DebugButton("AddInsideWorkerButton") {}
    DebugOutcome Run(const std::string& text) override;
};
class AddOutsideWorkerButton : public DebugButton {
public:
    AddOutsideWorkerButton() : DebugButton("AddOutsideWorkerButton") {}
    DebugOutcome Run(const std::string& text) override;
};
// One temporary interior worker for 50 s / exterior worker for 60 s of real time.
class AddTemporaryInsideWorkerButton : public DebugButton {
public:
    static constexpr int64_t kDurationSeconds = 50;
    AddTemporaryInsideWorkerButton() : DebugButton("AddTemporaryInsideWorkerButton") {}
    DebugOutcome Run(const std::string& text) override;
};
class AddTemporaryOutsideWorkerButton : public DebugButton {
public:
    static constexpr int64_t kDurationSeconds = 60;
    AddTemporaryOutsideWorkerButton() : DebugButton("AddTemporaryOutsideWorkerButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// Grants a fixed amount of a currency: "Add " + the amount with group separators + " " + the
// currency's name. On 1 April (the device's local date "MM/dd" when the button is made) a click
// opens the pack's video address instead and grants nothing.
class GrantCurrencyButton : public DebugButton {
public:
    static constexpr const char* kAprilFirst = "04/01";
    GrantCurrencyButton(std::string name, std::string currencyId, int64_t amount, std::string aprilVideoUrl, const DateTime& localNow);
    std::string Label() const override;
    DebugOutcome Run(const std::string& text) override;
    bool OpensVideo() const { return opensVideo_; }

private:
    std::string currencyId_;
    int64_t amount_;
    std::string videoUrl_;
    bool opensVideo_;
};

// Adds (0 or more) or removes (below 0) the typed amount of a currency through the ledger.
class GrantCurrencyInputField : public DebugField {
public:
    GrantCurrencyInputField(std::string name, std::string currencyId);
    // The currency's sprite tag, "<sprite=N tint=1>", as the field's button shows it.
    std::string Label() const override;
    // "Grant " + the currency's name: the panel draws no sprites.
    std::string DrawnLabel() const override;
    std::string Hint() const override { return "amount (below 0 removes)"; }
    DebugOutcome Run(const std::string& text) override;

private:
    std::string currencyId_;
};

// "[AIRLINE] AMOUNT": relationship points to the airline of that short id (upper-cased); an id
// that matches none, or no id, gives them to every airline (only unlocked ones take them).
class AddAirlineRelationshipButton : public DebugField {
public:
    AddAirlineRelationshipButton() : DebugField("AddAirlineRelationshipButton") {}
    std::string Hint() const override { return "[airline short id] points"; }
    DebugOutcome Run(const std::string& text) override;
};

// The typed number added to the global passenger satisfaction, kept within 0..100.
class AddNotorietyButton : public DebugField {
public:
    AddNotorietyButton() : DebugField("AddNotorietyButton") {}
    std::string Hint() const override { return "points"; }
    DebugOutcome Run(const std::string& text) override;
};

// "AMOUNT [AIRLINE]": airline-pass experience to every airline (no id) or to the one of that short
// id, ignoring case (none: nothing). A text that is not a number is ignored.
class AddAirlinePassExperienceInputField : public DebugField {
public:
    AddAirlinePassExperienceInputField() : DebugField("AddAirlinePassExperienceInputField") {}
    std::string Hint() const override { return "experience [airline short id]"; }
    DebugOutcome Run(const std::string& text) override;
};

// The daily rewards' clock 7 days on, then every airline unlocked (again, for those already).
class UnlockAllAirlinesButton : public DebugButton {
public:
    static constexpr int32_t kDays = 7;
    UnlockAllAirlinesButton() : DebugButton("UnlockAllAirlinesButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// Every airline-unlock objective's progress set to its target.
class ValidateAllAirlineUnlockObjectivesButton : public DebugButton {
public:
    ValidateAllAirlineUnlockObjectivesButton() : DebugButton("ValidateAllAirlineUnlockObjectivesButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// The next contract-offer refresh brought to less than a minute away.
class HastenContractsRefreshButton : public DebugButton {
public:
    HastenContractsRefreshButton() : DebugButton("HastenContractsRefreshButton") {}
    // (float) of the integer part, toward zero, of 0.2 − the minutes elapsed since the next refresh
    // date (negative while it lies ahead).
    static float Reduction(double elapsedMinutes);
    DebugOutcome Run(const std::string& text) override;
};

// The last daily-mission refresh dated now − 1 day + 10 s.
class HastenDailyMissionsRefreshButton : public DebugButton {
public:
    HastenDailyMissionsRefreshButton() : DebugButton("HastenDailyMissionsRefreshButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// The typed game minutes skipped (× 60 game seconds) through the engine's time skip.
class TimeSkipButton : public DebugField {
public:
    TimeSkipButton() : DebugField("TimeSkipButton") {}
    std::string Hint() const override { return "game minutes"; }
    DebugOutcome Run(const std::string& text) override;
};

// Every wearable equipment's wear set to 1 − the fraction.
class ModifyAllWearsButton : public DebugButton {
public:
    ModifyAllWearsButton(std::string name, float wearPercentage) : DebugButton(std::move(name)), wearPercentage_(wearPercentage) {}
    DebugOutcome Run(const std::string& text) override;

private:
    float wearPercentage_;
};

// Every fuel depot's current fuel set to 0.
class EmptyAirportFuelButton : public DebugButton {
public:
    EmptyAirportFuelButton() : DebugButton("EmptyAirportFuelButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// A FirebaseTestException reported to the crash reporter as non-fatal; nothing is thrown.
class LaunchFirebaseEventButton : public DebugButton {
public:
    static constexpr const char* kMessage = "Test exception from debug panel";
    LaunchFirebaseEventButton() : DebugButton("LaunchFirebaseEventButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// "ForceDisplayBubble", default 0 (only its switch reads it).
class ForceDisplayBubbleDebugButton : public DebugToggle {
public:
    static constexpr const char* kKey = "ForceDisplayBubble";
    ForceDisplayBubbleDebugButton() : DebugToggle("ForceDisplayBubbleDebugButton") {}
    static bool GetForceDisplayBubbleValue();
    std::string Label() const override { return kKey; }
    bool IsOn() const override { return GetForceDisplayBubbleValue(); }

protected:
    void Set(bool on) override;
};

// Whether the tutorial funnels run ("FunnelsToggled", true when absent).
class TurnOnFunnelCheck : public DebugToggle {
public:
    TurnOnFunnelCheck() : DebugToggle("TurnOnFunnelCheck") {}
    std::string Label() const override { return "FunnelsToggled"; }
    bool IsOn() const override;

protected:
    void Set(bool on) override;
};

// "WordOfDaySeen_AlwaysDisplay": while on, news pages seen before are offered again.
class AlwaysDisplayWordOfDay : public DebugToggle {
public:
    AlwaysDisplayWordOfDay() : DebugToggle("AlwaysDisplayWordOfDay") {}
    std::string Label() const override;
    bool IsOn() const override;

protected:
    void Set(bool on) override;
};

// A switch with no behaviour and nothing stored: nothing in the game reads it.
class AlwaysDisplayReconnectionPopup : public DebugToggle {
public:
    AlwaysDisplayReconnectionPopup() : DebugToggle("AlwaysDisplayReconnectionPopup") {}
    DebugOutcome Run(const std::string& text) override;

protected:
    void Set(bool) override {}
};

}  // namespace airport
