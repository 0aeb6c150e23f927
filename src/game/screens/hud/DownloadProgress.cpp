/*
 * Widgets driven by subscriptions made in Awake: the flag switches the widget's object on and off
 * and the progression moves the slider, while the text is pushed in through UpdateProgress.
 */
#include "game/screens/hud/DownloadProgress.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace airport {

void CDNDownloadUIComponent::Awake() {
    if (!downloadInProgress_) return;
    subscription_ = downloadInProgress_->Subscribe([this](const bool& inProgress) { gameObject()->SetActive(inProgress); });
}

void CDNDownloadSlider::Awake() {
    progressSlider_ = gameObject()->GetComponent<engine::ui::Slider>();
    CDNDownloadUIComponent::Awake();
    // A reactive property emits its current value on subscribing; Skip(1) drops that one, so the
    // slider moves only from the next value on.
    if (progression_) progress_ = progression_->Skip(1).Subscribe([this](const float& value) { UpdateProgression(value); });
}

void CDNDownloadSlider::OnDestroy() {
    progress_.Dispose();
    CDNDownloadUIComponent::OnDestroy();
}

void CDNDownloadSlider::UpdateProgression(float progression) {
    if (progressSlider_) progressSlider_->SetValueWithoutNotify(progression);
}

std::string CDNDownloadProgressionText::Format(const std::string& key, int64_t bytesDownloaded, int64_t totalBytes) {
    constexpr double kMegabyte = 1048576.0;
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    // For the key maps, 1572864 of 10485760 bytes gives "maps : 1.50Mb/10.00Mb" in a culture whose
    // decimal separator is a point.
    return key + " : " + NumberFormat::Format(static_cast<double>(bytesDownloaded) / kMegabyte, "F", culture) + "Mb/" +
           NumberFormat::Format(static_cast<double>(totalBytes) / kMegabyte, "F", culture) + "Mb";
}

void CDNDownloadProgressionText::Awake() {
    progressText_ = gameObject()->GetComponent<engine::ui::Text>();
    CDNDownloadUIComponent::Awake();
}

void CDNDownloadProgressionText::UpdateProgress(const std::string& key, int64_t bytesDownloaded, int64_t totalBytes) {
    // Shows the object whatever the flag last said; a later false from the flag hides it again.
    gameObject()->SetActive(true);
    if (progressText_) progressText_->SetText(Format(key, bytesDownloaded, totalBytes));
}

}  // namespace airport
