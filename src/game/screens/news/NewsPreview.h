#pragma once
// The designers' preview of one title-news body: which family reads it (the JSON-to-UI
// documents first, then the older pages), what it holds, its addresses checked against the web
// address rule, and, in a window, the document's item tree built into a screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/MonoBehaviour.h"
#include "game/screens/news/JsonToUiModels.h"

namespace jsontoui {
class TrellisanJson;
class Instantiator;
}  // namespace jsontoui

namespace airport {

class WordOfDayPageData;

struct NewsPreviewResult {
    enum class Family { None, JsonToUi, Older };
    Family family = Family::None;
    std::shared_ptr<jsontoui::TrellisanJson> document;
    std::shared_ptr<WordOfDayPageData> olderPage;
    std::string error;  // why neither family reads it
};

class NewsPreview {
public:
    static NewsPreviewResult Read(std::string_view body);
    // Logs on the news channel "preview: FAMILY, N items, images: URL, ..." (or why neither
    // family reads it) and an error for each address the rule refuses; 0 when a family reads it.
    static int Report(const NewsPreviewResult& result);
};

// The built document on a canvas of its own, until closed. Its owner hooks: a closing button
// calls `onClose`; a deep link is logged (the news popup resolves targets).
class NewsPreviewScreen : public engine::MonoBehaviour, public jsontoui::IScreenClose, public jsontoui::IDeepLinkingTargetResolver {
public:
    static NewsPreviewScreen* CreateInScene(const jsontoui::TrellisanJson& document, std::function<void()> onClose);
    void Close() override;
    void Redirect(const std::string& deeplink) override;
    jsontoui::Instantiator* Builder() const { return builder_; }
    std::string TypeName() const override { return "NewsPreviewScreen"; }

private:
    std::function<void()> onClose_;
    jsontoui::Instantiator* builder_ = nullptr;
};

}  // namespace airport
