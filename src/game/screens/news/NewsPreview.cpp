/*
 * Reads the text of a news page as one of two page families, reports what it holds and can show it
 * on a screen of its own. Read tries the JSON-to-UI form first and the older form second, and its
 * result carries either the page or both errors. Report relies on that pairing of family and page:
 * it logs the item count and pictures and checks the addresses. The screen builds a JSON-to-UI
 * document only, and its buttons' deep links are logged, not followed.
 */
#include "game/screens/news/NewsPreview.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/WebAddressRule.h"
#include "game/data/jsontoui/TrellisanParser.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/news/Instantiator.h"
#include "game/services/liveops/news/WordOfDayConstants.h"
#include "game/services/liveops/news/WordOfDayPageData.h"

namespace airport {
namespace {

const Kilnor::LogBuilder& NewsLog() {
    static const Kilnor::LogBuilder log("WordOfTheDay");
    return log;
}

void CheckAddress(const std::string& address, const char* what, bool& allOk) {
    // An empty address counts as absent, not refused, so callers can pass an optional field
    // unchecked.
    if (address.empty() || WebAddressRule::IsAllowed(address)) return;
    allOk = false;
    NewsLog().Error().Write(std::string("preview: refused ") + what + " (not an absolute http or https address): " + address);
}

// Gives "a, b" for two texts and "none" for an empty list, so the log line never ends in a blank.
std::string Join(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined.empty() ? "none" : joined;
}

}  // namespace

// A body that both families could read is taken as JSON-to-UI, because the older reader runs only
// after the first gives no root.
NewsPreviewResult NewsPreview::Read(std::string_view body) {
    NewsPreviewResult result;
    auto document = jsontoui::TrellisanParser::ParseAll(body);
    // A parse can succeed and still have no root item, and Report dereferences the root unchecked,
    // so such a document must not pass as JsonToUi.
    if (!document.Failed() && document.value && document.value->root) {
        result.family = NewsPreviewResult::Family::JsonToUi;
        result.document = document.value;
        return result;
    }
    std::string olderError;
    if (auto page = WordOfDayPageData::Read("preview", body, &olderError)) {
        result.family = NewsPreviewResult::Family::Older;
        result.olderPage = page;
        return result;
    }
    // The parser has no error of its own when it succeeded without a root, so that case gets its
    // own text. Both reasons are kept, since the body's intended family is unknown here.
    const std::string jsonToUiError = document.Failed() ? document.error : std::string("the document has no root item");
    result.error = "jsontoui: " + jsonToUiError + "; older: " + olderError;
    return result;
}

// Expects a result as Read fills it: the family decides which pointer is dereferenced. Returns 0
// when a family read the page and 1 when none did.
int NewsPreview::Report(const NewsPreviewResult& result) {
    bool allowed = true;
    switch (result.family) {
        case NewsPreviewResult::Family::JsonToUi: {
            const jsontoui::UIItemJsonField& root = *result.document->root;
            const std::vector<std::string> images = root.GetImagePathsInChildren();
            NewsLog().Write("preview: jsontoui, " + std::to_string(root.CountItems()) + " items, images: " + Join(images));
            for (const std::string& image : images) CheckAddress(image, "picture address", allowed);
            // Walks the item tree with its own stack instead of recursion. The pointers are
            // borrowed from the document, which the result holds throughout. The last child is
            // taken first, so refusals may be logged out of document order.
            std::vector<const jsontoui::UIItemJsonField*> pending{&root};
            while (!pending.empty()) {
                const jsontoui::UIItemJsonField* item = pending.back();
                pending.pop_back();
                // Both the action and its url are optional; an item lacking either has no address
                // to check.
                if (item->action && item->action->url) CheckAddress(*item->action->url, "web address", allowed);
                if (item->children)
                    for (const auto& child : *item->children) pending.push_back(child.get());
            }
            return 0;
        }
        case NewsPreviewResult::Family::Older: {
            const WordOfDayPageData& page = *result.olderPage;
            std::vector<std::string> images;
            // An older page has a single picture address; leaving out an empty one lets Join print
            // "none".
            if (!page.ImageUrl.empty()) images.push_back(page.ImageUrl);
            NewsLog().Write("preview: older, " + std::to_string(page.ContentItemList.size()) + " items, images: " + Join(images));
            CheckAddress(page.ImageUrl, "picture address", allowed);
            // Only items that carry the web link field are checked; find, unlike operator[], adds
            // no entry to the map.
            for (const ContentItemData& item : page.ContentItemList)
                if (auto it = item.Fields.find(WordOfDayConstants::WebLinkFieldName); it != item.Fields.end())
                    CheckAddress(it->second, "web address", allowed);
            return 0;
        }
        case NewsPreviewResult::Family::None: break;
    }
    NewsLog().Error().Write("preview: neither family reads it: " + result.error);
    return 1;
}

// The canvas object carries the screen component and the page panel is its child, so destroying
// the canvas object removes the whole preview.
NewsPreviewScreen* NewsPreviewScreen::CreateInScene(const jsontoui::TrellisanJson& document, std::function<void()> onClose) {
    engine::GameObject* canvasObject = engine::GameObject::Create("NewsPreview");
    canvasObject->AddComponent<engine::ui::Canvas>()->sortingOrder = 100;
    auto* canvasRect = canvasObject->AddComponent<engine::ui::RectTransform>();
    // Corner anchors with zero extra size stretch the backdrop over the whole area at any
    // resolution.
    canvasRect->anchorMin = {0, 0};
    canvasRect->anchorMax = {1, 1};
    canvasRect->sizeDelta = {0, 0};
    ui_shapes::AddImage(canvasObject, engine::Color(0.07f, 0.09f, 0.13f, 1), true);
    auto* screen = canvasObject->AddComponent<NewsPreviewScreen>();
    screen->onClose_ = std::move(onClose);

    // The page: a panel in the middle that the document's root is built into.
    engine::GameObject* page = engine::GameObject::Create("Page", canvasObject->transform());
    ui_shapes::Place(page, {0.5f, 0.5f}, {0, 0}, {720, 560});
    ui_shapes::AddImage(page, engine::Color(0.13f, 0.16f, 0.22f, 1));
    screen->builder_ = page->AddComponent<jsontoui::Instantiator>();
    // The library is set before ConstructScreen so that the builder has it when it makes the
    // items.
    screen->builder_->SetLibrary(jsontoui::UiItemLibrary::Default());
    // A document without a root still gives a screen, with an empty panel.
    if (document.root) screen->builder_->ConstructScreen(*document.root);
    return screen;
}

// Destroys nothing itself: what follows a close is up to the callback given to CreateInScene,
// which may be empty.
void NewsPreviewScreen::Close() {
    NewsLog().Write("preview: closed");
    if (onClose_) onClose_();
}

// The text is logged as given, without going through DeepLinkTargets, so an unknown target shows
// up here too.
void NewsPreviewScreen::Redirect(const std::string& deeplink) {
    // The in-game destinations are resolved by the news popup; the preview only names the target.
    NewsLog().Write("preview: deep link " + deeplink + " (resolved by the news popup, not in the preview)");
}

}  // namespace airport
