/*
 * Merges start-up progress, step texts, content download and start-up error into one observable
 * state. The constructor subscribes to each source, and each notification ends in Refresh, which
 * reads the sources again and publishes a whole new LoadingScreenState. Progress is the exception:
 * its handler keeps the value in progress_ for later refreshes.
 */
#include "game/screens/loading/LoadingScreen.h"

#include <exception>

#include "base/ExceptionText.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/screens/hud/HudDisplays.h"
#include "game/services/startup/ContentDeliveryNetwork.h"
#include "rx/Observable.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/FirstLoadingManager.h"
#include "game/screens/loading/LoadingSlider.h"

namespace airport {
namespace {

// An exception_ptr reveals its type only by being rethrown and caught. The pointer must not be
// null, since rethrowing null is undefined; Refresh tests it first.
bool IsContentError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CDNCatalogFetchFailedException&) {
        return true;
    } catch (const CDNCatalogUpdateFailedException&) {
        return true;
    } catch (const CDNDownloadSizeFetchFailedException&) {
        return true;
    } catch (const CDNContentDownloadFailedException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

LoadingScreen::LoadingScreen() {
    // The driver is looked up once, so one that appears later is not followed by this object.
    if (const FirstLoadingManager* driver = FirstLoadingManager::Instance())
        subscriptions_.Add(rx::Observable<float>(driver->LoadingProgress()).Subscribe([this](const float& value) {
            progress_ = value;
            Refresh();
        }));
    const rx::ReactiveCollection<std::string>& texts = FirstLoading::LoadingTexts();
    subscriptions_.Add(texts.ObserveAdd().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(texts.ObserveRemove().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(texts.ObserveReset().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(ContentDeliveryNetwork::DownloadInProgress().Subscribe([this](const bool&) { Refresh(); }));
    subscriptions_.Add(ContentDeliveryNetwork::DownloadProgression().Subscribe([this](const float&) { Refresh(); }));
    subscriptions_.Add(ContentDeliveryNetwork::DownloadedKey().Subscribe([this](const std::string&) { Refresh(); }));
    subscriptions_.Add(rx::Observable<std::exception_ptr>(GameInitializationStatus::Error()).Subscribe([this](const std::exception_ptr&) {
        Refresh();
    }));
}

// The handlers capture this, so they have to end before the members they use go away.
LoadingScreen::~LoadingScreen() { subscriptions_.Dispose(); }

void LoadingScreen::Refresh() {
    const std::exception_ptr error = GameInitializationStatus::Error().Value();
    // The values follow the field order of LoadingScreenState, so reordering that struct means
    // reordering them here. A progress of 0.5 gives a bar of 0.25, and no error gives an empty
    // message.
    state_.SetValue({progress_ * LoadingSlider::SceneLoadingMaximumPercentage, FirstLoading::DisplayText(),
                     error ? (IsContentError(error) ? HudDisplayTexts::InitializationError(error) : ExceptionText(error)) : std::string(),
                     ContentDeliveryNetwork::DownloadInProgress().Value(), ContentDeliveryNetwork::DownloadProgression().Value(),
                     ContentDeliveryNetwork::DownloadedKey().Value()});
}

}  // namespace airport
