/*
 * Builds the input of the content tests. MakeZip writes an archive and hands back the bytes read
 * from disk, and BundleInfoOf measures those bytes for the catalogue, so the two agree unless a
 * test changes one. A failure in libzip throws and ends the test.
 */
#pragma once
// Test bundles and catalogues written to a folder: zip archives made with libzip (entries with any
// name, a link entry on request) and catalogues that name them with their real size and digest.
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/ContentCatalog.h"

namespace airport::testing {

struct ZipEntry {
    std::string name;
    std::string text;
    bool link = false;
};

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<uint8_t> MakeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open failed");
    for (const ZipEntry& entry : entries) {
        // The last argument 0 leaves the text with its owner: libzip reads it at zip_close, so the
        // entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, entry.text.data(), entry.text.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) throw std::runtime_error("zip_file_add failed for " + entry.name);
        // The Unix mode sits in the upper 16 bits of the attributes. The entry's text is then the
        // target of the link.
        if (entry.link) zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    // The archive is written out here, so it can be read back only afterwards.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
    return ReadAll(path);
}

inline platform::ContentBundleInfo BundleInfoOf(std::string id, std::string file, const std::vector<uint8_t>& bytes) {
    return {std::move(id), std::move(file), bytes.size(), platform::Sha256Hex(bytes.data(), bytes.size())};
}

}  // namespace airport::testing
