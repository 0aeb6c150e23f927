#pragma once
// Brings the game's configuration up to date from the content system's remote catalogue, once per
// run during start-up (the game-data initializer calls UpdateAllContent with the remote airlines'
// keys): the catalogue check and update, then nine content steps behind their gates: the remote
// airlines' bundles downloaded (progress in DownloadInProgress, DownloadProgression and
// DownloadedKey, which the loading screen's download widgets show) with their airline data and
// buildable templates, and the merges of levelling data, airline passes, liveries, skins, event
// missions, contract objectives, currencies and daily rewards into the game's registries. Every
// log line starts "[CDN] ".
//
// Failures end the stream with CDNCatalogFetchFailedException, CDNCatalogUpdateFailedException,
// CDNDownloadSizeFetchFailedException or CDNContentDownloadFailedException (the content system's
// reason inside). Any content request that gets no answer, or a download that makes no progress,
// for RequestTimeout (30 s) fails with its step's exception. An asset that cannot be loaded inside
// a merge fails the update (CDNContentDownloadFailedException) and adds nothing; a skin whose view
// matches no loaded buildable is reported and skipped.
//
// The new airlines' records in the save are written by a step that the save side installs
// (SetSaveStep); it is armed when the update stream is subscribed.
#include <functional>
#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class ContentDeliveryNetwork {
public:
    static rx::Observable<rx::Unit> UpdateAllContent(std::vector<std::string> airlineKeys);

    static const rx::IReadOnlyReactiveProperty<bool>& DownloadInProgress();
    static const rx::IReadOnlyReactiveProperty<float>& DownloadProgression();
    static const rx::IReadOnlyReactiveProperty<std::string>& DownloadedKey();

    static TimeSpan RequestTimeout();
    static void SetRequestTimeout(TimeSpan timeout);

    // Armed once per subscribed update: waits for the save to be writable, then gives every
    // registry airline the save lacks its record. Installed by the save side.
    static void SetSaveStep(std::function<void()> arm);
};

}  // namespace airport
