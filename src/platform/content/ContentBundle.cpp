/*
 * Turns a zip archive held in memory into a list of names and texts, in archive order. One pass
 * judges each entry by its metadata first and unpacks its bytes only afterwards. The first breach
 * throws, so a caller gets the whole bundle or nothing. The deleters release the archive and the
 * open entry when an exception leaves the loop.
 */
#include "platform/content/ContentBundle.h"

#include <memory>
#include <set>
#include <sys/stat.h>
#include <zip.h>

namespace airport::platform {
namespace {

// zip_discard closes without writing changes back, which suits an archive that is only read.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

std::vector<ContentBundleEntry> ReadContentBundle(const std::vector<uint8_t>& bytes, const ContentLimits& limits) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads the bytes in place, so they must stay
    // unchanged until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw ContentFormatError("the bundle cannot be read");
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    // A successful open hands the source to the archive; a failed one leaves it here to be freed.
    // The reason is copied before zip_error_fini releases its text.
    if (!archive) {
        zip_source_free(source);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ContentFormatError("the bundle is not a readable zip archive (" + reason + ")");
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // Folders count towards this bound too, although they are skipped below.
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries)
        throw ContentFormatError("the bundle has more than " + std::to_string(limits.maxEntries) + " entries");
    std::vector<ContentBundleEntry> entries;
    std::set<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            throw ContentFormatError("the bundle's entry " + std::to_string(i) + " cannot be read");
        std::string name = stat.name;
        const bool folder = !name.empty() && name.back() == '/';
        // Without this the path check would see an empty last segment: "a/b/" is checked as "a/b",
        // while "a//" is still refused.
        if (folder) name.pop_back();
        if (!IsPlainRelativePath(name)) throw ContentFormatError("the bundle's entry '" + name + "' is not a plain relative path");
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For Unix entries the upper 16 bits of the attributes hold the file mode, which tells a
        // link from a file.
        if (zip_file_get_external_attributes(archive.get(), static_cast<zip_uint64_t>(i), 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16))
            throw ContentFormatError("the bundle's entry '" + name + "' is a link");
        // Skipped only after the name and link checks, so a folder with a bad path still refuses
        // the bundle.
        if (folder) continue;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            throw ContentFormatError("the bundle's entry '" + name + "' is encrypted");
        // Must come before the text is allocated, since its length is the size the archive
        // declares.
        if (stat.size > limits.maxEntryBytes)
            throw ContentFormatError("the bundle's entry '" + name + "' is larger than " + std::to_string(limits.maxEntryBytes) + " bytes");
        if (!names.insert(name).second) throw ContentFormatError("the bundle names '" + name + "' twice");

        std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file) throw ContentFormatError("the bundle's entry '" + name + "' cannot be opened");
        std::string text(static_cast<size_t>(stat.size), '\0');
        // An entry declared as 10 bytes must give 10 here and then 0 from the extra read; 7, or -1
        // for an error, refuses it. An empty entry skips this read but still makes the extra one.
        zip_int64_t read = text.empty() ? 0 : zip_fread(file.get(), text.data(), text.size());
        // One byte more must not come: the declared size is the whole entry. The checksum is
        // checked by libzip at the entry's end.
        char extra = 0;
        if (read != static_cast<zip_int64_t>(text.size()) || zip_fread(file.get(), &extra, 1) != 0)
            throw ContentFormatError("the bundle's entry '" + name + "' is cut short or corrupt");
        entries.push_back({std::move(name), std::move(text)});
    }
    return entries;
}

}  // namespace airport::platform
