/*
 * Delivers the bytes of a content file named by a relative path, from a local folder or over the
 * web, and writes files so that a reader finds either the old or the new one whole. Both sources
 * check the path, hand back a fetch object for progress and cancelling, and give one result type
 * to the completion. The folder source reads during the call and posts its answer to the main
 * thread's scheduler, while the web source wraps an engine request. Failures travel as text in the
 * result, not as exceptions.
 */
#include "platform/content/ContentSource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/WebRequest.h"
#include "platform/content/ContentCatalog.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

ContentFetchResult FetchFailed(std::string error) {
    ContentFetchResult result;
    result.error = std::move(error);
    return result;
}

// The file has already been read when the caller gets this object, so the count stays 0 until the
// answer is delivered and then jumps to the full size. Cancelling sets a flag that the scheduled
// answer looks at, and has no effect once that answer has run.
class FolderFetch : public ContentFetch {
public:
    uint64_t ReceivedBytes() const override { return received; }
    void Cancel() override { cancelled = true; }
    std::atomic<uint64_t> received{0};
    std::atomic<bool> cancelled{false};
};

class WebFetch : public ContentFetch {
public:
    uint64_t ReceivedBytes() const override { return request ? request->BytesReceived() : 0; }
    void Cancel() override {
        if (request) request->Cancel();
    }
    // Null when the path was refused and no request was started; progress then reads 0 and
    // cancelling does nothing, though the failure is still delivered.
    std::shared_ptr<engine::WebRequest> request;
};

}  // namespace

ContentFetchResult ReadContentFile(const std::string& root, const std::string& relativePath, uint64_t maxBytes) {
    if (!IsPlainRelativePath(relativePath)) return FetchFailed("'" + relativePath + "' is not a plain relative path");
    // Each segment is looked at without following it: a link anywhere below the root is refused,
    // so no loop and no way out of the folder.
    std::string path = root;
    size_t start = 0;
    // For "a/b.json" the first pass takes 0 to 1 and needs "a" to be a folder, the second takes 2
    // to 8 and needs "b.json" to be a regular file, and start becomes 9, which ends the loop.
    while (start < relativePath.size()) {
        size_t end = relativePath.find('/', start);
        if (end == std::string::npos) end = relativePath.size();
        path += "/" + relativePath.substr(start, end - start);
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) return FetchFailed("'" + relativePath + "' cannot be found: " + std::strerror(errno));
        if (S_ISLNK(info.st_mode)) return FetchFailed("'" + relativePath + "' passes through a link");
        const bool last = end == relativePath.size();
        if (!last && !S_ISDIR(info.st_mode)) return FetchFailed("'" + relativePath + "' is not below a folder");
        if (last && !S_ISREG(info.st_mode)) return FetchFailed("'" + relativePath + "' is not a regular file");
        start = end + 1;
    }
    // The name may have come to mean something else since the walk, so the last segment is again
    // opened without following a link. O_NONBLOCK keeps the open from waiting on a pipe, which the
    // check below then refuses.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FetchFailed("'" + relativePath + "' cannot be opened: " + std::strerror(errno));
    struct stat info {};
    ContentFetchResult result;
    // Asks the open descriptor rather than the path, so the type and size are those of the very
    // file that is read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return FetchFailed("'" + relativePath + "' is not a regular file");
    }
    // Tested before the buffer is sized, so the bound also limits the memory taken. A file of
    // exactly maxBytes passes.
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        close(fd);
        return FetchFailed("'" + relativePath + "' is larger than " + std::to_string(maxBytes) + " bytes");
    }
    result.bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < result.bytes.size()) {
        const ssize_t n = read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 here means the file became shorter after its size was taken; the partial
        // bytes are dropped rather than returned.
        if (n <= 0) {
            close(fd);
            return FetchFailed("'" + relativePath + "' could not be read whole");
        }
        done += static_cast<size_t>(n);
    }
    close(fd);
    result.ok = true;
    return result;
}

bool WriteContentFileAtomically(const std::string& path, const void* data, size_t size, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) {
        error = "cannot create the folder of " + path + ": " + ec.message();
        return false;
    }
    // The temporary lies in the target's own folder because a rename replaces a file in one step
    // only within one file system. O_TRUNC clears what an interrupted run may have left under this
    // name.
    const std::string temporary = path + ".part";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + temporary + ": " + std::strerror(errno);
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so the final name is not given to contents that are
    // still waiting to be written.
    const bool written = done == size && fsync(fd) == 0;
    close(fd);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

FolderContentSource::FolderContentSource(std::string root) : root_(std::move(root)) {}

std::shared_ptr<ContentFetch> FolderContentSource::Fetch(const std::string& relativePath, uint64_t maxBytes, double, Done done) {
    auto fetch = std::make_shared<FolderFetch>();
    auto result = std::make_shared<ContentFetchResult>(ReadContentFile(root_, relativePath, maxBytes));
    // The closure holds the fetch, so the cancel flag can still be read if the caller has dropped
    // its handle. The result is held by pointer, so copying the closure does not copy the file's
    // bytes.
    rx::Scheduler::MainThread().Schedule([fetch, result, done = std::move(done)]() mutable {
        if (fetch->cancelled) {
            done(FetchFailed("cancelled"));
            return;
        }
        fetch->received = result->bytes.size();
        done(std::move(*result));
    });
    return fetch;
}

// Trailing slashes go because Fetch puts its own between base and path: "base//" becomes "base",
// and "a/b" is then asked for as "base/a/b".
HttpContentSource::HttpContentSource(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::shared_ptr<ContentFetch> HttpContentSource::Fetch(const std::string& relativePath, uint64_t maxBytes, double stallTimeoutSeconds, Done done) {
    auto fetch = std::make_shared<WebFetch>();
    if (!IsPlainRelativePath(relativePath)) {
        rx::Scheduler::MainThread().Schedule([relativePath, done = std::move(done)] { done(FetchFailed("'" + relativePath + "' is not a plain relative path")); });
        return fetch;
    }
    engine::WebRequestOptions options;
    options.maxBodyBytes = static_cast<size_t>(maxBytes);
    options.readTimeoutSeconds = stallTimeoutSeconds;
    // Connecting gets at most 5 seconds, and less when the stall time-out is shorter: 30 gives 5,
    // 2 gives 2.
    options.connectTimeoutSeconds = std::min(5.0, stallTimeoutSeconds);
    // A bundle may take longer than any fixed time on a slow line: the stall time-out bounds it,
    // and the updater watches its progress.
    options.deadlineSeconds = 0.0;
    fetch->request = engine::WebRequest::Get(
        baseUrl_ + "/" + relativePath,
        [done = std::move(done)](const engine::WebResponse& response) {
            if (!response.Succeeded()) {
                done(FetchFailed(response.error));
                return;
            }
            ContentFetchResult result;
            result.ok = true;
            result.bytes = response.body;
            done(std::move(result));
        },
        options);
    return fetch;
}

}  // namespace airport::platform
