// Page documents read from outside: sections by exact name, members in any case, null against
// absent, enums by number and name, blank texts, ids and parents, translations, picture paths,
// versions, and the refusals of hostile texts (too big, too deep, not JSON).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/data/jsontoui/TrellisanParser.h"
#include "game/data/jsontoui/VersionLibrary.h"
#include "platform/localization/Localization.h"

namespace jsontoui {
namespace trellisan_parser_tests {
namespace {

using airport::engine::LogCapture;
using airport::engine::LogType;

// Feeds small JSON texts to the readers of single sections and to ParseAll, and checks both the
// value and the failure flag of the result. Later tests use the parsed objects themselves: they
// choose a translation, collect picture paths and write a document back with the version it needs.
// Two tests first point the shared content path at the source folder through the helper here. The
// translation test also changes the current language, which is shared state, and sets it to
// English at its end.
void UseSourceContent() { airport::engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string()); }

// Having nothing to read is not a failure: the value is null while Failed() is false. A caller has
// to look at both to tell an absent section from a broken one.
TEST(TrellisanParser, EmptyOrBlankTextsAndAnEmptyObjectGiveNoSections) {
    for (const char* text : {"", "   ", "{}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TrellisanParser::ParseHeader(std::string_view(text)).value, nullptr);
        EXPECT_EQ(TrellisanParser::ParseDisplayRules(std::string_view(text)).value, nullptr);
        EXPECT_EQ(TrellisanParser::ParsePage(std::string_view(text)).value, nullptr);
        EXPECT_EQ(TrellisanParser::ParseRoot(std::string_view(text)).value, nullptr);
        EXPECT_FALSE(TrellisanParser::ParseHeader(std::string_view(text)).Failed());
    }
    // No text at all gives no document, unlike the empty object below.
    EXPECT_EQ(TrellisanParser::ParseAll(std::nullopt).value, nullptr);
    // The whole document of "{}" exists, with an empty header and nothing else.
    auto all = TrellisanParser::ParseAll(std::string_view("{}"));
    ASSERT_NE(all.value, nullptr);
    ASSERT_NE(all.value->header, nullptr);
    EXPECT_EQ(all.value->header->jsonVersion, 0);
    EXPECT_FALSE(all.value->header->type);
    EXPECT_EQ(all.value->displayRules, nullptr);
    EXPECT_EQ(all.value->root, nullptr);
    // The input holds no such text; the reader fills it from the constant.
    EXPECT_EQ(all.value->textBox, TrellisanJson::kRetroCompatibilityText);
}

TEST(TrellisanParser, SectionNamesAreExactWhileMembersMatchInAnyCase) {
    // Just the capital G differs, and that is enough for the section to count as absent, not as an
    // error.
    auto capital = TrellisanParser::ParseHeader(std::string_view(R"({"GeneralInformation": {"type": "x"}})"));
    EXPECT_FALSE(capital.Failed());
    EXPECT_EQ(capital.value, nullptr);

    auto header = TrellisanParser::ParseHeader(std::string_view(R"({"generalInformation": {"TYPE": "WordOfTheDay_Zel", "JSONVERSION": 2, "Id": "doc"}})"));
    ASSERT_NE(header.value, nullptr);
    EXPECT_EQ(header.value->type, "WordOfTheDay_Zel");
    EXPECT_EQ(header.value->jsonVersion, 2);
    EXPECT_EQ(header.value->id, "doc");

    // The whole read also takes the header written under "header".
    auto all = TrellisanParser::ParseAll(std::string_view(R"({"header": {"type": "alias"}})"));
    ASSERT_NE(all.value, nullptr);
    EXPECT_EQ(all.value->header->type, "alias");
    // The reader of the single section does not take the second name, so the two ways of reading
    // differ for this text.
    EXPECT_EQ(TrellisanParser::ParseHeader(std::string_view(R"({"header": {"type": "alias"}})")).value, nullptr);
}

// An absent member keeps its default object with open bounds and empty lists, while a written null
// clears the optional that would hold it. Code that uses the rules must therefore check the
// optional itself before it looks at the bounds inside.
TEST(TrellisanParser, EmptyDisplayRulesHoldNoRestrictionWhileNullsSetNone) {
    auto rules = TrellisanParser::ParseDisplayRules(std::string_view(R"({"displayRules": {}})")).value;
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(rules->period);
    EXPECT_FALSE(rules->period->GetStartingDateTime());
    EXPECT_FALSE(rules->period->GetExpirationDateTime());
    ASSERT_TRUE(rules->appVersion);
    EXPECT_FALSE(rules->appVersion->min);
    ASSERT_TRUE(rules->playerLevel);
    EXPECT_FALSE(rules->playerLevel->max);
    ASSERT_TRUE(rules->segments);
    EXPECT_TRUE(rules->segments->included->empty());
    EXPECT_TRUE(rules->segments->excluded->empty());
    EXPECT_FALSE(rules->persistent);
    EXPECT_EQ(rules->priority, 0);

    auto nulls = TrellisanParser::ParseDisplayRules(std::string_view(
                                                        R"({"displayRules": {"period": null, "appVersion": null, "playerLevel": {"min": null, "max": 7},
                                                            "segments": {"included": null, "excluded": ["a", "  "]}}})"))
                     .value;
    ASSERT_NE(nulls, nullptr);
    EXPECT_FALSE(nulls->period);
    EXPECT_FALSE(nulls->appVersion);
    ASSERT_TRUE(nulls->playerLevel);
    EXPECT_FALSE(nulls->playerLevel->min);
    EXPECT_EQ(nulls->playerLevel->max, 7);
    EXPECT_FALSE(nulls->segments->included);
    // The entry made of two spaces is dropped while reading, which leaves one segment.
    EXPECT_EQ(*nulls->segments->excluded, std::vector<std::string>{"a"});

    // A null section is no section; a null number or flag is a conversion error.
    EXPECT_EQ(TrellisanParser::ParseDisplayRules(std::string_view(R"({"displayRules": null})")).value, nullptr);
    EXPECT_TRUE(TrellisanParser::ParseDisplayRules(std::string_view(R"({"displayRules": {"priority": null}})")).Failed());
    EXPECT_TRUE(TrellisanParser::ParseDisplayRules(std::string_view(R"({"displayRules": {"persistent": null}})")).Failed());
}

TEST(TrellisanParser, ANullSectionOrMemberIsNoneWhileAnAbsentOneKeepsItsDefault) {
    // Each section: null and absent both give none, and a null member inside clears its default.
    for (const char* text : {R"({"generalInformation": null, "page": null, "root": null})", R"({"other": 1})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TrellisanParser::ParseHeader(std::string_view(text)).value, nullptr);
        EXPECT_EQ(TrellisanParser::ParsePage(std::string_view(text)).value, nullptr);
        EXPECT_EQ(TrellisanParser::ParseRoot(std::string_view(text)).value, nullptr);
        // Unlike the single readers, the whole read returns a document even when the sections are
        // null or missing, and it puts an empty header in place. That is why other tests use the
        // header without checking it.
        auto all = TrellisanParser::ParseAll(std::string_view(text));
        ASSERT_NE(all.value, nullptr);
        EXPECT_NE(all.value->header, nullptr);  // a missing header is an empty one
    }
    // A null clears the text member groupId, but the same null for the number duration is a
    // failure, as the check below shows.
    auto page = TrellisanParser::ParsePage(std::string_view(R"({"page": {"GROUPID": null, "Duration": 2.5}})")).value;
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->groupId);
    EXPECT_FLOAT_EQ(page->duration, 2.5f);
    EXPECT_TRUE(TrellisanParser::ParsePage(std::string_view(R"({"page": {"duration": null}})")).Failed());
    auto text = TrellisanParser::ParseRoot(std::string_view(R"({"root": {"text": {"translations": null}, "image": {"url": null}}})")).value;
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text->translations);
    EXPECT_FALSE(text->image->url);
    EXPECT_FALSE(text->transform);
    // An empty root is still an item; only its parts are missing.
    EXPECT_TRUE(TrellisanParser::ParseRoot(std::string_view(R"({"root": {}})")).value->text == std::nullopt);
}

// Runs the same broken texts down two routes. ParseAll hands the failure to the caller, while
// TryParseAll returns null and reports the failure in the log.
TEST(TrellisanParser, ConversionErrorsReachTheCallerAndTryParseAllLogsInvalidJson) {
    UseSourceContent();
    struct Case {
        const char* name;
        const char* text;
    };
    // Numbers are not bent to fit: 1.5 is refused instead of rounded, and 4294967296, which is 2
    // to the power of 32, is refused instead of wrapping round to 0.
    const Case cases[] = {
        {"letters for a number", R"({"displayRules": {"priority": "high"}})"},
        {"object for a number", R"({"displayRules": {"priority": {}}})"},
        {"fraction for an integer", R"({"displayRules": {"priority": 1.5}})"},
        {"out of 32 bits", R"({"displayRules": {"priority": 4294967296}})"},
        {"array for a section", R"({"displayRules": []})"},
        {"not an object", R"([1, 2])"},
        {"not JSON", R"({"displayRules": )"},
        {"unknown enum name", R"({"root": {"type": "Slider"}})"},
        {"text for a flag", R"({"root": {"action": {"close": "yes"}}})"},
        {"number for children", R"({"root": {"children": 3}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = TrellisanParser::ParseAll(std::string_view(c.text));
        EXPECT_TRUE(result.Failed());
        EXPECT_EQ(result.value, nullptr);
        // Created after the ParseAll call, so the entry found below must come from TryParseAll.
        LogCapture log;
        EXPECT_EQ(TrellisanParser::TryParseAll(std::string_view(c.text)), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, "[TrellisanUi.Instantiation]: Invalid Json\n"));
    }
}

TEST(TrellisanParser, HostileTextsAreRefusedAsInvalidJson) {
    // Items nested one deeper than the cap, and a text over the size cap.
    std::string deep = R"({"root": )";
    // One item more than the cap. The two loops add as many closing pairs as opening ones, so the
    // text is well formed and its depth alone gets it refused.
    const int items = TrellisanParser::kMaxItemDepth + 1;
    for (int i = 0; i < items; ++i) deep += R"({"type": 3, "children": [)";
    for (int i = 0; i < items; ++i) deep += "]}";
    deep += "}";
    auto tooDeep = TrellisanParser::ParseRoot(std::string_view(deep));
    EXPECT_TRUE(tooDeep.Failed());
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix of the message.
    EXPECT_EQ(tooDeep.error.rfind("Invalid Json", 0), 0u) << tooDeep.error;

    // The cap itself builds.
    std::string atCap = R"({"root": )";
    // With items being the cap plus one, items - 1 is the cap itself.
    for (int i = 0; i < items - 1; ++i) atCap += R"({"type": 3, "children": [)";
    for (int i = 0; i < items - 1; ++i) atCap += "]}";
    atCap += "}";
    auto built = TrellisanParser::ParseRoot(std::string_view(atCap));
    ASSERT_FALSE(built.Failed()) << built.error;
    // Every level holds one child except the innermost, whose list is empty, so the number of
    // items equals the depth.
    EXPECT_EQ(built.value->CountItems(), TrellisanParser::kMaxItemDepth);

    // Raw nesting far past any document's, without items.
    const std::string brackets = "{\"root\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A reader that went one call deeper for each of the 100,000 brackets could run out of stack,
    // so this also checks that the call returns at all.
    EXPECT_TRUE(TrellisanParser::ParseAll(std::string_view(brackets)).Failed());

    // The group id alone is 1024 * 1024 = 1,048,576 letters long, and the names and braces around
    // it push the text further. The JSON is valid, so only its length can cause the refusal.
    std::string big = R"({"page": {"groupId": ")" + std::string(1024 * 1024, 'a') + R"("}})";
    auto tooBig = TrellisanParser::ParsePage(std::string_view(big));
    EXPECT_TRUE(tooBig.Failed());
    // Size and depth share the same message prefix, so a caller cannot tell the two apart by it.
    EXPECT_EQ(tooBig.error.rfind("Invalid Json", 0), 0u);
}

TEST(TrellisanParser, EnumsReadFromTheirNumberOrName) {
    struct Case {
        const char* type;
        UIItemTypeJsonField expected;
    };
    // The type text goes into the JSON as it stands, so names carry their own quotes and numbers
    // do not. The lower-case "empty" shows that names match in any case. The number 9 is kept as
    // the cast value, whereas the unknown name Slider fails in the table of conversion errors, so
    // code that switches on the type can meet a value it has no branch for.
    const Case cases[] = {{"0", UIItemTypeJsonField::TextBox}, {"1", UIItemTypeJsonField::Image}, {"\"Button\"", UIItemTypeJsonField::Button},
                          {"\"empty\"", UIItemTypeJsonField::Empty}, {"9", static_cast<UIItemTypeJsonField>(9)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto root = TrellisanParser::ParseRoot(std::string("{\"root\": {\"type\": ") + c.type + "}}");
        ASSERT_FALSE(root.Failed()) << root.error;
        EXPECT_EQ(root.value->type, c.expected);
    }
    auto image = TrellisanParser::ParseRoot(std::string_view(R"({"root": {"image": {"type": "Tiled"}, "action": {"type": 2}}})")).value;
    EXPECT_EQ(image->image->type, ImageDrawType::Tiled);
    // Documents may hold the bare number, so changing the order of the enum's values would change
    // what they mean.
    EXPECT_EQ(image->action->type, ActionType::DeepLinking);
    EXPECT_EQ(ToString(UIItemTypeJsonField::Image), "Image");
}

TEST(TrellisanParser, ItemsGetLowerCaseUuidsTheirParentsAndBlankTextsAsNone) {
    auto root = TrellisanParser::ParseRoot(std::string_view(R"({"root": {"id": "  ", "name": "", "type": 3, "children": [
        {"type": 0, "text": {"translations": [{"language": "english", "text": "   "}]}},
        {"id": "kept", "type": 1, "children": [{"type": 2}]},
        null]}})"))
                    .value;
    ASSERT_NE(root, nullptr);
    // The pattern takes lower-case hex digits in groups of 8, 4, 4, 4 and 12, and an upper-case
    // letter would fail it.
    const std::regex uuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    ASSERT_TRUE(root->id);
    EXPECT_TRUE(std::regex_match(*root->id, uuid)) << *root->id;
    // A blank name just becomes none, while the blank id above is replaced by a new one, so an
    // item that has been read can be found by its id.
    EXPECT_FALSE(root->name);
    // Three children were written; the null one is dropped instead of leaving a null pointer in
    // the list.
    ASSERT_EQ(root->children->size(), 2u);
    const auto& first = (*root->children)[0];
    const auto& second = (*root->children)[1];
    EXPECT_TRUE(std::regex_match(*first->id, uuid));
    EXPECT_NE(*first->id, *root->id);
    EXPECT_EQ(second->id, "kept");
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(first->Parent(), root.get());
    // The link goes one level up: the parent of the innermost item is the one called kept, not the
    // root.
    EXPECT_EQ((*second->children)[0]->Parent(), second.get());
    // The language code comes from the name; the blank text is none.
    const Translation& english = (*first->text->translations)[0];
    EXPECT_EQ(english.languageCode, "en");
    EXPECT_FALSE(english.text);
    // Absent children are an empty list, null children none.
    EXPECT_TRUE(first->children && first->children->empty());
    EXPECT_FALSE(TrellisanParser::ParseRoot(std::string_view(R"({"root": {"children": null}})")).value->children);
}

TEST(TrellisanParser, LayoutImageAndActionMembersRead) {
    auto root = TrellisanParser::ParseRoot(std::string_view(R"({"root": {"type": 2,
        "transform": {"localPosition": {"x": 1, "y": 2}, "anchors": {"horizontal": 0.5, "vertical": 1}, "size": {"width": 30, "height": 40}},
        "image": {"color": "#FF000080", "url": "https://example.com/a.png", "preserveAspect": true, "border": {"w": 1, "x": 2, "y": 3, "z": 4}},
        "action": {"url": "https://example.com", "deeplink": "shop", "close": true}}})"))
                    .value;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform->LocalPosition(), (FloatPair{1, 2}));
    EXPECT_EQ(root->transform->LocalAnchors(), (FloatPair{0.5f, 1}));
    EXPECT_EQ(root->transform->SizeDelta(), (FloatPair{30, 40}));
    // The text has no pivot, so the accessor gives none instead of a pair of zeros.
    EXPECT_FALSE(root->transform->Pivot());
    EXPECT_EQ(root->image->BorderVector().x, 1);  // w first
    // The written w of 1 lands in the vector's x, and the written z of 4 lands in its w. Matching
    // the two by member name would put the widths on the wrong sides.
    EXPECT_EQ(root->image->BorderVector().w, 4);
    EXPECT_TRUE(root->image->preserveAspect);
    EXPECT_TRUE(root->action->close);
    // The text gives a url as well, and reading still keeps the deeplink. The limit of one target
    // comes from the setters, not from the reader.
    EXPECT_EQ(root->action->deeplink, "shop");
    // A null border converts to the zero vector.
    auto none = TrellisanParser::ParseRoot(std::string_view(R"({"root": {"image": {"border": null}}})")).value;
    EXPECT_FALSE(none->image->border);
    EXPECT_EQ(none->image->BorderVector().x, 0);
}

TEST(TrellisanParser, PeriodDatesReadAsUtcAndUnreadableOnesAreNoBound) {
    auto rules = TrellisanParser::ParseDisplayRules(std::string_view(R"({"displayRules": {"period":
        {"startingDate": "2026-03-01T10:00:00", "expirationDate": "2026-03-02T10:00:00+02:00"}}})"))
                     .value;
    ASSERT_NE(rules, nullptr);
    auto start = rules->period->GetStartingDateTime();
    auto end = rules->period->GetExpirationDateTime();
    ASSERT_TRUE(start && end);
    // This date has no zone, so it is taken as UTC and its hour stays the same.
    EXPECT_EQ(start->ToString("yyyy-MM-ddTHH:mm:ss"), "2026-03-01T10:00:00");
    // The offset is taken off: 10:00 at +02:00 is 08:00 in UTC.
    EXPECT_EQ(end->ToString("yyyy-MM-ddTHH:mm:ss"), "2026-03-02T08:00:00");
    Period broken;
    broken.expirationDate = "next tuesday-ish";
    // A date that cannot be read gives no bound and no failure, so a mistyped expiration leaves
    // the period open at that end.
    EXPECT_FALSE(broken.GetExpirationDateTime());
    broken.EditStart("   ");
    EXPECT_FALSE(broken.startingDate);
}

TEST(TrellisanJson, TranslationChoiceFollowsCurrentThenFirstListedThenFirst) {
    UseSourceContent();
    airport::platform::Localization::LoadFromJson("French", "{}");
    airport::platform::Localization::SetLanguage("French");
    // These two asserts are what the table rests on. If the current language were also the first
    // listed one, the rows could not tell the first step of the choice from the second.
    ASSERT_EQ(airport::platform::Localization::CurrentLanguageCode(), "fr");
    ASSERT_EQ(airport::platform::Localization::LanguageCodes().front(), "en");
    struct Case {
        const char* name;
        const char* translations;
        std::string expected;
    };
    // The choice takes a current text that is not blank, then the entry for the first listed
    // language, then the first entry of all. In the third row French is missing and English is
    // found, so its blank text wins over Hallo and the result is empty. In the fourth row French
    // is blank and English is missing, which leaves Hallo. The upper-case FR in the first row
    // still matches fr.
    const Case cases[] = {
        {"current when not blank", R"([{"languageCode": "en", "text": "Hello"}, {"languageCode": "FR", "text": "Bonjour"}])", "Bonjour"},
        {"blank current: first listed", R"([{"languageCode": "fr", "text": "   "}, {"languageCode": "en", "text": "Hello"}])", "Hello"},
        {"first listed even blank", R"([{"languageCode": "de", "text": "Hallo"}, {"languageCode": "en", "text": " "}])", ""},
        {"neither: the first one", R"([{"languageCode": "de", "text": "Hallo"}, {"languageCode": "fr", "text": "   "}])", "Hallo"},
        {"none at all", R"([])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = TrellisanParser::ParseRoot(std::string(R"({"root": {"text": {"translations": )") + c.translations + "}}}");
        ASSERT_FALSE(root.Failed()) << root.error;
        // Taken before the choice because a lookup by code can add an entry when asked to, and
        // showing a text must not change the document.
        const size_t before = root.value->text->translations->size();
        EXPECT_EQ(root.value->text->ToLocalizedString().ToString(), c.expected);
        EXPECT_EQ(root.value->text->translations->size(), before);  // choosing creates nothing
    }
    TextJsonField text;
    // Starts from no list at all, not an empty one, so the creating lookup below has to make the
    // list as well as the entry.
    text.translations.reset();
    EXPECT_EQ(text.ToLocalizedString().ToString(), "");
    EXPECT_EQ(text.GetTranslationFromLanguageCode("fr", false), nullptr);
    // With false the lookup above only searched; true adds the missing entry and fills in its
    // language name from the code.
    Translation* created = text.GetTranslationFromLanguageCode("fr", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->language, "french");
    Translation& byName = text.GetTranslation("French");
    // Comparing addresses shows that the name finds the entry made from the code and does not add
    // a second one.
    EXPECT_EQ(&byName, created);
    // GetTranslation has no flag and adds what is missing, so the list grows to two here. The
    // earlier pointer and reference are not used past this point.
    Translation& german = text.GetTranslation("German");
    EXPECT_EQ(german.languageCode, "de");
    EXPECT_EQ(text.translations->size(), 2u);
    // The language is set through static calls, so without this line French would stay current for
    // tests that run later in the same process.
    airport::platform::Localization::SetLanguage("English");
}

TEST(UIItemJsonField, ImagePathsAreDistinctDepthFirstAtTheirFirstPlace) {
    auto root = TrellisanParser::ParseRoot(std::string_view(R"({"root": {"image": {"url": "https://a/1.png"}, "children": [
        {"image": {"url": " "}, "children": [{"image": {"url": "https://a/1.png"}}, {"image": {"url": "https://a/3.png"}}]},
        {"image": {"url": "https://a/2.png"}},
        {"children": [{"image": {"url": "https://a/3.png"}}]}]}})"))
                    .value;
    ASSERT_NE(root, nullptr);
    // The walk meets 1 at the root, skips the blank url of the first child, then finds 1 again and
    // 3 below it. After that come 2 from the second child and 3 once more. So 3 stands before 2
    // although its item lies deeper.
    EXPECT_EQ(root->GetImagePathsInChildren(), (std::vector<std::string>{"https://a/1.png", "https://a/3.png", "https://a/2.png"}));
    std::set<std::string> paths{"https://other"};
    root->GetImagePathsInChildren(paths);
    // This form adds to the set it is given: the entry already there plus the three distinct paths
    // make four.
    EXPECT_EQ(paths.size(), 4u);
}

TEST(VersionLibrary, SupportsUpToTheHighestFeatureAndWritesWhatADocumentNeeds) {
    VersionLibrary& library = VersionLibrary::Instance();
    EXPECT_EQ(library.MaxSupportedVersion(), 2);
    // The range has no lower limit among these values. 0 matters most, as a document without a
    // version reads as 0.
    for (int version : {-1, 0, 1, 2}) EXPECT_TRUE(library.IsVersionSupported(version)) << version;
    EXPECT_FALSE(library.IsVersionSupported(3));
    EXPECT_EQ(library.GetVersionName(2), "Player Level");
    // Version 1 is supported but has no name, so the result has to be checked before it is shown.
    EXPECT_FALSE(library.GetVersionName(1));

    auto plain = TrellisanParser::ParseAll(std::string_view(R"({"generalInformation": {"jsonVersion": 7}, "displayRules": {}})")).value;
    ASSERT_NE(plain, nullptr);
    TrellisanWriter::Write(*plain);
    // Writing replaces the 7 that was read, because empty display rules need nothing above version
    // 1. The document passed in is changed, not just the text that comes out.
    EXPECT_EQ(plain->header->jsonVersion, 1);

    auto levelled = TrellisanParser::ParseAll(std::string_view(R"({"displayRules": {"playerLevel": {"min": 3}}, "root": {"type": 3, "children": [{"type": 0}]}})")).value;
    ASSERT_NE(levelled, nullptr);
    const std::string written = TrellisanWriter::Write(*levelled);
    // The lower level limit is what raises the version to 2. This document came without a header,
    // so the number goes into the empty one made by the reader.
    EXPECT_EQ(levelled->header->jsonVersion, 2);
    // What was written reads back: the same header under both names, the tree, no parent member.
    EXPECT_EQ(written.find("arent"), std::string::npos);
    auto again = TrellisanParser::ParseAll(std::string_view(written));
    ASSERT_FALSE(again.Failed()) << again.error;
    EXPECT_EQ(again.value->header->jsonVersion, 2);
    EXPECT_EQ(again.value->displayRules->playerLevel->min, 3);
    EXPECT_EQ(again.value->root->CountItems(), 2);
    // The id was made up during the first read and then written out, so the second read keeps it
    // instead of making another.
    EXPECT_EQ(*again.value->root->id, *levelled->root->id);
    EXPECT_NE(written.find("This prevents retro compatibility!"), std::string::npos);
}

TEST(TrellisanJson, AuthoringSettersKeepBlanksAsNoneAndOneActionTarget) {
    ActionJsonField action;
    action.EditUrl("https://example.com");
    action.EditDeeplink("shop");
    // Setting the deeplink removed the url set just before, so the later target wins.
    EXPECT_FALSE(action.url);
    EXPECT_EQ(action.deeplink, "shop");
    action.EditUrl(" ");
    EXPECT_FALSE(action.url);
    // A blank url removes the deeplink too, so clearing one target leaves the action with none.
    EXPECT_FALSE(action.deeplink);

    Border border;
    // The first argument is an index and the second the width. The four sides are 0 to 3, so index
    // 4 is ignored and the sum below stays 0.
    border.Edit(4, 9);
    EXPECT_EQ(border.ToVector().x + border.ToVector().y + border.ToVector().z + border.ToVector().w, 0);
    border.Edit(0, 5);
    EXPECT_EQ(border.w, 5);
    Size size;
    // The same index rule holds for two members: 2 is ignored, and 1 sets the height, which gives
    // 0 and 7.
    size.Edit(2, 1);
    size.Edit(1, 7);
    EXPECT_EQ(size.ToPair(), (FloatPair{0, 7}));

    Segments segments;
    segments.AddIncluded("a");
    segments.AddIncluded("a");
    segments.AddIncluded("  ");
    // Three adds leave two entries, because duplicates are kept and the blank is not.
    EXPECT_EQ(segments.included->size(), 2u);
    segments.RemoveIncluded("a");
    // Removing takes out one matching entry, so the second a is still there.
    EXPECT_EQ(segments.included->size(), 1u);
    PageFieldJsonField page;
    page.SetGroupId("\t");
    EXPECT_FALSE(page.groupId);
    EXPECT_FALSE(SerializationUtils::NullIfEmpty(" \n"));
    // The text is tested for being blank but is returned untrimmed, so the spaces around x remain.
    EXPECT_EQ(SerializationUtils::NullIfEmpty(" x "), " x ");
}

}  // namespace
}  // namespace trellisan_parser_tests
}  // namespace jsontoui
