/*
 * Shows one airline's profile in five tabs and works out the figures behind them. CreateInScene
 * builds the header, the tab buttons and each tab's caption and value labels once; afterwards only
 * the texts, the pass ranks and the contract entries change. Open checks and stores the airline
 * and tab through SetAirlineProfile, then displays the window. Opening, a tab button or a new
 * airline on a visible window each end in Refresh, which updates the header and the selected tab
 * only. _airlineId and _tab are the state they share, and the record is looked up again from the
 * id at each refresh.
 */
#include "game/screens/airlines/UIAirlineProfile.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/GameData.h"
#include "game/data/core/RelationshipThresholdRewardList.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/airlines/AirlinePassRankItem.h"
#include "game/screens/contracts/CollectContractRewardButton.h"
#include "game/screens/framework/ScreenSlot.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/UIAirlineItem.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;

constexpr float kPanelWidth = 1160, kPanelHeight = window_layout::kContentHeight;
// Rows step by 28 while their labels are 24 high. The tab bodies start at 150, below the header
// and the tab buttons.
constexpr float kTabWidth = 170, kRowHeight = 28, kBodyTop = 150;
const engine::Color kTabColour{0.2f, 0.24f, 0.32f, 1};
const engine::Color kTabSelectedColour{0.25f, 0.45f, 0.75f, 1};
const engine::Color kItemColour{0.14f, 0.17f, 0.23f, 1};

// Indexed by the Tab value cast to int, as are kTabNames, RowKeys and the arrays in Parts. A new
// or moved tab has to change in all of them alike.
const char* const kTabKeys[UIAirlineProfile::kTabCount] = {"Menus/AirlineProfile/Tabs/General", "Menus/AirlineProfile/Tabs/Pax",
                                                           "Menus/AirlineProfile/Tabs/AirlinePass", "Menus/AirlineProfile/Tabs/Relationship",
                                                           "Menus/AirlineProfile/Tabs/Revenue"};
const char* const kTabNames[UIAirlineProfile::kTabCount] = {"GeneralTab", "PaxTab", "AirlinePassTab", "RelationshipTab", "RevenueTab"};

// Each tab's rows, by caption key.
const std::vector<const char*>& RowKeys(int tab) {
    // The order here is a contract with Refresh and RefreshPass: CreateInScene makes one value
    // label for each key, and FillRows sets them by position. A key added in the middle needs its
    // value at the same place in the FillRows call, or the later figures stand beside the wrong
    // captions. The index is not checked.
    static const std::vector<const char*> keys[UIAirlineProfile::kTabCount] = {
        {"Menus/AirlineProfile/General/State", "Menus/AirlineProfile/General/Relationship", "Menus/AirlineProfile/General/Signed",
         "Menus/AirlineProfile/General/Succeeded", "Menus/AirlineProfile/General/Failed", "Menus/AirlineProfile/General/InProgress",
         "Menus/AirlineProfile/General/Favorite"},
        {"Menus/AirlineProfile/Pax/TotalPax", "Menus/AirlineProfile/Pax/Flights", "Menus/AirlineProfile/Pax/AverageSatisfaction",
         "Menus/AirlineProfile/Pax/SatisfactionFactor"},
        {"Menus/AirlineProfile/AirlinePass/Experience", "Menus/AirlineProfile/AirlinePass/CurrentRank",
         "Menus/AirlineProfile/AirlinePass/RewardsCollected"},
        {"Menus/AirlineProfile/Relationship/Current", "Menus/AirlineProfile/Relationship/AllTimeHigh",
         "Menus/AirlineProfile/Relationship/NextThreshold"},
        {"Menus/AirlineProfile/Revenue/Contracts", "Menus/AirlineProfile/Revenue/SigningBonuses", "Menus/AirlineProfile/Revenue/FlightsFlown",
         "Menus/AirlineProfile/Revenue/FlightEarnings", "Menus/AirlineProfile/Revenue/BreakPenalties", "Menus/AirlineProfile/Revenue/Total"},
    };
    return keys[tab];
}

using UiState = ScreenSlot<UIAirlineProfile, WindowConfig>;
UiState& U() {
    static UiState state;
    return state;
}
const RuntimeReset kReset("screens.UIAirlineProfile", [] { U().Release(); });

// Needs a destroy that takes effect at once: the loop watches ChildCount fall and would not end
// otherwise.
void DestroyChildren(Transform* holder) {
    if (!holder) return;
    while (holder->ChildCount() > 0) engine::Object::DestroyImmediate(holder->GetChild(holder->ChildCount() - 1)->gameObject());
}

// Amounts are written in full, without abbreviation.
std::string Money(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }
std::string YesNo(bool yes) { return Localization::Translate(yes ? "Menus/AirlineProfile/Yes" : "Menus/AirlineProfile/No"); }

// A contract whose info or airline is missing belongs to no airline. A true result also means that
// row.Info() is not null, which AirlineRevenue::Of relies on.
bool OfAirline(const PlayerContractRow& row, const std::string& airlineId) {
    const ContractInfo* info = row.Info();
    return info && info->GetAirline() && info->GetAirline()->Id() == airlineId;
}

}  // namespace

// Adds up the airline's signed contracts, then the stored flights of each. Contracts and signing
// bonuses come from memory, so they count even when no save is open; the flight figures then stay
// at their initial values. The result is not cached, so the save is queried again for each
// contract and flight whenever the Revenue tab is refreshed.
AirlineRevenue AirlineRevenue::Of(const std::string& airlineId) {
    AirlineRevenue revenue;
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    for (const auto& [contractId, row] : PlayerContractData::SignedContracts()) {
        if (!row || !OfAirline(*row, airlineId)) continue;
        ++revenue.contracts;
        revenue.signingBonuses += row->Info()->PaymentAtContractSigning();
        if (!save) continue;
        FlightFilter filter;
        filter.contractId = contractId;
        for (const std::string& flightId : save->FetchFlightIdsFromSave(filter)) {
            const std::optional<FlightPerformanceRow> performance = save->GetFlightPerformanceByFlightId(flightId, false);
            // A flight without a stored performance adds nothing.
            if (!performance) continue;
            // A cancelled flight is left out of the count only; its earnings and penalty are still
            // added. Three flights with one cancelled give 2 flown, but sums over all three.
            if (!performance->IsCancelled()) ++revenue.flightsFlown;
            revenue.flightEarnings += performance->TotalEarnings();
            revenue.breakPenalties += performance->ContractBreakPenalty();
        }
    }
    return revenue;
}

UIAirlineProfile* UIAirlineProfile::Instance() { return U().window; }

// Latest end date first. The stable sort keeps contracts with equal dates in the order of
// CompletedContracts, so entries do not swap places between refreshes.
std::vector<std::shared_ptr<PlayerContractRow>> UIAirlineProfile::FinishedContracts(const std::string& airlineId) {
    std::vector<std::shared_ptr<PlayerContractRow>> finished;
    for (const auto& [contractId, row] : PlayerContractData::CompletedContracts())
        if (row && OfAirline(*row, airlineId)) finished.push_back(row);
    std::stable_sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a->EndDate() > b->EndDate(); });
    return finished;
}

// Null when the airline has no record, so callers check it.
PlayerAirlineRow* UIAirlineProfile::Record() const {
    return PlayerAirlinesData::GetAirlinePlayerData(GameData::GetAirline(_airlineId));
}

// An airline that cannot be shown stops here: the window is not displayed, and the earlier airline
// and tab stay as they were.
void UIAirlineProfile::Open(const std::string& airlineId, Tab tab, bool inNewFlow) {
    if (!SetAirlineProfile(airlineId, static_cast<int>(tab))) return;
    Display(inNewFlow);
}

// Both lookups come before anything is stored, so a failure leaves the window's state untouched. A
// hidden window only remembers the choice, and its texts are filled later by OpenActions.
bool UIAirlineProfile::SetAirlineProfile(const std::string& airlineId, int tab) {
    const Airline* airline = GameData::GetAirline(airlineId);
    if (!airline || !PlayerAirlinesData::GetAirlinePlayerData(airline)) {
        engine::Debug::LogWarning("[AirlineProfile] No airline " + airlineId + " to show");
        return false;
    }
    _airlineId = airlineId;
    // The tab arrives as a plain int and is used as an array index later, so -1 or kTabCount falls
    // back to General.
    _tab = tab >= 0 && tab < kTabCount ? static_cast<Tab>(tab) : Tab::General;
    // Already shown: the opening steps do not run again, the new airline shows now.
    if (IsVisible()) Refresh();
    return true;
}

void UIAirlineProfile::OpenActions() { Refresh(); }

void UIAirlineProfile::SelectTab(Tab tab) {
    _tab = tab;
    Refresh();
}

// Reads back what the labels show instead of computing it. Only the selected tab is filled, so
// another tab returns the texts of its last refresh, or blanks if it had none. A missing label
// gives a blank, which keeps the positions in step with RowKeys.
std::vector<std::string> UIAirlineProfile::RowValues(Tab tab) const {
    std::vector<std::string> values;
    for (const engine::ui::Text* text : _parts._rows[static_cast<int>(tab)]) values.push_back(text ? text->text() : std::string());
    return values;
}

// Goes by the labels, not the values: with three labels and two values the third is blanked, so no
// text of an earlier airline is left, and surplus values are ignored.
void UIAirlineProfile::FillRows(Tab tab, const std::vector<std::string>& values) {
    const std::vector<engine::ui::Text*>& rows = _parts._rows[static_cast<int>(tab)];
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->SetText(i < values.size() ? values[i] : std::string());
}

// Prefers the airline the record holds and falls back to the game data by id. With neither, the
// name shows the plain id, the hauls text is cleared and the logo keeps its last colour and
// picture.
void UIAirlineProfile::RefreshHeader(const PlayerAirlineRow& record) {
    const Airline* airline = record.Airline() ? record.Airline() : GameData::GetAirline(record.AirlineId());
    if (_parts._name) _parts._name->SetText(airline ? airline->BaseName() : record.AirlineId());
    if (_parts._logo && airline) {
        _parts._logo->color = airline->GetAirlineColor();
        _parts._logo->sprite = airline->SpriteLargeId();
    }
    if (_parts._hauls) _parts._hauls->SetText(airline ? UIAirlineItem::HaulsText(*airline) : std::string());
    if (_parts._relationship) {
        std::string text = Localization::Translate("Menus/AirlineList/Relationship");
        // The number goes into the translated text where #VALUE stands, so each language can place
        // it freely.
        Tinkerholt::Extensions::Strings::ReplaceAll(text, "#VALUE", std::to_string(record.Relationship()));
        _parts._relationship->SetText(text);
    }
}

// Panels and tab colours are switched before the record is checked, so the selected tab shows even
// without a record; its texts then stay as they were.
void UIAirlineProfile::Refresh() {
    PlayerAirlineRow* record = Record();
    for (int i = 0; i < kTabCount; ++i) {
        if (_parts._tabPanels[i]) _parts._tabPanels[i]->SetActive(i == static_cast<int>(_tab));
        if (_parts._tabImages[i]) _parts._tabImages[i]->color = i == static_cast<int>(_tab) ? kTabSelectedColour : kTabColour;
    }
    if (!record) return;
    RefreshHeader(*record);
    const Airline* airline = record->Airline() ? record->Airline() : GameData::GetAirline(record->AirlineId());
    switch (_tab) {
        case Tab::General: {
            // Counted here because signed contracts include ended ones: of five signed, with two
            // completed and one cancelled, two are in progress.
            int32_t inProgress = 0;
            for (const auto& [id, row] : PlayerContractData::SignedContracts())
                if (row && OfAirline(*row, _airlineId) && !row->Completed() && !row->Cancelled()) ++inProgress;
            // Locked is tested first, so the active flag matters only for an unlocked airline.
            const char* state = !record->IsUnlocked() ? "Menus/AirlineProfile/General/Locked"
                                : record->IsActive()  ? "Menus/AirlineProfile/General/Active"
                                                      : "Menus/AirlineProfile/General/Inactive";
            FillRows(_tab, {Localization::Translate(state), std::to_string(record->Relationship()), FormatNumberWithSeparator(record->ContractCount()),
                            FormatNumberWithSeparator(record->SuccessfulContractCount()), FormatNumberWithSeparator(record->FailedContractCount()),
                            FormatNumberWithSeparator(inProgress), YesNo(record->FavoriteAirline())});
            break;
        }
        case Tab::Pax: {
            // Without flights there is no average to show, so the row gets "-" and not a
            // percentage.
            const bool flown = record->AirlineTotalFlights() > 0;
            FillRows(_tab, {FormatNumberWithSeparator(record->AirlineTotalPax()), FormatNumberWithSeparator(record->AirlineTotalFlights()),
                            flown ? Tinkerholt::Extensions::Numbers::ToPercentageDisplay(record->AveragePaxSatisfaction()) : std::string("-"),
                            airline ? Tinkerholt::Extensions::Numbers::ToPercentageDisplay(static_cast<float>(airline->SatisfactionFactor(record->Relationship())))
                                    : std::string("-")});
            break;
        }
        case Tab::AirlinePass: RefreshPass(*record); break;
        case Tab::Relationship: {
            std::string next = "-";
            if (airline) {
                const RelationshipThresholdRewardList& thresholds = airline->RelationshipThresholdRewards();
                for (const RelationshipThresholdRewardList::KeyValue& item : thresholds.Items())
                    if (item.key > record->Relationship()) {
                        next = std::to_string(item.key) + " (+" + FormatNumberWithSeparator(item.value) + " XP)";
                        break;
                    }
            }
            FillRows(_tab, {std::to_string(record->Relationship()), std::to_string(record->RelationshipAllTimeHigh()), next});
            RefreshContracts();
            break;
        }
        case Tab::Revenue: {
            const AirlineRevenue revenue = AirlineRevenue::Of(_airlineId);
            // Penalties are summed as positive costs and negated for display: a sum of 300 is
            // passed on as -300.
            FillRows(_tab, {FormatNumberWithSeparator(revenue.contracts), Money(revenue.signingBonuses), FormatNumberWithSeparator(revenue.flightsFlown),
                            Money(revenue.flightEarnings), Money(-revenue.breakPenalties), Money(revenue.Total())});
            break;
        }
    }
}

// Drops the raw item pointers before destroying their cells, then makes the ranks again from the
// record. The rows and the empty text are set before the holder check, so they are right without a
// holder too.
void UIAirlineProfile::RefreshPass(const PlayerAirlineRow& record) {
    _passItems.clear();
    DestroyChildren(_parts._passHolder);
    const std::vector<AirlinePassRankItemData> ranks = AirlinePassRankItems(record);
    int collected = 0;
    for (const AirlinePassRankItemData& rank : ranks) collected += rank.Status == AirlinePassRankItemStatus::Collected ? 1 : 0;
    const int32_t rank = record.PassData().GetCurrentRank();
    FillRows(Tab::AirlinePass, {FormatNumberWithSeparator(record.PassExperience()), std::to_string(rank),
                                std::to_string(collected) + " / " + std::to_string(ranks.size())});
    if (_parts._passEmpty) _parts._passEmpty->gameObject()->SetActive(ranks.empty());
    if (!_parts._passHolder) return;
    float top = 0;
    for (const AirlinePassRankItemData& data : ranks) {
        GameObject* cell = stand_in::Box("AirlinePassRankItem_" + std::to_string(data.Rank), _parts._passHolder, 0, top, 1100, 40);
        cell->AddComponent<engine::ui::Image>()->color = kItemColour;
        AirlinePassRankItem::Parts parts;
        parts._title = stand_in::Label("_title", cell->transform(), 12, 8, 160, 26, {}, 16);
        parts._reward = stand_in::Label("_reward", cell->transform(), 180, 8, 420, 26, {}, 16);
        parts._status = stand_in::Label("_status", cell->transform(), 610, 8, 300, 26, {}, 16);
        parts._collectButton =
            stand_in::MakeButton("_collectRankButton", cell->transform(), 960, 4, 130, 32, Localization::Translate("Menus/AirlineProfile/AirlinePass/Collect"),
                                 stand_in::kCollect);
        // The item keeps its own copy of the rank, since ranks ends with this method. Its status
        // therefore changes apart from the list counted above.
        _passItems.push_back(cell->AddComponent<AirlinePassRankItem>(data, record.AirlineId(), parts));
        top += 46;
    }
}

// Like RefreshPass, it clears the pointers before the cells. The empty text depends on the whole
// list of finished contracts, while _contractEntries holds just the entries made.
void UIAirlineProfile::RefreshContracts() {
    _contractEntries.clear();
    DestroyChildren(_parts._contractsHolder);
    const std::vector<std::shared_ptr<PlayerContractRow>> finished = FinishedContracts(_airlineId);
    if (_parts._contractsEmpty) _parts._contractsEmpty->gameObject()->SetActive(finished.empty());
    if (!_parts._contractsHolder) return;
    float top = 0;
    for (const std::shared_ptr<PlayerContractRow>& contract : finished) {
        // Tested on the entry's top edge, before it is made. As the list runs from the latest to
        // the oldest, the ones left out are the oldest.
        if (top > 300) break;  // the latest that fit
        UITrackRecordContractCompleted* entry = UITrackRecordContractCompleted::CreateEntry(_parts._contractsHolder, 0, top, 1100);
        entry->SetState(contract, contract->CanCollectReward());
        _contractEntries.push_back(entry);
        top += UITrackRecordContractCompleted::kEntryHeight + 6;
    }
}

// Runs once before the profile can be opened. The element is made first because the canvas and the
// window get its raw pointer while the slot owns it; the parts are then collected and handed to
// the window, and the listeners come last because they need that window.
UIAirlineProfile* UIAirlineProfile::CreateInScene(Transform* parent) {
    U().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIAirlineProfile");
    const window_layout::WindowShell shell = window_layout::CreateWindowShell("UIAirlineProfile", parent, 26, kPanelWidth, kPanelHeight);
    GameObject* root = shell.root;
    engine::ui::Canvas* canvas = shell.canvas;
    GameObject* panel = shell.panel;
    Transform* box = panel->transform();

    Parts parts;
    parts._logo = stand_in::Fill("_logo", box, 20, 14, 64, 64, stand_in::kText);
    parts._name = stand_in::Label("_name", box, 100, 12, 500, 34, {}, 26);
    parts._hauls = stand_in::Label("_hauls", box, 100, 50, 300, 24, {}, 16);
    parts._relationship = stand_in::Label("_relationship", box, 620, 24, 400, 30, {}, 20);
    for (int i = 0; i < kTabCount; ++i) {
        // Tabs step by 178, the width of 170 and a gap of 8, so they start at 20, 198, 376, 554
        // and 732.
        parts._tabButtons[i] = stand_in::MakeButton(kTabNames[i], box, 20 + static_cast<float>(i) * (kTabWidth + 8), 96, kTabWidth, 38,
                                                    Localization::Translate(kTabKeys[i]), kTabColour);
        // Kept so that Refresh can recolour the button to mark the selected tab.
        parts._tabImages[i] = parts._tabButtons[i]->gameObject()->GetComponent<engine::ui::Image>();
        GameObject* tabPanel = stand_in::Box(std::string(kTabNames[i]) + "Panel", box, 20, kBodyTop, kPanelWidth - 40, kPanelHeight - kBodyTop - 16);
        parts._tabPanels[i] = tabPanel;
        float top = 0;
        for (const char* key : RowKeys(i)) {
            stand_in::Label("Caption", tabPanel->transform(), 0, top, 380, kRowHeight - 4, Localization::Translate(key), 17);
            // Pushed in the order of RowKeys, which is what lets FillRows work by position.
            parts._rows[i].push_back(stand_in::Label("Value", tabPanel->transform(), 400, top, 500, kRowHeight - 4, {}, 17));
            top += kRowHeight;
        }
        if (i == static_cast<int>(Tab::AirlinePass)) {
            // top is now just below the last row: three rows of 28 make 84, so the text and the
            // holder both start at 96. They can share the place because the text shows only when
            // there are no ranks to draw.
            parts._passEmpty = stand_in::Label("_passEmpty", tabPanel->transform(), 0, top + 12, 800, 26,
                                               Localization::Translate("Menus/AirlineProfile/AirlinePass/NoPass"), 17);
            parts._passHolder = stand_in::Box("_passHolder", tabPanel->transform(), 0, top + 12, 1100, 280)->transform();
        } else if (i == static_cast<int>(Tab::Relationship)) {
            stand_in::Label("ContractsTitle", tabPanel->transform(), 0, top + 8, 800, 26,
                            Localization::Translate("Menus/AirlineProfile/Relationship/Contracts"), 18);
            parts._contractsEmpty = stand_in::Label("_contractsEmpty", tabPanel->transform(), 0, top + 40, 800, 26,
                                                    Localization::Translate("Menus/AirlineProfile/Relationship/NoContract"), 16);
            // Shares its place with the empty text above, as only one of them has something to
            // show.
            parts._contractsHolder = stand_in::Box("_contractsHolder", tabPanel->transform(), 0, top + 40, 1100, 300)->transform();
        }
        // The first tab is open until Refresh applies _tab.
        tabPanel->SetActive(i == 0);
    }
    root->AddComponent<ElementCanvas>(U().element.get(), canvas, "AirlineProfileCanvas");
    // The button pointers are copied out because parts is moved into the window before the
    // listeners are added.
    engine::ui::Button* buttons[kTabCount];
    for (int i = 0; i < kTabCount; ++i) buttons[i] = parts._tabButtons[i];
    U().window = root->AddComponent<UIAirlineProfile>(U().element.get(), &U().config, std::move(parts));
    UIAirlineProfile* window = U().window;
    for (int i = 0; i < kTabCount; ++i)
        if (buttons[i]) buttons[i]->onClick.AddListener([window, i] { window->SelectTab(static_cast<Tab>(i)); });
    window->RegisterAs(UIWindowId::AirlineProfile);
    return window;
}

}  // namespace airport
