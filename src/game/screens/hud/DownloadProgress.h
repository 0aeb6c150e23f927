#pragma once
// The download-progress widgets of the downloadable content: each shows its object only while a
// download is in progress; the slider follows the progression, the text shows the key being
// downloaded with its megabytes. The flags come from the downloadable-content updater, which is
// not built yet: until it is, whoever makes a widget hands it the flags to follow.
#include <cstdint>
#include <string>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class CDNDownloadUIComponent : public engine::MonoBehaviour {
public:
    explicit CDNDownloadUIComponent(const rx::IReadOnlyReactiveProperty<bool>* downloadInProgress)
        : downloadInProgress_(downloadInProgress) {}
    ~CDNDownloadUIComponent() override { subscription_.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    const rx::IReadOnlyReactiveProperty<bool>* downloadInProgress_;
    rx::Disposable subscription_;
};

class CDNDownloadSlider : public CDNDownloadUIComponent {
public:
    CDNDownloadSlider(const rx::IReadOnlyReactiveProperty<bool>* downloadInProgress, const rx::IReadOnlyReactiveProperty<float>* progression)
        : CDNDownloadUIComponent(downloadInProgress), progression_(progression) {}
    ~CDNDownloadSlider() override { progress_.Dispose(); }
    void UpdateProgression(float progression);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const rx::IReadOnlyReactiveProperty<float>* progression_;
    engine::ui::Slider* progressSlider_ = nullptr;
    rx::Disposable progress_;
};

class CDNDownloadProgressionText : public CDNDownloadUIComponent {
public:
    using CDNDownloadUIComponent::CDNDownloadUIComponent;
    // "{0} : {1:F}Mb/{2:F}Mb": the key and both byte counts in megabytes, two decimals.
    static std::string Format(const std::string& key, int64_t bytesDownloaded, int64_t totalBytes);
    void UpdateProgress(const std::string& key, int64_t bytesDownloaded, int64_t totalBytes);

protected:
    void Awake() override;

private:
    engine::ui::Text* progressText_ = nullptr;
};

}  // namespace airport
