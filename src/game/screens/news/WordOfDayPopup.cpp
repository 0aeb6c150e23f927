/*
 * Builds and runs the popup for the older news pages, turning the string fields of their items
 * into views. PopupTemplate wires the canvas and hands the controller its data, templates and page
 * container; Init has to come after that, since it takes the picture cache, puts the page index at
 * 0 and builds a panel per page. A panel looks up a template for each item by key and passes the
 * item's fields to the copy's view, which applies them through ContentItemFields. The current page
 * index is the shared state: panels and the title subscribe to it, so turning a page means setting
 * that one value. A picture is requested separately, once its panel knows its index.
 */
#include "game/screens/news/WordOfDayPopup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/Application.h"
#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/WebAddressRule.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/liveops/news/ImageCacheHandler.h"
#include "game/services/liveops/news/WordOfDayConstants.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "platform/localization/Localization.h"

namespace airport::WordOfDay {
namespace {

using NewsPopups::NewsLog;

// Returns a pointer into the map, good only while the map lives unchanged. Null means the field is
// absent, which callers keep apart from a field that is present but empty.
const std::string* Find(const Fields& fields, const std::string& name) {
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &it->second;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes above 127. Works byte by byte, so multi-byte characters get no
// proper case mapping.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// ---- content items ----

ContentItemAnchor ContentItemPositions::GetValue(const std::string& text) {
    // One enum serves both axes, so a name is not checked against the axis it is used for:
    // "bottom" given as the horizontal anchor reads as Min, the same as "left". The match is
    // exact, including case.
    if (text == WordOfDayConstants::PositionLeftName || text == WordOfDayConstants::PositionBottomName) return ContentItemAnchor::Min;
    if (text == WordOfDayConstants::PositionMiddleName) return ContentItemAnchor::Middle;
    if (text == WordOfDayConstants::PositionRightName || text == WordOfDayConstants::PositionTopName) return ContentItemAnchor::Max;
    return ContentItemAnchor::Unsupported;
}

float ItemViewPositioner::GetAnchorValue(ContentItemAnchor anchor, float defaultValue) {
    switch (anchor) {
        case ContentItemAnchor::Min: return 0;
        case ContentItemAnchor::Middle: return 0.5f;
        case ContentItemAnchor::Max: return 1;
        default: return defaultValue;
    }
}

// An unknown or absent name lands here as Unsupported and takes the axis default, so an item
// without positions sits at the bottom centre, (0.5, 0). "right" with "top" gives (1, 1).
engine::Vector2 ItemViewPositioner::GetAnchor(ContentItemAnchor horizontal, ContentItemAnchor vertical) {
    return {GetAnchorValue(horizontal, 0.5f), GetAnchorValue(vertical, 0)};
}

void ItemViewPositioner::SetAnchor(engine::ui::RectTransform& rect, ContentItemAnchor horizontal, ContentItemAnchor vertical) {
    const engine::Vector2 anchor = GetAnchor(horizontal, vertical);
    // Anchors and pivot share one point, so with a zero offset the item touches its parent at the
    // matching edge or corner: (1, 1) puts its top right corner in the parent's top right corner.
    // Equal anchors also make sizeDelta the item's plain size, which SetSize relies on.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = {0, 0};
}

bool JsonExtractor::TryGetInt(const Fields& fields, const std::string& name, int& value) {
    value = -1;
    const std::string* text = Find(fields, name);
    if (!text || text->empty()) return false;
    // The view points into the map's string, so dropping the sign below neither copies nor changes
    // the field.
    std::string_view digits = *text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Catches a lone sign, whose digits are now empty, and a second sign as in "--5", which
    // from_chars would otherwise accept as a negative number.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    int64_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // The magnitude is parsed without its sign, so the negative side is allowed one more:
    // "-2147483648" passes, while "2147483648" is refused. Digits too long even for 64 bits are
    // reported by from_chars as an error.
    if (error != std::errc() || end != digits.data() + digits.size() || parsed > 2147483647LL + (negative ? 1 : 0)) return false;
    value = static_cast<int>(negative ? -parsed : parsed);
    return true;
}

std::optional<std::string> ContentItemSpriteLibrary::Get(const std::string& name) const {
    for (const SpriteItem& item : _sprites)
        if (item.Name == name) return item.Sprite;
    return std::nullopt;
}

std::optional<std::string> ContentItemFields::ExtractText(const Fields& fields) {
    // The current language is looked up in lower case but the fallback keeps its capital, and map
    // keys are case-sensitive. With English as the current language, "english" is tried first and
    // "English" second.
    if (const std::string* text = Find(fields, Lower(platform::Localization::CurrentLanguage()))) return *text;
    if (const std::string* text = Find(fields, "English")) return *text;
    if (const std::string* text = Find(fields, WordOfDayConstants::TextFieldName)) return *text;
    return std::nullopt;
}

void ContentItemFields::SetTextLabel(engine::ui::Text& label, const Fields& fields) {
    const std::optional<std::string> text = ExtractText(fields);
    // An item with no text in any of the three fields hides its label. A field that is present but
    // empty still counts as text and leaves the label active.
    label.gameObject()->SetActive(text.has_value());
    if (text) label.SetText(*text);
    engine::Color color;
    // A missing or unreadable colour leaves the template's own colour in place.
    if (const std::string* html = Find(fields, WordOfDayConstants::TextColorFieldName); html && engine::ColorUtility::TryParseHtmlString(*html, color))
        label.color = color;
}

void ContentItemFields::SetImage(engine::ui::Image& image, const Fields& fields, const ContentItemSpriteLibrary* sprites) {
    // The sprite changes only when the field is there, a library was given and the library knows
    // the name; otherwise the template's sprite stays.
    if (const std::string* name = Find(fields, WordOfDayConstants::SpriteFieldName); name && sprites)
        if (std::optional<std::string> sprite = sprites->Get(*name)) image.sprite = *sprite;
    engine::Color color;
    if (const std::string* html = Find(fields, WordOfDayConstants::ImageColorFieldName); html && engine::ColorUtility::TryParseHtmlString(*html, color))
        image.color = color;
}

void ContentItemFields::SetPosition(engine::ui::RectTransform& rect, const Fields& fields) {
    const std::string* h = Find(fields, WordOfDayConstants::HorizontalAnchorFieldName);
    const std::string* v = Find(fields, WordOfDayConstants::VerticalAnchorFieldName);
    // A missing field is passed on as Unsupported, the same as an unknown name, so both end at the
    // defaults of GetAnchor.
    ItemViewPositioner::SetAnchor(rect, h ? ContentItemPositions::GetValue(*h) : ContentItemAnchor::Unsupported,
                                  v ? ContentItemPositions::GetValue(*v) : ContentItemAnchor::Unsupported);
}

void ContentItemFields::SetSize(engine::ui::RectTransform& rect, const Fields& fields) {
    int value = 0;
    // Width and height are independent, and a failed read leaves the template's value. A text box
    // of 420 by 60 with a width of "300" and no height becomes 300 by 60. The -1 written to value
    // on failure is not used, as the result is tested first.
    if (JsonExtractor::TryGetInt(fields, WordOfDayConstants::WidthFieldName, value)) rect.sizeDelta.x = static_cast<float>(value);
    if (JsonExtractor::TryGetInt(fields, WordOfDayConstants::HeightFieldName, value)) rect.sizeDelta.y = static_cast<float>(value);
}

std::function<void()> ContentItemFields::GetDeepLinkingButtonAction(DeepLinkAccessTarget target) {
    const int value = static_cast<int>(target);
    // A target outside the range from 0 to Settings gives an empty function. Callers must test for
    // that before calling or adding it, as SetButtonAction does.
    if (value < 0 || value > static_cast<int>(DeepLinkAccessTarget::Settings)) return nullptr;
    return [target] { DeepLinkTargets::Resolve(target); };
}

void ContentItemFields::CloseWordOfTheDay(engine::Component& inside) {
    // Finds the popup by walking up from the component, so the views need no pointer to the
    // controller. Outside such a popup this does nothing.
    if (WordOfDayController* controller = inside.GetComponentInParent<WordOfDayController>(true)) controller->Close();
}

void ContentItemFields::SetButtonAction(engine::ui::Button& button, const Fields& fields) {
    // Dropping the earlier listeners lets Set run again on the same button without a click closing
    // or opening things twice.
    button.onClick.RemoveAllListeners();
    // The listener keeps a checked reference instead of a bare pointer, so it does nothing once
    // the button is gone.
    const engine::Ref<engine::ui::Button> kept(&button);
    button.onClick.AddListener([kept] {
        if (engine::ui::Button* b = kept.Get()) CloseWordOfTheDay(*b);
    });
    if (const std::string* link = Find(fields, WordOfDayConstants::WebLinkFieldName)) {
        // The address is copied into the listener because closing comes first on a click and
        // empties the pages these fields belong to.
        const std::string url = *link;
        button.onClick.AddListener([url] {
            // Only absolute http(s) addresses go to the browser: the page comes from outside.
            if (WebAddressRule::IsAllowed(url)) engine::Application::OpenURL(url);
            else NewsLog().Error().Write("Refused to open a news page's link that is not an absolute http or https address: " + url);
        });
    }
    // Three tests in a row: the field exists, its text reads as a target, and the target is in
    // range. If one fails, no listener is added and the click still closes the popup and follows a
    // web link.
    if (const std::string* deepLink = Find(fields, WordOfDayConstants::DeepLinkFieldName))
        if (std::optional<DeepLinkAccessTarget> target = DeepLinkTargets::Read(*deepLink))
            if (std::function<void()> action = GetDeepLinkingButtonAction(*target)) button.onClick.AddListener(std::move(action));
}

void ContentTextBoxView::Set(const Fields& fields) {
    if (_text) ContentItemFields::SetTextLabel(*_text, fields);
    if (_image) ContentItemFields::SetImage(*_image, fields, _spriteLibrary);
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        ContentItemFields::SetPosition(*rect, fields);
        ContentItemFields::SetSize(*rect, fields);
    }
}

void ContentButtonView::Set(const Fields& fields) {
    if (_text) ContentItemFields::SetTextLabel(*_text, fields);
    if (_image) ContentItemFields::SetImage(*_image, fields, _spriteLibrary);
    // Position and size depend on the rect alone, so a template without one still gets its text,
    // image and click actions.
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (rect) ContentItemFields::SetPosition(*rect, fields);
    if (_button) ContentItemFields::SetButtonAction(*_button, fields);
    if (rect) ContentItemFields::SetSize(*rect, fields);
}

const ContentItemLibrary::ItemTemplate* ContentItemLibrary::GetContentItem(const std::string& key) const {
    // The key index is built on the first lookup and kept, hence the mutable field in a const
    // method. It holds pointers into _contentItems, so that vector must not change afterwards or
    // they would dangle.
    if (!_itemMap) {
        _itemMap = std::make_unique<std::map<std::string, const ItemTemplate*>>();
        for (const ItemTemplate& item : _contentItems)
            if (!_itemMap->emplace(item.key, &item).second) NewsLog().Error().Write("Two content item templates of the key " + item.key);
    }
    auto it = _itemMap->find(key);
    return it == _itemMap->end() ? nullptr : it->second;
}

engine::Transform* ContentPanel::GetParent(const ContentItemLibrary::ItemTemplate& item) const {
    // The parent is taken from the template, not from the page's item, and the item's anchors are
    // then relative to that area.
    return item.parent == ContentItemParent::Bottom ? _bottom : _image;
}

void ContentPanel::SetActive(bool shown) {
    if (gameObject()->ActiveSelf() != shown) gameObject()->SetActive(shown);
}

void ContentPanel::Init(const WordOfDayPageData& page, int index, const ContentItemLibrary& library) {
    // The index starts at -1, and the panel's picture view waits for a value of 0 or more, so
    // setting it here is what starts the picture request.
    _index.SetValue(index);
    for (const ContentItemData& item : page.ContentItemList) {
        const ContentItemLibrary::ItemTemplate* itemTemplate = library.GetContentItem(item.Key);
        // An item whose key has no usable template is skipped and the rest of the page is still
        // built.
        if (!itemTemplate || !itemTemplate->prefab.IsValid()) continue;
        engine::GameObject* copy = engine::Instantiate(itemTemplate->prefab, GetParent(*itemTemplate));
        if (auto* view = copy->GetComponent<ContentItemView>()) view->Set(item.Fields);
    }
    // Panels start hidden, and the subscription below then shows the one whose index is current.
    // Without a controller above it the panel stays hidden.
    SetActive(false);
    // Ends the subscription of an earlier Init, so the panel does not keep comparing against its
    // old index as well.
    _disposable.Dispose();
    WordOfDayController* controller = GetComponentInParent<WordOfDayController>(true);
    if (!controller) return;
    const engine::Ref<ContentPanel> self(this);
    // A reactive property hands its current value to a new subscriber at once. With the index at
    // 0, panel 0 shows itself right here while panels 1 and up remain hidden until their turn.
    _disposable = controller->CurrentTabIndex().Subscribe([self, index](const int& current) {
        if (ContentPanel* panel = self.Get()) panel->SetActive(current == index);
    });
}

// ---- displayer and controller ----

void WordOfDayDisplayer::InitController(WordOfDayController& controller) { controller.Init(_cacheHandler); }

void WordOfDayController::Init(ImageCacheHandler* cache) {
    // Set before the panels are built, because their picture views ask this controller for the
    // cache as soon as they get an index.
    _imageCacheHandler = cache;
    _disposables.Clear();
    // The old panels go before the index is reset, so they no longer react to it. Destroying a
    // panel also ends its subscription, through OnDestroy.
    for (ContentPanel* panel : panels_) engine::Object::DestroyImmediate(panel->gameObject());
    panels_.clear();
    // Notifies even when the index was already 0, so that subscribers which outlive the panels,
    // such as the title, read the new data's first page. It comes before ConstructContents so that
    // the new panels see 0 when they subscribe.
    _currentTabIndex.SetValueAndForceNotify(0);
    ConstructContents();
}

void WordOfDayController::ConstructContents() {
    // Without a library or a valid panel template no pages are built.
    if (!_contentItemLibrary || !_contentItemLibrary->GetContentModel().IsValid()) return;
    for (int i = 0; i < PageCount(); ++i) {
        engine::GameObject* copy = engine::Instantiate(_contentItemLibrary->GetContentModel(), _contentContainer);
        auto* panel = copy->GetComponent<ContentPanel>();
        // A skipped copy leaves no gap in panels_, so a position in that list equals the page
        // index only when every copy had a panel.
        if (!panel) continue;
        panel->Init(*Page(i), i, *_contentItemLibrary);
        panels_.push_back(panel);
    }
}

void WordOfDayController::OnNextTab(bool closeAtTheEnd) {
    const int i = _currentTabIndex.Value();
    // With three pages, index 1 moves to 2; at 2 the test 3 < 3 fails, and the popup closes if the
    // caller asked for that, or else stays on the last page.
    if (i + 1 < PageCount()) _currentTabIndex.SetValue(i + 1);
    else if (closeAtTheEnd) Close();
}

// On the first page max(-1, 0) keeps the index at 0, and the forced notification still tells
// subscribers, as if the page had been shown anew.
void WordOfDayController::OnPreviousTab() { _currentTabIndex.SetValueAndForceNotify(std::max(_currentTabIndex.Value() - 1, 0)); }

void WordOfDayController::Close() { CloseWithLog("news popup closed"); }

WordOfDayScreenElementHandler::WordOfDayScreenElementHandler()
    : ScreenElementHandlerBase(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "WordOfDayPopup")) {}

// ---- tabs, title, picture ----

void WordOfDayTabController::SetSeen(const WordOfDayPageData& page) {
    // Persistent pages are recorded through a call of their own, so both kinds are keyed by page
    // id but marked separately.
    if (page.Persistent) WordOfDayPlayerPrefSeen::SetPersistentSeen(page.Id);
    else WordOfDayPlayerPrefSeen::SetSeen(page.Id);
}

void WordOfDayTitleView::Awake() {
    WordOfDayController* holder = GetComponentInParent<WordOfDayController>(true);
    if (!holder) return;
    const engine::Ref<WordOfDayTitleView> self(this);
    const engine::Ref<WordOfDayController> owner(holder);
    // The subscription lives until OnDestroy and holds checked references to both the view and the
    // controller, since either may be gone when an index arrives.
    _subscription = holder->CurrentTabIndex().Where([](const int& index) { return index >= 0; }).Subscribe([self, owner](const int& index) {
        WordOfDayTitleView* view = self.Get();
        WordOfDayController* h = owner.Get();
        if (!view || !h) return;
        // The index can be 0 while there are no pages, so the page is tested before the title is
        // refreshed.
        if (auto page = h->Page(index)) view->Refresh(*page);
    });
}

void WordOfDayTitleView::Refresh(const WordOfDayPageData& page) {
    // The text is set by SetText after the component is added, so it may still be unset when an
    // index arrives.
    if (_text) _text->SetText(page.Title);
}

void WordOfDayImageView::Awake() {
    ContentPanel* panel = GetComponentInParent<ContentPanel>(true);
    WordOfDayController* holder = GetComponentInParent<WordOfDayController>(true);
    if (!panel || !holder) return;
    const engine::Ref<WordOfDayImageView> self(this);
    const engine::Ref<WordOfDayController> owner(holder);
    // Waits for the panel's first real index, then asks the cache for that page's texture. This
    // works whether Awake runs before or after ContentPanel::Init, and taking just the first index
    // means one request per view.
    _subscription = panel->Index()
                        .First([](const int& index) { return index >= 0; })
                        .SelectMany([owner](const int& index) {
                            WordOfDayController* h = owner.Get();
                            ImageCacheHandler* cache = h ? h->GetImageCacheHandler() : nullptr;
                            // With no controller or cache the sequence ends without a texture and
                            // the picture area keeps its plain colour. An error does the same, as
                            // the last handler swallows it.
                            return cache ? cache->GetTexture(index) : rx::Empty<std::shared_ptr<engine::Texture2D>>();
                        })
                        .Subscribe(
                            [self](const std::shared_ptr<engine::Texture2D>& texture) {
                                WordOfDayImageView* view = self.Get();
                                if (view && view->_texture) {
                                    view->_texture->texture = texture;
                                    // The colour tints the texture, so the template's dark blue
                                    // has to give way to white for the picture to show in its own
                                    // colours.
                                    view->_texture->color = engine::Color(1, 1, 1, 1);
                                }
                            },
                            [](std::exception_ptr) {});
}

// ---- templates ----

namespace {

// The popup's measures, shared by the panel and frame templates so that they line up. A panel is
// 400 of picture, a gap of 10 and 110 of buttons, 520 in total.
constexpr float kWidth = 720, kPicture = 400, kBottom = 110;

}  // namespace

std::shared_ptr<const ContentItemLibrary> ContentItemLibrary::Default() {
    // The views receive this library as a raw pointer. Being static, it stays alive for them, and
    // the functions below can use it without capturing it.
    static const std::shared_ptr<const ContentItemSpriteLibrary> sprites = std::make_shared<const ContentItemSpriteLibrary>();
    static const std::shared_ptr<const ContentItemLibrary> library = [] {
        engine::Prefab panel("ContentPanel", [](engine::GameObject& root) {
            stand_in::Stretch(&root);
            engine::GameObject* picture = stand_in::Box("Image", root.transform(), 0, 0, kWidth, kPicture);
            auto* raw = picture->AddComponent<engine::ui::RawImage>();
            raw->color = engine::Color(0.2f, 0.24f, 0.32f, 1);
            // The picture must not take taps, or it would cover the previous and next areas that
            // lie beneath the pages.
            raw->raycastTarget = false;
            picture->AddComponent<WordOfDayImageView>()->SetTexture(raw);
            engine::GameObject* bottom = stand_in::Box("Bottom", root.transform(), 0, kPicture + 10, kWidth, kBottom);
            root.AddComponent<ContentPanel>()->Configure(picture->transform(), bottom->transform());
        });
        std::vector<ItemTemplate> items;
        items.push_back({"text_box", ContentItemParent::Image, engine::Prefab("ContentTextBox", [](engine::GameObject& root) {
                             auto* rect = root.AddComponent<engine::ui::RectTransform>();
                             rect->sizeDelta = {420, 60};
                             auto* image = root.AddComponent<engine::ui::Image>();
                             image->color = engine::Color(0, 0, 0, 0.45f);
                             // A text box lies over the picture, so it too lets taps through to
                             // the areas beneath.
                             image->raycastTarget = false;
                             engine::ui::Text* text = stand_in::Label("Text", root.transform(), 0, 0, 420, 60, "", 20);
                             // Stretched over the root so that the label follows the width and
                             // height a page may set on the item.
                             stand_in::Stretch(text->gameObject());
                             root.AddComponent<ContentTextBoxView>()->Configure(text, image, sprites.get());
                         })});
        items.push_back({"button", ContentItemParent::Bottom, engine::Prefab("ContentButton", [](engine::GameObject& root) {
                             auto* rect = root.AddComponent<engine::ui::RectTransform>();
                             rect->sizeDelta = {220, 48};
                             auto* image = root.AddComponent<engine::ui::Image>();
                             image->color = stand_in::kButton;
                             // Unlike the text box, the button needs its image to take taps: this
                             // is the surface that is clicked.
                             image->raycastTarget = true;
                             auto* button = root.AddComponent<engine::ui::Button>();
                             engine::ui::Text* text = stand_in::Label("Label", root.transform(), 0, 0, 220, 48, "", 20);
                             stand_in::Stretch(text->gameObject());
                             root.AddComponent<ContentButtonView>()->Configure(text, image, button, sprites.get());
                         })});
        return std::make_shared<const ContentItemLibrary>(std::move(panel), std::move(items));
    }();
    return library;
}

engine::Prefab PopupTemplate(WordOfDayData* data, std::shared_ptr<const ContentItemLibrary> library) {
    // The data is held as a raw pointer and must outlive the template, while the library is shared
    // and kept alive by it.
    return engine::Prefab("WordOfDayPopup", [data, library](engine::GameObject& root) {
        using engine::GameObject;
        stand_in::Stretch(&root);
        root.AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
        // The darkened layer takes taps itself, so they do not reach the screens behind the popup.
        ui_shapes::AddImage(&root, engine::Color(0, 0, 0, 0.75f), true);
        auto* controller = root.AddComponent<WordOfDayController>();
        root.AddComponent<WordOfDayScreenElementHandler>()->SetData(data);
        auto* tabs = root.AddComponent<WordOfDayTabController>();

        GameObject* frame = GameObject::Create("Frame", root.transform());
        // The height adds up to 80 + 400 + 10 + 110 + 50 = 650: the gauges and title on top, the
        // page, then the strip for the previous and next buttons.
        ui_shapes::Place(frame, {0.5f, 0.5f}, {0, 0}, {kWidth, 80 + kPicture + 10 + kBottom + 50});
        ui_shapes::AddImage(frame, engine::Color(0.13f, 0.16f, 0.22f, 1));
        engine::ui::Text* title = stand_in::Label("WordOfDayTitle", frame->transform(), 16, 30, kWidth - 70, 40, "", 24);
        title->gameObject()->AddComponent<WordOfDayTitleView>()->SetText(title);

        GameObject* gauges = stand_in::Box("Gauges", frame->transform(), 10, 10, kWidth - 20, 6);
        auto* grid = gauges->AddComponent<GaugeGrid>();
        grid->SetModel(GaugeGrid::DefaultModel());
        tabs->Configure(grid);

        // The tap areas under the pages, so that a page's buttons take their taps first.
        GameObject* navigation = stand_in::Box("Navigation", frame->transform(), 0, 80, kWidth, kPicture);
        navigation->AddComponent<WordOfDayDestroyOnSinglePage>();
        GameObject* previousArea = stand_in::Box("WordOfDayPreviousTabArea", navigation->transform(), 0, 0, kWidth / 3, kPicture);
        // Fully transparent yet a tap target: without an image the area would have nothing for a
        // tap to hit.
        ui_shapes::AddImage(previousArea, engine::Color(0, 0, 0, 0), true);
        previousArea->AddComponent<WordOfDayPausePreviousTabEventTrigger>();
        // The left third goes back and the rest goes forward: 0 to 240 against 240 to 720. Both
        // areas are as tall as the picture, so the row of page buttons below it is left out.
        GameObject* nextArea = stand_in::Box("WordOfDayNextTabArea", navigation->transform(), kWidth / 3, 0, kWidth * 2 / 3, kPicture);
        ui_shapes::AddImage(nextArea, engine::Color(0, 0, 0, 0), true);
        nextArea->AddComponent<WordOfDayPauseNextTabEventTrigger>();

        GameObject* pages = stand_in::Box("Pages", frame->transform(), 0, 80, kWidth, kPicture + 10 + kBottom);
        // Gives the controller what Init and ConstructContents read; new panels are placed under
        // this container.
        controller->Configure(data, library, pages->transform());

        // 80 + 400 + 10 + 110 + 8 = 608, so buttons 34 high end at 642, inside the frame's 650.
        const float buttonsTop = 80 + kPicture + 10 + kBottom + 8;
        engine::ui::Button* previous = stand_in::MakeButton("WordOfDayPreviousTabButton", frame->transform(), 10, buttonsTop, 120, 34, "<");
        previous->gameObject()->AddComponent<WordOfDayPreviousTabButton>();
        previous->gameObject()->AddComponent<WordOfDayDisableButtonOnFirstPage>();
        // Starts at 720 - 130 = 590 and is 120 wide, leaving the same margin of 10 on the right as
        // the previous button has on the left.
        engine::ui::Button* next = stand_in::MakeButton("WordOfDayNextTabButton", frame->transform(), kWidth - 130, buttonsTop, 120, 34, ">");
        next->gameObject()->AddComponent<WordOfDayNextTabButton>();
        engine::ui::Button* close = stand_in::MakeButton("WordOfDayCloseButton", frame->transform(), kWidth - 46, 26, 36, 36, "X");
        close->gameObject()->AddComponent<WordOfDayCloseButton>();
    });
}

}  // namespace airport::WordOfDay
