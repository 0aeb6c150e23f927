/*
 * Turns picture addresses into stable file keys, downloads pictures into a folder, and records
 * address, file path and usage times in a SQLite index. Init opens the index and creates the
 * queue; the streams built later check the ready flag or need the open connection. A load parses
 * the address into a key, looks for a load in flight, then reads the index, and on a miss goes
 * through queue, request, file write and index rows, in that order. Times are stored as
 * fixed-width UTC text, so plain string comparison decides what is stale or unused.
 */
#include "game/services/content/ImageStorage.h"

#include "game/data/core/TextHash.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/CultureInfo.h"
#include "base/FormatException.h"
#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "engine/WebRequest.h"
#include "game/data/tinkerholt/ReactiveObservableQueue.h"
#include "rx/Subject.h"
#include "rx/TimeOperators.h"

namespace Glimmerby {

using airport::DateTime;
using airport::TimeSpan;
using Ledgerwick::BoundValue;
namespace rx = airport::rx;
namespace fs = std::filesystem;

namespace {

// Both date tables hang off saved_image_data by key, so a date row needs its picture row first,
// and deleting the picture row takes its dates along. Url and LocalPath are unique too, so two
// keys cannot claim one address or one file.
constexpr const char* kCreateTables[] = {
    "CREATE TABLE IF NOT EXISTS \"saved_image_data\" (\"Key\" TEXT PRIMARY KEY NOT NULL, \"Url\" TEXT NOT NULL UNIQUE, "
    "\"LocalPath\" TEXT NOT NULL UNIQUE);",
    "CREATE TABLE IF NOT EXISTS \"saved_image_last_loading\" (\"Key\" TEXT PRIMARY KEY NOT NULL REFERENCES "
    "\"saved_image_data\"(\"Key\") ON DELETE CASCADE, \"LastLoading\" TEXT NOT NULL);",
    "CREATE TABLE IF NOT EXISTS \"saved_image_last_update\" (\"Key\" TEXT PRIMARY KEY NOT NULL REFERENCES "
    "\"saved_image_data\"(\"Key\") ON DELETE CASCADE, \"LastUpdate\" TEXT NOT NULL);",
};
// Init compares this with the result of kCountTables to detect an incomplete index. A table added
// above must also be named in that query: with four statements and three names the counts would
// differ, and a current index would be rebuilt at each start.
constexpr int kTableCount = static_cast<int>(std::size(kCreateTables));
constexpr const char* kCountTables =
    "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('saved_image_data', "
    "'saved_image_last_loading', 'saved_image_last_update');";

// Appends the UTF-16 code units of UTF-8 text (a malformed byte counts as U+FFFD).
std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // These defaults cover a stray or cut-off sequence: one replacement character, then on by
        // a single byte. A three-byte lead with just one byte after it fails its length test, so
        // the lead and the byte after it are each judged on their own.
        char32_t cp = 0xFFFD;
        size_t length = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            length = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            length = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(text[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(text[i + 3]) & 0x3Fu);
            length = 4;
        }
        if (cp >= 0x10000) {
            // Code points above U+FFFF take two UTF-16 units. U+1F600 less 0x10000 is 0xF600; its
            // upper bits give 0xD83D and its lower ten bits 0xDE00. The hash is taken over these
            // units, so a change here would change the keys of already stored pictures.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which PercentDecode takes
// as "not an escape".
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the sign: "%2F" becomes "/", while "%zz" or a "%"
        // at the end stays as written. The output is not scanned again, so "%2541" gives "%41" and
        // not "A". A "+" is left alone.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Folds ASCII letters only, whatever the locale, and leaves the bytes of multi-byte UTF-8
// characters untouched.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool HasControl(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// The last `count` characters (code points) of UTF-8 text.
std::string LastCharacters(const std::string& text, size_t count) {
    size_t start = text.size();
    size_t taken = 0;
    while (start > 0 && taken < count) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte, so the cut never falls
        // inside a well-formed character. Text shorter than the wanted count comes back whole.
        --start;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        ++taken;
    }
    return text.substr(start);
}

std::string Now() { return ImageStorageExtensions::ToDateText(airport::engine::Clock::UtcNow()); }

}  // namespace

ImageStorageNotReadyException::ImageStorageNotReadyException()
    : std::logic_error(std::string("Attempt to load an image before ImageStorage initialization.") + "\n" + "Either use " +
                       "ImageStorageInitializer" + " component or initialize it yourself with " + "ImageStorage.Instance.Init(...)" +
                       ".") {}

// Taken from the percent-decoded path, so "b%20c.png" gives "b c.png", and a path ending in "/"
// gives an empty name. A malformed Url also gives an empty name rather than an exception, so
// RemoveImage can still report after its deletions.
std::string SavedImageInfo::Name() const {
    try {
        const auto parsed = ImageStorageExtensions::ParseAddress(Url);
        const auto slash = parsed.decodedPath.find_last_of('/');
        return slash == std::string::npos ? parsed.decodedPath : parsed.decodedPath.substr(slash + 1);
    } catch (const airport::FormatException&) {
        return {};
    }
}

namespace ImageStorageExtensions {

// One hash with the notification ids (TextHash).
int32_t StableHash(std::u16string_view text) { return airport::TextHash::OfUtf16(text); }

// Splits the address by hand into scheme, user info, host, port, path and the rest, then joins
// them in one normal form. Scheme and host are lowercased, a default port is dropped and an empty
// path becomes "/", so such spellings of one address share a key. User info, path, query and
// fragment keep their exact text, and a difference there gives another key.
ParsedAddress ParseAddress(std::string_view url) {
    auto refuse = [&url](const char* why) { return airport::FormatException("Invalid URI: " + std::string(why) + ": " + std::string(url)); };
    if (HasControl(url)) throw refuse("the address holds a control character");
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) throw refuse("the format of the URI could not be determined");
    const std::string_view scheme = url.substr(0, schemeEnd);
    for (size_t i = 0; i < scheme.size(); ++i) {
        const char c = scheme[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!(letter || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))) throw refuse("bad scheme");
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    std::string userInfo;
    // The last "@" ends the user info, which is kept with its "@" and its letter case because only
    // the host is lowercased.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        userInfo = std::string(authority.substr(0, at + 1));
        authority = authority.substr(at + 1);
    }
    std::string host(authority);
    std::string port;
    // The last colon starts a port only when no "]" follows it. In a bracketed IPv6 host such as
    // "[::1]" the last colon lies inside the brackets and belongs to the host; in "[::1]:8080" it
    // does not.
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        host = std::string(authority.substr(0, colon));
        port = std::string(authority.substr(colon + 1));
        for (const char c : port)
            if (c < '0' || c > '9') throw refuse("invalid port");
        // The order of these tests matters: the empty and length checks come before std::stoi,
        // which would throw its own exception types on empty or huge input instead of
        // FormatException. A colon with no digits after it is refused.
        if (port.empty() || port.size() > 5 || std::stoi(port) > 65535) throw refuse("invalid port");
    }
    if (host.empty()) throw refuse("the hostname could not be parsed");
    const std::string lowerScheme = Lower(scheme);
    // Drops the port that the scheme implies, so an https address with ":443" and the same one
    // without it get one canonical text and one hash.
    if ((lowerScheme == "http" && port == "80") || (lowerScheme == "https" && port == "443")) port.clear();
    const auto queryStart = tail.find_first_of("?#");
    std::string path(tail.substr(0, queryStart));
    const std::string afterPath(queryStart == std::string_view::npos ? std::string_view{} : tail.substr(queryStart));
    if (path.empty()) path = "/";
    ParsedAddress parsed;
    parsed.canonical = lowerScheme + "://" + userInfo + Lower(host) + (port.empty() ? "" : ":" + port) + path + afterPath;
    parsed.decodedPath = PercentDecode(path);
    // Checked again after decoding, because "%0A" passes the first check as three ordinary
    // characters and turns into a line feed only here. The decoded path supplies the file name's
    // tail.
    if (HasControl(parsed.decodedPath)) throw refuse("the decoded path holds a control character");
    return parsed;
}

// The hash covers the whole canonical address, query included, and tells apart pictures whose
// tails match. The tail is for readability: "/shop/summer/banner.png" becomes
// "shop_summer_banner.png", and its last 16 characters are "ummer_banner.png". Slashes are
// replaced after decoding, so an encoded "%2F" does not leave a separator in the key either. The
// path "/" leaves an empty tail and the key ends in "_".
std::string GetKeyFromUri(const ParsedAddress& uri) {
    std::string flat = uri.decodedPath;
    for (char& c : flat)
        if (c == '/') c = '_';
    const auto first = flat.find_first_not_of('_');
    flat = first == std::string::npos ? std::string{} : flat.substr(first);
    return std::to_string(StableHash(ToUtf16(uri.canonical))) + "_" + LastCharacters(flat, 16);
}

std::string ToStorageKey(std::string_view url) { return GetKeyFromUri(ParseAddress(url)); }

// The fields run from year to second at fixed width, so the text order of two results is their
// time order; the staleness test and the purge query both depend on that. Fractions of a second
// are dropped. Changing the pattern would break comparison with rows already stored.
std::string ToDateText(const DateTime& utc) {
    return utc.ToUniversalTime().ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'", airport::CultureInfo::InvariantCulture());
}

std::optional<DateTime> FromDateText(std::string_view text) {
    return DateTime::TryParseExact(text, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'", airport::CultureInfo::InvariantCulture());
}

}  // namespace ImageStorageExtensions

// Streams capture this through a shared_ptr, so a stage still running on the pool keeps it alive.
// Where both mutexes are needed, databaseMutex is taken before inFlightMutex, as Dispose does; the
// reverse order elsewhere could deadlock.
struct ImageStorage::State {
    mutable std::mutex databaseMutex;  // the one index connection, shared by the main thread and the pool
    std::unique_ptr<Ledgerwick::Database> database;
    std::string localPathPrefix;
    std::unique_ptr<Tinkerholt::ReactiveObservableQueue<SavedImageInfo>> downloadQueue;
    std::atomic<int> frameCount{1};
    std::atomic<bool> ready{false};
    // Counts subscriptions to DownloadAndSave, so a download that is built but not subscribed, or
    // a picture found in the index, does not raise it.
    std::atomic<int64_t> downloads{0};

    struct InFlight {
        // Tells this load from a later one under the same key, so that an old load's cleanup
        // leaves the newer entry in place.
        uint64_t id;
        rx::Observable<SavedImageInfo> stream;
    };
    std::mutex inFlightMutex;
    std::map<std::string, InFlight> loadingInProgress;
    uint64_t nextInFlightId = 0;

    // Holds the lock for the whole of the work, so one statement or transaction finishes before
    // another thread's begins. The mutex is not recursive: work passed in must use the given
    // connection and not call back into WithDatabase or the helpers below, which lock again. With
    // no open index it throws before the work runs.
    template <class F>
    auto WithDatabase(F&& work) {
        std::lock_guard lock(databaseMutex);
        if (!database || !database->IsOpen()) throw Ledgerwick::SqliteException("The image index is not open", 21);
        return work(*database);
    }

    std::optional<SavedImageInfo> LoadInfo(const std::string& key) {
        return WithDatabase([&](Ledgerwick::Database& db) {
            std::optional<SavedImageInfo> found;
            db.ExecuteBound("SELECT \"Key\", \"Url\", \"LocalPath\" FROM \"saved_image_data\" WHERE \"Key\" = ?;", {BoundValue::Text(key)},
                            [&found](const Ledgerwick::DataReader& row) {
                                found = SavedImageInfo{std::string(row.GetText(0)), std::string(row.GetText(1)), std::string(row.GetText(2))};
                            });
            return found;
        });
    }
    void ReplaceInfo(const SavedImageInfo& info) {
        // An upsert, not INSERT OR REPLACE: a replace deletes the row first, and the cascade
        // would take the picture's last loading and last update with it.
        WithDatabase([&](Ledgerwick::Database& db) {
            // Only a clash on Key turns into an update; a Url or LocalPath already held under a
            // different key still fails the statement. As the key is computed from the address,
            // reloading one picture lands on its own row.
            return db.ExecuteBound(
                "INSERT INTO \"saved_image_data\" (\"Key\", \"Url\", \"LocalPath\") VALUES (?, ?, ?) ON CONFLICT(\"Key\") DO UPDATE SET "
                "\"Url\" = excluded.\"Url\", \"LocalPath\" = excluded.\"LocalPath\";",
                {BoundValue::Text(info.Key), BoundValue::Text(info.Url), BoundValue::Text(info.LocalPath)});
        });
    }
    // Stamps the current time. Table and column names cannot be bound in SQL, so they are spliced
    // in and must be fixed literals from this code; key and time are bound. The picture row must
    // exist first, which is why ReplaceInfo comes earlier in the download paths. Replacing the
    // whole row is fine here, since no table refers to the date tables.
    void ReplaceDate(const char* table, const char* column, const std::string& key) {
        const std::string sql = std::string("INSERT OR REPLACE INTO \"") + table + "\" (\"Key\", \"" + column + "\") VALUES (?, ?);";
        WithDatabase([&](Ledgerwick::Database& db) { return db.ExecuteBound(sql, {BoundValue::Text(key), BoundValue::Text(Now())}); });
    }
    // One delete is enough: the cascade clears the last loading and last update rows. A key with
    // no row changes nothing.
    void DeleteInfo(const std::string& key) {
        WithDatabase([&](Ledgerwick::Database& db) {
            return db.ExecuteBound("DELETE FROM \"saved_image_data\" WHERE \"Key\" = ?;", {BoundValue::Text(key)});
        });
    }
    // Gives the stored text unparsed, so callers can compare it directly; no value means there is
    // no row for the key. The names are spliced in as in ReplaceDate.
    std::optional<std::string> ReadDate(const char* table, const char* column, const std::string& key) {
        const std::string sql = std::string("SELECT \"") + column + "\" FROM \"" + table + "\" WHERE \"Key\" = ?;";
        return WithDatabase([&](Ledgerwick::Database& db) {
            std::optional<std::string> text;
            db.ExecuteBound(sql, {BoundValue::Text(key)}, [&text](const Ledgerwick::DataReader& row) { text = std::string(row.GetText(0)); });
            return text;
        });
    }
};

ImageStorage& ImageStorage::Instance() {
    static ImageStorage instance;  // thread-safe creation
    return instance;
}

namespace {
// The reset goes through Instance, so it creates the store if nothing has used it yet; Dispose
// therefore has to cope with a state that has no queue and no database.
const airport::RuntimeReset kImageStorageReset("content.ImageStorage", [] { ImageStorage::Instance().Dispose(); });
}

ImageStorage::ImageStorage() : state_(std::make_shared<State>()) {}

bool ImageStorage::IsReady() const { return state_->ready.load(); }
int ImageStorage::DefaultFrameCountBeforeReleasingTexture() const { return state_->frameCount.load(); }
int64_t ImageStorage::DownloadsStarted() const { return state_->downloads.load(); }
std::string ImageStorage::LocalPathPrefix() const {
    // Init replaces the prefix while holding this lock, so the copy returned is either the old
    // folder or the new one, not a half-written string.
    std::lock_guard lock(state_->databaseMutex);
    return state_->localPathPrefix;
}

// The file is probed, rebuilt if needed and opened during the call itself; creating the tables and
// setting the ready flag wait for the subscription. A second Init first disposes the earlier queue
// and connection.
rx::Observable<rx::Unit> ImageStorage::Init(const std::string& path, int maxConcurrentDownload, int defaultFrameCountBeforeReleasingTexture) {
    auto state = state_;
    state->frameCount = defaultFrameCountBeforeReleasingTexture;
    const fs::path parent = fs::path(path).parent_path();
    // The picture folder sits beside the index: "data/Images.db" gives "data/ILImages", and a bare
    // "Images.db" gives "ILImages" in the working directory.
    const std::string folder = (parent.empty() ? fs::path(kFolderName) : parent / kFolderName).string();
    if (state->downloadQueue) state->downloadQueue->Dispose();
    state->downloadQueue = std::make_unique<Tinkerholt::ReactiveObservableQueue<SavedImageInfo>>(maxConcurrentDownload);

    std::unique_lock lock(state->databaseMutex);
    state->localPathPrefix = folder;
    if (state->database) state->database->Dispose();
    state->database.reset();
    bool created = false;
    // Two passes allow one rebuild. With a file of version 0, the first pass drops it and
    // continues, and the second finds no file and opens a new one. If the file is still there
    // after the drop, the second pass ends without a database and the caller gets the error below.
    for (int attempt = 0; attempt < 2 && !state->database; ++attempt) {
        std::error_code ignored;
        const bool existed = fs::exists(path, ignored);
        int version = -1;
        if (existed) {
            // A file that is no database at all is rebuilt like one of another version.
            try {
                Ledgerwick::Database probe(path);
                version = probe.GetCurrentVersionNumber();
                // An index marked current without all its tables (left by a stop between an
                // older build's two creation commits) would fail every read and never be
                // rebuilt: it is rebuilt like one of another version.
                if (version == DatabaseUserVersion && probe.Read<int>(kCountTables).front() != kTableCount) version = -1;
                // The probe is closed before the same path is dropped or opened again, so two
                // connections are not open on it at once.
                probe.Dispose();
            } catch (const Ledgerwick::SqliteException&) {
                version = -1;
            }
        }
        if (existed && version != DatabaseUserVersion) {
            state->ready = false;
            Ledgerwick::Database::Drop(path);
            // The pictures go with their index: without rows, no lookup or purge would find these
            // files again.
            fs::remove_all(folder, ignored);
            continue;
        }
        // A new index is opened unmarked (version 0) and marked current only in the commit that
        // makes its tables, so a stop before that commit leaves a file the next start rebuilds.
        state->database = Ledgerwick::Database::Open(path, existed ? DatabaseUserVersion : 0);
        created = !existed;
    }
    lock.unlock();
    if (!state->database) return rx::Throw<rx::Unit>(Ledgerwick::SqliteException("Could not open the image index " + path, 14));

    if (created) {
        // Deferred so that the tables are made on subscription. A failure becomes the stream's
        // error, and as the ready flag is set on completion, a failed creation does not set it.
        return rx::Defer([state] {
                   try {
                       state->WithDatabase([](Ledgerwick::Database& db) {
                           // One commit for the three tables (each its own was four syncs of the
                           // disk before the first frame), and never an index with only some.
                           Ledgerwick::Database::Transaction tables(db);
                           for (const char* sql : kCreateTables) db.ExecuteWrite(std::string(sql));
                           db.UpdateVersionNumber(DatabaseUserVersion);
                           tables.Commit();
                           return 0;
                       });
                   } catch (...) {
                       return rx::Throw<rx::Unit>(std::current_exception());
                   }
                   return rx::ReturnUnit();
               })
            .DoOnCompleted([state] { state->ready = true; });
    }
    return rx::ReturnUnit().ObserveOnMainThread().DoOnCompleted([state] { state->ready = true; });
}

// Sends nothing until subscribed, and each subscription sends its own request. It writes the file
// but no index rows: those are the caller's next step, so a failed download or write leaves the
// index as it was.
rx::Observable<SavedImageInfo> ImageStorage::DownloadAndSave(const std::string& url, const std::string& key) {
    auto state = state_;
    return rx::Observable<SavedImageInfo>::Create([state, url, key](const rx::ObserverPtr<SavedImageInfo>& down) {
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        airport::engine::WebRequestOptions options;
        options.maxBodyBytes = kMaxImageBytes;
        ++state->downloads;
        auto request = airport::engine::WebRequest::Get(
            url,
            [state, url, key, down, cancelled](const airport::engine::WebResponse& response) {
                // A request given up by its subscriber ends silently, with neither value nor
                // error.
                if (cancelled->load() || response.status == airport::engine::WebRequestStatus::Cancelled) return;
                if (!response.Succeeded()) {
                    // Status 0 means that no HTTP answer arrived, which is reported as a timeout;
                    // a failure with a real status is reported as a request error.
                    if (response.httpStatus == 0)
                        down->OnError(std::make_exception_ptr(ImageRequestTimeoutException("Request timeout: " + url + ": " + response.error)));
                    else
                        down->OnError(std::make_exception_ptr(ImageRequestException(response.error)));
                    return;
                }
                SavedImageInfo info{key, url, (fs::path(state->localPathPrefix) / key).string()};
                try {
                    // Done at each download because Init only names the folder, and a rebuild
                    // deletes it.
                    fs::create_directories(state->localPathPrefix);
                    std::ofstream file(info.LocalPath, std::ios::binary | std::ios::trunc);
                    file.write(reinterpret_cast<const char*>(response.body.data()), static_cast<std::streamsize>(response.body.size()));
                    // Closed before the test because buffered bytes may reach the disk only now.
                    // The stream does not throw by itself, so this one check catches a failed
                    // open, write or flush.
                    file.close();
                    if (!file) throw std::runtime_error("Could not write the picture file " + info.LocalPath);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                down->OnNext(info);
                down->OnCompleted();
            },
            options);
        return rx::Disposable::Create([request, cancelled] {
            // Set before Cancel, so a callback made from within Cancel already sees the flag and
            // stays silent.
            cancelled->store(true);
            request->Cancel();
        });
    });
}

// Failures known at once, such as a store that is not ready or a malformed address, also arrive
// through the returned stream, so callers have one place to handle errors.
rx::Observable<SavedImageInfo> ImageStorage::LoadImageInfo(const std::string& url) {
    auto state = state_;
    if (!state->ready) return rx::Throw<SavedImageInfo>(ImageStorageNotReadyException());
    std::string key;
    try {
        key = ImageStorageExtensions::ToStorageKey(url);
    } catch (...) {
        return rx::Throw<SavedImageInfo>(std::current_exception());
    }
    // Held from the lookup to the insertion at the end, so two calls for one key cannot both miss
    // and build two downloads.
    std::lock_guard lock(state->inFlightMutex);
    if (const auto found = state->loadingInProgress.find(key); found != state->loadingInProgress.end()) return found->second.stream;
    const uint64_t id = ++state->nextInFlightId;
    // The queue keeps a stream's slot until that stream ends, so a load everyone left ends its
    // download too (the request is cancelled) and frees the slot for the next one.
    auto left = std::make_shared<rx::Subject<rx::Unit>>();
    auto download = DownloadAndSave(url, key).TakeUntil(left->AsObservable());
    auto queued = state->downloadQueue->Enqueue(download).Finally([left] { left->OnNext(rx::kUnit); });
    // Only the index's SQL runs on the pool: the chain goes back to the main thread between its
    // stages, so the merges, the queue and the web request are only ever entered from there.
    auto load =
        rx::Start([state, key] { return state->LoadInfo(key); })
            .ObserveOnMainThread()
            .SelectMany([state, key, queued](const std::optional<SavedImageInfo>& found) -> rx::Observable<SavedImageInfo> {
                if (found) {
                    // Copied because the pool stage below runs after this callback has returned. A
                    // picture already in the index only gets a new last loading time, which keeps
                    // it from the purge.
                    const SavedImageInfo info = *found;
                    return rx::Start([state, info] {
                               state->ReplaceDate("saved_image_last_loading", "LastLoading", info.Key);
                               return info;
                           })
                        .ObserveOnMainThread();
                }
                // By now the file is written. The picture row goes in before its two dates, which
                // refer to it, and the result is passed on after all three writes succeed.
                return queued.ObserveOn(rx::Scheduler::ThreadPool())
                    .Select([state](const SavedImageInfo& info) {
                        state->ReplaceInfo(info);
                        state->ReplaceDate("saved_image_last_update", "LastUpdate", info.Key);
                        state->ReplaceDate("saved_image_last_loading", "LastLoading", info.Key);
                        return info;
                    })
                    .ObserveOnMainThread();
            })
            .Finally([state, key, id] {
                std::lock_guard inner(state->inFlightMutex);
                const auto entry = state->loadingInProgress.find(key);
                if (entry != state->loadingInProgress.end() && entry->second.id == id) state->loadingInProgress.erase(entry);
            })
            .Share();
    state->loadingInProgress[key] = State::InFlight{id, load};
    return load;
}

// Answers true after a new download and false when none was needed. A picture with no last update
// row counts as not stale, so this does not fetch pictures the store has not downloaded before.
rx::Observable<bool> ImageStorage::UpdateImageIfNecessary(const std::string& url, const DateTime& lastModified) {
    auto state = state_;
    if (!state->ready) return rx::Throw<bool>(ImageStorageNotReadyException());
    std::string key;
    try {
        key = ImageStorageExtensions::ToStorageKey(url);
    } catch (...) {
        return rx::Throw<bool>(std::current_exception());
    }
    const std::string modified = ImageStorageExtensions::ToDateText(lastModified);
    // Only built here; the request goes out if the picture proves stale. It bypasses the queue and
    // the map of loads in flight, so the queue's width does not limit it.
    auto download = DownloadAndSave(url, key);
    return rx::Start([state, key, modified] {
               const auto last = state->ReadDate("saved_image_last_update", "LastUpdate", key);
               // A text comparison, strict and to the second: "T09:59:59Z" is older than
               // "T10:00:00Z", while equal times mean no download.
               return last.has_value() && *last < modified;
           })
        .ObserveOnMainThread()
        .SelectMany([state, download](bool stale) -> rx::Observable<bool> {
            if (!stale) return rx::Return(false);
            return download.ObserveOn(rx::Scheduler::ThreadPool())
                .Select([state](const SavedImageInfo& info) {
                    state->ReplaceInfo(info);
                    // The last loading time is left alone, so refreshing a picture does not count
                    // as using it and does not postpone its purge.
                    state->ReplaceDate("saved_image_last_update", "LastUpdate", info.Key);
                    return true;
                })
                .ObserveOnMainThread();
        });
}

// The file goes first and its error is ignored, so a file that is already missing does not stop
// the rows from being deleted. The name comes from the address, not from the disk, and is
// therefore still available afterwards.
rx::Observable<std::string> ImageStorage::RemoveImage(const SavedImageInfo& info) {
    auto state = state_;
    return rx::Start([state, info] {
               std::error_code ignored;
               fs::remove(info.LocalPath, ignored);
               state->DeleteInfo(info.Key);
               return info.Name();
           })
        .ObserveOnMainThread();
}

rx::Observable<std::string> ImageStorage::ClearUnusedImages(const TimeSpan& threshold) {
    auto state = state_;
    // Fixed when the method is called, not when the stream is subscribed. With a threshold of
    // seven days, a picture last loaded exactly seven days earlier, to the second, is kept.
    const std::string cutoff = ImageStorageExtensions::ToDateText(airport::engine::Clock::UtcNow() - threshold);
    return rx::Start([state, cutoff] {
               return state->WithDatabase([&](Ledgerwick::Database& db) {
                   std::vector<SavedImageInfo> found;
                   // The inner join passes over pictures that have no last loading row. Matches
                   // are collected and the lock released before any removal, since RemoveImage
                   // takes the same lock.
                   db.ExecuteBound(
                       "SELECT d.\"Key\", d.\"Url\", d.\"LocalPath\" FROM \"saved_image_data\" d INNER JOIN \"saved_image_last_loading\" l ON "
                       "d.\"Key\" = l.\"Key\" WHERE l.\"LastLoading\" < ? ORDER BY d.\"Key\";",
                       {BoundValue::Text(cutoff)}, [&found](const Ledgerwick::DataReader& row) {
                           found.push_back(SavedImageInfo{std::string(row.GetText(0)), std::string(row.GetText(1)), std::string(row.GetText(2))});
                       });
                   return found;
               });
           })
        .ObserveOnMainThread()
        .SelectMany([this](const std::vector<SavedImageInfo>& unused) {
            std::vector<rx::Observable<std::string>> removals;
            for (const auto& info : unused) removals.push_back(RemoveImage(info));
            return rx::FromList(removals).Concat();
        });
}

// This and the two reads below run on the calling thread, wait for a statement in progress, and
// throw when the index is not open.
std::optional<SavedImageInfo> ImageStorage::ReadInfo(const std::string& key) { return state_->LoadInfo(key); }
std::optional<LastLoadingInfo> ImageStorage::ReadLastLoading(const std::string& key) {
    const auto text = state_->ReadDate("saved_image_last_loading", "LastLoading", key);
    // A missing row gives no result at all, whereas a row whose text does not parse gives a result
    // with an empty LastLoading.
    if (!text) return std::nullopt;
    return LastLoadingInfo{key, ImageStorageExtensions::FromDateText(*text)};
}
std::optional<LastUpdateInfo> ImageStorage::ReadLastUpdate(const std::string& key) {
    const auto text = state_->ReadDate("saved_image_last_update", "LastUpdate", key);
    if (!text) return std::nullopt;
    return LastUpdateInfo{key, ImageStorageExtensions::FromDateText(*text)};
}

// Reaches only the connection open now: before Init it does nothing, and a later Init opens a new
// connection that this call has not touched.
void ImageStorage::SetLoggingLevel(Ledgerwick::LoggingLevel loggingLevel) {
    std::lock_guard lock(state_->databaseMutex);
    if (state_->database) state_->database->SetLoggingLevel(loggingLevel);
}

// Taking the database lock waits for a running statement to finish before the connection closes.
// Pool stages that come later find no database and fail in WithDatabase, and new loads are refused
// as not ready until an Init stream completes again. Clearing the map forgets the shared loads, so
// the next request for a key starts afresh.
void ImageStorage::Dispose() {
    if (state_->downloadQueue) state_->downloadQueue->Dispose();
    std::lock_guard lock(state_->databaseMutex);
    if (state_->database) state_->database->Dispose();
    state_->database.reset();
    state_->ready = false;
    std::lock_guard inner(state_->inFlightMutex);
    state_->loadingInProgress.clear();
}

}  // namespace Glimmerby
