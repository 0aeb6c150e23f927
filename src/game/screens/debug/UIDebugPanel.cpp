/*
 * Builds the developer panel from a JSON list, runs its items by name and gives the window plain
 * overlay data to draw. FromFile and FromText turn the list into items or into one error text;
 * CreateInScene moves that content into a panel made of three screens: main, inventory and
 * passengers. A name reaches an item through RunItem or through the actions of OverlaySource, and
 * ends in DebugScreen::Run. The passenger screen has no listed items: its rows come from
 * PaxOverlay and its clicks go back through runExtra, so the names used by those two must match.
 * Its feeds run only while that screen is shown, and StepPaxLists starts and stops them.
 */
#include "game/screens/debug/UIDebugPanel.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/SpriteLooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ConfigDocument.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameEngineSpeedValues.h"
#include "game/data/config/Airline.h"
#include "game/data/config/GamePaxServices.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/data/core/ScreenLayer.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/Passenger.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/screens/debug/DebugCheats.h"
#include "game/screens/debug/DebugDisplays.h"
#include "game/screens/debug/DebugSaveActions.h"
#include "game/screens/debug/UIInventoryDebug.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/DrawingKit.h"

namespace airport {
namespace {

// The panel that static calls such as OpenScreen reach. The constructor sets it, so the latest
// panel built wins; it is null before the first panel and after the current one is destroyed.
UIDebugPanel* g_instance = nullptr;

// Relative to the content folder: CreateInScene joins the two. The error texts quote this short
// form, not the full path.
constexpr const char* kListPath = "config/debug/DebugPanel.json";
// The limit itself is accepted, since FromFile refuses only what is greater: 1048576 bytes pass,
// 1048577 do not.
constexpr std::uintmax_t kMaxListBytes = 1024 * 1024;
constexpr float kButtonWidth = 110.0f, kButtonHeight = 48.0f;
constexpr engine::Color kButtonColor{0.45f, 0.18f, 0.18f, 1.0f};

using json = nlohmann::json;

// Thrown by the checks on the list and caught at the end of FromText, which puts its own sentence
// before the message. It never leaves FromText.
struct ListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into the parsed document, so it is good only while that document lives. The
// where text leads the message, as in panel[3]: "amount" is missing.
const json& Member(const json& item, const char* key, const std::string& where) {
    const auto found = item.find(key);
    if (found == item.end()) throw ListError(where + ": \"" + key + "\" is missing");
    return *found;
}

// An empty text is refused like a wrong type, so an optional member has to be left out of the list
// rather than written as "".
std::string StringMember(const json& item, const char* key, const std::string& where) {
    const json& value = Member(item, key, where);
    if (!value.is_string() || value.get<std::string>().empty()) throw ListError(where + ": \"" + key + "\" must be a text");
    return value.get<std::string>();
}

// An http(s) address without blanks or control characters: what the system opener may be handed.
bool SafeWebAddress(const std::string& url) {
    if (!(url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) || url.size() > 2048) return false;
    // Read as unsigned: with a signed char the bytes above 0x7f would be negative, compare below
    // the blank and be refused. As written, the bytes of UTF-8 letters pass.
    for (const unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

using Factory = std::function<std::vector<std::unique_ptr<DebugItem>>(const json& item, const std::string& name, const std::string& where)>;

// For items that need nothing from the list. The entry's "name" is still checked by readList but
// not handed on, so the item keeps the name its own class gives it.
template <class T>
Factory Plain() {
    return [](const json&, const std::string&, const std::string&) {
        std::vector<std::unique_ptr<DebugItem>> items;
        items.push_back(std::make_unique<T>());
        return items;
    };
}

// A vector built from a braced list would have to copy its elements, which a unique_ptr does not
// allow; hence the push_back with a move.
std::vector<std::unique_ptr<DebugItem>> One(std::unique_ptr<DebugItem> item) {
    std::vector<std::unique_ptr<DebugItem>> items;
    items.push_back(std::move(item));
    return items;
}

}  // namespace

// Defined in this file, where the item classes are complete: destroying a unique_ptr needs the
// full type it points to.
DebugPanelContent::DebugPanelContent() = default;
DebugPanelContent::~DebugPanelContent() = default;
DebugPanelContent::DebugPanelContent(DebugPanelContent&&) noexcept = default;
DebugPanelContent& DebugPanelContent::operator=(DebugPanelContent&&) noexcept = default;

// All or nothing: the result holds both lists complete, or only an error text. One bad entry
// anywhere refuses the whole document, and nothing is thrown to the caller for it.
DebugPanelContent DebugPanelContent::FromText(const std::string& text, const DateTime& localNow, const std::vector<int32_t>& speedValues) {
    DebugPanelContent content;
    try {
        const json document = ConfigDocument::Parse(text, kListPath);
        if (!document.is_object()) throw ListError("expected one JSON object");
        std::string videoUrl;
        // Optional. When it is absent, the currency buttons are given an empty address.
        if (const auto found = document.find("aprilFoolsVideoUrl"); found != document.end()) {
            if (!found->is_string() || !SafeWebAddress(found->get<std::string>()))
                throw ListError("\"aprilFoolsVideoUrl\" must be an http:// or https:// address");
            videoUrl = found->get<std::string>();
        }
        // Points to the one inventory item once it is made, and so doubles as the mark that a
        // second one must be refused. The item itself is owned by the list it was put in.
        UIInventoryDebug* inventoryTypes = nullptr;
        // Maps the "type" text of an entry to the code that makes its items. Several of these
        // lambdas hold references to locals of this call (content, videoUrl, inventoryTypes), so
        // the map must not outlive it. A new item class can be listed only after it has a row
        // here.
        const std::map<std::string, Factory> factories{
            {"AddInsideWorkerButton", Plain<AddInsideWorkerButton>()},
            {"AddOutsideWorkerButton", Plain<AddOutsideWorkerButton>()},
            {"AddTemporaryInsideWorkerButton", Plain<AddTemporaryInsideWorkerButton>()},
            {"AddTemporaryOutsideWorkerButton", Plain<AddTemporaryOutsideWorkerButton>()},
            {"GrantCurrencyButton",
             [&](const json& item, const std::string& name, const std::string& where) {
                 const json& amount = Member(item, "amount", where);
                 // The test is on how the number is stored, so 500.0 is refused although its value
                 // is whole. Negative whole numbers pass.
                 if (!amount.is_number_integer()) throw ListError(where + ": \"amount\" must be a whole number");
                 return One(std::make_unique<GrantCurrencyButton>(name, StringMember(item, "currency", where), amount.get<int64_t>(), videoUrl, localNow));
             }},
            {"GrantCurrencyInputField",
             [](const json& item, const std::string& name, const std::string& where) {
                 return One(std::make_unique<GrantCurrencyInputField>(name, StringMember(item, "currency", where)));
             }},
            {"AddAirlineRelationshipButton", Plain<AddAirlineRelationshipButton>()},
            {"AddNotorietyButton", Plain<AddNotorietyButton>()},
            {"AddAirlinePassExperienceInputField", Plain<AddAirlinePassExperienceInputField>()},
            {"UnlockAllAirlinesButton", Plain<UnlockAllAirlinesButton>()},
            {"ValidateAllAirlineUnlockObjectivesButton", Plain<ValidateAllAirlineUnlockObjectivesButton>()},
            {"HastenContractsRefreshButton", Plain<HastenContractsRefreshButton>()},
            {"HastenDailyMissionsRefreshButton", Plain<HastenDailyMissionsRefreshButton>()},
            {"TimeSkipButton", Plain<TimeSkipButton>()},
            {"ModifyAllWearsButton",
             [](const json& item, const std::string& name, const std::string& where) {
                 const json& fraction = Member(item, "wearPercentage", where);
                 // Both ends are included. The finite test is needed for a NaN, which is neither
                 // below 0 nor above 1 and would slip through the two comparisons.
                 if (!fraction.is_number() || !std::isfinite(fraction.get<double>()) || fraction.get<double>() < 0 || fraction.get<double>() > 1)
                     throw ListError(where + ": \"wearPercentage\" must be a fraction from 0 to 1");
                 return One(std::make_unique<ModifyAllWearsButton>(name, fraction.get<float>()));
             }},
            {"EmptyAirportFuelButton", Plain<EmptyAirportFuelButton>()},
            {"LaunchFirebaseEventButton", Plain<LaunchFirebaseEventButton>()},
            {"ForceDisplayBubbleDebugButton", Plain<ForceDisplayBubbleDebugButton>()},
            {"TurnOnFunnelCheck", Plain<TurnOnFunnelCheck>()},
            {"AlwaysDisplayWordOfDay", Plain<AlwaysDisplayWordOfDay>()},
            {"AlwaysDisplayReconnectionPopup", Plain<AlwaysDisplayReconnectionPopup>()},
            {"ApplicationVersionText", Plain<ApplicationVersionText>()},
            {"DeviceInfoDisplay", Plain<DeviceInfoDisplay>()},
            {"MemoryUsedSlider", Plain<MemoryUsedSlider>()},
            {"MemoryWarning", Plain<MemoryWarning>()},
            {"ShowMemorySliderButton", Plain<ShowMemorySliderButton>()},
            {"GameEngineSpeedDisplay",
             [&](const json&, const std::string&, const std::string& where) {
                 // The factories serve both lists, so a display in "panel" also rules out one in
                 // "inventory".
                 if (content.speeds) throw ListError(where + ": one GameEngineSpeedDisplay only");
                 content.speeds = std::make_unique<GameEngineSpeedDisplay>(speedValues);
                 // Only the items go to the list; the display object stays in content.speeds and
                 // travels with the content.
                 return content.speeds->TakeItems();
             }},
            {"DebugWorkerCountInside", Plain<DebugWorkerCountInside>()},
            {"DebugWorkerCountOutside", Plain<DebugWorkerCountOutside>()},
            {"PassengerCountDisplay", Plain<PassengerCountDisplay>()},
            {"AircraftAllStatusDisplay", Plain<AircraftAllStatusDisplay>()},
            {"ShowDebugPathfinding", Plain<ShowDebugPathfinding>()},
            {"ShowEmbeddedProfilerBoardButton", Plain<ShowEmbeddedProfilerBoardButton>()},
            {"DownloadSaveFromPlayFabButton", Plain<DownloadSaveFromPlayFabButton>()},
            {"DownloadBackupSaveFromPlayFabButton", Plain<DownloadBackupSaveFromPlayFabButton>()},
            {"UploadSaveToPlayFabButton", Plain<UploadSaveToPlayFabButton>()},
            {"DeleteSaveAndQuitGameButton",
             [](const json& item, const std::string&, const std::string& where) {
                 // Stays false when the member is absent. A text such as "true" is refused, not
                 // converted.
                 bool loadingScreen = false;
                 if (const auto found = item.find("loadingScreen"); found != item.end()) {
                     if (!found->is_boolean()) throw ListError(where + ": \"loadingScreen\" must be true or false");
                     loadingScreen = found->get<bool>();
                 }
                 return One(std::make_unique<DeleteSaveAndQuitGameButton>(loadingScreen));
             }},
            {"UsernameRegister", Plain<UsernameRegister>()},
            {"ForceUploadButton", Plain<ForceUploadButton>()},
            {"ImpersonatePlayerSaveFromPlayFabButton", Plain<ImpersonatePlayerSaveFromPlayFabButton>()},
            {"SendInternalLogsButton", Plain<SendInternalLogsButton>()},
            {"UIInventoryDebug",
             [&](const json&, const std::string&, const std::string& where) {
                 // One entry of this type makes ten items: the type screen, three rows and two
                 // buttons for each row (1 + 3 + 6).
                 if (inventoryTypes) throw ListError(where + ": one UIInventoryDebug only");
                 std::vector<std::unique_ptr<DebugItem>> items;
                 auto screen = std::make_unique<UIInventoryDebug>();
                 // Taken before the move below. Moving a unique_ptr hands over ownership without
                 // moving the object, so the pointer and the references given to the rows stay
                 // good.
                 inventoryTypes = screen.get();
                 items.push_back(std::move(screen));
                 std::vector<UIInventoryDebugRow*> rows;
                 // Notes the plain pointer first, then gives the row to items; after the move,
                 // made is empty and could no longer be asked.
                 auto row = [&](std::unique_ptr<UIInventoryDebugRow> made) {
                     rows.push_back(made.get());
                     items.push_back(std::move(made));
                 };
                 row(std::make_unique<UIInventoryDebugAddRemoveBuildable>(*inventoryTypes));
                 row(std::make_unique<UIInventoryDebugAddRemoveBuildableSkin>(*inventoryTypes));
                 row(std::make_unique<UIInventoryDebugAddRemoveBlueprint>(*inventoryTypes));
                 // A second pass, so the buttons come after all three rows in the list. Each
                 // button refers to its row, which the same items vector keeps alive.
                 for (UIInventoryDebugRow* made : rows) {
                     items.push_back(std::make_unique<UIInventoryDebugRowButton>(*made, true));
                     items.push_back(std::make_unique<UIInventoryDebugRowButton>(*made, false));
                 }
                 return items;
             }},
            {"MakeItRain", Plain<MakeItRain>()},
            {"PaxList", Plain<PaxListDebugButton>()},
            {"IncrementCalendarTimeStampDebugButton", Plain<IncrementCalendarTimeStampDebugButton>()},
        };
        // Shared by both lists, because RunItem looks in the panel first and then in the
        // inventory: with a name in both, the second item could never be reached by name.
        std::set<std::string> names;
        auto readList = [&](const char* key, std::vector<DebugPanelEntry>& into) {
            const auto list = document.find(key);
            // A list that is absent is no error; its screen just starts with no items.
            if (list == document.end()) return;
            if (!list->is_array()) throw ListError(std::string("\"") + key + "\" must be a list");
            for (size_t i = 0; i < list->size(); ++i) {
                const json& item = (*list)[i];
                // Names the entry in error texts, counted from 0: the third entry of the panel
                // list is panel[2].
                const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
                if (!item.is_object()) throw ListError(where + ": expected an object");
                const std::string type = StringMember(item, "type", where);
                const auto factory = factories.find(type);
                if (factory == factories.end()) throw ListError(where + ": unknown item class " + type);
                // Without a "name" the type serves as one, so two unnamed entries of a type that
                // takes its name from the list collide and the second must be named.
                const std::string name = item.contains("name") ? StringMember(item, "name", where) : type;
                std::string section;
                if (item.contains("section")) section = StringMember(item, "section", where);
                // An entry can make several items; they all get its section. The duplicate check
                // uses the name the item itself reports, which need not be the one in the list.
                for (auto& made : factory->second(item, name, where)) {
                    if (!names.insert(made->Name()).second) throw ListError(where + ": the name " + made->Name() + " is used twice");
                    into.push_back({section, std::move(made)});
                }
            }
        };
        // The order counts for errors: when the same name or single-use type is in both lists, it
        // is the inventory entry that gets reported.
        readList("panel", content.panel);
        readList("inventory", content.inventory);
    } catch (const std::exception& e) {
        // A fresh object, so that the items read before the bad entry are dropped with content and
        // not shown as half a list.
        DebugPanelContent refused;
        refused.error = std::string("The debug panel's list ") + kListPath + " cannot be used: " + e.what();
        return refused;
    }
    return content;
}

DebugPanelContent DebugPanelContent::FromFile(const std::string& path, const DateTime& localNow, const std::vector<int32_t>& speedValues) {
    // With an error_code, file_size reports a missing file through ec and does not throw.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Checked before reading, so an oversized file is never loaded. The system's reason is given
    // when there is one, otherwise the size is the cause.
    if (ec || size > kMaxListBytes) {
        DebugPanelContent refused;
        refused.error = std::string("The debug panel's list ") + kListPath + " cannot be read" + (ec ? ": " + ec.message() : ": it is over 1 MB");
        return refused;
    }
    // Binary mode hands the parser the bytes as they are in the file, with no line-end conversion.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Tests the file's stream, which has failed if the file could not be opened. An empty file
    // marks only the text stream as failed, so it goes on to FromText as an empty text.
    if (!file) {
        DebugPanelContent refused;
        refused.error = std::string("The debug panel's list ") + kListPath + " cannot be read";
        return refused;
    }
    return FromText(text.str(), localNow, speedValues);
}

// ---- PaxListDebugButton ----

DebugOutcome PaxListDebugButton::Run(const std::string& text) {
    // Null until a panel is built and again after it is destroyed, so the item can be run without
    // one and then refuses.
    UIDebugPanel* panel = UIDebugPanel::Instance();
    if (!panel) return DebugOutcome::Refused("no debug panel");
    const std::string command = debug_parse::Trim(text);
    if (command.empty()) {
        panel->OpenPaxList();
        return DebugOutcome::Done("Passenger list opened");
    }
    if (command.rfind("select", 0) == 0) {
        // The first six characters are the word itself; what follows is the number, so "select 3"
        // passes " 3" to the parser. The bare word fails here and gets the hint.
        const auto row = debug_parse::Int32(command.substr(6));
        if (!row) return DebugOutcome::Refused("expected select N, N a row of the list (1 for the first), not " + command);
        // The rows are filled by a feed that runs only while the list's screen is shown, so the
        // screen has to be on the stack before a row can be picked.
        if (!panel->PaxList().Element().IsInStack().Value()) panel->OpenPaxList();
        return panel->SelectPaxRow(*row);
    }
    return DebugOutcome::Refused("expected nothing (open the list) or select N, not " + command);
}

// ---- DebugScreen ----

DebugScreen::DebugScreen(std::string title, std::vector<DebugPanelEntry> entries, Orvelle::ScreenStack* stack)
    : title_(std::move(title)), entries_(std::move(entries)), element_(stack, title_) {}

// Returns the first match, or null. The entry keeps ownership, so the pointer lasts as long as
// this screen's entries do.
DebugItem* DebugScreen::Find(const std::string& name) const {
    for (const DebugPanelEntry& entry : entries_)
        if (entry.item && entry.item->Name() == name) return entry.item.get();
    return nullptr;
}

// None means that this screen knows no such name, which lets RunItem try the next one. A refusal
// is a value: the item was found but did not act.
std::optional<DebugOutcome> DebugScreen::Run(const std::string& name, const std::string& text) {
    DebugItem* item = Find(name);
    // Asked only when no listed item has the name. What it returns goes straight back, without the
    // message and the log line that a listed item's outcome gets below.
    if (!item && runExtra) return runExtra(name, text);
    if (!item) return std::nullopt;
    DebugOutcome outcome;
    try {
        outcome = item->Run(text);
    } catch (const std::exception& e) {
        // A model operation that refused by throwing: reported, the panel goes on.
        outcome = DebugOutcome::Refused(name + " failed: " + e.what());
    }
    // An outcome without text leaves the previous message on the screen and writes no log line.
    if (!outcome.message.empty()) {
        message_ = outcome.message;
        if (outcome.ok)
            engine::Debug::Log("[Debug] " + name + ": " + outcome.message);
        else
            engine::Debug::LogWarning("[Debug] " + name + ": " + outcome.message);
    }
    return outcome;
}

// Builds a complete copy of what is to be drawn, so the caller never holds pointers to the items.
// Items that are not shown are left out but can still be run by name.
engine::DebugOverlay DebugScreen::Overlay() const {
    engine::DebugOverlay overlay;
    overlay.title = title_;
    overlay.message = message_;
    for (const DebugPanelEntry& entry : entries_) {
        const DebugItem& item = *entry.item;
        if (!item.Shown()) continue;
        engine::DebugOverlayItem drawn;
        drawn.name = item.Name();
        drawn.group = entry.section;
        drawn.label = item.DrawnLabel();
        drawn.text = item.Text();
        drawn.hint = item.Hint();
        drawn.on = item.IsOn();
        // Left unset for items that have no bar. Values outside the range are drawn at its ends:
        // 1.3 becomes 1.0.
        if (const auto fraction = item.Fraction()) drawn.fraction = std::clamp(*fraction, 0.0f, 1.0f);
        switch (item.Kind()) {
        case DebugItemKind::Button: drawn.kind = engine::DebugOverlayItemKind::Button; break;
        case DebugItemKind::Field: drawn.kind = engine::DebugOverlayItemKind::Field; break;
        case DebugItemKind::Toggle: drawn.kind = engine::DebugOverlayItemKind::Toggle; break;
        case DebugItemKind::Text: drawn.kind = engine::DebugOverlayItemKind::Text; break;
        case DebugItemKind::Choice:
            // The one kind that also carries its list of options.
            drawn.kind = engine::DebugOverlayItemKind::Choice;
            drawn.options = item.Options();
            break;
        }
        overlay.items.push_back(std::move(drawn));
    }
    // Runs last, so drawn rows follow the listed items. The passenger screen has no listed items
    // and gets everything it shows from here.
    if (extraItems) extraItems(overlay);
    return overlay;
}

// ---- UIDebugPanel ----

namespace {
// The list cells' icons: the passenger's and the flight's (the airline's is its logo).
constexpr const char* kPassengerIcon = "SP_Icon_IncomePAX";
constexpr const char* kFlightIcon = "SP_Icon_AircraftSH";
std::array<float, 4> ToArray(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
// Brings channels counted up to 255 to the overlay's range of 0 to 1: 51 becomes 0.2.
std::array<float, 4> ToArray(engine::DrawColor c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// A cell with the window's look of its icon (the panel's toolkit draws plain data only).
engine::DebugOverlayCell Cell(std::string icon, std::string text, std::array<float, 4> background = {0, 0, 0, 0}) {
    engine::DebugOverlayCell cell;
    cell.text = std::move(text);
    cell.background = background;
    // No icon is a normal case, used for text cells and for an airline that could not be found.
    if (icon.empty()) return cell;
    // An icon without a look still keeps its name in cell.icon; only the badge or glyph is
    // missing.
    if (const engine::SpriteLook* look = engine::SpriteLooks::Find(icon)) {
        if (look->kind == engine::SpriteLookKind::Badge) {
            // A badge without letters shows a question mark, so the cell does not end up with a
            // blank badge.
            cell.badge = look->letters.empty() ? std::string("?") : look->letters;
            cell.badgeBackground = ToArray(look->background);
            cell.iconColor = ToArray(look->color);
        } else if (look->kind == engine::SpriteLookKind::Glyph) {
            cell.glyph = look->glyph;
            cell.iconColor = ToArray(look->color);
        }
    }
    // Comes last because the move empties icon, and the lookup above needs the name.
    cell.icon = std::move(icon);
    return cell;
}
}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list. The
// two screens take their entries out of content_, so content_ has to be declared before them; its
// error text is not moved and is read below.
UIDebugPanel::UIDebugPanel(DebugPanelContent content, engine::ui::Canvas* canvas, Orvelle::ScreenStack* stack)
    : content_(std::move(content)),
      canvas_(canvas),
      panel_("Debug panel", std::move(content_.panel), stack),
      inventory_("Inventory debug", std::move(content_.inventory), stack),
      paxScreen_("Passenger list", {}, stack) {
    // Both callbacks keep this pointer, so the panel has to stay at one address while its
    // passenger screen lives.
    paxScreen_.extraItems = [this](engine::DebugOverlay& overlay) { PaxOverlay(overlay); };
    // Handles the names PaxOverlay gives its rows and buttons. A change to a name or prefix there
    // has to be made here too, together with the lengths passed to substr.
    paxScreen_.runExtra = [this](const std::string& name, const std::string& text) -> std::optional<DebugOutcome> {
        if (name.rfind("PaxRow ", 0) == 0) {
            // The prefix with its blank is 7 characters, so "PaxRow 12" gives 12, a row counted
            // from 1.
            const auto row = debug_parse::Int32(name.substr(7));
            return row ? SelectPaxRow(*row) : DebugOutcome::Refused("no such row");
        }
        if (name.rfind("PaxScoringSelect ", 0) == 0) {
            // Here the number is the passenger's id, not a place in the list, so it still means
            // the same passenger if the list has changed since it was drawn.
            const auto id = debug_parse::Int32(name.substr(17));
            if (!id) return DebugOutcome::Refused("no such passenger");
            // The scoring cell's select button: the passenger with that id, when it is still there.
            if (GameEngine* engine = GameEngine::Instance())
                for (Passenger* passenger : engine->Passengers())
                    if (passenger && passenger->GetEnginePassenger() && passenger->GetEnginePassenger()->UniqueId() == *id) {
                        SelectPaxItemDebugButton::OnClick(passenger);
                        return DebugOutcome::Done("Selected passenger " + std::to_string(*id));
                    }
            // The passenger may have left between drawing and click; that counts as done, not as a
            // refusal.
            return DebugOutcome::Done();
        }
        if (name == "PaxSatisfactionClearEventButtonDebug") {
            PaxSatisfactionEventListenerDebug::Clear();
            return DebugOutcome::Done();
        }
        if (name == "ShowPopupPaxToggleDebug") {
            // A click sends no text and flips the present value; a typed text sets the value it
            // names, whatever it was before.
            const auto on = text.empty() ? std::optional<bool>(!ShowPopupPaxDebug::GetShowPopupPaxValue()) : debug_parse::Switch(text);
            if (!on) return DebugOutcome::Refused("expected on or off, not " + text);
            ShowPopupPaxDebug::SetShowPopupPax(*on);
            // Switched on, the selection is notified again (the passenger popup reacts as to a new one).
            if (*on && ObjectFocuser::ObjectSelected().Value()) ObjectFocuser::SetObjectSelected(ObjectFocuser::ObjectSelected().Value());
            return DebugOutcome::Done();
        }
        // Not a name of this screen either, so RunItem goes on to its error text.
        return std::nullopt;
    };
    // After a refused list both screens are empty; the message is what tells the developer why.
    if (!content_.error.empty()) {
        panel_.SetMessage(content_.error);
        inventory_.SetMessage(content_.error);
    }
    g_instance = this;
}

UIDebugPanel::~UIDebugPanel() {
    // The feeds hold subscriptions to the selection and the passengers, which outlive the panel.
    if (paxList_.Running()) paxList_.Stop();
    if (thoughts_.Running()) thoughts_.Stop();
    if (scoring_.Running()) scoring_.Stop();
    // If a newer panel has taken the place, it must stay reachable, so only the panel's own entry
    // is cleared.
    if (g_instance == this) g_instance = nullptr;
}

UIDebugPanel* UIDebugPanel::Instance() { return g_instance; }

// The names OpenScreen accepts; the two have to be kept in step. Built on the first call and then
// shared.
const std::vector<std::string>& UIDebugPanel::ScreenNames() {
    static const std::vector<std::string> names{"debug", "debug-inventory"};
    return names;
}

bool UIDebugPanel::OpenScreen(const std::string& name) {
    UIDebugPanel* panel = Instance();
    // False covers both cases, no panel and an unknown name; the caller cannot tell them apart.
    if (!panel || (name != "debug" && name != "debug-inventory")) return false;
    panel->Open(name == "debug-inventory");
    return true;
}

// Changes only the canvas. The screens stay on the stack, so showing the canvas again brings back
// the one that was open.
void UIDebugPanel::Toggle() {
    if (canvas_) canvas_->SetEnabled(!canvas_->Enabled());
}

bool UIDebugPanel::CanvasEnabled() const { return canvas_ && canvas_->Enabled(); }

void UIDebugPanel::Open(bool inventory) {
    // Needed because Shown reports no screen while the canvas is off: a screen opened on a hidden
    // canvas would be neither drawn nor given its actions.
    if (canvas_ && !canvas_->Enabled()) canvas_->SetEnabled(true);
    (inventory ? inventory_ : panel_).Element().ReplaceInFlow(ScreenLayer::Subwindow, nullptr, false);
}

// True means an item of that name was found, even if it refused: the tests ask whether an outcome
// is there, not whether it is ok. The error text is written only when none of the three screens
// knows the name.
bool UIDebugPanel::RunItem(const std::string& name, const std::string& text, std::string& error) {
    if (panel_.Run(name, text)) return true;
    if (inventory_.Run(name, text)) return true;
    if (paxScreen_.Run(name, text)) return true;
    error = "no debug item is named \"" + name + "\"";
    return false;
}

// The screen that is drawn and gets the actions. Should more than one be on the stack, the main
// panel comes before the inventory and the passenger list last.
DebugScreen* UIDebugPanel::Shown() {
    if (!CanvasEnabled()) return nullptr;
    if (panel_.Element().IsInStack().Value()) return &panel_;
    if (inventory_.Element().IsInStack().Value()) return &inventory_;
    if (paxScreen_.Element().IsInStack().Value()) return &paxScreen_;
    return nullptr;
}

void UIDebugPanel::OpenPaxList() {
    if (canvas_ && !canvas_->Enabled()) canvas_->SetEnabled(true);
    paxScreen_.Element().ReplaceInFlow(ScreenLayer::Subwindow, nullptr, false);
    // Starts the feeds now instead of at the next Update, so a command that opens the list can use
    // its rows in the same call.
    StepPaxLists();
}

// Rows count from 1, as they are drawn. With three rows, 3 picks rows[2], while 0 and 4 are
// refused.
DebugOutcome UIDebugPanel::SelectPaxRow(int row) {
    // Brings the list up to date before the range check, so the row is looked up among the
    // passengers present now.
    StepPaxLists();
    const auto& rows = PaxListListenerDebug::Passengers();
    if (row < 1 || row > static_cast<int>(rows.size()))
        return DebugOutcome::Refused("the passenger list has no row " + std::to_string(row) + " (it has " + std::to_string(rows.size()) + ")");
    SelectPaxItemDebugButton::OnClick(rows[row - 1]);
    // A second step, so the thoughts feed moves to the new selection at once.
    StepPaxLists();
    const EnginePassenger* twin = rows[row - 1]->GetEnginePassenger();
    // The text shows -1 for a passenger without an engine passenger.
    return DebugOutcome::Done("Selected passenger " + std::to_string(twin ? twin->UniqueId() : -1));
}

// Brings the three feeds in line with what is shown. It is called each frame and also right after
// opening or selecting; the Running tests keep a repeated call from starting or stopping a feed
// twice.
void UIDebugPanel::StepPaxLists() {
    const bool shown = CanvasEnabled() && paxScreen_.Element().IsInStack().Value();
    GameEngine* engine = GameEngine::Instance();
    // Also taken when the canvas is merely hidden, so a panel out of sight costs no subscriptions.
    // Showing it again starts the feeds afresh.
    if (!shown || !engine) {
        if (paxList_.Running()) paxList_.Stop();
        if (thoughts_.Running()) thoughts_.Stop();
        if (scoring_.Running()) scoring_.Stop();
        // Forgets whom the thoughts followed, so the same selection counts as new when the screen
        // comes back.
        thoughtsOf_ = nullptr;
        return;
    }
    if (!paxList_.Running()) paxList_.Start(engine->Passengers());
    if (!scoring_.Running()) scoring_.Start(*engine);
    paxList_.Update();
    // The thoughts follow the selected passenger.
    const FocusableObject* selected = ObjectFocuser::ObjectSelected().Value();
    Passenger* passenger = pax_debug::SelectedPassenger(selected);
    // Null for any selection that is not a passenger, so going from one such object to another
    // does not touch the thoughts feed.
    const FocusableObject* of = passenger ? selected : nullptr;
    // The first test catches a changed selection, including a change to none. The second restarts
    // a feed that is not running although the selected passenger is the same.
    if (of != thoughtsOf_ || (passenger && !thoughts_.Running())) {
        thoughtsOf_ = of;
        thoughts_.SetObservePassengerThought(passenger);
    }
}

// Fills the passenger screen in drawing order: title, list, thoughts, scoring, settings. It only
// reads the feeds' lists, so what it shows is as fresh as the last StepPaxLists.
void UIDebugPanel::PaxOverlay(engine::DebugOverlay& overlay) {
    const FocusableObject* selected = ObjectFocuser::ObjectSelected().Value();
    auto text = [&](std::string name, std::string value, std::string group) {
        engine::DebugOverlayItem item;
        item.name = std::move(name);
        item.kind = engine::DebugOverlayItemKind::Text;
        item.text = std::move(value);
        item.group = std::move(group);
        overlay.items.push_back(std::move(item));
    };
    text("PaxSatisfactionDebugPassengerIdTitle", PaxSatisfactionDebugPassengerIdTitle("Passenger", selected).value_or("All Passenger"), "");
    const auto& rows = PaxListListenerDebug::Passengers();
    text("PaxListCount", std::to_string(rows.size()) + " passengers on departure", "Passengers");
    // A window of rows around the selected one: a long list is not drawn whole each frame.
    constexpr int kDrawnRows = 100;
    // Starts ten rows above the selected one, but not before the first: position 40 draws indexes
    // 30 to 129, position 4 starts at 0. With no position the window starts at the top.
    const int from = std::max(0, PaxListDebugScrollPosition(selected).value_or(0) - 10);
    for (int i = from; i < std::min<int>(static_cast<int>(rows.size()), from + kDrawnRows); ++i) {
        const PaxListItemDebugView view = PaxListItemDebugView::Bind(*rows[i], selected);
        // The list's cell: the passenger, its flight and its airline, each with its icon, outlined
        // in yellow while it is the selected passenger, in black otherwise.
        engine::DebugOverlayItem item;
        // The number is the index plus 1, which is what SelectPaxRow expects back: index 30 is
        // named "PaxRow 31".
        item.name = "PaxRow " + std::to_string(i + 1);
        item.kind = engine::DebugOverlayItemKind::Row;
        item.label = std::to_string(i + 1) + ". #" + view.passengerUniqueIdText + "  " + view.passengerFlight + "  " + view.passengerCompanyFlight;
        // Read from the outline colour that Bind chose, so the mark and the yellow frame cannot
        // disagree.
        item.on = view.outline == pax_debug::kSelected;
        item.outline = ToArray(view.outline);
        item.group = "Passengers";
        // Stays empty when any link from passenger to airline is missing; the cell then shows its
        // text alone.
        std::string airlineIcon;
        if (const PAXFlight* flight = rows[i]->GetEnginePassenger() ? rows[i]->GetEnginePassenger()->Flight() : nullptr)
            if (const ContractInfo* contract = flight->GetContractInfo())
                if (const Airline* airline = contract->GetAirline()) airlineIcon = airline->SpriteId();
        item.cells = {Cell(kPassengerIcon, std::to_string(i + 1) + ". #" + view.passengerUniqueIdText), Cell(kFlightIcon, view.passengerFlight),
                      Cell(airlineIcon, view.passengerCompanyFlight)};
        overlay.items.push_back(std::move(item));
    }
    if (ShowDebugPaxFooter(selected)) {
        const auto& events = PaxSatisfactionEventListenerDebug::EventInfos();
        // Raised before use, so the first event is "PaxEvent 1". The numbers follow the place in
        // the list, not the event.
        int index = 0;
        for (const PaxSatisfactionEventDebugInfo& info : events)
            text("PaxEvent " + std::to_string(++index), info.PassengerText() + "  " + info.EventTypeText() + "  " + info.EventValueText(), "Thoughts");
        engine::DebugOverlayItem clear;
        clear.name = "PaxSatisfactionClearEventButtonDebug";
        clear.kind = engine::DebugOverlayItemKind::Button;
        clear.label = "Clear";
        clear.group = "Thoughts";
        overlay.items.push_back(std::move(clear));
    }
    // The scoring of the passengers the selection names (a few: the list can hold a flight or all).
    text("PaxSatisfactionDebugFlightIdTitle", PaxSatisfactionDebugFlightIdTitle("Scoring", selected), "Scoring");
    // Nobody selected can mean a list of all passengers, so the number of scoring rows drawn each
    // frame is capped.
    constexpr size_t kScoredShown = 10;
    const auto& services = PaxSatisfactionScoringListenerDebug::ServiceScoringInfos();
    const auto& areas = PaxSatisfactionScoringListenerDebug::EquipmentScoringInfos();
    // Without a content pack both pointers are null: the rows then show no service cells and no
    // colours, but the passenger and the waiting times remain.
    const PaxSatisfactionConfig* config = ContentPack::Current() ? ContentPack::Current()->Get<PaxSatisfactionConfig>() : nullptr;
    const GamePaxServices* paxServices = ContentPack::Current() ? ContentPack::Current()->Get<GamePaxServices>() : nullptr;
    const Passenger* selectedPassenger = pax_debug::SelectedPassenger(selected);
    // Matches the row to outline in yellow below; it is -1 when the selection is not a passenger.
    const int32_t selectedId =
        selectedPassenger && selectedPassenger->GetEnginePassenger() ? selectedPassenger->GetEnginePassenger()->UniqueId() : -1;
    for (size_t i = 0; i < std::min(kScoredShown, services.size()); ++i) {
        // The service cell: the passenger, then each service it has rolls for (in the services'
        // order) with its icon and each roll's score on the colour of its range; a click selects
        // the passenger. Yellow while it is the selected one.
        const PaxSatisfactionServiceScoringDebugInfo& info = services[i];
        engine::DebugOverlayItem row;
        row.name = "PaxScoringSelect " + std::to_string(info.PassengerUniqueId);
        row.kind = engine::DebugOverlayItemKind::Row;
        row.group = "Scoring";
        row.outline = ToArray(info.PassengerUniqueId == selectedId ? pax_debug::kSelected : pax_debug::kUnselected);
        row.cells.push_back(Cell({}, info.PassengerText()));
        // The outer loop runs over the services, so the cells follow their order and not that of
        // the rolls. A roll whose service is not in this list is not drawn.
        if (paxServices)
            for (const PaxServiceConfig* service : paxServices->PaxServices()) {
                if (!service) continue;
                bool first = true;
                for (const auto& roll : info.RollList) {
                    if (!roll || roll->TargetPaxService != service) continue;
                    // Only a service's first roll carries the icon; its further rolls follow as
                    // bare scores. A service without an icon name gets a question mark, so its
                    // group still has a visible start.
                    engine::DebugOverlayCell cell = Cell(first ? (service->ServiceIcon().empty() ? std::string("?") : service->ServiceIcon()) : std::string(), {});
                    first = false;
                    // A roll not yet triggered shows no score.
                    if (roll->CurrentState() != PAXSatisfactionRoll::RollState::NotTriggered) {
                        std::ostringstream score;
                        // A stream writes the short form, 0.5, where std::to_string would write
                        // 0.500000.
                        score << roll->Score();
                        cell.text = score.str();
                        if (config) cell.background = ToArray(config->GetGenericIconStateColor(roll->Score()));
                    }
                    row.cells.push_back(std::move(cell));
                }
            }
        // The two lists are paired by position, not by passenger id, so they have to be filled in
        // the same order. The size test covers an equipment list that is shorter.
        if (i < areas.size()) {
            std::string speed = "speed(min):";
            // Areas with no value or less than a minute are skipped and the others carry no area
            // name: waits of 3, none and 2 read "speed(min): 3 2".
            for (const Area area : areas[i].EquipmentView)
                if (const auto value = areas[i].SpeedSatisfaction(area); value && value->first >= 1) speed += " " + std::to_string(value->first);
            row.cells.push_back(Cell({}, speed));
        }
        std::string label;
        // Joins the cells' texts with blanks, so it has to come after the last cell is added. An
        // untriggered roll's empty text still adds its blank.
        for (const engine::DebugOverlayCell& cell : row.cells) label += (label.empty() ? "" : " ") + cell.text;
        row.label = label;
        overlay.items.push_back(std::move(row));
    }
    engine::DebugOverlayItem popup;
    popup.name = "ShowPopupPaxToggleDebug";
    popup.kind = engine::DebugOverlayItemKind::Toggle;
    popup.label = "ShowPopupPax";
    popup.on = ShowPopupPaxDebug::GetShowPopupPaxValue();
    popup.group = "Settings";
    overlay.items.push_back(std::move(popup));
}

// Both functions keep this pointer, so the source must not be used after the panel is destroyed.
engine::DebugOverlaySource UIDebugPanel::OverlaySource() {
    engine::DebugOverlaySource source;
    source.overlay = [this]() -> const engine::DebugOverlay* {
        DebugScreen* screen = Shown();
        if (!screen) return nullptr;
        // Kept in a member because the caller gets a pointer: a local would be gone on return. The
        // next call overwrites it.
        drawn_ = screen->Overlay();
        return &drawn_;
    };
    source.apply = [this](const std::vector<engine::DebugOverlayAction>& actions) {
        // Looked up once for the whole batch, so the actions all go to the screen that was shown
        // when the batch began, even if one of them opens another.
        DebugScreen* screen = Shown();
        if (!screen) return;
        for (const engine::DebugOverlayAction& action : actions) {
            if (action.kind == engine::DebugOverlayAction::Kind::Close) {
                screen->Element().Close();
                // Closing ends the batch; any actions after it are dropped.
                return;
            }
            // The outcome needs no handling here: Run has already stored a listed item's message
            // for the next drawing.
            screen->Run(action.name, action.text);
        }
    };
    return source;
}

void UIDebugPanel::LateUpdate() {
    // Read after the frame's updates, so several changes to a roll within one frame count as one.
    if (scoring_.Running()) scoring_.PollRolls();
}

void UIDebugPanel::Update() {
    // Before the key test, which returns early in most frames; the feeds need their step in each
    // of them.
    StepPaxLists();
    // F10: the developer's key for the panel. A panel not on the stack opens; an open one shows
    // or hides its canvas.
    if (!engine::Input::GetKeyDown(engine::KeyCode::F10)) return;
    // A screen that is on the stack behind a hidden canvas counts as open, so F10 brings it back
    // through Toggle and does not replace it with the main panel.
    if (!panel_.Element().IsInStack().Value() && !inventory_.Element().IsInStack().Value() && !paxScreen_.Element().IsInStack().Value())
        Open(false);
    else
        Toggle();
}

UIDebugPanel* UIDebugPanel::CreateInScene() {
    const std::string path = (std::filesystem::path(engine::Application::ContentPath()) / kListPath).string();
    // Stays empty without a content pack or without speed values in it; the list is read all the
    // same.
    std::vector<int32_t> speeds;
    if (const ContentPack* pack = ContentPack::Current())
        if (const auto* values = pack->Get<GameEngineSpeedValues>()) speeds = values->SpeedValues();
    DebugPanelContent content = DebugPanelContent::FromFile(path, engine::Clock::Now(), speeds);
    // Logged before content is moved into the panel below. A refused list does not stop the
    // creation: the panel opens empty and shows the same text.
    if (!content.error.empty()) engine::Debug::LogError("[Debug] " + content.error);

    engine::GameObject* root = engine::GameObject::Create("UIDebugPanel");
    // The panel's canvas holds no UI of the game's: the window draws the panel over it.
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 40;
    auto* panel = root->AddComponent<UIDebugPanel>(std::move(content), canvas, &UIManager::ScreenStack());

    // The homepage's button, in the bottom bar's middle.
    if (RunningGameUi* ui = RunningGameUi::Instance(); ui && ui->BottomBarCanvas()) {
        engine::Transform* bar = ui->BottomBarCanvas()->transform();
        // The first child named "Bar" takes the button; without one it goes directly on the bottom
        // bar's canvas.
        engine::Transform* strip = nullptr;
        for (int i = 0; i < bar->ChildCount() && !strip; ++i)
            if (bar->GetChild(i)->gameObject()->Name() == "Bar") strip = bar->GetChild(i);
        engine::GameObject* button = ui_shapes::AddBarButton(strip ? strip : bar, "OpenDebugButton", {0.5f, 0}, {0, RunningGameUi::kButtonMargin},
                                                             {kButtonWidth, kButtonHeight}, "Debug", kButtonColor)
                                         ->gameObject();
        // The button keeps a pointer into the panel's main screen, so the panel has to outlive it.
        button->AddComponent<OpenDebugButton>(&panel->Panel().Element());
    }
    return panel;
}

// ---- OpenDebugButton ----

void OpenDebugButton::OnClick() {
    // Does nothing for a button that was given no screen.
    if (_element) _element->ReplaceInFlow(ScreenLayer::Subwindow, nullptr, false);
}

void OpenDebugButton::Awake() {
    // The listener holds this pointer, so its handle is kept for OnDestroy to remove it; otherwise
    // a click could reach a destroyed component.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) listener_ = button->onClick.AddListener([this] { OnClick(); });
}

void OpenDebugButton::OnDestroy() {
    // The button is looked up again and may be absent, in which case Awake added no listener or it
    // went with the button.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) button->onClick.RemoveListener(listener_);
}

}  // namespace airport
