/*
 * Matches airline-pass rewards to their display records and loads the remote pictures those
 * records name. Connect sets the image host and creates the manager; once the save is loaded, the
 * manager asks for every record's pictures ahead of time, waiting in Update while the image
 * storage is not ready. LoadRewardImages later puts the pictures of one reward into given views
 * through LoadRemotePicture. The manager keeps its subscriptions in one list, which OnDestroy
 * disposes.
 */
#include "game/scene/ui/AirlinePassRewardUIManager.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/AirlinePassRewardUIConfig.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/ImageHost.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/TextureStorage.h"
#include "rx/Unit.h"

namespace airport {

// The caller owns the returned subscription and has to keep it to be able to cancel the load. With
// no image, no URL or no container it returns the empty one, before the view has been changed.
rx::Disposable LoadRemotePicture(engine::ui::Image* image, const std::string& url) {
    // No host, or a name the host cannot serve: nothing to fetch, the view keeps its look.
    if (!image || url.empty()) return rx::Disposable::Empty;
    Glimmerby::TextureContainer* container =
        Glimmerby::TextureContainerExtensions::ToTextureContainer(image, Glimmerby::AutoDisposeLifecycleEvent::WhenDestroyed);
    if (!container) return rx::Disposable::Empty;
    // Hidden until the load answers. A true answer shows the view in plain white, so that an
    // earlier tint does not colour the picture; a false one shows it with its colour unchanged.
    image->SetEnabled(false);
    const engine::Ref<engine::ui::Image> target(image);
    return Glimmerby::ImageStorage::Instance().LoadAndApplyTextureWithRetry(url, container).Subscribe(
        [target](bool applied) {
            engine::ui::Image* shown = target.Get();
            if (!shown) return;
            shown->SetEnabled(true);
            if (applied) shown->color = engine::Color{1, 1, 1, 1};
        },
        [url](std::exception_ptr) {
            // Stays hidden: a missing picture must not hold anything up.
            engine::Debug::LogWarning("Picture not loaded: " + url);
        });
}

AirlinePassRewardUIManager* AirlinePassRewardUIManager::Connect(const ContentPack& pack) {
    const ImageHostSettings* host = pack.Get<ImageHostSettings>();
    // Set before the component exists, so the address is in place by the time the manager asks a
    // record for a URL.
    ImageHost::SetBaseAddress(host ? host->BaseAddress() : std::string());
    std::vector<AirlinePassRewardUIConfig*> rewards;
    if (const AirlinePassRewardUIList* list = pack.Get<AirlinePassRewardUIList>()) rewards = list->Rewards();
    engine::GameObject* object = engine::GameObject::Create("AirlinePassRewardUIManager");
    return object->AddComponent<AirlinePassRewardUIManager>(std::move(rewards));
}

void AirlinePassRewardUIManager::Awake() {
    Singleton<AirlinePassRewardUIManager>::Awake();
    // A second manager stops here without subscribing, so the pictures are not asked for twice.
    if (Instance() != this) return;
    // Once per run, also when the save was loaded before this manager was made.
    _subscriptions.push_back(ObservableExtensions::WhereTrueOnceSubscribe(GameInitializationStatus::SaveFileLoaded(), [this] { PreDownloadRewards(); }));
}

void AirlinePassRewardUIManager::OnDestroy() {
    for (const rx::Disposable& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

// A currency reward is matched by currency id and ignores type: without a record for its currency
// the result is null, even if some record has that type. Any other reward, a null one included,
// takes the first record of the given type.
const AirlinePassRewardUIConfig* AirlinePassRewardUIManager::GetCorrespondingRewardUIConfig(const Reward* reward, RewardType type) const {
    if (const auto* currencyReward = dynamic_cast<const CurrencyReward*>(reward)) {
        const CurrencyInfo* wanted = currencyReward->Currency();
        if (!wanted) return nullptr;
        for (const AirlinePassRewardUIConfig* record : _rewards) {
            const auto* currencyRecord = dynamic_cast<const AirlinePassCurrencyRewardUIConfig*>(record);
            if (currencyRecord && currencyRecord->Currency() && currencyRecord->Currency()->Id() == wanted->Id()) return currencyRecord;
        }
        return nullptr;
    }
    for (const AirlinePassRewardUIConfig* record : _rewards)
        if (record && record->GetRewardType() == type) return record;
    return nullptr;
}

void AirlinePassRewardUIManager::LoadRewardImages(const Reward* reward, RewardType type, engine::ui::Image* background, engine::ui::Image* icon) {
    const AirlinePassRewardUIConfig* record = GetCorrespondingRewardUIConfig(reward, type);
    if (!record) {
        engine::Debug::LogError("Unknown AirlinePassRewardUIConfig for reward " + (reward ? reward->Name() : std::string()), this);
        return;
    }
    _subscriptions.push_back(LoadRemotePicture(background, record->BackgroundProdUrl()));
    // The background is loaded for every matched record, the icon only for a currency record that
    // has a currency; otherwise the icon view is left as it is.
    if (!icon) return;
    if (const auto* currencyRecord = dynamic_cast<const AirlinePassCurrencyRewardUIConfig*>(record); currencyRecord && currencyRecord->Currency())
        _subscriptions.push_back(LoadRemotePicture(icon, currencyRecord->Currency()->S3IconUrl()));
}

void AirlinePassRewardUIManager::PreDownloadRewards() {
    ++_preDownloadRuns;
    // If the storage is not ready, only this flag is set and Update does the asking later. The run
    // counter above goes up either way.
    _preDownloadWaiting = !Glimmerby::ImageStorage::Instance().IsReady();
    if (!_preDownloadWaiting) AskForEveryPicture();
}

void AirlinePassRewardUIManager::Update() {
    if (!_preDownloadWaiting || !Glimmerby::ImageStorage::Instance().IsReady()) return;
    // Cleared before asking, so one wait leads to one round of requests and not one per frame.
    _preDownloadWaiting = false;
    AskForEveryPicture();
}

void AirlinePassRewardUIManager::AskForEveryPicture() {
    auto ask = [this](const std::string& url) {
        if (url.empty()) return;
        // The loaded info is not used here, and the empty error handler lets a failed picture pass
        // without a log line.
        _subscriptions.push_back(Glimmerby::ImageStorage::Instance().LoadImageInfo(url).Subscribe([](const Glimmerby::SavedImageInfo&) {},
                                                                                                    [](std::exception_ptr) {}));
    };
    for (const AirlinePassRewardUIConfig* record : _rewards) {
        if (!record) continue;
        ask(record->BackgroundProdUrl());
        if (const auto* currencyRecord = dynamic_cast<const AirlinePassCurrencyRewardUIConfig*>(record); currencyRecord && currencyRecord->Currency())
            ask(currencyRecord->Currency()->S3IconUrl());
    }
}

}  // namespace airport
