/*
 * Holds the shared interface colours as compile-time constants, with components given as fractions
 * from 0 to 1 and the fourth one being the opacity. Entries are named by use, so several hold
 * equal values without being linked.
 */
#pragma once
// The game's palette. The five time-slot colours follow the slot order EAM, AM, AN, PM, ALL.
#include "engine/Color.h"

namespace airport {

class Colors {
public:
    static constexpr engine::Color TimeSlotEam{0.19f, 0.30f, 0.49f, 1.0f};
    static constexpr engine::Color TimeSlotAm{0.00f, 0.63f, 0.72f, 1.0f};
    static constexpr engine::Color TimeSlotAn{0.96f, 0.61f, 0.09f, 1.0f};
    static constexpr engine::Color TimeSlotPm{0.94f, 0.31f, 0.00f, 1.0f};
    static constexpr engine::Color TimeSlotAll{0.61f, 0.31f, 0.84f, 1.0f};
    // SelectedColor and YellowText repeat this value, while YellowColor has less green (0.831
    // against 0.894). Changing one leaves the others as they are.
    static constexpr engine::Color HighlightYellow{1.000f, 0.894f, 0.000f, 1.0f};
    static constexpr engine::Color PositiveValue{0.235f, 1.000f, 0.176f, 1.0f};
    // Same value as TimeSlotAn, held separately so that either can change alone.
    static constexpr engine::Color NeutralValue{0.96f, 0.61f, 0.09f, 1.0f};
    static constexpr engine::Color NegativeValue{1.000f, 0.047f, 0.047f, 1.0f};
    static constexpr engine::Color BlueText{0.690f, 0.694f, 0.902f, 1.0f};
    static constexpr engine::Color BlueBackground{0.137f, 0.157f, 0.235f, 1.0f};
    static constexpr engine::Color OkGreen{0.173f, 0.769f, 0.118f, 1.0f};
    static constexpr engine::Color WarningOrange{1.00f, 0.66f, 0.00f, 1.0f};
    // The three planning colours are translucent, so what lies beneath shows through; this one is
    // OkGreen at 0.294 opacity.
    static constexpr engine::Color PlanningRampOk{0.173f, 0.769f, 0.118f, 0.294f};
    static constexpr engine::Color PlanningRampNotOk{0.875f, 0.000f, 0.004f, 0.294f};
    static constexpr engine::Color PlanningRampNotCompatible{0.369f, 0.369f, 0.369f, 0.686f};
    static constexpr engine::Color StatusMedium{0.878f, 0.831f, 0.059f, 1.0f};
    static constexpr engine::Color YellowColor{1.000f, 0.831f, 0.000f, 1.0f};
    static constexpr engine::Color SelectedColor{1.000f, 0.894f, 0.000f, 1.0f};
    static constexpr engine::Color YellowText{1.000f, 0.894f, 0.000f, 1.0f};
    static constexpr engine::Color DarkBlueText{0.105f, 0.105f, 0.215f, 1.0f};

    // The alpha of greyed-out elements.
    static constexpr float GreyedOutAlpha = 0.3f;
};

}  // namespace airport
