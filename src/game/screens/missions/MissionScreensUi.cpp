// The mission windows' stand-in UI trees: a centred panel a window, the panels' items made from
// one template a type, the daily header's gauge and gift, the event header's logo and pass button.
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ScreenConfig.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/ScrollList.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {

namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using UI = MissionScreensUi;

// The elements and configs live here because the window components take raw pointers to them, so
// their addresses must stay valid as long as the windows use them. The three screen pointers own
// nothing: the components belong to the GameObjects they were added to.
struct Screens {
    std::unique_ptr<Orvelle::ScreenElement> missionElement, dailyElement, eventElement;
    WindowConfig missionConfig, dailyConfig, eventConfig;
    UIMissionScreen* mission = nullptr;
    UIDailyMissionScreen* daily = nullptr;
    UIEventMissionScreen* event = nullptr;
};
// Built on the first call, so the reset callback and the creation code share one instance
// whichever runs first.
Screens& S() {
    static Screens screens;
    return screens;
}
// The screen pointers go to null before the elements are freed, so the accessors below don't hand
// out a screen whose element is gone. The configs are plain members and keep their contents
// through a reset.
const RuntimeReset kReset("screens.MissionScreens", [] {
    Screens& s = S();
    s.mission = nullptr;
    s.daily = nullptr;
    s.event = nullptr;
    s.missionElement.reset();
    s.dailyElement.reset();
    s.eventElement.reset();
});

// A window's root (full screen, its own canvas) and its panel, centred below the window header.
GameObject* WindowRoot(const std::string& name, Transform* parent, Orvelle::ScreenElement* element, GameObject** panelOut) {
    GameObject* root = GameObject::Create(name, parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Sits between the progression HUD's canvas at 11 and the per-screen currency bar at 30, so a
    // window covers the strip while the currencies stay visible over it.
    canvas->sortingOrder = 25;
    // A freshly built window must not be drawn. The canvas starts disabled and is handed, together
    // with the element, to the ElementCanvas on the next line.
    canvas->SetEnabled(false);
    root->AddComponent<ElementCanvas>(element, canvas, "MissionWindowCanvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    window_layout::PlacePanelBelowHeader(panel, UI::kPanelWidth, UI::kPanelHeight);
    auto* image = panel->AddComponent<engine::ui::Image>();
    image->color = UI::kWindowColour;
    // The panel's background takes pointer hits, so a click on an empty part of the window doesn't
    // fall through to what lies behind it.
    image->raycastTarget = true;
    // No close of its own: the window header's X leaves for the airport, as the back key does.
    *panelOut = panel;
    return root;
}

// Builds one titled, scrolling column of missions. The column reaches from top to 10 above the
// panel's lower edge, so a caller picks only the corner and the height follows: with top 20 it is
// kPanelHeight - 30, and the viewport is shorter again by kListTop.
UIMissionPanel* MakePanel(const std::string& name, Transform* parent, float left, float top, MissionType type) {
    GameObject* object = stand_in::Box(name, parent, left, top, UI::kItemWidth, UI::kPanelHeight - top - 10);
    UIMissionPanel::Parts parts;
    parts.missionType = type;
    parts.panelTitle = stand_in::Label("_panelTitle", object->transform(), 0, 4, UI::kItemWidth, 30, {}, 22);
    // The items scroll in the panel's height below its title, cut at its edges: the window keeps
    // below the header, and three main missions are taller than it.
    GameObject* viewport = stand_in::Box("Viewport", object->transform(), 0, UI::kListTop, UI::kItemWidth, UI::kPanelHeight - top - 10 - UI::kListTop);
    // Alpha 0 keeps the viewport's graphic invisible; the panel's own colour shows through between
    // the items.
    viewport->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    viewport->AddComponent<engine::ui::RectMask2D>();
    // The height of 10 is only a starting value, since the fitter below replaces it once there are
    // items to lay out.
    GameObject* container = stand_in::Box("_missionContainer", viewport->transform(), 0, 0, UI::kItemWidth, 10);
    container->AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = UI::kItemGap;
    // Makes the container as tall as its items and the gaps between them, which is what gives the
    // scroll its range. Three items of 150 come to 450 plus two gaps of kItemGap; without the
    // fitter the content would stay 10 high and there would be nothing to scroll.
    container->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::FitMode::PreferredSize;
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    // The container is what moves and the viewport is the fixed frame it is measured against and
    // cut by. Swapping the two would move the mask instead of the items.
    scroll->content = container->GetComponent<engine::ui::RectTransform>();
    scroll->viewport = viewport->GetComponent<engine::ui::RectTransform>();
    // The list stops where the drag ends instead of gliding on.
    scroll->inertia = false;
    viewport->AddComponent<ScrollList>();
    parts.missionContainer = container->transform();
    // The template's height depends on the mission type, so it must be made from the same type as
    // the panel, or the items would get another type's layout.
    parts.missionTemplate = UI::ItemTemplate(type);
    parts.enableSorting = true;
    return object->AddComponent<UIMissionPanel>(std::move(parts));
}

// Makes a step from three nested squares with a common centre: 30 wide, then 24 inset by 3, then
// 14 inset by 8. The number is added last so that it lies over them, in dark text because the
// squares start out yellow.
engine::Prefab GaugeStepTemplate() {
    return engine::Prefab("GaugeStep", [](GameObject& root) {
        stand_in::TopLeft(&root, 0, 0, 30, 30);
        UIDailyMissionHeaderGaugeStep::Parts parts;
        parts.contour = stand_in::Fill("_contour", root.transform(), 0, 0, 30, 30, Colors::HighlightYellow);
        parts.fill = stand_in::Fill("_fill", root.transform(), 3, 3, 24, 24, Colors::HighlightYellow);
        parts.icon = stand_in::Fill("_icon", root.transform(), 8, 8, 14, 14, Colors::HighlightYellow);
        parts.index = stand_in::Label("_index", root.transform(), 8, 4, 20, 22, {}, 16);
        parts.index->color = Colors::DarkBlueText;
        root.AddComponent<UIDailyMissionHeaderGaugeStep>(parts);
    });
}

}  // namespace

// Returns a recipe for one mission item. The height is worked out here and captured by value,
// because the builder belongs to the returned prefab and can run after this call has ended. Rows
// near the top have fixed offsets, while the progress row and buttons hang from the bottom, so a
// taller type gains its space in between.
engine::Prefab MissionScreensUi::ItemTemplate(MissionType type) {
    const float height = UIMission::HeightOf(type);
    return engine::Prefab("MissionItem", [height](GameObject& root) {
        stand_in::TopLeft(&root, 0, 0, kItemWidth, height);
        auto* background = root.AddComponent<engine::ui::Image>();
        background->color = kItemColour;
        UIMission::Parts parts;
        parts.panel = &root;

        GameObject* portrait = stand_in::Box("_portrait", root.transform(), 10, 10, 64, 64);
        UIMissionPortrait::Parts portraitParts;
        portraitParts.iconContainer = stand_in::Box("_iconContainer", portrait->transform(), 0, 0, 64, 64);
        // Frame and icon are children of the icon container, so moving or hiding the container
        // takes both along. The icon's inset of 8 on each side (8 + 48 + 8 = 64) leaves the frame
        // visible around it.
        portraitParts.frame = stand_in::Fill("_frame", portraitParts.iconContainer->transform(), 0, 0, 64, 64, {0.35f, 0.4f, 0.55f, 1});
        portraitParts.icon = stand_in::Fill("_icon", portraitParts.iconContainer->transform(), 8, 8, 48, 48, {0.62f, 0.7f, 0.85f, 1});
        parts.portrait = portrait->AddComponent<UIMissionPortrait>(portraitParts);

        // The texts start at 84, which is the portrait's left margin of 10, its width of 64 and a
        // gap of 10. Taking 94 from the item's width leaves a margin of 10 on the right as well.
        parts.title = stand_in::Label("_title", root.transform(), 84, 8, kItemWidth - 94, 24, {}, 18);
        parts.objective = stand_in::Label("_objective", root.transform(), 84, 34, kItemWidth - 94, 22, {}, 15);
        // The rewards under the texts, in a yellow border while they wait to be collected. In the
        // shortest item (150) the box ends above the progress row and left of the button: two
        // rewards of 70 fit, each 6 to 54 down inside it.
        parts.rewardContainerBorder = stand_in::Fill("_rewardContainerBorder", root.transform(), 82, 56, 200, 58, UIMission::kNeutralBorder);
        // The dark box is 4 smaller than its parent both ways and set 2 in, so the parent shows as
        // a border 2 wide. Recolouring the parent alone changes the border.
        engine::ui::Image* rewardsBackground =
            stand_in::Fill("_rewardContainer", parts.rewardContainerBorder->transform(), 2, 2, 196, 54, {0.16f, 0.19f, 0.27f, 1});
        UIRewardBackground::Materials materials;
        materials.background = rewardsBackground;
        parts.rewardContainer = rewardsBackground->gameObject()->AddComponent<UIRewardBackground>(materials);
        parts.rewardTemplate = RewardUI::Template(true, 70, 48);

        // For an item 150 high, bottom is 140 and the progress row runs from 114 to 140. The
        // rewards' border ends at 56 + 58 = 114, so the two just touch; moving either one needs
        // this sum checked again.
        const float bottom = height - 10;
        parts.progressContainer = stand_in::Box("_progressContainer", root.transform(), 10, bottom - 26, 260, 26);
        // Bar and text share the container's 260: the bar takes 0 to 170, then after a gap of 10
        // the text takes 180 to 260.
        parts.progressSlider = stand_in::FilledBar("_progressSlider", parts.progressContainer->transform(), 0, 8, 170, 14, Colors::HighlightYellow);
        parts.progressText = stand_in::Label("_progressText", parts.progressContainer->transform(), 180, 2, 80, 24, {}, 16);
        parts.noMissionContainer = stand_in::Box("_noMissionContainer", root.transform(), 10, 40, kItemWidth - 20, 40);
        // This box covers the same area as the objective and the rewards, so it starts hidden and
        // a new item shows the mission layout.
        parts.noMissionContainer->SetActive(false);

        // One corner serves the go button, the collect button and the collected text, which take
        // turns in the same place at the item's lower right.
        const float buttonLeft = kItemWidth - kCollectWidth - 10, buttonTop = bottom - kCollectHeight;
        parts.arrowButton = stand_in::MakeButton("_arrowButton", root.transform(), buttonLeft, buttonTop, kCollectWidth, kCollectHeight,
                                                 Localization::Translate("UI/MissionScreen/Go"));
        parts.collectRewardButton = stand_in::MakeButton("_collectRewardButton", root.transform(), buttonLeft, buttonTop, kCollectWidth,
                                                         kCollectHeight, Localization::Translate("UI/MissionScreen/Collect"), kCollectColour);
        // Collect lies exactly over the go button and was added after it, so it would cover it if
        // both were active. An item starts with go showing.
        parts.collectRewardButton->gameObject()->SetActive(false);
        engine::ui::Text* collected = stand_in::Label("_collectedState", root.transform(), buttonLeft, buttonTop + 8, kCollectWidth,
                                                      kCollectHeight - 8, Localization::Translate("UI/MissionScreen/Collected"), 16);
        collected->color = Colors::OkGreen;
        parts.collectedState = collected->gameObject();
        // Hidden at first for the same reason as the collect button: its text would run across the
        // go button.
        parts.collectedState->SetActive(false);
        // Added last, because the component receives pointers to the children made above and the
        // parts are moved into it.
        root.AddComponent<UIMission>(std::move(parts));
    });
}

// This and the two accessors below return null until CreateInScene has run, and again after a
// reset.
UIMissionScreen* MissionScreensUi::MissionScreen() { return S().mission; }
UIDailyMissionScreen* MissionScreensUi::DailyScreen() { return S().daily; }
UIEventMissionScreen* MissionScreensUi::EventScreen() { return S().event; }

// Builds the three windows one after the other, each in the same order: element, root and panel,
// the panel's contents, then the screen component that ties them together, and last the
// registration under a window id. Call it once between resets, since a second call would replace
// the stored elements that the first windows were given pointers to. The local panel is
// overwritten by each WindowRoot call, so a window's contents must be added before the next root
// is made.
void MissionScreensUi::CreateInScene(Transform* parent) {
    Screens& s = S();
    GameObject* panel = nullptr;

    // The mission screen: main missions left, secondary right.
    s.missionElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "MissionWindow");
    GameObject* missionRoot = WindowRoot("MissionWindow", parent, s.missionElement.get(), &panel);
    UIMissionPanel* main = MakePanel("_mainMissions", panel->transform(), 20, 20, MissionType::Main);
    // The offset is the left margin of 20, the first column's width and a gap of 20 between the
    // columns.
    UIMissionPanel* secondary = MakePanel("_secondaryMissions", panel->transform(), 40 + kItemWidth, 20, MissionType::Secondary);
    s.mission = missionRoot->AddComponent<UIMissionScreen>(s.missionElement.get(), &s.missionConfig, main, secondary);
    // Registration comes after the component has its element, config and panels. The HUD's
    // missions entry opens the window by this same id.
    s.mission->RegisterAs(UIWindowId::Missions);

    // The daily screen: the header along the top, the panel below it.
    s.dailyElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "DailyMissionWindow");
    GameObject* dailyRoot = WindowRoot("DailyMissionWindow", parent, s.dailyElement.get(), &panel);
    GameObject* header = stand_in::Box("_dailyHeader", panel->transform(), 20, 10, kPanelWidth - 80, kHeaderHeight);
    UIDailyMissionHeader::Parts headerParts;
    headerParts.title = stand_in::Label("_title", header->transform(), 0, 4, 500, 28, {}, 22);
    headerParts.timeUntilExpire = stand_in::Label("_timeUntilExpire", header->transform(), 0, 112, 400, 26, {}, 18);
    // The countdown's box takes 40 to 100 in the header and the gauge 50 to 100, so the two
    // overlap and are meant to be shown in turn. The box is switched off below, which leaves the
    // gauge visible at first.
    headerParts.timeUntilNextObject = stand_in::Box("_timeUntilNextObject", header->transform(), 0, 40, 400, 60);
    stand_in::Label("Label", headerParts.timeUntilNextObject->transform(), 0, 0, 400, 26, Localization::Translate("UI/MissionScreen/NextDailyMissions"), 18);
    headerParts.timeUntilNext = stand_in::Label("_timeUntilNext", headerParts.timeUntilNextObject->transform(), 0, 28, 400, 26, {}, 18);
    headerParts.timeUntilNextObject->SetActive(false);

    GameObject* gaugeObject = stand_in::Box("_progressGauge", header->transform(), 0, 50, 520, 50);
    UIDailyMissionHeaderGauge::Parts gaugeParts;
    // The bar starts at 30, just right of the initial step, and ends at 490.
    gaugeParts.gaugeFill = stand_in::FilledBar("_gaugeFill", gaugeObject->transform(), 30, 18, 460, 14, Colors::HighlightYellow);
    gaugeParts.container = stand_in::Box("_container", gaugeObject->transform(), 0, 10, 520, 30)->transform();
    // The anchors mark the left edge of a step 30 wide. One placed at 0 ends where the bar begins,
    // and one placed at 460 ends at 490, level with the bar's right end.
    gaugeParts.startPositionAnchor = stand_in::Box("_startPositionAnchor", gaugeObject->transform(), 0, 0, 1, 1)->transform();
    gaugeParts.endPositionAnchor = stand_in::Box("_endPositionAnchor", gaugeObject->transform(), 460, 0, 1, 1)->transform();
    gaugeParts.gaugeStepTemplate = GaugeStepTemplate();
    {
        // The initial step comes from the same template as the others but hangs on the gauge
        // itself, not in the container. It must be made before the parts are moved into the gauge
        // component below, as that takes the template away.
        GameObject* initial = engine::Instantiate(gaugeParts.gaugeStepTemplate, gaugeObject->transform());
        initial->SetName("_initialStep");
        // The y axis points up, so -10 puts the step 10 down, level with the container's top. It
        // then covers 10 to 40 and shares its centre line, 25, with the bar at 18 to 32.
        if (auto* rect = initial->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, -10};
        gaugeParts.initialStep = initial->GetComponent<UIDailyMissionHeaderGaugeStep>();
        // The starting point is not a numbered step, so its index label is switched off.
        if (gaugeParts.initialStep->GetParts().index) gaugeParts.initialStep->GetParts().index->gameObject()->SetActive(false);
    }
    headerParts.progressGauge = gaugeObject->AddComponent<UIDailyMissionHeaderGauge>(std::move(gaugeParts));

    // Takes what the header has left to the right of the gauge: 520 for the gauge, a gap of 20,
    // then the rest of the width.
    GameObject* gift = stand_in::Box("_rewards", header->transform(), 540, 0, kPanelWidth - 80 - 540, kHeaderHeight);
    UIDailyMissionHeaderRewards::Parts giftParts;
    giftParts.giftIcon = stand_in::Fill("_giftIcon", gift->transform(), 0, 10, 60, 60, {0.85f, 0.35f, 0.55f, 1});
    GameObject* content = stand_in::Box("_rewardContent", gift->transform(), 70, 4, 220, 60);
    // A canvas group lets the whole reward row fade through one alpha value instead of one for
    // each child.
    giftParts.rewardContent = content->AddComponent<engine::ui::CanvasGroup>();
    giftParts.rewardContainer = content->transform();
    giftParts.rewardTemplate = RewardUI::Template(true, 70, 56);
    GameObject* timeLeft = stand_in::Box("_timeLeftUntil", gift->transform(), 70, 70, 220, 24);
    giftParts.timeLeftUntil = timeLeft->AddComponent<engine::ui::CanvasGroup>();
    stand_in::Label("Label", timeLeft->transform(), 0, 0, 220, 24, Localization::Translate("UI/MissionScreen/CompleteAllDaily"), 15);
    GameObject* collectedGroup = stand_in::Box("_rewardCollected", gift->transform(), 70, 70, 220, 24);
    giftParts.rewardCollected = collectedGroup->AddComponent<engine::ui::CanvasGroup>();
    // The collected text has the same rectangle as the hint to complete all missions. It stays
    // active but fully transparent, so it can be brought in by raising the alpha.
    giftParts.rewardCollected->alpha = 0;
    stand_in::Label("Label", collectedGroup->transform(), 0, 0, 220, 24, Localization::Translate("UI/MissionScreen/Collected"), 15)->color =
        Colors::OkGreen;
    giftParts.rewardPanel = stand_in::Box("_rewardPanel", gift->transform(), 0, 0, 1, 1)->transform();
    giftParts.collectButton = stand_in::MakeButton("_collectButton", gift->transform(), 70, 100, kCollectWidth, kCollectHeight,
                                                   Localization::Translate("UI/MissionScreen/Collect"), kCollectColour);
    // No reward can be collected from a header that has just been built, so the button starts
    // switched off.
    giftParts.collectButton->gameObject()->SetActive(false);
    headerParts.rewards = gift->AddComponent<UIDailyMissionHeaderRewards>(std::move(giftParts));
    UIDailyMissionHeader* dailyHeader = header->AddComponent<UIDailyMissionHeader>(headerParts);
    // The header starts at 10 and is kHeaderHeight tall, so this top puts the list directly
    // against its lower edge.
    UIMissionPanel* daily = MakePanel("_dailyMissions", panel->transform(), 20, kHeaderHeight + 10, MissionType::Daily);
    s.daily = dailyRoot->AddComponent<UIDailyMissionScreen>(s.dailyElement.get(), &s.dailyConfig, daily, dailyHeader);
    s.daily->RegisterAs(UIWindowId::DailyMissions);

    // The event screen: the event airline's logo and pass button, the panel below.
    s.eventElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "EventMissionWindow");
    GameObject* eventRoot = WindowRoot("EventMissionWindow", parent, s.eventElement.get(), &panel);
    GameObject* eventHeader = stand_in::Box("_header", panel->transform(), 20, 10, kPanelWidth - 80, kHeaderHeight);
    engine::ui::Image* logo = stand_in::Fill("_airlineLogo", eventHeader->transform(), 0, 10, 200, 100, {0.3f, 0.36f, 0.5f, 1});
    engine::ui::Button* pass = stand_in::MakeButton("_airlinePassButton", eventHeader->transform(), 220, 40, 200, 48,
                                                    Localization::Translate("UI/MissionScreen/AirlinePass"));
    UIEventMissionScreenHeader* eventHeaderComponent = eventHeader->AddComponent<UIEventMissionScreenHeader>(logo, pass);
    UIMissionPanel* events = MakePanel("_eventMissions", panel->transform(), 20, kHeaderHeight + 10, MissionType::Event);
    // The same wiring as the daily window: the config's address stays valid because it sits in the
    // static Screens object, and the element is already stored there.
    s.event = eventRoot->AddComponent<UIEventMissionScreen>(s.eventElement.get(), &s.eventConfig, events, eventHeaderComponent);
    s.event->RegisterAs(UIWindowId::EventMissions);
}

}  // namespace airport
