/*
 * Applies item models to the engine components beside each view. The layout, text and action views
 * follow the model holder while enabled and drop the subscription when disabled; the image view
 * follows it from creation to destruction, so a picture load outlasts a disable. A click runs
 * through the action view, which first closes the screen if the model asks for it and then opens a
 * web address or passes on a deep link. Web and picture addresses are checked just before use.
 */
#include "game/screens/news/JsonToUiViews.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/WebAddressRule.h"
#include "game/data/jsontoui/Logs.h"
#include "game/data/tinkerholt/ModelHolderExtensions.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/TextureStorage.h"

namespace jsontoui {

namespace engine = airport::engine;
namespace ui = airport::engine::ui;
using Tinkerholt::ModelHolderExtensions::GetModelObservableNotNull;

namespace {
bool NotBlank(const std::optional<std::string>& text) { return !SerializationUtils::IsBlank(text); }
}  // namespace

// Fields the model leaves out are not reset, so a second model without a size keeps the size the
// first one set.
void RectTransformView::SetTransform(const ITransform& model) {
    auto* rect = GetComponent<ui::RectTransform>();
    if (!rect) return;
    // Both corners go to one point, which ends any stretching and makes the size delta the real
    // size: with a size of 300 by 80 the element is that large whatever its parent measures.
    if (auto anchors = model.LocalAnchors()) rect->anchorMin = rect->anchorMax = {anchors->first, anchors->second};
    if (auto size = model.SizeDelta()) rect->sizeDelta = {size->first, size->second};
    if (auto position = model.LocalPosition()) rect->anchoredPosition = {position->first, position->second};
    if (auto pivot = model.Pivot()) rect->pivot = {pivot->first, pivot->second};
}

void RectTransformView::OnEnable() {
    subscription_ = GetModelObservableNotNull<ITransform>(this).Subscribe([this](const std::shared_ptr<ITransform>& model) { SetTransform(*model); });
}
void RectTransformView::OnDisable() { subscription_.Dispose(); }

void TextView::SetText(const IText& model) {
    // The text is resolved to a string when the model arrives; this view sets it again only with a
    // new model or on being enabled again.
    if (auto* label = GetComponent<ui::Text>()) label->SetText(model.Text().ToString());
}
void TextView::OnEnable() {
    subscription_ = GetModelObservableNotNull<IText>(this).Subscribe([this](const std::shared_ptr<IText>& model) { SetText(*model); });
}
void TextView::OnDisable() { subscription_.Dispose(); }

void ImageView::Awake() {
    image_ = GetComponent<ui::Image>();
    if (image_) Glimmerby::TextureContainerExtensions::PrewarmTextureContainer(image_, Glimmerby::AutoDisposeLifecycleEvent::WhenDestroyed);
    // Both branches for the object's lifetime, each on its own subscription: a shared connection
    // would hold the holder's property and itself in a cycle until disposed, which a scene torn
    // down without destroy callbacks never does.
    auto models = GetModelObservableNotNull<IImage>(this);
    // Colour and picture are filtered apart, so a model with a colour but no address still tints
    // the image.
    lifetime_.Add(models.Where([](const std::shared_ptr<IImage>& m) { return m->Color().has_value(); })
                      .Subscribe([this](const std::shared_ptr<IImage>& m) { SetColor(*m); }));
    // The load joins the lifetime, so destroying the view also drops a load still running. The
    // empty error handler ends a failure here, leaving the subscription to later models intact.
    lifetime_.Add(models.Where([](const std::shared_ptr<IImage>& m) { return NotBlank(m->Url()); })
                      .Subscribe([this](const std::shared_ptr<IImage>& m) {
                          // Each model's load runs to its end beside any later one.
                          lifetime_.Add(SetImage(*m).Subscribe([](bool) {}, [](std::exception_ptr) {}));
                      }));
}

void ImageView::OnDestroy() { lifetime_.Dispose(); }

void ImageView::SetColor(const IImage& model) {
    if (image_ && model.Color()) image_->color = *model.Color();
}

airport::rx::Observable<bool> ImageView::SetImage(const IImage& model) {
    if (!image_ || !NotBlank(model.Url())) return airport::rx::Return(false);
    // Set before the address is checked and loaded, so these two change even when the picture is
    // refused or fails.
    image_->preserveAspect = model.PreserveAspect();
    // Converted by number: the two enumerations must keep the same values in the same order.
    image_->type = static_cast<ui::ImageType>(static_cast<int32_t>(model.Type()));
    const std::string url = *model.Url();
    if (!airport::WebAddressRule::IsAllowed(url)) {
        WriteLogs::Instantiation("Refused picture address (not an absolute http or https address): " + url, TraceLevel::Error, gameObject());
        return airport::rx::Return(false);
    }
    Glimmerby::TextureContainer* container = Glimmerby::TextureContainerExtensions::GetTextureContainer(image_);
    if (!container) return airport::rx::Return(false);
    // The border has to be on the container before the load applies a texture to it.
    container->WithBorder(model.Border());
    return Glimmerby::ImageStorage::Instance().LoadAndApplyTextureWithRetry(url, container);
}

void ActionButton::Awake() {
    button_ = GetComponent<ui::Button>();
    // Inactive parents count here, as the screen may still be hidden when its buttons are created.
    // The cast goes from the interface to the component that implements it, which is what the
    // reference can track.
    if (auto* owner = gameObject()->GetComponentInParent<IScreenClose>(true)) closeOwner_ = dynamic_cast<engine::Component*>(owner);
}

// The model outlives a disable, so after enabling again a click can use the old one until the
// holder gives another.
void ActionButton::OnEnable() {
    subscription_ = GetModelObservableNotNull<IAction>(this).Subscribe([this](const std::shared_ptr<IAction>& model) { model_ = model; });
    if (button_) listener_ = button_->onClick.AddListener([this] { OnClick(); });
}

void ActionButton::OnDisable() {
    subscription_.Dispose();
    // A listener id of -1 means none is registered, so nothing is removed twice.
    if (button_ && listener_ >= 0) button_->onClick.RemoveListener(listener_);
    listener_ = -1;
}

void ActionButton::OnClick() {
    if (!model_) return;
    // This copy keeps the model alive through the close, which may tear down this component and
    // its own pointer with it.
    const std::shared_ptr<IAction> model = model_;
    // Looked up at each click, among active parents, before the close may take the screen down.
    IDeepLinkingTargetResolver* resolver = gameObject()->GetComponentInParent<IDeepLinkingTargetResolver>(false);
    CloseScreenIfNeeded(*model);
    ExecuteAction(*model, resolver);
}

void ActionButton::CloseScreenIfNeeded(const IAction& model) {
    // A missing close owner is only logged; the action that follows still runs.
    if (!model.Close()) return;
    auto* owner = dynamic_cast<IScreenClose*>(closeOwner_.Get());
    if (!owner) {
        WriteLogs::Instantiation(kNoCloseHandler, TraceLevel::Error, gameObject());
        return;
    }
    owner->Close();
}

void ActionButton::ExecuteAction(const IAction& model, IDeepLinkingTargetResolver* resolver) {
    // The web address wins: a model with both an address and a deep link opens just the address.
    // With neither, the click does no more than the close.
    if (NotBlank(model.Url())) OpenUrl(*model.Url());
    else if (NotBlank(model.Deeplink())) OpenDeepLink(*model.Deeplink(), resolver);
}

void ActionButton::OpenUrl(const std::string& url) {
    // Checked here and not in the caller, because this method is public and can be reached without
    // a click.
    if (!airport::WebAddressRule::IsAllowed(url)) {
        WriteLogs::Instantiation("Refused web address (not an absolute http or https address): " + url, TraceLevel::Error, gameObject());
        return;
    }
    engine::Application::OpenURL(url);
}

void ActionButton::OpenDeepLink(const std::string& deeplink, IDeepLinkingTargetResolver* resolver) {
    if (!resolver) {
        WriteLogs::Instantiation(kNoDeepLinkHandler, TraceLevel::Error, gameObject());
        return;
    }
    resolver->Redirect(deeplink);
}

}  // namespace jsontoui
