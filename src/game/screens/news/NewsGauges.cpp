/*
 * Runs the page gauges and button destinations of the news popups. A page's timer emits a growing
 * fraction, which the tab controller hands to a GaugeView until it reaches 1 and then turns the
 * page. Both timer streams read one shared pause flag, so Pause and Resume act on subscriptions
 * already running. GaugeGrid lays out the row of bars from a model. A button's target goes from
 * text through Read to Resolve, which tries the shop sections before the other two screens.
 */
#include "game/screens/news/NewsGauges.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/shop/ShopOpenner.h"
#include "rx/FrameStreams.h"

namespace airport {

// The lambdas hold the shared flag rather than the timer, so a running stream stays valid if the
// timer object goes first. Duration is a divisor; the tab controller subscribes only when it is
// above 0.
rx::Observable<float> NormalizedTimer::NormalizedCumulativeTimeObservable(float duration, float start) {
    std::shared_ptr<bool> paused = _paused;
    // Defer runs this block at each subscription, so every subscriber gets its own sum and none
    // carries on from an earlier page's.
    return rx::Defer([paused, duration, start] {
        *paused = false;
        // With duration 5, start 0 and frames of 0.02 s the stream gives 0, 0.004, 0.008 and so
        // on. Nothing stops it at 1: the subscriber has to drop it.
        auto sum = std::make_shared<float>(start / duration);
        return rx::EveryUpdate()
            .Where([paused](const int64_t&) { return !*paused; })
            .Select([sum, duration](const int64_t&) {
                *sum += engine::Time::DeltaTime() / duration;
                return *sum;
            })
            .StartWith(start / duration);
    });
}

// Unlike the cumulative stream, this keeps no sum and leaves the pause flag as it finds it on
// subscribing.
rx::Observable<float> NormalizedTimer::IntervalDeltaTimeObservable(float duration) {
    std::shared_ptr<bool> paused = _paused;
    return rx::EveryUpdate().Where([paused](const int64_t&) { return !*paused; }).Select([duration](const int64_t&) {
        return engine::Time::DeltaTime() / duration;
    });
}

void GaugeView::SetGaugeFill(float fill) {
    // OnEnable also comes through here, so a view without an image yet must be let through.
    if (_gauge) _gauge->fillAmount = fill;
}

float GaugeView::Fill() const { return _gauge ? _gauge->fillAmount : 0; }

// Without a valid model the list comes back empty, so callers check an index against its size, not
// against the page count.
std::vector<GaugeView*> GaugeGrid::CreateGauges(int count) {
    std::vector<GaugeView*> gauges;
    auto* grid = gameObject()->GetComponent<engine::ui::RectTransform>();
    const float width = grid ? grid->sizeDelta.x : 0;
    const float gap = 6;
    // The gaps are taken off before dividing: width 300 and 3 pages give (300 - 12) / 3 = 96, with
    // bars at 0, 102 and 204, the last ending at 300.
    const float each = count > 0 ? (width - gap * static_cast<float>(count - 1)) / static_cast<float>(count) : 0;
    for (int i = 0; i < count; ++i) {
        GaugeView* gauge = InstantiateGauge();
        if (!gauge) continue;
        if (auto* rect = gauge->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            // Anchoring and pivoting on the left middle makes the x position below the bar's own
            // left edge, measured from the grid's. The height stays the model's.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
            rect->anchoredPosition = {static_cast<float>(i) * (each + gap), 0};
            rect->sizeDelta = {each, rect->sizeDelta.y};
        }
        gauges.push_back(gauge);
    }
    return gauges;
}

GaugeView* GaugeGrid::InstantiateGauge() {
    if (!_model.IsValid()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(_model, transform());
    return copy->GetComponent<GaugeView>();
}

void GaugeGrid::Hide() { gameObject()->SetActive(false); }

engine::Prefab GaugeGrid::DefaultModel() {
    return engine::Prefab("Gauge", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::ui::RectTransform>();
        rect->sizeDelta = {100, 6};
        auto* track = root.AddComponent<engine::ui::Image>();
        track->color = engine::Color(1, 1, 1, 0.3f);
        // Neither image takes pointer events, so a bar never catches a press meant for what lies
        // under it.
        track->raycastTarget = false;
        engine::GameObject* fillObject = engine::GameObject::Create("Fill", root.transform());
        auto* fillRect = fillObject->AddComponent<engine::ui::RectTransform>();
        // Anchors at both corners with no extra size keep the fill as wide as its track when
        // CreateGauges resizes the bar.
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        fillRect->sizeDelta = {0, 0};
        auto* fill = fillObject->AddComponent<engine::ui::Image>();
        fill->color = engine::Color(1, 1, 1, 1);
        // fillAmount only shows on a Filled image, so SetGaugeFill depends on this type.
        fill->type = engine::ui::ImageType::Filled;
        fill->fillMethod = engine::ui::FillMethod::Horizontal;
        fill->raycastTarget = false;
        root.AddComponent<GaugeView>()->SetGauge(fill);
    });
}


std::optional<DeepLinkTarget> DeepLinkTargets::Read(std::string_view text) {
    static const std::pair<const char*, DeepLinkTarget> names[] = {
        {"Shop_Tokens", DeepLinkTarget::Shop_Tokens}, {"Shop_Packs", DeepLinkTarget::Shop_Packs}, {"Shop_HC", DeepLinkTarget::Shop_HC},
        {"Shop_SC", DeepLinkTarget::Shop_SC},         {"Shop_Workers", DeepLinkTarget::Shop_Workers},
        {"AirlineUnlock", DeepLinkTarget::AirlineUnlock}, {"Settings", DeepLinkTarget::Settings}};
    for (const auto& [name, target] : names)
        if (text == name) return target;
    int32_t value = 0;
    std::string_view digits = text;
    // from_chars accepts a minus sign but not a plus, so a leading plus is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be the number: "5" gives AirlineUnlock, while "5x", an empty text or a
    // value beyond int32_t gives none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The enum's fixed int32_t base makes this cast valid for a number such as 42 that names no
    // member; Resolve then ignores it.
    return static_cast<DeepLinkTarget>(value);
}

std::optional<BundleType> DeepLinkTargets::GetBundleType(DeepLinkTarget target) {
    switch (target) {
        case DeepLinkTarget::Shop_Tokens: return BundleType::Tokens;
        case DeepLinkTarget::Shop_Packs: return BundleType::SpecialPack;
        case DeepLinkTarget::Shop_HC: return BundleType::HardCurrency;
        case DeepLinkTarget::Shop_SC: return BundleType::SoftCurrency;
        case DeepLinkTarget::Shop_Workers: return BundleType::Workers;
        default: return std::nullopt;
    }
}

void DeepLinkTargets::Resolve(DeepLinkTarget target) {
    if (std::optional<BundleType> section = GetBundleType(target)) {
        ShopOpenner::Instance()->TryOpenShopScreen(*section);
        return;
    }
    if (target == DeepLinkTarget::AirlineUnlock) UIManager::OpenAirlineUnlockScreen(true);
    else if (target == DeepLinkTarget::Settings) UIManager::OpenSettingsScreen();
}

}  // namespace airport
