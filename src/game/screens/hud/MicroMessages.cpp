/*
 * Shows short-lived money notices in two forms. A panel queues the notices of its own currency,
 * turns them into rows a frame later, times each row separately and fades as a whole when the
 * first row arrives and the last one leaves. The message toast is a small state machine, fading
 * in, waiting and fading out, which a new message restarts while keeping the lines already there.
 * One toast at a time is registered as the instance and receives the mission rewards through a
 * static handler.
 */
#include "game/screens/hud/MicroMessages.h"

#include <algorithm>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MicroUIConfig.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/FinancialOperation.h"

namespace airport {
namespace {

// The defaults are a static object, so the returned reference stays valid when no config is set.
const MicroUIConfig& Timings(const MicroUIConfig* config) {
    static const MicroUIConfig defaults;
    return config ? *config : defaults;
}

MicroMessageUI* g_instance = nullptr;
const RuntimeReset kReset("hud.MicroMessageUI", [] { g_instance = nullptr; });

// The slide has its own length, apart from the configured fade. With a fade of 0.25 s the toast
// has moved half its height when it goes idle.
constexpr float kSlideSeconds = 0.5f;

}  // namespace

// ---- Micro information ----

void MicroInformationOperationUI::Initialize(const CurrencyMicroInfo& info) {
    if (icon) icon->sprite = "Icons/" + info.IconName();
    if (amount) amount->SetText(info.GetText());
}

void MicroInformationUI::OnEnable() {
    subscription_ = MicroInfoManager::OnFinancialOperation().Subscribe([this](const CurrencyMicroInfo& info) {
        // Compared by pointer: the panel answers to the very CurrencyInfo object it was given, not
        // to one with equal contents.
        if (info.Currency() != currency) return;
        pending_.push_back({info, engine::Time::FrameCount()});
    });
}

void MicroInformationUI::OnDisable() {
    // The subscription goes first so that nothing new is queued, then the queue is emptied so that
    // old notices do not appear when the panel is enabled again.
    subscription_.Dispose();
    pending_.clear();
    Clear();
}

// A notice is handled at the end of the frame after the one it came in.
void MicroInformationUI::LateUpdate() {
    const int64_t frame = engine::Time::FrameCount();
    // Notices are appended as they come, so their frames never decrease from front to back and the
    // loop can stop at the first one that is too recent.
    while (!pending_.empty() && pending_.front().frame < frame) {
        // Copied out because pop_front destroys the element.
        const CurrencyMicroInfo info = pending_.front().info;
        pending_.pop_front();
        Show(info);
    }
}

void MicroInformationUI::Show(const CurrencyMicroInfo& info) {
    const MicroUIConfig& timings = Timings(config);
    // Over the most rows at once, a notice is dropped, not kept for later.
    if (static_cast<int32_t>(operations_.size()) >= timings.MicroInfoMaxSimultaneous() || !operationPrefab) return;
    // Tested before the new row is added: only the first row of an empty panel starts the fade-in.
    if (operations_.empty()) FadeTo(1.0f, timings.MicroInfoAnimationDuration());
    MicroInformationOperationUI* row = operationPrefab(operationsLayout ? operationsLayout : transform());
    if (!row) return;
    row->Initialize(info);
    operations_.push_back(row);
    // The count includes the new row. With a threshold of 3 and a sum of 6 s, a fourth row stays 6
    // / 4 = 1.5 s, while the earlier rows keep the time they were given.
    const auto count = static_cast<int32_t>(operations_.size());
    row->wait = count > timings.MicroInfoElementsBeforeAccelerating() ? timings.MicroInfoDisplayTimeSum() / static_cast<float>(count)
                                                                      : timings.MicroInfoDisplayTime();
}

// Erasing shifts the later rows down by one, so a caller that loops over the rows has to go from
// the back.
void MicroInformationUI::Remove(size_t index) {
    engine::Object::Destroy(operations_[index]->gameObject());
    operations_.erase(operations_.begin() + static_cast<ptrdiff_t>(index));
    if (operations_.empty()) FadeTo(0.0f, Timings(config).MicroInfoBuilderAnimationDuration());
}

void MicroInformationUI::Clear() {
    for (MicroInformationOperationUI* row : operations_)
        if (engine::IsAlive(row)) engine::Object::Destroy(row->gameObject());
    operations_.clear();
    // Stops a running fade, which would otherwise raise the alpha again after it is set to 0
    // below.
    fadeTime_ = -1;
    if (canvasGroup) canvasGroup->alpha = 0;
}

void MicroInformationUI::FadeTo(float alpha, float duration) {
    // Starts from the present alpha, so a fade that reverses another halfway does not jump.
    fadeFrom_ = canvasGroup ? canvasGroup->alpha : 0.0f;
    fadeTo_ = alpha;
    fadeDuration_ = duration;
    fadeTime_ = 0;
}

void MicroInformationUI::Update() {
    const float dt = engine::Time::DeltaTime();
    // Backwards, because Remove shifts only rows that this loop has already visited.
    for (size_t i = operations_.size(); i-- > 0;) {
        operations_[i]->elapsed += dt;
        if (operations_[i]->elapsed >= operations_[i]->wait) Remove(i);
    }
    // The layout: rows downward from the panel's top, in arrival order.
    for (size_t i = 0; i < operations_.size(); ++i)
        if (auto* rect = operations_[i]->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
    // A negative fadeTime_ means that no fade is running; a duration of 0 or less jumps straight
    // to the target.
    if (fadeTime_ >= 0 && canvasGroup) {
        fadeTime_ += dt;
        const float t = fadeDuration_ > 0 ? std::min(1.0f, fadeTime_ / fadeDuration_) : 1.0f;
        canvasGroup->alpha = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
        if (t >= 1.0f) fadeTime_ = -1;
    }
}

// ---- Micro message ----

std::string MicroMessageCurrency::Text(const FinancialOperation& operation) {
    const int64_t value = operation.Value();
    // An operation without a currency falls back to sprite 0.
    const int sprite = operation.Currency() ? operation.Currency()->SpriteAtlasIndex() : 0;
    return std::string("<color=") + (value < 0 ? "#FF0C0C" : "#FFFFFF") + ">" + NumberFormat::Format(value, "n0", CultureInfo::CurrentCulture()) + "</color>" +
           SpriteAtlasExtensions::ToSpriteTag(sprite, true);
}

void MicroMessageCurrency::Init(const FinancialOperation& operation) {
    if (currencyText) currencyText->SetText(Text(operation));
}

MicroMessageUI* MicroMessageUI::Instance() { return g_instance; }

void MicroMessageUI::Awake() {
    // The first toast to wake keeps the role; a later one does not displace it and does not touch
    // the mission handler.
    if (!g_instance) g_instance = this;
    // The missions' rewards are shown here.
    if (g_instance == this)
        MissionManager::MicroMessage() = [](const std::string& titleText, const std::string& iconName, const std::vector<FinancialOperation>& operations) {
            // Goes through the static pointer instead of capturing the object, so a reward that
            // arrives with no toast registered is dropped.
            if (g_instance) g_instance->DisplayMessage(titleText, iconName, operations);
        };
}

void MicroMessageUI::OnDestroy() {
    // Only the registered toast unhooks itself; destroying another leaves the handler in place.
    if (g_instance == this) {
        g_instance = nullptr;
        MissionManager::MicroMessage() = nullptr;
    }
}

void MicroMessageUI::DisplayMessage(const std::string& titleText) {
    if (title) title->SetText(titleText);
    Display();
}

void MicroMessageUI::DisplayMessage(const std::string& titleText, const std::string& iconName, const std::vector<FinancialOperation>& operations) {
    if (title) title->SetText(titleText);
    if (icon) icon->sprite = iconName.empty() ? std::string() : "Icons/" + iconName;
    for (const FinancialOperation& operation : operations)
        if (operation.Value() != 0) AddLine(operation);
    Display();
}

void MicroMessageUI::DisplayMessage(const std::string& titleText, const FinancialOperation& operation, const std::string& iconName,
                                    bool forceNegative) {
    if (title) title->SetText(titleText);
    if (icon) icon->sprite = "Icons/" + iconName;
    // The caller's operation is const, so the sign is changed on a copy.
    FinancialOperation shown = operation;
    if (forceNegative && shown.Value() > 0) shown.SetValue(-shown.Value());
    if (shown.Value() != 0) AddLine(shown);
    Display();
}

// Lines stack downwards by 24 units. The count is read before the new line is stored, so the third
// line sits at -48.
void MicroMessageUI::AddLine(const FinancialOperation& operation) {
    if (!currenciesPrefab) return;
    MicroMessageCurrency* line = currenciesPrefab(currenciesLayout ? currenciesLayout : transform());
    if (!line) return;
    line->Init(operation);
    if (auto* rect = line->gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition = {0, -24.0f * static_cast<float>(currentCurrencies_.size())};
    currentCurrencies_.push_back(line);
}

// No queue: a new message takes the title, adds its lines and starts its own fade-in and wait.
void MicroMessageUI::Display() {
    // The toast blocks raycasts from here until its fade-out begins.
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    if (microMessageRectTransform) microMessageRectTransform->anchoredPosition = {0, 0};
    phase_ = Phase::FadingIn;
    // Restarting the clock makes a toast that is already visible fade in again from the start.
    time_ = 0;
}

void MicroMessageUI::Update() {
    if (phase_ == Phase::Idle) return;
    const MicroUIConfig& timings = Timings(config);
    // A negative duration counts as 0, which makes both fades finish in one Update.
    const float fade = std::max(0.0f, timings.MicroMessageAnimationDuration());
    time_ += engine::Time::DeltaTime();
    switch (phase_) {
        case Phase::FadingIn:
            if (canvasGroup) canvasGroup->alpha = fade > 0 ? std::min(1.0f, time_ / fade) : 1.0f;
            if (time_ >= fade) {
                phase_ = Phase::Waiting;
                time_ = 0;
            }
            break;
        case Phase::Waiting:
            if (time_ >= timings.MicroMessageDisplayTime()) {
                if (canvasGroup) canvasGroup->blocksRaycasts = false;
                phase_ = Phase::FadingOut;
                time_ = 0;
            }
            break;
        case Phase::FadingOut: {
            if (microMessageRectTransform) {
                const float height = microMessageRectTransform->ScreenRect().height;
                microMessageRectTransform->anchoredPosition = {0, height * std::min(1.0f, time_ / kSlideSeconds)};
            }
            if (canvasGroup) canvasGroup->alpha = fade > 0 ? std::max(0.0f, 1.0f - time_ / fade) : 0.0f;
            // The fade's length ends this phase, not the slide's.
            if (time_ >= fade) {
                // The first fade-out to complete removes every line shown, a later message's too.
                for (size_t i = currentCurrencies_.size(); i-- > 0;)
                    if (engine::IsAlive(currentCurrencies_[i])) engine::Object::Destroy(currentCurrencies_[i]->gameObject());
                currentCurrencies_.clear();
                phase_ = Phase::Idle;
            }
            break;
        }
        case Phase::Idle: break;
    }
}

}  // namespace airport
