#pragma once
// The views on a JSON-to-UI element's template: each reads the typed model of the nearest model
// holder above it and applies it: layout, text, picture and colour, and a button's action.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/screens/news/JsonToUiModels.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport::engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace airport::engine::ui

namespace jsontoui {

class RectTransformView : public airport::engine::MonoBehaviour {
public:
    // Set values replace the template's: both anchor corners, size delta, position, pivot.
    void SetTransform(const ITransform& model);
    std::string TypeName() const override { return "RectTransformView"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    airport::rx::Disposable subscription_;
};

class TextView : public airport::engine::MonoBehaviour {
public:
    void SetText(const IText& model);
    std::string TypeName() const override { return "TextView"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    airport::rx::Disposable subscription_;
};

class ImageView : public airport::engine::MonoBehaviour {
public:
    void SetColor(const IImage& model);
    // Draw mode and proportions, then the picture at the model's address into the image's
    // texture container; gives the load's success. An address that is not absolute http(s) is
    // refused with an error and gives false.
    airport::rx::Observable<bool> SetImage(const IImage& model);
    std::string TypeName() const override { return "ImageView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    airport::engine::ui::Image* image_ = nullptr;
    airport::rx::CompositeDisposable lifetime_;
};

class ActionButton : public airport::engine::MonoBehaviour {
public:
    static constexpr const char* kNoCloseHandler = "Couldn't find a component handling the close action inheriting(IScreenClose)!";
    static constexpr const char* kNoDeepLinkHandler =
        "Couldn't find a component handling the deep linking action inheriting(IDeepLinkingTargetResolver)!";

    void CloseScreenIfNeeded(const IAction& model);
    void ExecuteAction(const IAction& model, IDeepLinkingTargetResolver* resolver);
    // Opens only absolute http(s) addresses; any other is refused with an error.
    void OpenUrl(const std::string& url);
    void OpenDeepLink(const std::string& deeplink, IDeepLinkingTargetResolver* resolver);
    // A click as the button gives it: nothing before a model has come.
    void OnClick();
    std::string TypeName() const override { return "ActionButton"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    airport::engine::ui::Button* button_ = nullptr;
    // The owner's close hook found at creation, held as its component so a destroyed owner is seen.
    airport::engine::Ref<airport::engine::Component> closeOwner_;
    std::shared_ptr<IAction> model_;
    airport::rx::Disposable subscription_;
    int listener_ = -1;
};

}  // namespace jsontoui
