#pragma once
// One item of the debug panel: a button, a text field with its button, a switch or a read-out. The
// items keep no game state: a click calls an operation of the game's model (so its change is saved
// and reported as any other), a switch stores one preference. The panel's drawing (Dear ImGui in the
// window) and the input script's "debug NAME [TEXT]" only call Run.
//
// No exception leaves Run: a typed value that is not a whole number (or is out of range) is
// refused with a message and changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace airport {

struct DebugOutcome {
    bool ok = true;
    std::string message;  // shown at the top of the panel and logged; empty: nothing to say

    static DebugOutcome Done(std::string message = {}) { return {true, std::move(message)}; }
    static DebugOutcome Refused(std::string message) { return {false, std::move(message)}; }
};

enum class DebugItemKind { Button, Field, Toggle, Text, Choice };

class DebugItem {
public:
    explicit DebugItem(std::string name) : name_(std::move(name)) {}
    virtual ~DebugItem() = default;
    DebugItem(const DebugItem&) = delete;
    DebugItem& operator=(const DebugItem&) = delete;

    // The item's name in the pack's panel list and in the input script.
    const std::string& Name() const { return name_; }
    virtual DebugItemKind Kind() const = 0;
    // A button's label (a field's button's), a switch's name.
    virtual std::string Label() const { return name_; }
    // The label as the panel draws it, in plain text (a label with rich-text tags reads otherwise).
    virtual std::string DrawnLabel() const { return Label(); }
    // A read-out's text; a field's starting text; a choice's selected option.
    virtual std::string Text() const { return {}; }
    // What a field expects, shown beside it ("whole number", "[airline] amount").
    virtual std::string Hint() const { return {}; }
    // A switch's state; a button shown as selected (the speed items).
    virtual bool IsOn() const { return false; }
    // A gauge's fill (0..1), or none.
    virtual std::optional<float> Fraction() const { return std::nullopt; }
    // A choice's options.
    virtual std::vector<std::string> Options() const { return {}; }
    // Whether the item is shown at all (a gauge its switch hides, a row of another type).
    virtual bool Shown() const { return true; }
    // The click with the field's text; a switch's new state as "1"/"0" ("on"/"off", "true"/"false";
    // empty flips it); a choice's option.
    virtual DebugOutcome Run(const std::string& text) = 0;

private:
    std::string name_;
};

// A switch stored in one preference as the integer 1 or 0.
class DebugToggle : public DebugItem {
public:
    using DebugItem::DebugItem;
    DebugItemKind Kind() const override { return DebugItemKind::Toggle; }
    DebugOutcome Run(const std::string& text) override;

protected:
    virtual void Set(bool on) = 0;
};

namespace debug_parse {
// The text as a whole number of the type's range, surrounding blanks allowed; none otherwise.
std::optional<int64_t> Int64(std::string_view text);
std::optional<int32_t> Int32(std::string_view text);
// The refusal's message of a text that is not such a number.
std::string NotAWholeNumber(std::string_view text);
// "1", "on", "true" / "0", "off", "false" (any case); none otherwise.
std::optional<bool> Switch(std::string_view text);
// The text without its surrounding blanks.
std::string Trim(std::string_view text);
}  // namespace debug_parse

}  // namespace airport
