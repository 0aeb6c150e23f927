#pragma once
// The older news pages' popup: each page a panel (its picture, its text boxes laid over it and
// its buttons below), shown one at a time with its title, a gauge a page filling over the page's
// duration in seconds (below 1 the page stays until the player moves on), tap areas that go back
// or forward on a short tap and pause while held, next, previous and close buttons. A page is
// marked seen when shown. Opened by the post-information scheduler (Run) on the Popup layer with
// a pop handler that refuses the back action; closing it ends the entry and empties the pages.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Vector2.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/news/NewsGauges.h"
#include "game/screens/news/NewsPopupViews.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayPageData.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport::engine {
class Transform;
namespace ui {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace airport::engine

namespace airport::Orvelle {
class ScreenElement;
}

namespace airport {
class ImageCacheHandler;
}  // namespace airport

namespace airport::WordOfDay {

enum class ContentItemAnchor : int32_t { Min = 0, Middle = 1, Max = 2, Unsupported = 3 };
enum class ContentItemParent : int32_t { Image = 0, Bottom = 1 };

using Fields = std::map<std::string, std::string>;

struct ContentItemPositions {
    // "left"/"bottom" Min, "middle" Middle, "right"/"top" Max, anything else Unsupported.
    static ContentItemAnchor GetValue(const std::string& text);
};

struct ItemViewPositioner {
    static float GetAnchorValue(ContentItemAnchor anchor, float defaultValue);
    // (horizontal with default 0.5, vertical with default 0).
    static engine::Vector2 GetAnchor(ContentItemAnchor horizontal, ContentItemAnchor vertical);
    static void SetAnchor(engine::ui::RectTransform& rect, ContentItemAnchor horizontal, ContentItemAnchor vertical);
};

struct JsonExtractor {
    // An optional sign and digits only; else false with -1.
    static bool TryGetInt(const Fields& fields, const std::string& name, int& value);
};

class ContentItemSpriteLibrary {
public:
    struct SpriteItem {
        std::string Name;
        std::string Sprite;  // the sprite's name in the icon table
    };
    explicit ContentItemSpriteLibrary(std::vector<SpriteItem> sprites = {}) : _sprites(std::move(sprites)) {}
    // The first entry of exactly that name.
    std::optional<std::string> Get(const std::string& name) const;

private:
    std::vector<SpriteItem> _sprites;
};

struct ContentItemFields {
    // The current language's name in lower case, then "English", then "text"; none without any.
    static std::optional<std::string> ExtractText(const Fields& fields);
    static void SetTextLabel(engine::ui::Text& label, const Fields& fields);
    static void SetImage(engine::ui::Image& image, const Fields& fields, const ContentItemSpriteLibrary* sprites);
    static void SetPosition(engine::ui::RectTransform& rect, const Fields& fields);
    static void SetSize(engine::ui::RectTransform& rect, const Fields& fields);
    // Close the popup, then the web link, then the deep link, in that order on a click.
    static void SetButtonAction(engine::ui::Button& button, const Fields& fields);
    static std::function<void()> GetDeepLinkingButtonAction(DeepLinkAccessTarget target);
    static void CloseWordOfTheDay(engine::Component& inside);
    static std::optional<BundleType> GetBundleType(DeepLinkAccessTarget target) { return DeepLinkTargets::GetBundleType(target); }
};

class ContentItemView : public engine::MonoBehaviour {
public:
    virtual std::string Key() const = 0;
    virtual ContentItemParent Parent() const = 0;
    virtual void Set(const Fields& fields) = 0;
};

class ContentTextBoxView : public ContentItemView {
public:
    void Configure(engine::ui::Text* text, engine::ui::Image* image, const ContentItemSpriteLibrary* sprites) {
        _text = text;
        _image = image;
        _spriteLibrary = sprites;
    }
    std::string Key() const override { return "text_box"; }
    ContentItemParent Parent() const override { return ContentItemParent::Image; }
    void Set(const Fields& fields) override;
    std::string TypeName() const override { return "ContentTextBoxView"; }

private:
    engine::ui::Text* _text = nullptr;
    engine::ui::Image* _image = nullptr;
    const ContentItemSpriteLibrary* _spriteLibrary = nullptr;
};

class ContentButtonView : public ContentItemView {
public:
    void Configure(engine::ui::Text* text, engine::ui::Image* image, engine::ui::Button* button, const ContentItemSpriteLibrary* sprites) {
        _text = text;
        _image = image;
        _button = button;
        _spriteLibrary = sprites;
    }
    std::string Key() const override { return "button"; }
    ContentItemParent Parent() const override { return ContentItemParent::Bottom; }
    void Set(const Fields& fields) override;
    std::string TypeName() const override { return "ContentButtonView"; }

private:
    engine::ui::Text* _text = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::ui::Button* _button = nullptr;
    const ContentItemSpriteLibrary* _spriteLibrary = nullptr;
};

class ContentItemLibrary {
public:
    struct ItemTemplate {
        std::string key;
        ContentItemParent parent = ContentItemParent::Image;
        engine::Prefab prefab;
    };
    ContentItemLibrary(engine::Prefab defaultContent, std::vector<ItemTemplate> contentItems)
        : _defaultContent(std::move(defaultContent)), _contentItems(std::move(contentItems)) {}
    // Two templates of one key: the first is kept and the second logged as an error.
    const ItemTemplate* GetContentItem(const std::string& key) const;
    const engine::Prefab& GetContentModel() const { return _defaultContent; }

    // The pack's templates: the page panel, a text box and a button.
    static std::shared_ptr<const ContentItemLibrary> Default();

private:
    engine::Prefab _defaultContent;
    std::vector<ItemTemplate> _contentItems;
    mutable std::unique_ptr<std::map<std::string, const ItemTemplate*>> _itemMap;
};

class WordOfDayController;

class ContentPanel : public engine::MonoBehaviour {
public:
    void Configure(engine::Transform* image, engine::Transform* bottom) {
        _image = image;
        _bottom = bottom;
    }
    void Init(const WordOfDayPageData& page, int index, const ContentItemLibrary& library);
    const rx::ReactiveProperty<int>& Index() const { return _index; }
    engine::Transform* GetParent(const ContentItemLibrary::ItemTemplate& item) const;
    engine::Transform* ImageArea() const { return _image; }
    engine::Transform* BottomArea() const { return _bottom; }
    void SetActive(bool shown);
    std::string TypeName() const override { return "ContentPanel"; }

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    engine::Transform* _image = nullptr;
    engine::Transform* _bottom = nullptr;
    rx::ReactiveProperty<int> _index{-1};
    rx::Disposable _disposable;
};

class WordOfDayDisplayer : public NewsPopups::DisplayerBase<WordOfDayDisplayer, WordOfDayController, WordOfDayData> {
public:
    static constexpr const char* kShownLog = "news popup shown: ";
    void Configure(WordOfDayData* data, engine::Prefab wordOfDayTemplate, engine::Transform* parent, ImageCacheHandler* cacheHandler) {
        ConfigureBase(data, std::move(wordOfDayTemplate), parent);
        _cacheHandler = cacheHandler;
    }
    void InitController(WordOfDayController& controller);
    std::string TypeName() const override { return "WordOfDayDisplayer"; }

private:
    ImageCacheHandler* _cacheHandler = nullptr;
};

class WordOfDayController : public NewsPopups::ControllerBase<WordOfDayDisplayer, WordOfDayData> {
public:
    void Configure(WordOfDayData* data, std::shared_ptr<const ContentItemLibrary> library, engine::Transform* contentContainer) {
        _data = data;
        _contentItemLibrary = std::move(library);
        _contentContainer = contentContainer;
    }
    ImageCacheHandler* GetImageCacheHandler() const { return _imageCacheHandler; }
    void Init(ImageCacheHandler* cache);
    void ConstructContents();
    void OnNextTab(bool closeAtTheEnd);
    void OnPreviousTab();
    void Close();
    const std::vector<ContentPanel*>& Panels() const { return panels_; }
    std::string TypeName() const override { return "WordOfDayController"; }

private:
    std::shared_ptr<const ContentItemLibrary> _contentItemLibrary;
    engine::Transform* _contentContainer = nullptr;
    ImageCacheHandler* _imageCacheHandler = nullptr;
    std::vector<ContentPanel*> panels_;
};

class WordOfDayScreenElementHandler : public NewsPopups::ScreenElementHandlerBase<WordOfDayData> {
public:
    WordOfDayScreenElementHandler();
    std::string TypeName() const override { return "WordOfDayScreenElementHandler"; }
};

class WordOfDayTabController : public NewsPopups::TabControllerBase<WordOfDayTabController, WordOfDayController> {
public:
    static void SetSeen(const WordOfDayPageData& page);
    // A page of under a second has no timer.
    static float TimedDuration(const WordOfDayPageData& page) { return page.Duration < 1 ? 0.0f : static_cast<float>(page.Duration); }
    std::string TypeName() const override { return "WordOfDayTabController"; }
};

class WordOfDayTitleView : public engine::MonoBehaviour {
public:
    void SetText(engine::ui::Text* text) { _text = text; }
    void Refresh(const WordOfDayPageData& page);
    std::string TypeName() const override { return "WordOfDayTitleView"; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    engine::ui::Text* _text = nullptr;
    rx::Disposable _subscription;
};

// The page picture of a panel, from the picture cache.
class WordOfDayImageView : public engine::MonoBehaviour {
public:
    void SetTexture(engine::ui::RawImage* texture) { _texture = texture; }
    std::string TypeName() const override { return "WordOfDayImageView"; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    engine::ui::RawImage* _texture = nullptr;
    rx::Disposable _subscription;
};

class WordOfDayDestroyOnSinglePage : public NewsPopups::DestroyOnSinglePageBase<WordOfDayController> {
public:
    std::string TypeName() const override { return "WordOfDayDestroyOnSinglePage"; }
};
class WordOfDayDisableButtonOnFirstPage : public NewsPopups::PageButtonSwitch<WordOfDayController, NewsPopups::PastTheFirstPage> {
public:
    std::string TypeName() const override { return "WordOfDayDisableButtonOnFirstPage"; }
};
class WordOfDayDisableOnLastPage : public NewsPopups::PageButtonSwitch<WordOfDayController, NewsPopups::BeforeTheLastPage> {
public:
    std::string TypeName() const override { return "WordOfDayDisableOnLastPage"; }
};

class WordOfDayCloseButton : public NewsPopups::CloseButtonBase<WordOfDayController> {
public:
    std::string TypeName() const override { return "WordOfDayCloseButton"; }
};
class WordOfDayNextTabButton : public NewsPopups::NextTabButtonBase<WordOfDayController> {
public:
    std::string TypeName() const override { return "WordOfDayNextTabButton"; }
};
class WordOfDayPreviousTabButton : public NewsPopups::PreviousTabButtonBase<WordOfDayController> {
public:
    std::string TypeName() const override { return "WordOfDayPreviousTabButton"; }
};

class WordOfDayPauseEventTrigger
    : public NewsPopups::PauseEventTriggerBase<WordOfDayPauseEventTrigger, WordOfDayController, WordOfDayTabController> {
public:
    std::string TypeName() const override { return "WordOfDayPauseEventTrigger"; }
};
class WordOfDayPauseNextTabEventTrigger : public WordOfDayPauseEventTrigger {
public:
    std::string TypeName() const override { return "WordOfDayPauseNextTabEventTrigger"; }

protected:
    void OnShortRelease() override { NextTab(); }
};
class WordOfDayPausePreviousTabEventTrigger : public WordOfDayPauseEventTrigger {
public:
    std::string TypeName() const override { return "WordOfDayPausePreviousTabEventTrigger"; }

protected:
    void OnShortRelease() override { PreviousTab(); }
};

// The popup's template: a darkened canvas, the title, the gauges, the page panels' container,
// the tap areas and the previous, next and close buttons.
engine::Prefab PopupTemplate(WordOfDayData* data, std::shared_ptr<const ContentItemLibrary> library);

}  // namespace airport::WordOfDay
