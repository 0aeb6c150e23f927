#pragma once
// A remote content catalogue: its version, its bundles (zip archives of content-pack JSON assets,
// each with its byte size and SHA-256) and its assets (the address key, the configuration class,
// the labels, the bundle and the entry inside it that holds the asset).
//
// Everything here comes from outside, so ParseContentCatalog trusts nothing: malformed or too
// deeply nested JSON, a missing or mistyped field, a bundle or entry path that is not plain (empty,
// absolute, "..", ".", a backslash or a control character), a digest that is not 64 hex digits, a
// bundle size beyond the limits, a repeated bundle id or an asset naming an unknown bundle are all
// refused with a ContentFormatError saying where.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace airport::platform {

class ContentFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bounds of what the content system takes from outside.
struct ContentLimits {
    size_t maxCatalogBytes = 1024u * 1024u;
    uint64_t maxBundleBytes = 64u * 1024u * 1024u;
    size_t maxEntryBytes = 4u * 1024u * 1024u;  // one asset's JSON, uncompressed
    size_t maxEntries = 4096;                    // entries of one bundle
    // A content request with no data for this long fails (a silent server must not hold start-up).
    double stallTimeoutSeconds = 30.0;
};

struct ContentBundleInfo {
    std::string id;
    std::string file;  // relative to the catalogue's folder
    uint64_t size = 0;
    std::string sha256;  // lower-case hex
};

struct ContentAssetInfo {
    std::string key;   // the asset's address
    std::string type;  // its configuration class
    std::vector<std::string> labels;
    std::string bundle;
    std::string entry;  // the file inside the bundle
    bool operator==(const ContentAssetInfo&) const = default;
};

struct ContentCatalog {
    std::string version;
    std::vector<ContentBundleInfo> bundles;
    std::vector<ContentAssetInfo> assets;

    // Whether any asset carries the key, as its address or as a label.
    bool HasKey(std::string_view key) const;
    // The assets carrying every one of the keys, in catalogue order; `type` empty for any class.
    std::vector<ContentAssetInfo> Locations(const std::vector<std::string>& keys, std::string_view type = {}) const;
    const ContentBundleInfo* Bundle(std::string_view id) const;
};

ContentCatalog ParseContentCatalog(std::string_view text, const ContentLimits& limits);
std::string SerializeContentCatalog(const ContentCatalog& catalog);

// A relative path of plain segments: no empty, "." or ".." segment, no leading "/", no backslash,
// no control character, at most 255 bytes.
bool IsPlainRelativePath(std::string_view path);
// One plain segment (a bucket, a badge, a bundle id).
bool IsPlainName(std::string_view name);

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(const void* data, size_t size);

}  // namespace airport::platform
