/*
 * Turns catalogue text into a ContentCatalog, answers key and bundle lookups on it, and writes it
 * back as JSON. Parsing goes from cheap checks to costly ones: length, nesting, syntax, then the
 * fields. Bundles are read before assets because each asset's bundle is looked up among those
 * already accepted. The path and name checks also serve the bundle reader, and the digest helper
 * writes the same form that the parser demands of a bundle's digest.
 */
#include "platform/content/ContentCatalog.h"

#include <algorithm>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

namespace airport::platform {
namespace {

using CatalogJson = nlohmann::json;
// The catalogue's own format needs four levels: the document, the asset list, an asset and its
// labels.
constexpr int kMaxCatalogNesting = 16;

// Refused before parsing: the parser recurses once per level.
bool NestsTooDeep(std::string_view text) {
    // Brackets count only outside strings, so a key such as "a[" adds no depth. Sixteen open
    // levels pass and the seventeenth opener returns true. Whether the brackets match is left to
    // the parser.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxCatalogNesting) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

// The reference points into the parsed document and is valid only as long as that is. A field
// holding null counts as present and is left to the caller's type check.
const CatalogJson& CatalogField(const CatalogJson& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) throw ContentFormatError(where + ": \"" + name + "\" is missing");
    return *it;
}

// An empty text passes; callers for which it is wrong check that themselves.
std::string CatalogText(const CatalogJson& object, const char* name, const std::string& where) {
    const CatalogJson& value = CatalogField(object, name, where);
    if (!value.is_string()) throw ContentFormatError(where + ": \"" + name + "\" is not a text");
    return value.get<std::string>();
}

// Upper-case digits are refused, so an accepted digest can be compared with the output of
// Sha256Hex as plain text.
bool IsHexDigest(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool CarriesKey(const ContentAssetInfo& asset, std::string_view key) {
    return asset.key == key || std::find(asset.labels.begin(), asset.labels.end(), key) != asset.labels.end();
}

}  // namespace

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    // The unsigned type matters: as a signed char, a byte of 0x80 or more, as in UTF-8 text, would
    // be negative and fail the control-character test.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

bool IsPlainRelativePath(std::string_view path) {
    if (path.empty() || path.size() > 255) return false;
    size_t start = 0;
    // The "<=" lets a trailing slash yield one more, empty segment. "a/b" checks "a" and "b", then
    // stops with start at 4; "a/" checks "a", then the empty segment at 2, and is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (!IsPlainName(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

bool ContentCatalog::HasKey(std::string_view key) const {
    return std::any_of(assets.begin(), assets.end(), [&](const ContentAssetInfo& asset) { return CarriesKey(asset, key); });
}

std::vector<ContentAssetInfo> ContentCatalog::Locations(const std::vector<std::string>& keys, std::string_view type) const {
    std::vector<ContentAssetInfo> found;
    for (const ContentAssetInfo& asset : assets) {
        if (!type.empty() && asset.type != type) continue;
        // With no keys the test holds for every asset, so the result is all assets of the type.
        // Matching is exact, and each key may match either the address or a label.
        if (std::all_of(keys.begin(), keys.end(), [&](const std::string& key) { return CarriesKey(asset, key); })) found.push_back(asset);
    }
    return found;
}

const ContentBundleInfo* ContentCatalog::Bundle(std::string_view id) const {
    // The pointer leads into the bundles vector, so adding a bundle may invalidate it.
    for (const ContentBundleInfo& bundle : bundles)
        if (bundle.id == id) return &bundle;
    return nullptr;
}

ContentCatalog ParseContentCatalog(std::string_view text, const ContentLimits& limits) {
    if (text.size() > limits.maxCatalogBytes)
        throw ContentFormatError("the catalogue is larger than " + std::to_string(limits.maxCatalogBytes) + " bytes");
    if (NestsTooDeep(text)) throw ContentFormatError("the catalogue nests deeper than " + std::to_string(kMaxCatalogNesting) + " levels");
    // With exceptions off, a syntax error gives a discarded value, which the next line turns into
    // a ContentFormatError.
    const CatalogJson document = CatalogJson::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) throw ContentFormatError("the catalogue is not a JSON object");

    ContentCatalog catalog;
    catalog.version = CatalogText(document, "version", "catalogue");
    const CatalogJson& bundles = CatalogField(document, "bundles", "catalogue");
    const CatalogJson& assets = CatalogField(document, "assets", "catalogue");
    if (!bundles.is_array() || !assets.is_array()) throw ContentFormatError("catalogue: \"bundles\" and \"assets\" must be lists");

    for (size_t i = 0; i < bundles.size(); ++i) {
        const std::string where = "bundles[" + std::to_string(i) + "]";
        const CatalogJson& item = bundles[i];
        if (!item.is_object()) throw ContentFormatError(where + ": not an object");
        ContentBundleInfo bundle;
        bundle.id = CatalogText(item, "id", where);
        bundle.file = CatalogText(item, "file", where);
        bundle.sha256 = CatalogText(item, "sha256", where);
        const CatalogJson& size = CatalogField(item, "size", where);
        if (!IsPlainName(bundle.id)) throw ContentFormatError(where + ": the id '" + bundle.id + "' is not a plain name");
        if (!IsPlainRelativePath(bundle.file))
            throw ContentFormatError(where + ": the file '" + bundle.file + "' is not a plain relative path");
        if (!IsHexDigest(bundle.sha256)) throw ContentFormatError(where + ": \"sha256\" is not 64 lower-case hex digits");
        // The type test comes first so that the conversions see only unsigned whole numbers: -1,
        // 1.5 and "5" all stop there.
        if (!size.is_number_unsigned() || size.get<uint64_t>() == 0 || size.get<uint64_t>() > limits.maxBundleBytes)
            throw ContentFormatError(where + ": \"size\" must be a whole number from 1 to " + std::to_string(limits.maxBundleBytes));
        bundle.size = size.get<uint64_t>();
        // Looked up before the bundle is added, or it would find itself.
        if (catalog.Bundle(bundle.id)) throw ContentFormatError(where + ": the id '" + bundle.id + "' is listed twice");
        catalog.bundles.push_back(std::move(bundle));
    }
    for (size_t i = 0; i < assets.size(); ++i) {
        const std::string where = "assets[" + std::to_string(i) + "]";
        const CatalogJson& item = assets[i];
        if (!item.is_object()) throw ContentFormatError(where + ": not an object");
        ContentAssetInfo asset;
        asset.key = CatalogText(item, "key", where);
        asset.type = CatalogText(item, "type", where);
        asset.bundle = CatalogText(item, "bundle", where);
        asset.entry = CatalogText(item, "entry", where);
        // The list must be present but may be empty. Labels are neither checked for repeats nor
        // for being empty.
        const CatalogJson& labels = CatalogField(item, "labels", where);
        if (!labels.is_array()) throw ContentFormatError(where + ": \"labels\" is not a list");
        for (const CatalogJson& label : labels) {
            if (!label.is_string()) throw ContentFormatError(where + ": a label is not a text");
            asset.labels.push_back(label.get<std::string>());
        }
        if (asset.key.empty() || asset.type.empty()) throw ContentFormatError(where + ": an empty key or type");
        if (!catalog.Bundle(asset.bundle)) throw ContentFormatError(where + ": the bundle '" + asset.bundle + "' is not listed");
        if (!IsPlainRelativePath(asset.entry))
            throw ContentFormatError(where + ": the entry '" + asset.entry + "' is not a plain relative path");
        // Keys are not required to be unique: two assets may share one, and Locations then returns
        // both.
        catalog.assets.push_back(std::move(asset));
    }
    return catalog;
}

std::string SerializeContentCatalog(const ContentCatalog& catalog) {
    // Starting from an array makes an empty catalogue write [] and not null, which
    // ParseContentCatalog would refuse as not a list.
    CatalogJson bundles = CatalogJson::array();
    // Lists of pairs that begin with a text become JSON objects. Nothing is validated here; the
    // parser's rules apply when the text is read again.
    for (const ContentBundleInfo& bundle : catalog.bundles)
        bundles.push_back({{"id", bundle.id}, {"file", bundle.file}, {"size", bundle.size}, {"sha256", bundle.sha256}});
    CatalogJson assets = CatalogJson::array();
    for (const ContentAssetInfo& asset : catalog.assets)
        assets.push_back({{"key", asset.key}, {"type", asset.type}, {"labels", asset.labels}, {"bundle", asset.bundle}, {"entry", asset.entry}});
    return CatalogJson{{"version", catalog.version}, {"bundles", bundles}, {"assets", assets}}.dump(2);
}

std::string Sha256Hex(const void* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // This failure is a plain runtime_error, so a handler for ContentFormatError does not take it
    // for bad content.
    if (EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 failed");
    static const char* kHex = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    // Each byte gives two digits, high half first: 0xa7 becomes "a7", and the 32 bytes of SHA-256
    // become 64 digits.
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 15]);
    }
    return text;
}

}  // namespace airport::platform
