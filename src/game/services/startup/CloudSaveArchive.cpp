/*
 * Packs the local save into a zip archive for upload and puts a downloaded archive in the save's
 * place. Create takes a snapshot through SQLite, compresses it in memory and returns the bytes.
 * Replace goes the other way: it extracts to a file beside the save, checks it, and only then
 * renames it over the save, so a failure before that leaves the local save as it was. The helpers
 * report failures by throwing CloudSaveArchiveError; Create lets it through, while Replace turns
 * it into the returned text.
 */
#include "game/services/startup/CloudSaveArchive.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace airport {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDownloadName = "UserSave.db.cloud-download";

// Removes the working files however the archive's building ends.
struct WorkingFiles {
    fs::path folder;
    fs::path archive;
    ~WorkingFiles() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::remove(archive, ignored);
    }
};

// Copies through SQLite's backup interface and not as a plain file, so the result is consistent
// even if another connection is writing to the save.
void Snapshot(const std::string& source, const std::string& destination) {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    const auto closeBoth = [&] {
        if (from) sqlite3_close(from);
        if (to) sqlite3_close(to);
    };
    // Opened without the create flag, so a missing save is an error and not a new empty database.
    // SQLite can hand back a handle even when opening fails, hence closeBoth on the error paths.
    if (sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        closeBoth();
        throw CloudSaveArchiveError("there is no save to upload at " + source);
    }
    // Waits up to 2000 ms for a lock held by another connection before giving up.
    sqlite3_busy_timeout(from, 2000);
    if (sqlite3_open_v2(destination.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        closeBoth();
        throw CloudSaveArchiveError("cannot create the snapshot " + destination);
    }
    // A throwaway copy: no journal and no syncs (the archive is what leaves the device).
    sqlite3_exec(to, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    int rc = SQLITE_ERROR;
    if (backup) {
        // -1 copies all the pages in one step; success is then SQLITE_DONE, not SQLITE_OK.
        rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    // Copied before closing, since the text belongs to the handle.
    const std::string error = sqlite3_errmsg(to);
    closeBoth();
    if (rc != SQLITE_DONE) throw CloudSaveArchiveError("the snapshot of the save failed: " + error);
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The first bytes of every SQLite database.
bool LooksLikeSqlite(const std::string& path) {
    char header[16] = {};
    std::ifstream in(path, std::ios::binary);
    // 15 characters and the literal's closing zero make the 16 bytes compared. A shorter file
    // fails the read and gives false.
    return in.read(header, sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0;
}

void CheckWholeDatabase(const std::string& path) {
    // Needed before the integrity check: SQLite opens an empty file as a valid empty database and
    // would answer "ok".
    if (!LooksLikeSqlite(path)) throw CloudSaveArchiveError("the archive's save is no SQLite database");
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string result;
    if (opened == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // A sound database answers with the single row "ok"; otherwise the first row names a
        // problem and goes into the error.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        } else {
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    if (result != "ok") throw CloudSaveArchiveError("the archive's save is damaged: " + (result.empty() ? std::string("unreadable") : result));
}

bool NonEmptyFile(const fs::path& path) {
    std::error_code error;
    // A missing file gives false. If the size cannot be read, file_size returns its largest value,
    // so the file counts as non-empty and Replace refuses.
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0;
}

// Makes the rename itself last through a power cut, as syncing the file does not cover its folder
// entry. A folder that cannot be opened is skipped without an error.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the one entry to `path`; throws on anything but a whole entry within the cap.
void ExtractEntry(const std::string& archiveBytes, const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    // The bytes are neither copied nor freed by libzip, so `archiveBytes` must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error);
    if (!source) throw CloudSaveArchiveError("the download cannot be read");
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // Opening takes over the source only when it succeeds; here it still belongs to this
        // function.
        zip_source_free(source);
        zip_error_fini(&error);
        throw CloudSaveArchiveError("the download is not a zip archive");
    }
    zip_error_fini(&error);
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries != 1) throw CloudSaveArchiveError("the archive holds " + std::to_string(entries) + " entries, not the save alone");
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
        throw CloudSaveArchiveError("the archive's entry cannot be read");
    if (std::strcmp(stat.name, CloudSaveArchive::EntryName) != 0) throw CloudSaveArchiveError("the archive's entry is not \"UserSave.db\"");
    // Checked on the declared size, before the file is created.
    if (stat.size > CloudSaveArchive::kMaxEntryBytes) throw CloudSaveArchiveError("the archive's save is over 256 MiB");
    std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen_index(archive.get(), 0, 0));
    if (!entry) throw CloudSaveArchiveError("the archive's entry cannot be opened");

    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw CloudSaveArchiveError("cannot write " + path + ": " + std::strerror(errno));
    // Failures in the loop are noted and thrown at the end, so the descriptor is closed in one
    // place.
    std::string failure;
    std::vector<char> buffer(1 << 16);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        // The loop reads on until 0 and does not stop at the declared size, because libzip
        // compares the checksum at the end of the entry and reports a mismatch as an error.
        if (got < 0) {
            failure = "the archive's entry is damaged";
            break;
        }
        if (got == 0) break;
        total += static_cast<zip_uint64_t>(got);
        // The declared size need not be true, so the bytes are counted too. For an entry of 100000
        // bytes, reads of 65536 and 34464 reach the total exactly; one byte more fails here, one
        // fewer fails after the loop.
        if (total > stat.size || total > CloudSaveArchive::kMaxEntryBytes) {
            failure = "the archive's entry is larger than it says";
            break;
        }
        if (::write(fd, buffer.data(), static_cast<size_t>(got)) != got) {
            failure = std::string("cannot write the downloaded save: ") + std::strerror(errno);
            break;
        }
    }
    if (failure.empty() && total != stat.size) failure = "the archive's entry is cut short";
    // The data must be on disk before Replace renames the file, or a crash could leave the save's
    // name on incomplete contents.
    if (failure.empty() && ::fsync(fd) != 0) failure = std::string("cannot write the downloaded save: ") + std::strerror(errno);
    ::close(fd);
    if (!failure.empty()) throw CloudSaveArchiveError(failure);
}

}  // namespace

std::string CloudSaveArchive::Create(const std::string& dataFolder) {
    const fs::path root(dataFolder);
    // Set up before anything is created, so each throw below still cleans up.
    WorkingFiles working{root / WorkingFolder, root / ArchiveName};
    std::error_code error;
    // Clears what an interrupted run left behind; create_directory returns false for a folder that
    // already exists, which would end in the throw below.
    fs::remove_all(working.folder, error);
    fs::remove(working.archive, error);
    if (!fs::create_directory(working.folder, error)) throw CloudSaveArchiveError("cannot create the folder " + working.folder.string());
    const fs::path copy = working.folder / EntryName;
    Snapshot((root / EntryName).string(), copy.string());

    // The archive is built in memory: no file of its own to write and read back, and no randomly
    // named temporary file beside it (whose name alone set up OpenSSL's generator at start-up).
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!buffer) {
        zip_error_fini(&zipError);
        throw CloudSaveArchiveError("cannot create the archive in memory");
    }
    // Kept past the archive's close, which writes into it.
    zip_source_keep(buffer);
    const auto freeBuffer = [&] { zip_source_free(buffer); };
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
    zip_error_fini(&zipError);
    if (!archive) {
        // With no archive to take over the first reference, both are released here.
        zip_source_free(buffer);
        freeBuffer();
        throw CloudSaveArchiveError("cannot create the archive in memory");
    }
    // Only names the file: its contents are read during zip_close, so the copy must exist until
    // then.
    zip_source_t* source = zip_source_file(archive, copy.c_str(), 0, -1);
    const zip_int64_t index = source ? zip_file_add(archive, EntryName, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (source) zip_source_free(source);
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        freeBuffer();
        throw CloudSaveArchiveError("cannot add the save to the archive: " + why);
    }
    // Deflate at zlib's default level (libzip's own default is the slowest, level 9).
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        // A failed zip_close leaves the archive open, so it must be discarded.
        zip_discard(archive);
        freeBuffer();
        throw CloudSaveArchiveError("cannot write the archive: " + why);
    }
    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    bool whole = zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0;
    if (whole) {
        bytes.resize(static_cast<size_t>(stat.size));
        whole = zip_source_read(buffer, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
        zip_source_close(buffer);
    }
    freeBuffer();
    if (!whole) throw CloudSaveArchiveError("cannot read the archive back from memory");
    return bytes;
}

// Returns an empty string on success, otherwise the reason.
std::string CloudSaveArchive::Replace(const std::string& dataFolder, const std::string& archive,
                                      const std::function<void(const std::string& path)>& check) {
    const fs::path root(dataFolder);
    // In the same folder as the save, so the rename stays within one file system and swaps the
    // files in a single step.
    const fs::path incoming = root / kDownloadName;
    const fs::path save = root / EntryName;
    std::error_code ignored;
    try {
        ExtractEntry(archive, incoming.string());
        CheckWholeDatabase(incoming.string());
        // The caller's check sees the extracted file while the old save is still in place;
        // throwing from it stops the replacement.
        if (check) check(incoming.string());
        // A local save with writes it has not finished would roll them into the new file.
        if (NonEmptyFile(save.string() + "-journal") || NonEmptyFile(save.string() + "-wal"))
            throw CloudSaveArchiveError("the local save has unfinished writes");
        if (std::rename(incoming.c_str(), save.c_str()) != 0) throw CloudSaveArchiveError(std::string("cannot replace the save: ") + std::strerror(errno));
        SyncFolder(root);
        return {};
    } catch (const std::exception& failure) {
        fs::remove(incoming, ignored);
        // Opening the file as a database, as the checks do, may leave a journal beside it.
        fs::remove(incoming.string() + "-journal", ignored);
        return failure.what();
    }
}

}  // namespace airport
