// A page document's item tree built into a screen from the element templates: the tree with
// its parents, names, layout, colours and texts; a type without a template left out with its
// subtree; and the buttons' clicks (close first, then the address or the deep link; hostile
// addresses refused).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/jsontoui/TrellisanParser.h"
#include "game/screens/news/Instantiator.h"
#include "game/screens/news/JsonToUiViews.h"
#include "game/screens/news/NewsPreview.h"

namespace airport {
namespace news_builder_tests {
namespace {

namespace ui = engine::ui;
using engine::LogType;

// Drives page JSON the whole way to a clickable screen: TrellisanParser turns the text into an
// item tree, an Instantiator added to a screen object builds that tree from a UiItemLibrary, and
// presses on the built buttons are observed from outside. The observers are a recording Owner, a
// replaced link opener and captured log messages. The content path and the link opener are set
// through static calls, so they outlive a single statement: tests set the path first, and a guard
// object clears the opener. The last test builds no screen and checks how NewsPreview classifies
// and reports fixture documents.
std::string Fixture(const std::string& name) {
    std::ifstream file(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR) / ".." / "tests" / "fixtures" / "news" / name);
    std::stringstream text;
    // A fixture that cannot be opened adds no characters, so a wrong name comes back as empty text
    // and shows up later, in the parse, rather than here.
    text << file.rdbuf();
    return text.str();
}

void UseSourceContent() { engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string()); }

// Looks at direct children only and returns the first match in sibling order, or null. Callers use
// the result without a check, so renaming an item in a fixture or template means updating the
// names here too.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    for (int i = 0; i < parent->transform()->ChildCount(); ++i)
        if (auto* child = parent->transform()->GetChild(i)->gameObject(); child->Name() == name) return child;
    return nullptr;
}

// Keeps sibling order, so comparing the result with a list checks the order and number of children
// as well as their names.
std::vector<std::string> ChildNames(engine::GameObject* parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent->transform()->ChildCount(); ++i) names.push_back(parent->transform()->GetChild(i)->gameObject()->Name());
    return names;
}

// The screen's owner: records the close and the redirects in order.
class Owner : public engine::MonoBehaviour, public jsontoui::IScreenClose, public jsontoui::IDeepLinkingTargetResolver {
public:
    // Borrowed, not owned: the test must set it before any click, since both methods write through
    // it unchecked. One list shared by both calls is what makes their relative order visible.
    std::vector<std::string>* calls = nullptr;
    void Close() override { calls->push_back("close"); }
    void Redirect(const std::string& deeplink) override { calls->push_back("redirect " + deeplink); }
};

// Collects opened addresses for as long as it is in scope. The opener captures this object's
// address, so the object must stay where it was created, and the destructor must remove the opener
// before the list is gone.
struct Opened {
    std::vector<std::string> links;
    Opened() {
        engine::Application::SetLinkOpener([this](const std::string& url) { links.push_back(url); });
    }
    ~Opened() { engine::Application::SetLinkOpener(nullptr); }
};

TEST(JsonToUiBuilder, TheDemoDocumentBuildsItsTreeWithLayoutColoursTextsAndActions) {
    UseSourceContent();
    auto document = jsontoui::TrellisanParser::ParseAll(Fixture("jsontoui-demo.json"));
    ASSERT_FALSE(document.Failed()) << document.error;
    ASSERT_NE(document.value->root, nullptr);

    std::vector<std::string> calls;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<ui::RectTransform>()->sizeDelta = {720, 560};
    // The owner sits on the screen object, above the built tree. Nothing hands it to the buttons
    // directly; without it, a click logs a missing handler, as a later test shows.
    screen->AddComponent<Owner>()->calls = &calls;
    auto* builder = screen->AddComponent<jsontoui::Instantiator>();
    builder->SetLibrary(jsontoui::UiItemLibrary::Default());
    engine::GameObject* root = builder->ConstructScreen(*document.value->root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(builder->CurrentRoot(), root);
    EXPECT_EQ(root->transform()->Parent(), screen->transform());
    EXPECT_EQ(root->Name(), "Root");
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Title", "Banner", "Body", "CloseButton"}));
    engine::GameObject* body = Child(root, "Body");
    // These three, the four children of the root and the root itself make the eight items that the
    // preview test expects for the same fixture.
    EXPECT_EQ(ChildNames(body), (std::vector<std::string>{"BodyText", "Icon", "ReadMore"}));

    // Layout: set values replace the template's; "size" alone leaves anchors and pivot.
    auto* rootRect = root->GetComponent<ui::RectTransform>();
    EXPECT_EQ(rootRect->sizeDelta, (engine::Vector2{720, 560}));
    EXPECT_EQ(rootRect->anchorMin, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rootRect->pivot, (engine::Vector2{0.5f, 0.5f}));
    auto* titleRect = Child(root, "Title")->GetComponent<ui::RectTransform>();
    EXPECT_EQ(titleRect->anchorMin, (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(titleRect->anchorMax, (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(titleRect->pivot, (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(titleRect->anchoredPosition, (engine::Vector2{0, -20}));

    // Texts in the current language, colours from the HTML texts, the picture's draw mode.
    EXPECT_EQ(Child(root, "Title")->GetComponent<ui::Text>()->text(), "Airport news: the spring update");
    EXPECT_EQ(Child(body, "BodyText")->GetComponent<ui::Text>()->text(), "New runways, new airlines and a spring event.");
    auto* banner = Child(root, "Banner")->GetComponent<ui::Image>();
    // 0x3A is 58, so red is about 0.227. The tolerance of 0.001 is smaller than one colour step
    // (1/255, about 0.004), so even a neighbouring byte value would fail.
    EXPECT_NEAR(banner->color.r, 0x3A / 255.0f, 1e-3);
    EXPECT_NEAR(banner->color.b, 0xD5 / 255.0f, 1e-3);
    EXPECT_EQ(banner->type, ui::ImageType::Sliced);
    EXPECT_TRUE(banner->preserveAspect);
    engine::GameObject* close = Child(root, "CloseButton");
    EXPECT_EQ(Child(close, "Label")->GetComponent<ui::Text>()->text(), "Close");

    // The closing button closes first, then asks the resolver; the button with an address and a
    // deep link opens the address only.
    Opened opened;
    ASSERT_TRUE(close->GetComponent<ui::Button>()->Press());
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "redirect Shop"}));
    // Emptied so that the next check sees only what the second button does.
    calls.clear();
    Child(body, "ReadMore")->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(opened.links, (std::vector<std::string>{"https://127.0.0.1:9/news/spring"}));
    // The owner still points at the local list, so the screen is destroyed before that list leaves
    // scope.
    engine::Object::DestroyImmediate(screen);
}

TEST(JsonToUiBuilder, ATypeWithoutTemplateIsLoggedAndItsSubtreeLeftOut) {
    UseSourceContent();
    // "Under" has type 0, which does have a template. Its absence from the result therefore comes
    // from its parent being left out, not from its own type.
    auto root = jsontoui::TrellisanParser::ParseRoot(std::string_view(R"({"root": {"name": "Root", "type": 3, "children": [
        {"name": "Text", "type": 0}, {"name": "Picture", "type": 1, "children": [{"name": "Under", "type": 0}]},
        {"name": "Odd", "type": 7}, {"name": "Button", "type": 2}]}})"))
                    .value;
    ASSERT_NE(root, nullptr);
    std::vector<jsontoui::UiItemWithType> entries;
    // Copies the default entries except the picture's into a separate list, leaving the default
    // library as it is for other tests.
    for (const auto& entry : jsontoui::UiItemLibrary::Default()->Entries())
        if (entry.type != jsontoui::UIItemTypeJsonField::Image) entries.push_back(entry);
    // A template for a type outside the four: built, with no model.
    entries.push_back({static_cast<jsontoui::UIItemTypeJsonField>(7), jsontoui::UiItemLibrary::Default()->UiItems().at(jsontoui::UIItemTypeJsonField::TextBox)});

    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* builder = screen->AddComponent<jsontoui::Instantiator>();
    builder->SetLibrary(std::make_shared<jsontoui::UiItemLibrary>(entries));
    // Must exist before the build, because the missing template is logged during ConstructScreen.
    engine::LogCapture log;
    engine::GameObject* built = builder->ConstructScreen(*root);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(ChildNames(built), (std::vector<std::string>{"Text", "Odd", "Button"}));
    // Comparing the whole list also proves that neither type 7 nor the skipped child adds an error
    // of its own.
    EXPECT_EQ(log.Messages(LogType::Error), (std::vector<std::string>{"[TrellisanUi.Instantiation]: Prefab not found Image!\n"}));
    EXPECT_EQ(Child(built, "Odd")->GetComponent<ui::Text>()->text(), "");

    // No template for the root: nothing is built.
    builder->SetLibrary(std::make_shared<jsontoui::UiItemLibrary>());
    EXPECT_EQ(builder->ConstructScreen(*root), nullptr);
    engine::Object::DestroyImmediate(screen);
}

TEST(JsonToUiBuilder, ButtonsWithoutOwnersLogAndHostileAddressesAreRefused) {
    UseSourceContent();
    // The raw string needs the J delimiter: the text contains a closing bracket followed by a
    // quote, in alert(1)", which would end a plain raw string early.
    auto root = jsontoui::TrellisanParser::ParseRoot(std::string_view(R"J({"root": {"type": 3, "children": [
        {"name": "Hostile", "type": 2, "action": {"url": "javascript:alert(1)"}},
        {"name": "File", "type": 2, "action": {"url": "file:///etc/passwd", "close": true}},
        {"name": "Deep", "type": 2, "action": {"deeplink": "Shop"}},
        {"name": "Tint", "type": 1, "image": {"color": "#FF000080", "url": "file:///etc/passwd"}},
        {"name": "Letters", "type": 1, "image": {"color": "notacolour"}}]}})J"))
                    .value;
    ASSERT_NE(root, nullptr);
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* builder = screen->AddComponent<jsontoui::Instantiator>();
    builder->SetLibrary(jsontoui::UiItemLibrary::Default());
    engine::LogCapture log;
    engine::GameObject* built = builder->ConstructScreen(*root);
    ASSERT_NE(built, nullptr);
    // The hostile picture is refused; the tint applies; a colour of letters leaves the template's.
    auto* tint = Child(built, "Tint")->GetComponent<ui::Image>();
    // Eight digits carry alpha last: FF gives red 1, and 80 is 128, so alpha is about 0.502.
    EXPECT_NEAR(tint->color.r, 1, 1e-3);
    EXPECT_NEAR(tint->color.a, 128 / 255.0f, 1e-2);
    // 0.55 is the red of the picture template, so changing that template's colour means changing
    // this number.
    EXPECT_NEAR(Child(built, "Letters")->GetComponent<ui::Image>()->color.r, 0.55f, 1e-3);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "[TrellisanUi.Instantiation]: Refused picture address (not an absolute http or https address): file:///etc/passwd\n"));

    Opened opened;
    // Drops the messages logged while building, so the list compared below holds only those from
    // the clicks.
    log.Clear();
    Child(built, "Hostile")->GetComponent<ui::Button>()->Press();
    Child(built, "File")->GetComponent<ui::Button>()->Press();
    Child(built, "Deep")->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(opened.links.empty());
    const std::vector<std::string> errors = log.Messages(LogType::Error);
    // Three presses give four messages. "File" gives two, because its close is tried, and its
    // missing handler logged, before its address is refused.
    const std::vector<std::string> expected{
        "[TrellisanUi.Instantiation]: Refused web address (not an absolute http or https address): javascript:alert(1)\n",
        std::string("[TrellisanUi.Instantiation]: ") + jsontoui::ActionButton::kNoCloseHandler + "\n",
        "[TrellisanUi.Instantiation]: Refused web address (not an absolute http or https address): file:///etc/passwd\n",
        std::string("[TrellisanUi.Instantiation]: ") + jsontoui::ActionButton::kNoDeepLinkHandler + "\n"};
    EXPECT_EQ(errors, expected);

    // A click before the element has its model does nothing.
    engine::GameObject* bare = engine::GameObject::Create("Bare", screen->transform());
    bare->AddComponent<Tinkerholt::ModelHolder<>>();
    auto* button = bare->AddComponent<ui::Button>();
    bare->AddComponent<jsontoui::ActionButton>();
    log.Clear();
    button->Press();
    // Checks entries of every log type, not just errors, so even a plain message from the early
    // click would fail.
    EXPECT_TRUE(log.Entries().empty());
    engine::Object::DestroyImmediate(screen);
}

TEST(NewsPreview, TellsTheFamilyItsItemsAndPicturesAndRefusesHostileAddresses) {
    UseSourceContent();
    {
        // Each block has its own capture, so a message from one document cannot satisfy the check
        // for the next.
        engine::LogCapture log;
        const NewsPreviewResult result = NewsPreview::Read(Fixture("jsontoui-demo.json"));
        EXPECT_EQ(result.family, NewsPreviewResult::Family::JsonToUi);
        EXPECT_EQ(NewsPreview::Report(result), 0);
        EXPECT_TRUE(log.Contains(LogType::Log, "[WordOfTheDay]: preview: jsontoui, 8 items, images: https://127.0.0.1:9/news/banner.png\n"));
        EXPECT_TRUE(log.Messages(LogType::Error).empty());
    }
    {
        engine::LogCapture log;
        const NewsPreviewResult result = NewsPreview::Read(Fixture("older-demo.json"));
        EXPECT_EQ(result.family, NewsPreviewResult::Family::Older);
        EXPECT_EQ(NewsPreview::Report(result), 0);
        EXPECT_TRUE(log.Contains(LogType::Log, "[WordOfTheDay]: preview: older, 3 items, images: https://127.0.0.1:9/news/summer.png\n"));
    }
    {
        engine::LogCapture log;
        const NewsPreviewResult result = NewsPreview::Read(Fixture("jsontoui-hostile.json"));
        EXPECT_EQ(NewsPreview::Report(result), 0);
        // Refused addresses are logged as errors, yet Report still returns 0: the document was
        // read. It returns 1 below, where neither family can read the text.
        EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
    }
    {
        engine::LogCapture log;
        const NewsPreviewResult result = NewsPreview::Read(Fixture("malformed.json"));
        EXPECT_EQ(result.family, NewsPreviewResult::Family::None);
        EXPECT_EQ(NewsPreview::Report(result), 1);
        // An assertion rather than an expectation, because the next line indexes the first
        // message.
        ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the parser's further detail may vary.
        EXPECT_EQ(log.Messages(LogType::Error)[0].rfind("[WordOfTheDay]: preview: neither family reads it: jsontoui: Invalid Json", 0), 0u);
    }
}

}  // namespace
}  // namespace news_builder_tests
}  // namespace airport
