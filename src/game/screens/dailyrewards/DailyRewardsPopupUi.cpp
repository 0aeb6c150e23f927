// The daily-rewards popup's stand-in UI tree, built in code until the designed one exists: the
// tabs along the top, one panel a track in the middle (items in rows of seven), the confirm
// button below; the gift popup over it on the always-on-top layer; the homepage's button.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/dailyrewards/CalendarRewards.h"
#include "game/screens/dailyrewards/ChristmasCalendar.h"
#include "game/screens/dailyrewards/DailyRewardsPopup.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/ShowRewardedAdButton.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::ui::Image;
using engine::ui::Text;

// These sizes depend on one another. Down the content's 640 units come the tabs from 10 to 56, the
// panels from 64 to 564, and the confirm button from 572 to 624, so a taller tab or panel needs
// the others moved too.
constexpr float kContentWidth = 1000, kContentHeight = 640;
constexpr float kTabWidth = 230, kTabHeight = 46;
constexpr float kPanelTop = 64, kPanelWidth = 960, kPanelHeight = 500;
// A full row ends at 10 + 6 * (124 + 8) + 124 = 926, inside the 960 of a panel. An eighth column
// would end at 1058, so a wider item or gap means fewer per row.
constexpr float kItemWidth = 124, kItemHeight = 84, kItemGap = 8;
constexpr int kPerRow = 7;
constexpr engine::Color kContentColour{0.11f, 0.14f, 0.24f, 1};
constexpr engine::Color kItemColour{0.20f, 0.25f, 0.38f, 1};
constexpr engine::Color kConfirmColour{0.17f, 0.62f, 0.20f, 1};
// The consecutive panel's background in the image host's calendar folder.
constexpr const char* kConsecutiveBackgroundName = "T_CalendarBG_Consecutive.png";

// The item's top left in its container, by its place in the rows.
void PlaceInGrid(GameObject* item, Transform* container, float top) {
    // The item must already be the last child of its container, as its place is read from the
    // child count. Anything else parented to the container takes up a cell and shifts the items
    // after it.
    const int index = container->ChildCount() - 1;
    const int column = index % kPerRow, row = index / kPerRow;
    // With ten children the index is 9, which gives column 2 and row 1: x = 10 + 2 * 132 = 274 and
    // y = top + 92.
    stand_in::TopLeft(item, 10 + column * (kItemWidth + kItemGap), top + row * (kItemHeight + kItemGap), kItemWidth, kItemHeight);
}

// Builds the pictures and texts that plain rewards and Christmas gifts have in common, as children
// of the item, and hands back the pointers for the component's constructor. The order of creation
// is the drawing order, so the collected shade comes last to lie over the picture and the texts.
CalendarReward::Parts ItemParts(GameObject* item) {
    CalendarReward::Parts parts;
    parts.imageRewardBackground = ui_shapes::AddImage(item, kItemColour, true);
    parts.imageCurrent = stand_in::Fill("_imageCurrent", item->transform(), 0, 0, kItemWidth, 4, {1, 0.89f, 0, 1});
    // The marker of the current day and its particles start switched off, so a new item looks like
    // any other day until its component says otherwise.
    parts.imageCurrent->gameObject()->SetActive(false);
    GameObject* particles = stand_in::Box("_currentRewardParticles", item->transform(), kItemWidth - 14, 4, 10, 10);
    ui_shapes::AddImage(particles, {1, 1, 0.6f, 1});
    particles->SetActive(false);
    parts.currentRewardParticles = particles;
    parts.imageReward = stand_in::Fill("_imageReward", item->transform(), (kItemWidth - 36) / 2, 14, 36, 36, {1, 1, 1, 1});
    parts.textAmount = stand_in::Label("_textAmount", item->transform(), 4, kItemHeight - 30, kItemWidth - 8, 26, {}, 16);
    parts.textDay = stand_in::Label("_textDay", item->transform(), 4, 2, 40, 20, {}, 14);
    GameObject* collected = stand_in::Box("_canvasGroupCollected", item->transform(), 0, 0, kItemWidth, kItemHeight);
    ui_shapes::AddImage(collected, {0, 0, 0, 0.55f});
    parts.canvasGroupCollected = collected->AddComponent<engine::ui::CanvasGroup>();
    // The shade covers the whole item. It starts invisible through the group's alpha while its own
    // image keeps its 0.55, so showing it means raising the group's alpha and nothing else.
    parts.canvasGroupCollected->alpha = 0;
    // Without this the full-size shade could take the presses meant for the item beneath it.
    parts.canvasGroupCollected->blocksRaycasts = false;
    return parts;
}

// Returns a factory that the calendar calls with its container to get one more item. It captures
// the top by value because it outlives this call.
CalendarRewardsParent::ItemTemplate RewardTemplate(float top) {
    return [top](Transform* container) -> CalendarReward* {
        // The item is created under the container first, since PlaceInGrid counts it among the
        // children, and the component comes last because it takes the finished parts.
        GameObject* item = GameObject::Create("CalendarReward", container);
        PlaceInGrid(item, container, top);
        return item->AddComponent<CalendarReward>(ItemParts(item));
    };
}

// The factory for the Christmas calendar: the common parts plus a closed and an opened gift. It
// keeps the raw element pointer, so the element has to live as long as gifts can be made or
// pressed.
CalendarRewardsChristmas::GiftTemplate GiftTemplate(Orvelle::ScreenElement* giftElement) {
    return [giftElement](Transform* container) -> ChristmasCalendarReward* {
        GameObject* item = GameObject::Create("ChristmasGift", container);
        PlaceInGrid(item, container, 0);
        CalendarReward::Parts parts = ItemParts(item);
        ChristmasCalendarReward::GiftParts gift;
        gift.rewardPopupScreenElement = giftElement;
        // The address of the one shared instance is kept, so every gift reads the same reward
        // data.
        gift.rewardData = &DailyRewardData::Shared();
        gift.giftClosed = stand_in::Box("_giftClosed", item->transform(), (kItemWidth - 44) / 2, 18, 44, 40);
        gift.giftClosedImage = ui_shapes::AddImage(gift.giftClosed, {0.86f, 0.2f, 0.22f, 1});
        // The opened gift takes exactly the closed one's rectangle, so swapping the two does not
        // move the picture.
        gift.giftPast = stand_in::Box("_giftPast", item->transform(), (kItemWidth - 44) / 2, 18, 44, 40);
        gift.giftPastBackImage = stand_in::Fill("_giftPastBackImage", gift.giftPast->transform(), 0, 0, 44, 40, {0.86f, 0.2f, 0.22f, 1});
        // Drawn between the back and the front, so the reward seems to stand in the open box: it
        // reaches from 6 to 30, and the front, starting at 28, hides its lowest 2 units.
        gift.giftPastRewardImage = stand_in::Fill("_giftPastRewardImage", gift.giftPast->transform(), 10, 6, 24, 24, {1, 1, 1, 1});
        gift.giftPastFrontImage = stand_in::Fill("_giftPastFrontImage", gift.giftPast->transform(), 0, 28, 44, 12, {0.86f, 0.2f, 0.22f, 1});
        // A new gift shows its closed form; the opened one waits switched off.
        gift.giftPast->SetActive(false);
        gift.rewardDetailsParent = stand_in::Box("_rewardDetailsParent", item->transform(), 0, 0, kItemWidth, kItemHeight);
        // The button goes on before the reward component, whose parts carry the pointer to it.
        gift.tapButton = item->AddComponent<engine::ui::Button>();
        auto* reward = item->AddComponent<ChristmasCalendarReward>(parts, gift);
        return reward;
    };
}

// Builds one tab and returns the component that sets its state. The title text is also written
// through the last argument, because the popup keeps its own pointer to it beside the state
// setter. That argument must not be null.
CalendarItemStateSetter* MakeTab(const char* name, Transform* parent, int column, Text** title) {
    // Columns are 240 apart, so the tabs start at 20, 260 and 500.
    GameObject* tab = stand_in::Box(name, parent, 20 + column * (kTabWidth + 10), 10, kTabWidth, kTabHeight);
    CalendarItemStateSetter::Parts parts;
    parts.calendarBackgroundImage = ui_shapes::AddImage(tab, {0.24f, 0.30f, 0.46f, 1}, true);
    // The designed tab pictures are not in the pack: the tab keeps its plain fill.
    parts.calendarTextBackgroundImage = stand_in::Fill("_calendarTextBackgroundImage", tab->transform(), 6, 8, kTabWidth - 40, kTabHeight - 16, {0, 0, 0, 0.6f});
    parts.calendarTitleText = stand_in::Label("_calendarTitleText", tab->transform(), 12, 10, kTabWidth - 52, kTabHeight - 20, {}, 17);
    *title = parts.calendarTitleText;
    // Fully transparent at first, so no white square shows where the tab has no collected icon. It
    // starts at 200, just right of the text background, which ends at 196.
    parts.collectedIconImage = stand_in::Fill("_collectedIconImage", tab->transform(), kTabWidth - 30, 12, 22, 22, {0, 0, 0, 0});
    // Hangs over the tab's top right corner, 4 above it and 2 beyond its right edge (218 + 14 =
    // 232 against 230).
    GameObject* badge = stand_in::Box("_notificationObject", tab->transform(), kTabWidth - 12, -4, 14, 14);
    ui_shapes::AddImage(badge, {0.9f, 0.2f, 0.2f, 1});
    parts.notificationObject = badge;
    // Created after the icon, the title and the badge, so it darkens all of them when the tab is
    // locked.
    parts.lockedMaskImage = stand_in::Fill("_lockedMaskImage", tab->transform(), 0, 0, kTabWidth, kTabHeight, {0, 0, 0, 0.6f});
    parts.button = tab->AddComponent<engine::ui::Button>();
    return tab->AddComponent<CalendarItemStateSetter>(std::move(parts));
}

// Every panel gets the same rectangle below the tabs, so the calendars lie on top of each other
// and only one should be showing at a time. The group is added here, before the caller puts the
// calendar's component on the same object.
GameObject* MakePanel(const char* name, Transform* parent) {
    GameObject* panel = GameObject::Create(name, parent);
    ui_shapes::Place(panel, {0.5f, 1}, {0, -kPanelTop}, {kPanelWidth, kPanelHeight});
    panel->AddComponent<engine::ui::CanvasGroup>();
    return panel;
}

// Builds one arrow of the strip above the consecutive rewards, with the colour of its border and
// filling given by the caller.
DailyRewardsConsecutiveArrow* MakeArrow(Transform* parent, engine::Color colour) {
    GameObject* arrow = GameObject::Create("ConsecutiveArrow", parent);
    const int index = parent->ChildCount() - 1;
    // The same horizontal step as PlaceInGrid, so arrow n stands over item n of the first row. The
    // strip never wraps: the seventh arrow ends at 926, and an eighth would run past the panel.
    stand_in::TopLeft(arrow, 10 + index * (kItemWidth + kItemGap), 0, kItemWidth, 30);
    DailyRewardsConsecutiveArrow::Parts parts;
    parts.backgroundBorder = ui_shapes::AddImage(arrow, colour);
    // Inset by 3 on each side, which leaves the image behind it visible as a border.
    parts.background = stand_in::Fill("_background", arrow->transform(), 3, 3, kItemWidth - 6, 24, colour);
    parts.backgroundCheck = stand_in::Fill("_backgroundCheck", arrow->transform(), kItemWidth - 26, 6, 18, 18, {1, 1, 1, 1});
    // The tick and the gift share one spot at the arrow's right end, so they are alternatives;
    // with both active the gift covers the tick.
    parts.backgroundGift = stand_in::Fill("_backgroundGift", arrow->transform(), kItemWidth - 26, 6, 18, 18, {0.9f, 0.2f, 0.2f, 1});
    parts.dayText = stand_in::Label("_dayText", arrow->transform(), 8, 4, 60, 22, {}, 15);
    return arrow->AddComponent<DailyRewardsConsecutiveArrow>(parts);
}

// Builds the whole popup under the given parent and returns its component. The parts are gathered
// from the outside in: the dark background, the content, the tabs, the four panels, the button.
// The components on the root come last, as they need pointers to all of these.
DailyRewardsPopup* MakePopup(Transform* parent, Orvelle::ScreenElement* giftElement) {
    using platform::Localization;
    GameObject* root = GameObject::Create("DailyRewardsPopup", parent);
    stand_in::Stretch(root);
    // Stretched over the whole parent and set to receive presses, so they don't reach what lies
    // behind the popup.
    Image* fade = ui_shapes::AddImage(root, {0, 0, 0, 0.8f}, true);
    GameObject* content = GameObject::Create("Content", root->transform());
    auto* contentRect = ui_shapes::Place(content, {0.5f, 0.5f}, {0, 0}, {kContentWidth, kContentHeight});
    ui_shapes::AddImage(content, kContentColour, true);
    auto* contentGroup = content->AddComponent<engine::ui::CanvasGroup>();
    Transform* c = content->transform();

    DailyRewardsPopup::Parts parts;
    parts.stateSetterWelcome = MakeTab("_stateSetterWelcome", c, 0, &parts.welcomeText);
    parts.stateSetterMonthly = MakeTab("_stateSetterMonthly", c, 1, &parts.monthlyText);
    // Takes the same column as the monthly tab. When both are active the Christmas tab, made
    // later, covers the monthly one.
    parts.stateSetterChristmas = MakeTab("_stateSetterChristmas", c, 1, &parts.christmasText);
    parts.stateSetterConsecutive = MakeTab("_stateSetterConsecutive", c, 2, &parts.consecutiveText);

    GameObject* welcome = MakePanel("_welcomeCalendar", c);
    Text* welcomeTitle = stand_in::Label("_welcomeTitle", welcome->transform(), 10, 0, 600, 28, {}, 22);
    Text* welcomeText = stand_in::Label("_welcomeText", welcome->transform(), 10, 30, 900, 22, {}, 15);
    // The rewards get a container of their own, apart from the title and the text, because an
    // item's cell is counted from the container's children. The container already starts below the
    // texts, hence the top of 0 given to the template.
    GameObject* welcomeItems = stand_in::Box("_rewardsContainer", welcome->transform(), 0, 60, kPanelWidth, kPanelHeight - 60);
    parts.welcomeCalendar = welcome->AddComponent<WelcomeCalendarRewards>(RewardTemplate(0), welcomeItems->transform(), welcomeTitle, welcomeText);

    GameObject* monthly = MakePanel("_monthlyCalendar", c);
    Text* monthlyDescription = stand_in::Label("_monthlyDescription", monthly->transform(), 10, 0, 900, 28, {}, 16);
    // The 460 units left here hold five rows (4 * 92 + 84 = 452), enough for a month of 31 days at
    // seven a row.
    GameObject* monthlyItems = stand_in::Box("_rewardsContainer", monthly->transform(), 0, 40, kPanelWidth, kPanelHeight - 40);
    parts.monthlyCalendar = monthly->AddComponent<MonthlyCalendarRewards>(RewardTemplate(0), monthlyItems->transform(), monthlyDescription);

    GameObject* christmas = MakePanel("_calendarChristmas", c);
    Text* christmasDescription = stand_in::Label("_christmasDescription", christmas->transform(), 10, 0, 900, 28, {}, 16);
    GameObject* gifts = stand_in::Box("_rewardsContainer", christmas->transform(), 0, 40, kPanelWidth, kPanelHeight - 40);
    // The gifts come from their own template, which passes on the element of the gift popup so
    // that a gift can reach that popup.
    parts.calendarChristmas = christmas->AddComponent<CalendarRewardsChristmas>(GiftTemplate(giftElement), gifts->transform(), christmasDescription);

    GameObject* consecutive = MakePanel("_consecutiveCalendar", c);
    // Behind the panel's content; clear until its downloaded picture is applied.
    Image* consecutiveBackground = stand_in::Fill("_consecutiveBackground", consecutive->transform(), 0, 0, kPanelWidth, kPanelHeight, {1, 1, 1, 0});
    Text* consecutiveTitle = stand_in::Label("_consecutiveTitle", consecutive->transform(), 10, 0, 600, 28, {}, 22);
    Text* consecutiveText = stand_in::Label("_consecutiveText", consecutive->transform(), 10, 30, 900, 22, {}, 15);
    GameObject* arrows = stand_in::Box("_consecutiveArrowTransform", consecutive->transform(), 0, 60, kPanelWidth, 30);
    // Only 120 high, room for a single row of 84 under the arrows.
    GameObject* items = stand_in::Box("_rewardsContainer", consecutive->transform(), 0, 100, kPanelWidth, 120);
    ConsecutiveCalendarRewards::Arrows arrowTemplates;
    arrowTemplates.parent = arrows->transform();
    arrowTemplates.start = [](Transform* at) { return MakeArrow(at, {0.6f, 0.6f, 0.8f, 1}); };
    // A copy of the first template, so the first and middle arrows look alike and only the last
    // has its own colour. Changing the start arrow alone means giving the middle its own template.
    arrowTemplates.middle = arrowTemplates.start;
    arrowTemplates.end = [](Transform* at) { return MakeArrow(at, {0.7f, 0.6f, 0.9f, 1}); };
    parts.consecutiveCalendar = consecutive->AddComponent<ConsecutiveCalendarRewards>(RewardTemplate(0), items->transform(), std::move(arrowTemplates),
                                                                                      consecutiveTitle, consecutiveText);
    // Set after the component exists, as the picture isn't among its constructor arguments.
    parts.consecutiveCalendar->SetBackground(consecutiveBackground, kConsecutiveBackgroundName);

    GameObject* confirm = GameObject::Create("_confirmButton", c);
    ui_shapes::Place(confirm, {0.5f, 0}, {0, 16}, {260, 52});
    ui_shapes::AddImage(confirm, kConfirmColour, true);
    parts.confirmButton = confirm->AddComponent<engine::ui::Button>();
    parts.confirmLabel = ui_shapes::AddLabel(confirm->transform(), "Label", {16, -12}, {228, 30}, Localization::Translate("Menus/DailyRewardsPopup/Collect"), 20);
    // Gets the background, the content's rectangle and its group, the three things that can be
    // moved or faded without touching the tabs and panels one by one. It must be made before the
    // popup, which receives it in its parts.
    parts.animations = root->AddComponent<CalendarPopupAnimations>(fade, contentRect, contentGroup);
    return root->AddComponent<DailyRewardsPopup>(parts);
}

// Builds the popup for a single gift. Two sets of pointers are filled side by side, one for the
// popup's content and one for its animations, and several objects are in both. The animations
// component is created from the second set and then put into the first.
ChristmasCalendarRewardPopup* MakeGiftPopup(Transform* parent, Orvelle::ScreenElement* element) {
    GameObject* root = GameObject::Create("ChristmasCalendarRewardPopup", parent);
    stand_in::Stretch(root);
    ChristmasCalendarRewardPopup::Parts p;
    p.rewardData = &DailyRewardData::Shared();
    ChristmasCalendarRewardPopupAnimations::Parts a;
    a.backgroundFadeImage = ui_shapes::AddImage(root, {0, 0, 0, 0.7f}, true);
    GameObject* background = GameObject::Create("_backgroundImage", root->transform());
    ui_shapes::Place(background, {0.5f, 0.5f}, {0, 0}, {620, 560});
    a.backgroundImage = ui_shapes::AddImage(background, {0.42f, 0.08f, 0.12f, 1});
    Transform* b = background->transform();
    GameObject* top = GameObject::Create("_topText", b);
    a.topTextRect = ui_shapes::Place(top, {0.5f, 1}, {0, -16}, {560, 40});
    p.title = top->AddComponent<Text>();
    p.title->fontSize = 28;
    GameObject* bottom = GameObject::Create("_bottomText", b);
    a.bottomTextRect = ui_shapes::Place(bottom, {0.5f, 1}, {0, -58}, {560, 28});
    p.titleSub = bottom->AddComponent<Text>();
    p.titleSub->fontSize = 17;
    GameObject* topLine = GameObject::Create("_topLine", b);
    a.topLineRect = ui_shapes::Place(topLine, {0.5f, 1}, {0, -92}, {520, 3});
    ui_shapes::AddImage(topLine, {1, 0.89f, 0, 1});
    GameObject* bottomLine = GameObject::Create("_bottomLine", b);
    a.bottomLineRect = ui_shapes::Place(bottomLine, {0.5f, 0}, {0, 96}, {520, 3});
    ui_shapes::AddImage(bottomLine, {1, 0.89f, 0, 1});

    GameObject* gift = GameObject::Create("_gift", b);
    a.giftRect = ui_shapes::Place(gift, {0.5f, 0.5f}, {0, 20}, {220, 220});
    GameObject* closed = GameObject::Create("_giftClosed", gift->transform());
    a.giftClosedRect = ui_shapes::Place(closed, {0.5f, 0.5f}, {0, 0}, {160, 150});
    // One image under two names: the popup and the animations both work on it, so a change to its
    // colour or alpha by one is seen by the other.
    p.giftClosed = a.giftClosedImage = ui_shapes::AddImage(closed, {0.86f, 0.2f, 0.22f, 1});
    GameObject* mask = GameObject::Create("_giftMask", gift->transform());
    ui_shapes::Place(mask, {0.5f, 0.5f}, {0, 0}, {160, 150});
    // The mask, the shine and the reward picture begin with alpha 0, so the gift first appears as
    // a plain closed box. They are active all the same, and raising the alpha is enough to show
    // them.
    a.giftMaskImage = ui_shapes::AddImage(mask, {1, 1, 1, 0});
    GameObject* shine = GameObject::Create("_shine", gift->transform());
    ui_shapes::Place(shine, {0.5f, 0.5f}, {0, 0}, {220, 220});
    a.shineImage = ui_shapes::AddImage(shine, {1, 1, 1, 0});
    GameObject* rewardImage = GameObject::Create("_giftReward", gift->transform());
    ui_shapes::Place(rewardImage, {0.5f, 0.5f}, {0, 0}, {96, 96});
    p.giftReward = a.rewardImage = ui_shapes::AddImage(rewardImage, {1, 1, 1, 0});
    // The opened gift has the closed one's size and centre, and is layered like the calendar's
    // small gift: back, reward, front. The reward runs from 30 to 110 and the front begins at 100,
    // covering its lower edge.
    p.giftPast = GameObject::Create("_giftPast", gift->transform());
    ui_shapes::Place(p.giftPast, {0.5f, 0.5f}, {0, 0}, {160, 150});
    p.giftPastBack = stand_in::Fill("_giftPastBack", p.giftPast->transform(), 0, 0, 160, 150, {0.86f, 0.2f, 0.22f, 1});
    p.giftPastReward = stand_in::Fill("_giftPastReward", p.giftPast->transform(), 40, 30, 80, 80, {1, 1, 1, 1});
    p.giftPastFront = stand_in::Fill("_giftPastFront", p.giftPast->transform(), 0, 100, 160, 50, {0.86f, 0.2f, 0.22f, 1});
    GameObject* particles = GameObject::Create("_particles", gift->transform());
    ui_shapes::Place(particles, {0.5f, 0.5f}, {0, 0}, {240, 240});
    ui_shapes::AddImage(particles, {1, 1, 0.6f, 0.25f});
    a.particles = particles;

    p.rewardDetails = GameObject::Create("_rewardDetails", b);
    // Stands 104 above the bottom edge, just over the lower line, which takes 96 to 99.
    ui_shapes::Place(p.rewardDetails, {0.5f, 0}, {0, 104}, {520, 60});
    a.giftDetailsCanvasGroup = p.rewardDetails->AddComponent<engine::ui::CanvasGroup>();
    p.rewardBackground = ui_shapes::AddImage(p.rewardDetails, {0, 0, 0, 0.35f});
    // The row is filled from left to right without overlap: icon to 50, buildable picture to 104,
    // text from 110 to 370, amount from 380 to 510 of 520.
    p.rewardIcon = stand_in::Fill("_rewardIcon", p.rewardDetails->transform(), 10, 10, 40, 40, {1, 1, 1, 1});
    p.buildableImage = stand_in::Fill("_buildableImage", p.rewardDetails->transform(), 56, 6, 48, 48, {1, 1, 1, 1});
    p.rewardText = stand_in::Label("_rewardText", p.rewardDetails->transform(), 110, 6, 260, 26, {}, 18);
    p.rewardAmount = stand_in::Label("_rewardAmount", p.rewardDetails->transform(), 380, 6, 130, 26, {}, 20);

    GameObject* ad = GameObject::Create("_adButton", b);
    // The same rectangle as the continue button below. Showing both would put the continue button
    // on top and hide this one.
    ui_shapes::Place(ad, {0.5f, 0}, {0, 30}, {280, 52});
    ui_shapes::AddImage(ad, {0.95f, 0.68f, 0.12f, 1}, true);
    ad->AddComponent<engine::ui::Button>();
    ui_shapes::AddLabel(ad->transform(), "Label", {16, -12}, {248, 30}, platform::Localization::Translate("Menus/DailyRewardsPopup/ChristmasCalendarWatchAd"), 18);
    a.openWithAdsButtonCanvasGroup = ad->AddComponent<engine::ui::CanvasGroup>();
    // Added after the image, the button and the group, so that all of them are on the object when
    // this component starts.
    p.adButton = ad->AddComponent<ChristmasCalendarRewardAdButton>();

    GameObject* button = GameObject::Create("_continueButton", b);
    ui_shapes::Place(button, {0.5f, 0}, {0, 30}, {280, 52});
    ui_shapes::AddImage(button, {0.17f, 0.62f, 0.20f, 1}, true);
    p.button = button->AddComponent<engine::ui::Button>();
    // Created with an empty text, unlike the ad button's label, so the wording has to be set
    // before the button is shown.
    p.buttonText = ui_shapes::AddLabel(button->transform(), "Label", {16, -12}, {248, 30}, {}, 18);
    a.tapToContinueText = p.buttonText;

    GameObject* close = GameObject::Create("_closeButton", b);
    ui_shapes::Place(close, {1, 1}, {-10, -10}, {40, 40});
    ui_shapes::AddImage(close, {0.3f, 0.3f, 0.35f, 1}, true);
    p.closeButton = close->AddComponent<engine::ui::Button>();
    ui_shapes::AddLabel(close->transform(), "Label", {12, -8}, {20, 24}, "X", 20);

    a.screenWidth = 1280;
    a.screenHeight = 720;
    // Must come before the next line: the popup takes its parts as they are at that moment, the
    // animations pointer included.
    p.animations = root->AddComponent<ChristmasCalendarRewardPopupAnimations>(a);
    return root->AddComponent<ChristmasCalendarRewardPopup>(element, p);
}

}  // namespace

// Sets up the daily rewards for one scene: the elements on the screen stack, an activator for each
// popup on its own canvas, and the homepage's button. The popups are handed over as builder
// functions. Returns the main popup's activator, which belongs to its game object, not to the
// caller.
DailyRewardsPopupActivator* DailyRewardsScreensUi::CreateInScene(Transform* parent, bool playForPlayer) {
    // One element each for the popup and the gift popup of the scene; a new scene makes new ones.
    static std::unique_ptr<Orvelle::ScreenElement> popupElement;
    static std::unique_ptr<Orvelle::ScreenElement> giftElement;
    // Assigning destroys the elements of the previous call, once the new ones are made. The
    // activators and gifts hold raw pointers to them, so those of an earlier scene must not be
    // used after this.
    popupElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "DailyRewardsPopup");
    giftElement = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "ChristmasCalendarRewardPopup");
    // The state shared by all gifts outlives a scene, so it is cleared before the builders of the
    // new scene are handed out.
    ChristmasCalendarReward::ResetShared();

    GameObject* root = GameObject::Create("DailyRewardsPopupActivator", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // Over the windows (30), under the feedback toast (40) that a future gift opens.
    canvas->sortingOrder = 38;
    // A plain pointer taken now, so the builders below keep to this scene's element even after the
    // static one is replaced.
    Orvelle::ScreenElement* gifts = giftElement.get();
    auto* activator = root->AddComponent<DailyRewardsPopupActivator>(root->transform(), popupElement.get(),
                                                                    [gifts](Transform* at) { return MakePopup(at, gifts); });
    // A root canvas of its own, drawn over the popup's.
    GameObject* giftRoot = GameObject::Create("ChristmasCalendarRewardPopupActivator", parent);
    stand_in::Stretch(giftRoot);
    // One above the popup's 38, as a gift is opened from within it, and still under the toast's
    // 40.
    giftRoot->AddComponent<engine::ui::Canvas>()->sortingOrder = 39;
    giftRoot->AddComponent<ChristmasCalendarRewardPopupActivator>(gifts, [gifts](Transform* at) { return MakeGiftPopup(at, gifts); });
    // Only added on request; without it the activators and the button are still set up.
    if (playForPlayer) root->AddComponent<DailyRewardsPlay>();

    // The homepage's button, in the bottom bar left of its middle.
    if (RunningGameUi* ui = RunningGameUi::Instance(); ui && ui->BottomBarCanvas()) {
        Transform* bar = ui->BottomBarCanvas()->transform();
        Transform* strip = nullptr;
        // Looks for the child named "Bar" and stops at the first. If there is none, the button is
        // parented to the bottom bar's canvas itself, so it appears either way.
        for (int i = 0; i < bar->ChildCount() && !strip; ++i)
            if (bar->GetChild(i)->gameObject()->Name() == "Bar") strip = bar->GetChild(i);
        GameObject* button = GameObject::Create("OpenDailyRewardsButton", strip ? strip : bar);
        ui_shapes::Place(button, {0.5f, 0}, {-130, RunningGameUi::kButtonMargin}, {120, RunningGameUi::kButtonHeight});
        ui_shapes::AddImage(button, {0.62f, 0.16f, 0.22f, 1}, true);
        button->AddComponent<engine::ui::Button>();
        ui_shapes::AddLabel(button->transform(), "Label", {10, -12}, {100, 28}, platform::Localization::Translate("Menus/DailyRewardsPopup/OpenButton"));
        // Added last, when the image, the button and the label are already in place.
        button->AddComponent<OpenDailyRewardsButton>();
    }
    return activator;
}

// Starts the daily rewards unless they are running. False means that neither the popup's activator
// nor the running game's UI exists; one of the two is enough. True says that the rewards are
// started, not that the popup is already on screen.
bool DailyRewardsScreensUi::Open() {
    if (!DailyRewardsPopupActivator::Instance() && !RunningGameUi::Instance()) return false;
    // A second call while running changes nothing and still counts as success.
    if (DailyRewardsManager::Started().Value().first) return true;
    DailyRewardsManager::StartRunning(true);
    return true;
}

}  // namespace airport
