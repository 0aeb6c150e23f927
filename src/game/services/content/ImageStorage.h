#pragma once
// The image store: pictures downloaded by address are kept as files in "ILImages" beside the
// index "Images.db" (SQLite, user version 1), so each is downloaded once. Loads of one picture in
// flight share one load; downloads wait in a queue of a set width; pictures nobody loaded for a
// while are purged. The index's SQL runs on the thread pool (one index connection, used under the
// store's own lock); every stage between, the downloads and the file write run on the main thread.
//
// Keys name files: a key is "{hash}_{tail}" where the tail has no "/" (see ImageStorageExtensions),
// and an address whose decoded path holds a control character is refused as malformed.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "game/data/ledgerwick/Database.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace Tinkerholt {
template <class T>
class ReactiveObservableQueue;
}

namespace Glimmerby {

class TextureContainer;

struct SavedImageInfo {
    std::string Key;
    std::string Url;
    std::string LocalPath;
    // The last segment of the address's path ("banner.png" for ".../banner.png").
    std::string Name() const;
    bool operator==(const SavedImageInfo&) const = default;
};

struct LastLoadingInfo {
    std::string Key;
    std::optional<airport::DateTime> LastLoading;
};
struct LastUpdateInfo {
    std::string Key;
    std::optional<airport::DateTime> LastUpdate;
};

// The store was used before an Init stream completed.
class ImageStorageNotReadyException : public std::logic_error {
public:
    ImageStorageNotReadyException();
};
// No answer came (no connection, or it was cut): the download timed out.
class ImageRequestTimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The server answered with an error (or a body over the size cap).
class ImageRequestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ImageStorageExtensions {
// The 32-bit hash of a text's UTF-16 code units that keys are made of (the same in every run).
int32_t StableHash(std::u16string_view text);
// The address's canonical text and its decoded path; throws airport::FormatException when the
// text is no absolute http-style address or its decoded path holds a control character.
struct ParsedAddress {
    std::string canonical;
    std::string decodedPath;
};
ParsedAddress ParseAddress(std::string_view url);
std::string GetKeyFromUri(const ParsedAddress& uri);
std::string ToStorageKey(std::string_view url);
// "yyyy-MM-ddTHH:mm:ssZ" in universal time, and back (none when the text does not parse).
std::string ToDateText(const airport::DateTime& utc);
std::optional<airport::DateTime> FromDateText(std::string_view text);
}  // namespace ImageStorageExtensions

class ImageStorage {
public:
    static constexpr int DatabaseUserVersion = 1;
    static constexpr const char* kFolderName = "ILImages";
    // A picture larger than this is refused (ImageRequestException): pictures are banners and icons.
    static constexpr size_t kMaxImageBytes = 8u * 1024u * 1024u;

    static ImageStorage& Instance();

    // Opens (or rebuilds) the index at `path` now; the stream's completion makes the store ready,
    // so the store becomes ready only when the stream is subscribed.
    airport::rx::Observable<airport::rx::Unit> Init(const std::string& path, int maxConcurrentDownload,
                                                    int defaultFrameCountBeforeReleasingTexture);
    // The record of the picture at `url`, downloaded first when the store has none. Delivered on
    // the main thread.
    airport::rx::Observable<SavedImageInfo> LoadImageInfo(const std::string& url);
    // Downloads the picture again when its last download is older than `lastModified`; answers
    // on the main thread.
    airport::rx::Observable<bool> UpdateImageIfNecessary(const std::string& url, const airport::DateTime& lastModified);
    // Removes the pictures last loaded strictly before now − threshold; gives their names on the
    // main thread, then completes.
    airport::rx::Observable<std::string> ClearUnusedImages(const airport::TimeSpan& threshold);
    // Deletes one picture (file and rows); gives its name on the main thread.
    airport::rx::Observable<std::string> RemoveImage(const SavedImageInfo& info);
    // Loads the picture and shows it in the container; tries a second time when the first fails.
    airport::rx::Observable<bool> LoadAndApplyTextureWithRetry(const std::string& url, TextureContainer* container);

    void SetLoggingLevel(Ledgerwick::LoggingLevel loggingLevel);
    void Dispose();

    bool IsReady() const;
    int DefaultFrameCountBeforeReleasingTexture() const;
    std::string LocalPathPrefix() const;
    // How many downloads were sent since the process started (for tests and the log).
    int64_t DownloadsStarted() const;

    // Index reads used by the purge and the tests.
    std::optional<SavedImageInfo> ReadInfo(const std::string& key);
    std::optional<LastLoadingInfo> ReadLastLoading(const std::string& key);
    std::optional<LastUpdateInfo> ReadLastUpdate(const std::string& key);

    struct State;

private:
    ImageStorage();
    airport::rx::Observable<SavedImageInfo> DownloadAndSave(const std::string& url, const std::string& key);
    std::shared_ptr<State> state_;
};

}  // namespace Glimmerby
