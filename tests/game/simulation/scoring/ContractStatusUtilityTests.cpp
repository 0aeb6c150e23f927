// The label and colours of a contract status.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ColorUtility.h"
#include "game/data/core/Colors.h"
#include "platform/localization/Localization.h"
#include "game/simulation/scoring/ContractStatusUtility.h"

namespace airport::contract_status_utility_tests {

// Opaque white is the expected colour wherever a status has no tint of its own, and it also feeds
// the expected label markup.
constexpr engine::Color kWhite{1, 1, 1, 1};

// Channels are compared exactly, with no tolerance, so a colour that is even slightly off fails.
bool Same(const engine::Color& a, const engine::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The two colours differ only for Excellent and Perfect: the positive tint gives way to white in
// the negative variant, while the orange and medium tints stay the same in both.
TEST(ContractStatusUtility, ColoursAndNegativeColoursOfEveryStatus) {
    struct Case {
        ContractStatus status;
        engine::Color color, negative;
    };
    for (const Case& c : {Case{ContractStatus::VeryPoor, Colors::WarningOrange, Colors::WarningOrange},
                          Case{ContractStatus::Poor, Colors::WarningOrange, Colors::WarningOrange},
                          Case{ContractStatus::Average, Colors::StatusMedium, Colors::StatusMedium},
                          Case{ContractStatus::Good, kWhite, kWhite}, Case{ContractStatus::VeryGood, kWhite, kWhite},
                          Case{ContractStatus::Excellent, Colors::PositiveValue, kWhite},
                          Case{ContractStatus::Perfect, Colors::PositiveValue, kWhite},
                          Case{ContractStatus::None, kWhite, kWhite}}) {
        // The trace names the status, because Same only yields true or false and would not tell
        // which row failed.
        SCOPED_TRACE(ContractStatusUtility::LabelKeyName(c.status));
        EXPECT_TRUE(Same(ContractStatusUtility::GetColor(c.status), c.color));
        EXPECT_TRUE(Same(ContractStatusUtility::GetNegativeColor(c.status), c.negative));
    }
    // A value outside the listed statuses must throw instead of falling back to some colour.
    EXPECT_THROW(ContractStatusUtility::GetColor(static_cast<ContractStatus>(8)), std::out_of_range);
}

TEST(ContractStatusUtility, TheLabelIsTheTranslationOfItsKeyInItsColour) {
    // The translations are loaded under the same language name that is then selected; only the two
    // keys read here are given.
    platform::Localization::LoadFromJson("English", R"({"ContractStatus": {"VeryGood": "Very good", "None": "No verdict"}})");
    platform::Localization::SetLanguage("English");
    // The hex digits come from ColorUtility itself, so this pins the tag layout, the chosen colour
    // and the translated text, not the hex format.
    EXPECT_EQ(ContractStatusUtility::ToColoredString(ContractStatus::VeryGood),
              "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(kWhite) + ">Very good</color>");
    EXPECT_EQ(ContractStatusUtility::ToColoredString(ContractStatus::None),
              "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(kWhite) + ">No verdict</color>");
}

}  // namespace airport::contract_status_utility_tests
