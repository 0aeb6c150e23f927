#pragma once
// Where the content system fetches a catalogue's files from: a local folder (the stand-in of this
// machine, and what the local backend serves under "/content/") or a web address. Fetches complete
// on the main thread on a later frame, never inside the call; a fetch can be cancelled.
//
// A fetch fails, with a clear error and no bytes, for a path that is not plain, a file that is not
// a regular file or is reached through a link (a link loop included), an answer larger than the
// bound, one cut short, an error status, and (web) no data for the stall time-out.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace airport::engine {
class WebRequest;
}

namespace airport::platform {

struct ContentFetchResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
};

class ContentFetch {
public:
    virtual ~ContentFetch() = default;
    // Bytes received so far (any thread may have written it; read on the main thread).
    virtual uint64_t ReceivedBytes() const = 0;
    virtual void Cancel() = 0;
};

class IContentSource {
public:
    using Done = std::function<void(ContentFetchResult)>;
    virtual ~IContentSource() = default;
    virtual std::shared_ptr<ContentFetch> Fetch(const std::string& relativePath, uint64_t maxBytes, double stallTimeoutSeconds, Done done) = 0;
};

// Reads a plain relative path below the root, refusing links in any segment below it and anything
// but a regular file; at most maxBytes. The one reader of content files from a folder.
ContentFetchResult ReadContentFile(const std::string& root, const std::string& relativePath, uint64_t maxBytes);
// Writes the file whole (a temporary beside it, then a rename), creating its folders.
bool WriteContentFileAtomically(const std::string& path, const void* data, size_t size, std::string& error);

class FolderContentSource : public IContentSource {
public:
    explicit FolderContentSource(std::string root);
    std::shared_ptr<ContentFetch> Fetch(const std::string& relativePath, uint64_t maxBytes, double stallTimeoutSeconds, Done done) override;

private:
    std::string root_;
};

// Files at baseUrl + "/" + path, through the engine's web requests.
class HttpContentSource : public IContentSource {
public:
    explicit HttpContentSource(std::string baseUrl);
    std::shared_ptr<ContentFetch> Fetch(const std::string& relativePath, uint64_t maxBytes, double stallTimeoutSeconds, Done done) override;

private:
    std::string baseUrl_;
};

}  // namespace airport::platform
