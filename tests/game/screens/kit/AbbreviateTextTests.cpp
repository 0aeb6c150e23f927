/*
 * Checks that a component added to a text label shortens the large number already in it and the
 * numbers set later, and leaves other texts as they are.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/screens/kit/AbbreviateText.h"

namespace airport {
namespace abbreviate_text_tests {

TEST(AbbreviateText, AbbreviatesNumbersAndLeavesOtherTextsAlone) {
    auto* go = engine::GameObject::Create("Cash");
    auto* label = go->AddComponent<engine::ui::Text>();
    label->SetText("2,500,000");
    go->AddComponent<AbbreviateText>(AbbreviationMode::Short, false);
    EXPECT_EQ(label->text(), "2.5<size=+0>M");
    // Read after the first abbreviation: neither the same short text nor a plain word may raise
    // it.
    const int rebuilds = label->RebuildCount();
    label->SetText("2.5<size=+0>M");  // already abbreviated: unchanged
    label->SetText("Closed");
    EXPECT_EQ(label->text(), "Closed");
    EXPECT_EQ(label->RebuildCount(), rebuilds);

    auto* rich = engine::GameObject::Create("Rich")->AddComponent<engine::ui::Text>();
    rich->gameObject()->AddComponent<AbbreviateText>(AbbreviationMode::Short, true);
    // The tags around the number stay, and so does its minus sign.
    rich->SetText("<color=#FF0C0C>-3000000</color>");
    EXPECT_EQ(rich->text(), "<color=#FF0C0C>-3<size=+0>M</color>");
}

}  // namespace abbreviate_text_tests
}  // namespace airport
