/*
 * Exercises a stack of screens: which entries are visible, how entries are opened, replaced,
 * popped and closed, and how a group of elements acts as one. Elements register with the stack
 * they are given, and opening or closing them changes its entries and their in-stack state at
 * once. Visibility is published only at the end of a frame, so the tests step the engine loop
 * between a change and the check of IsVisible. Closing an entry also closes what lies above it, a
 * rule that the push, replace, composite and count tests all rely on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineLoop.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"

namespace airport::Orvelle {
namespace screen_stack_tests {

using L = ScreenLayer;

// One row of the covering table: both layers are opened in this order, lower first, and the flag
// tells whether the lower one stays visible.
struct Lower {
    L lower;
    L upper;
    bool lowerVisible;
};

// The covering rule: an entry hides a lower one whose layer bits it has.
TEST(ScreenStackCovering, UpperLayerHidesLowerWhenItHasAllItsBits) {
    // Lying higher is not enough to hide an entry. A Popup under AlwaysOnTop stays visible, and so
    // does a WindowWithHeader under a Popup, while a second WindowWithHeader hides the first
    // because equal layers share all bits. None has no bits that a cover could lack, so a Popup
    // hides it, but None itself hides no Popup.
    const Lower cases[] = {
        {L::WindowWithHeader, L::Popup, true},          {L::WindowWithHeader, L::WindowWithHeader, false},
        {L::Background, L::WindowWithHeader, true},     {L::Subwindow, L::FullScreen, false},
        {L::Background, L::FullScreen, false},          {L::None, L::Popup, false},
        {L::Popup, L::None, true},                      {L::Popup, L::AlwaysOnTop, true},
        {L::Scene, L::Scene, false},
    };
    for (const auto& c : cases) {
        // Each row gets its own stack, declared before the elements that point to it so that it is
        // destroyed after them.
        ScreenStack stack;
        ScreenElement lower(&stack), upper(&stack);
        lower.Open(c.lower);
        upper.Open(c.upper);
        // ComputeVisible answers from the current entries, so no step of the loop is needed here.
        EXPECT_EQ(stack.ComputeVisible(&lower), c.lowerVisible) << static_cast<int>(c.lower) << " under " << static_cast<int>(c.upper);
        EXPECT_TRUE(stack.ComputeVisible(&upper));
    }
}

TEST(ScreenStackVisibility, PublishedAtTheEndOfTheFrameOnlyOnChange) {
    ScreenStack stack;
    ScreenElement home(&stack), window(&stack);
    std::vector<bool> homeSeen;
    auto sub = home.IsVisible().Subscribe([&](bool v) { homeSeen.push_back(v); });
    home.Open(L::Background);
    EXPECT_TRUE(home.IsInStack().Value());  // at once
    EXPECT_FALSE(home.IsVisible().Value());  // not before the frame's end
    engine::EngineLoop::Step();
    // The leading false is the current value, delivered on subscribing. The true follows at the
    // end of the frame.
    EXPECT_EQ(homeSeen, (std::vector<bool>{false, true}));
    // Opened and closed within one frame: nothing is published.
    window.Open(L::FullScreen);
    window.Close();
    engine::EngineLoop::Step();
    EXPECT_EQ(homeSeen, (std::vector<bool>{false, true}));
    window.Open(L::FullScreen);
    // The cover is already in the stack, but home still shows its last published visibility.
    EXPECT_TRUE(home.IsVisible().Value());
    engine::EngineLoop::Step();
    EXPECT_FALSE(home.IsVisible().Value());
    EXPECT_TRUE(window.IsVisible().Value());
    sub.Dispose();
}

TEST(ScreenStackVisibility, AnAnimatingCoverKeepsWhatItCoversVisibleUntilItsAnimationEnds) {
    ScreenStack stack;
    ScreenElement lower(&stack), upper(&stack);
    lower.Open(L::WindowWithHeader);
    // The second argument is the pop handler, left out here, and the third asks for an opening
    // animation that lasts until OnAnimationEnd.
    upper.Open(L::WindowWithHeader, nullptr, true);
    EXPECT_EQ(upper.Animation().Value(), AnimationType::Opening);
    engine::EngineLoop::Step();
    // With equal layers the lower one would be hidden by now, but the cover is still animating.
    EXPECT_TRUE(lower.IsVisible().Value());
    upper.OnAnimationEnd();
    engine::EngineLoop::Step();
    EXPECT_FALSE(lower.IsVisible().Value());
    // Closing animated keeps the closing one visible while it is out of the stack.
    upper.Close();
    EXPECT_FALSE(upper.IsInStack().Value());
    EXPECT_EQ(upper.Animation().Value(), AnimationType::Closing);
    engine::EngineLoop::Step();
    EXPECT_TRUE(upper.IsVisible().Value());
    upper.OnAnimationEnd();
    engine::EngineLoop::Step();
    // Ending the animation does not publish by itself. The step before this line does, and with
    // the cover gone the lower one shows.
    EXPECT_FALSE(upper.IsVisible().Value());
    EXPECT_TRUE(lower.IsVisible().Value());
}

TEST(ScreenStackPush, AStackedElementOnlyClosesWhatLiesAboveAndKeepsItsEntry) {
    ScreenStack stack;
    ScreenElement a(&stack), b(&stack), c(&stack);
    a.Open(L::WindowWithHeader);
    b.OpenInNewFlow(L::Popup);
    c.Open(L::Popup);
    // OpenInNewFlow raises the flow index from 0 to 1, and the plain Open of c joins that current
    // flow. Its first entry is b, at index 1.
    EXPECT_EQ(stack.Elements()[1].FlowIndex, 1);
    EXPECT_EQ(stack.GetFirstElementIndexInCurrentFlow(), 1);
    // Since b is already stacked, this call only closes c above it. The new layer and the new flow
    // are ignored, so the entry still says Popup and flow 1.
    b.OpenInNewFlow(L::FullScreen);
    ASSERT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Elements()[1], (ElementInformation{&b, L::Popup, 1, false}));
    EXPECT_FALSE(c.IsInStack().Value());
}

TEST(ScreenStackOverride, ReplacesInPlaceWithinTheCurrentFlowElseAppends) {
    ScreenStack stack;
    ScreenElement home(&stack), hygiene(&stack), popup(&stack), other(&stack);
    hygiene.ReplaceInFlow(L::Background, nullptr, true);  // empty stack: appended, an opening
    EXPECT_EQ(hygiene.Animation().Value(), AnimationType::Opening);
    // The first entry of an empty stack starts flow 0.
    EXPECT_EQ(stack.Elements()[0].FlowIndex, 0);
    hygiene.OnAnimationEnd();
    home.Open(L::Popup);
    popup.Open(L::Popup);
    // Replaced in place (the entry keeps its index), what was above closed.
    other.ReplaceInFlow(L::Background);
    // The Background entry sits at index 0 with two popups above it. Replacing it closes both, so
    // three entries become one.
    ASSERT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack.Elements()[0].Screen, &other);
    EXPECT_FALSE(hygiene.IsInStack().Value());
    // No entry on that layer in the current flow: appended.
    home.ReplaceInFlow(L::Subwindow);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.FindFirstElementIndexInCurrentFlowAtLayer(L::Subwindow), 1);
}

// PopLast asks the top entry's handler, if it has one. An entry without a handler, such as popup
// here, is removed without asking.
TEST(ScreenStackPopLast, AnswersEmptyNotAllowedOrSuccessful) {
    ScreenStack stack;
    EXPECT_EQ(stack.PopLast(), PopLastResult::Empty);
    ScreenElement home(&stack), popup(&stack);
    bool allow = false;
    // The handler reads the flag by reference each time it runs. While it answers false the entry
    // stays.
    home.Open(L::Background, [&] { return allow; });
    EXPECT_EQ(stack.PopLast(), PopLastResult::NotAllowed);
    EXPECT_EQ(stack.Count(), 1);
    popup.Open(L::Popup);
    EXPECT_EQ(stack.PopLast(), PopLastResult::Successful);
    EXPECT_FALSE(popup.HasPopFunction());  // cleared by the removal
    allow = true;
    // A handler that removes its element itself still counts as a successful pop.
    home.SetPopFunction([&] {
        home.Close();
        return true;
    });
    EXPECT_EQ(stack.PopLast(), PopLastResult::Successful);
    // The handler has already removed the entry when it returns, so PopLast must not count on it
    // still being there.
    EXPECT_EQ(stack.Count(), 0);
}

TEST(ScreenStackComposite, InStackAndVisibleWhileAnyMemberIs) {
    ScreenStack stack;
    ScreenElement w1(&stack), w2(&stack), popup(&stack);
    CompositeScreenElement windows(&stack, {&w1, &w2});
    // With no member open the result is an empty optional, not an empty list.
    EXPECT_FALSE(windows.GetOpenScreenElements().has_value());
    w2.Open(L::WindowWithHeader);
    popup.Open(L::Popup);
    EXPECT_TRUE(windows.IsInStack().Value());
    ASSERT_TRUE(windows.GetOpenScreenElements().has_value());
    EXPECT_EQ(*windows.GetOpenScreenElements(), (std::vector<ScreenElement*>{&w2}));
    engine::EngineLoop::Step();
    EXPECT_TRUE(windows.IsVisible().Value());
    // Closing the composite closes its open member w2, and with it the popup stacked above.
    windows.Close();
    EXPECT_FALSE(popup.IsInStack().Value());  // it lay above a member
    engine::EngineLoop::Step();
    EXPECT_FALSE(windows.IsVisible().Value());
}

// Members joining after the composite was made (a window made after its container): the composite
// follows them at once, once each however often they join, and no longer once removed or destroyed.
TEST(ScreenStackComposite, MembersAddedLaterRemovedOrDestroyed) {
    ScreenStack stack;
    CompositeScreenElement windows(&stack, {});
    ScreenElement late(&stack);
    windows.AddMember(&late);
    windows.AddMember(&late);
    EXPECT_EQ(windows.Members(), (std::vector<ScreenElement*>{&late}));
    late.Open(L::WindowWithHeader);
    EXPECT_TRUE(windows.IsInStack().Value());
    ASSERT_TRUE(windows.GetOpenScreenElements().has_value());
    EXPECT_EQ(*windows.GetOpenScreenElements(), (std::vector<ScreenElement*>{&late}));
    engine::EngineLoop::Step();
    EXPECT_TRUE(windows.IsVisible().Value());
    windows.RemoveMember(&late);
    // Removal takes effect at once, even though late is still in the stack at this point.
    EXPECT_FALSE(windows.IsInStack().Value());
    late.Close();
    {
        ScreenElement passing(&stack);
        windows.AddMember(&passing);
        passing.Open(L::WindowWithHeader);
        EXPECT_TRUE(windows.IsInStack().Value());
        passing.Close();
    }
    // late was removed by hand. passing was still a member when its scope ended, so its
    // destruction must have taken it out; otherwise the composite would hold a dangling pointer.
    EXPECT_TRUE(windows.Members().empty());
}

TEST(ScreenStackCount, OpenedScreenCountEmitsAtOnceAndOnEveryChange) {
    ScreenStack stack;
    ScreenElement home(&stack), window(&stack), sub(&stack);
    home.Open(L::Background);
    std::vector<int> seen;
    auto s = OpenedScreenCount(stack, {L::Subwindow, L::WindowWithHeader}).Subscribe([&](int n) { seen.push_back(n); });
    window.Open(L::WindowWithHeader);
    sub.Open(L::Subwindow);
    window.Close();
    // Home is on a layer that is not counted, so the first value is 0. The two openings give 1 and
    // 2. Closing window also closes sub above it, and each removal is emitted on its own, giving 1
    // and then 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 0}));
    s.Dispose();
}

}  // namespace screen_stack_tests
}  // namespace airport::Orvelle
