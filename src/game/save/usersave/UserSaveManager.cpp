#include "game/save/usersave/UserSaveManager.h"
#include "game/services/content/CacheManager.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/HeadlessRunner.h"
#include "rx/FrameStreams.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/LedgerCheck.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/core/DebugUtils.h"
#include "game/save/usersave/SaveWriteException.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/rows/PlayerProgressRow.h"
#include "game/save/rows/StoreEventRow.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/services/airlines/AirlineObjective.h"
#include "game/services/airlines/AirlineRecording.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/Rewards.h"
#include "game/save/rows/RewardRow.h"
#include "game/services/progression/missions/Mission.h"
#include "game/services/progression/missions/MissionRecording.h"
#include "game/save/rows/AirlinePassRewardRow.h"
#include "game/save/rows/ChristmasCalendarRewardRow.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/liveops/LiveEventPorts.h"

namespace airport {
namespace {

namespace fs = std::filesystem;

struct ManagerState {
    std::unique_ptr<DatabaseUserSave> userSave;
    rx::ReactiveProperty<bool> isUpdating{false};
    // Why the save's writes stopped this run, once one failed on the file; empty while they go on.
    std::string writeFailure;
    // A new save open under its working name until its set-up is done (OpenUserSave's setUpFirst):
    // the path it goes to, and whether an empty file lies there to be replaced.
    struct PendingNewSave {
        std::string path;
        bool replaceEmpty = false;
    };
    std::optional<PendingNewSave> pendingNewSave;
    // SetGroupWritesByFrame: whether the saves opened group their writes by frame, and the
    // end-of-frame commit of the open one's.
    bool groupWritesByFrame = false;
    rx::Disposable frameCommits;
};
std::unique_ptr<ManagerState>& State() {
    static auto state = std::make_unique<ManagerState>();
    return state;
}
// Closes the open save (its connection and listeners) and forgets it.
const RuntimeReset kReset("save.UserSaveManager", [] {
    State()->frameCommits.Dispose();
    State() = std::make_unique<ManagerState>();
    UserSaveManager::DeleteBadgeStore() = nullptr;
});

// The services write their balances, ledger operations and passenger totals into the open save.
const bool kProgressRecording = [] {
    ProgressRecording& hooks = ProgressRecording::Hooks();
    hooks.updateCurrency = [](const Currency& currency) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateCurrency(CurrencyRow(currency));
    };
    hooks.addFinancialOperation = [](const FinancialOperation& operation) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->AddFinancialOperation(FinancialOperationRow(operation));
    };
    hooks.writeTogether = [](const std::function<void()>& writes) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) return save->WriteTogether(writes);
        writes();
        return true;
    };
    hooks.updatePaxTotal = [](const std::string& column, int64_t total) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdatePaxTotal(column, total);
    };
    hooks.updatePlayerProgress = [](int64_t experience, int32_t level, float levelProgressRatio) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdatePlayerProgress(PlayerProgressRow(experience, level, levelProgressRatio));
    };
    hooks.updateSatisfaction = [](float globalSatisfaction) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateSatisfaction(globalSatisfaction);
    };
    hooks.setFeatureUsed = [](const std::string& featureId, bool hasBeenUsed) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->SetHasBeenUsed(featureId, hasBeenUsed);
    };
    return true;
}();

// The store's history rows go into the open save.
const bool kStoreHistoryRecording = [] {
    StoreEventHistoryData::Hooks().saveOpen = [] { return UserSaveManager::UserSaveIfOpen() != nullptr; };
    StoreEventHistoryData::Hooks().addRow = [](const StoreEvent& event) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->AddStoreEventItem(StoreEventRow(event.ItemId, event.EventDate, event.EventType));
    };
    return true;
}();

// The player's airline records write their changed columns into the open save.
const bool kAirlineRecording = [] {
    AirlineRecording::Hooks().write = [](const PlayerAirlineRow& record, AirlineRecording::Columns columns) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->WriteAirlineRecord(record, static_cast<int>(columns));
    };
    AirlineRecording::Hooks().writeObjective = [](const AirlineObjective& objective) {
        const SaveGameHooks& hooks = SaveGameHooks::Hooks();
        if (SaveGameHooks::SimulationRunning() && hooks.queueAirlineObjective &&
            hooks.queueAirlineObjective(std::make_shared<AirlineObjectiveRow>(objective.Save())))
            return;
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateAirlineObjectiveProgress(objective.Save());
    };
    return true;
}();

// The missions, their pools and the mission manager write the open save.
std::vector<RewardRow> RowsOf(const RewardCollection& collection) {
    std::vector<RewardRow> rows;
    for (const auto& currency : collection.Currencies())
        if (currency) rows.emplace_back(*currency);
    if (collection.Experience()) rows.emplace_back(*collection.Experience());
    return rows;
}

// The live operations' rows: the started live events, the daily rewards' counters and calendar,
// the airline passes' collected ranks.
const bool kLiveOpsRecording = [] {
    LiveEventPorts& events = LiveEventPorts::Get();
    events.fetchActiveLiveEventIds = [] {
        DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen();
        return open ? open->FetchActiveLiveEventIds() : std::vector<std::string>();
    };
    events.addActiveEvent = [](const std::string& id, bool active) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->AddActiveEvent(id, active);
    };
    events.removeActiveEvent = [](const std::string& id) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->RemoveActiveEvent(id);
    };
    DailyRewardsPorts& daily = DailyRewardsPorts::Get();
    daily.lastRewardTime = []() -> int64_t {
        DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen();
        return open ? open->LastRewardTime() : 0;
    };
    daily.setLastRewardTime = [](int64_t value) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->SetLastRewardTime(value);
    };
    daily.welcomeRewardsObtained = []() -> int32_t {
        DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen();
        return open ? open->WelcomeRewardsObtained() : 0;
    };
    daily.setWelcomeRewardsObtained = [](int32_t value) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->SetWelcomeRewardsObtained(value);
    };
    daily.monthlyRewardsObtained = []() -> int32_t {
        DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen();
        return open ? open->MonthlyRewardsObtained() : 0;
    };
    daily.setMonthlyRewardsObtained = [](int32_t value) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->SetMonthlyRewardsObtained(value);
    };
    daily.currentRewardsStreak = []() -> int32_t {
        DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen();
        return open ? open->CurrentRewardsStreak() : 0;
    };
    daily.setCurrentStreak = [](int32_t value) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->SetCurrentStreak(value);
    };
    daily.christmasCalendarSetup = []() -> int32_t {
        DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen();
        return open ? open->ChristmasCalendarSetup() : -1;
    };
    daily.setChristmasCalendarSetup = [](int32_t value) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->SetChristmasCalendarSetup(value);
    };
    daily.initializeChristmasRewards = [](int32_t count) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->InitializeChristmasRewards(count);
    };
    daily.christmasCalendarRows = [] {
        std::vector<std::pair<int32_t, bool>> rows;
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen())
            for (const ChristmasCalendarRewardRow& row : open->FetchChristmasCalendarRewardsFromSave()) rows.emplace_back(row.Day(), row.Opened());
        return rows;
    };
    AirlinePassSaveHooks::Hooks().collectedRewardIds = [](const std::string& passId) {
        std::vector<std::string> ids;
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen())
            for (const AirlinePassRewardRow& row : open->FetchAirlinePassCollectedRewards(passId)) ids.push_back(row.RewardId());
        return ids;
    };
    return true;
}();

const bool kMissionRecording = [] {
    MissionRecording& hooks = MissionRecording::Hooks();
    hooks.writeProgress = [](const Mission& mission) {
        const SaveGameHooks& save = SaveGameHooks::Hooks();
        if (SaveGameHooks::SimulationRunning() && save.queueMission && save.queueMission(std::make_shared<MissionRow>(mission.Save()))) return;
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->UpdateActiveMissionProgress(mission.Save());
    };
    hooks.addActive = [](const Mission& mission) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->AddActiveMission(mission.Save());
    };
    hooks.removeActive = [](const std::vector<std::string>& ids) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->RemoveActiveMissions(ids);
    };
    hooks.addCompleted = [](const std::vector<std::string>& ids) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->AddCompletedMissions(ids);
    };
    hooks.removeCompleted = [](const std::vector<std::string>& ids) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->RemoveCompletedMissions(ids);
    };
    hooks.writeDailyRefresh = [](const DateTime& time) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->UpdateDailyMissionRefreshDate(time);
    };
    hooks.writeRewards = [](const RewardCollection& collection) {
        if (DatabaseUserSave* open = UserSaveManager::UserSaveIfOpen()) open->UpdateRewards(collection.Id(), RowsOf(collection));
    };
    hooks.saveOpen = [] { return UserSaveManager::UserSaveIfOpen() != nullptr; };
    return true;
}();

// A database file (no suffix) and the files SQLite keeps beside it: these belong to it and must
// move or go with it, or a later file at the same path would take them for its own.
constexpr std::array<const char*, 4> kFileAndSideFiles{"", "-journal", "-wal", "-shm"};

std::string ErrnoText() { return std::strerror(errno); }

SaveOpenException Refusal(const std::string& path, const std::string& reason,
                         const char* outcome = "it was left as it is") {
    return SaveOpenException("The save file " + path + " " + reason + "; " + outcome);
}

constexpr const char* kCannotKeepProgress = ", so the game could not keep any progress and does not play on it";

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

enum class SaveFileState { Missing, Empty, Existing };

uint32_t BigEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// A rollback journal that SQLite would play back into its file at the next open: the write it
// belongs to was cut short (a crash, a kill). A journal whose first byte is 0 is finished
// (SQLite's own test).
bool HasUnfinishedJournal(const std::string& path) {
    const std::string journal = path + "-journal";
    struct stat info {};
    if (::stat(journal.c_str(), &info) != 0 || info.st_size == 0) return false;
    if (!S_ISREG(info.st_mode)) return true;
    FileDescriptor file{::open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    unsigned char first = 1;
    if (file.fd >= 0 && ::pread(file.fd, &first, 1, 0) == 1) return first != 0;
    return true;
}

// Writes that the file alone does not show and that the game will not play back: a journal
// beside a missing file (it would be played into the new save made there) and a WAL with frames
// (the game's save never uses one).
void RefuseUnfinishedWrites(const std::string& path, bool fileExists) {
    const std::string wal = path + "-wal";
    struct stat info {};
    const bool walPending = ::stat(wal.c_str(), &info) == 0 && info.st_size != 0;
    const bool journalPending = !fileExists && HasUnfinishedJournal(path);
    if (!walPending && !journalPending) return;
    throw Refusal(path,
                  std::string(fileExists ? "has" : "is missing but has") + " an unfinished write beside it in " +
                      (walPending ? wal : path + "-journal") + " (left by a crash or by another program), which the game does not play back blindly",
                  fileExists ? "both files were left as they are" : "it was left as it is");
}

// The save's own journal after a write was cut short: SQLite plays it back, which returns the
// file to its last complete write. Only then can the file be checked as it really is.
void RollBackInterruptedWrite(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // The play-back takes the write lock, which a program reading the file may hold a moment.
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, Ledgerwick::Database::kBusyTimeoutMilliseconds);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if (rc != SQLITE_OK || HasUnfinishedJournal(path)) {
        throw Refusal(path, "has the journal of an interrupted write beside it, which could not be played back (" + reason + ")",
                      "both files were left as they are");
    }
    engine::Debug::LogWarning("[UserSaveManager] The last write to " + path +
                              " was interrupted; the save was returned to the write before it");
}

// What lies at path, found without writing anything and without blocking on a pipe: nothing, an
// empty file, or a file that could be a save (a whole SQLite database the process may write).
SaveFileState InspectSaveFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) throw Refusal(path, "could not be examined (" + ErrnoText() + ")");
        RefuseUnfinishedWrites(path, false);
        return SaveFileState::Missing;
    }
    if (S_ISDIR(info.st_mode)) throw Refusal(path, "is a folder, not a save file");
    if (!S_ISREG(info.st_mode)) throw Refusal(path, "is not a regular file (a pipe, device or socket), so it is no save");
    FileDescriptor file{::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            throw Refusal(path, "cannot be written (" + ErrnoText() + ")" + kCannotKeepProgress);
        }
        throw Refusal(path, "could not be opened (" + ErrnoText() + ")");
    }
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) throw Refusal(path, "is not a regular file, so it is no save");
    RefuseUnfinishedWrites(path, true);
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    if (HasUnfinishedJournal(path)) {
        unsigned char magic[sizeof kMagic];
        if (::pread(file.fd, magic, sizeof magic, 0) != static_cast<ssize_t>(sizeof magic) ||
            std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
            throw Refusal(path, "is not a save of this game (it is no SQLite database)");
        }
        RollBackInterruptedWrite(path);
        if (::fstat(file.fd, &info) != 0) throw Refusal(path, "could not be examined (" + ErrnoText() + ")");
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    if (size == 0) return SaveFileState::Empty;

    unsigned char header[100];
    if (size < sizeof header || ::pread(file.fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        throw Refusal(path, "is not a save of this game (it is no SQLite database)");
    }
    uint32_t pageSize = BigEndian(header + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        throw Refusal(path, "is damaged (its header gives no valid page size)");
    }
    if (size % pageSize != 0) {
        throw Refusal(path, "is damaged: its size, " + std::to_string(size) + " bytes, is not a whole number of its " +
                                std::to_string(pageSize) + "-byte pages (it was cut short or added to)");
    }
    // The page count of the header is kept by SQLite 3.7 and later; it counts when it was written
    // by the same change as the header's change counter. SQLite refuses a file shorter than that
    // count (cut short) and reads a longer one up to it: a commit that shrinks the file (VACUUM)
    // shortens it only after the commit, so a stop in between leaves pages past the count, which
    // are free space.
    const uint32_t headerPages = BigEndian(header + 28, 4);
    if (headerPages != 0 && BigEndian(header + 24, 4) == BigEndian(header + 92, 4) && headerPages > size / pageSize) {
        throw Refusal(path, "is damaged: it holds " + std::to_string(size / pageSize) + " pages where its header counts " +
                                std::to_string(headerPages));
    }
    return SaveFileState::Existing;
}

// The rows of a query on the file as it lies (nothing is written); any failure becomes a refusal.
struct InspectedSave {
    std::vector<std::vector<std::string>> check;
    std::vector<std::vector<std::string>> objects;  // type, name of every schema object
    std::vector<std::vector<std::string>> columns;  // table, column of every table
};

// What the integrity check found, its first few findings joined: the check's first answer may be
// only the heading "*** in database main ***", with the finding on the line after it.
std::string CheckFindings(const std::vector<std::vector<std::string>>& check) {
    constexpr size_t kShownFindings = 5;
    std::vector<std::string> findings;
    size_t more = 0;
    for (const auto& row : check) {
        if (row.empty()) continue;
        size_t start = 0;
        while (start <= row.front().size()) {
            const size_t end = std::min(row.front().find('\n', start), row.front().size());
            const std::string line = row.front().substr(start, end - start);
            start = end + 1;
            if (line.empty() || line.rfind("*** in database ", 0) == 0) continue;
            if (findings.size() < kShownFindings)
                findings.push_back(line);
            else
                ++more;
        }
    }
    if (findings.empty()) return "no answer to its check";
    std::string text;
    for (const std::string& finding : findings) text += (text.empty() ? "" : "; ") + finding;
    if (more > 0) text += " (and " + std::to_string(more) + " more)";
    return text;
}

InspectedSave InspectSave(const std::string& path, bool withColumns) {
    InspectedSave seen;
    try {
        auto probe = Ledgerwick::Database::OpenForInspection(path);
        // The whole check: the quick one does not compare the indexes with their tables.
        seen.check = probe->ReadStrings("PRAGMA integrity_check;");
        seen.objects = probe->ReadStrings("SELECT type, name FROM sqlite_master;");
        if (withColumns) {
            seen.columns = probe->ReadStrings(
                "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c WHERE m.type = 'table';");
        }
    } catch (const Ledgerwick::SqliteException& failure) {
        if (failure.ResultCode() == SQLITE_NOTADB) throw Refusal(path, "is not a save of this game (it is no SQLite database)");
        if (failure.ResultCode() == SQLITE_CORRUPT) throw Refusal(path, std::string("is damaged: ") + failure.what());
        throw Refusal(path, std::string("could not be read: ") + failure.what());
    }
    if (seen.check.empty() || seen.check.front().empty() || seen.check.front().front() != "ok") {
        throw Refusal(path, "is damaged: " + CheckFindings(seen.check));
    }
    // The save's schema has neither: one would run or show SQL of its own on the game's reads and writes.
    for (const auto& object : seen.objects) {
        if (object.size() == 2 && (object[0] == "trigger" || object[0] == "view")) {
            throw Refusal(path, "is not a save of this game: it holds the " + object[0] + " \"" + object[1] + "\"");
        }
    }
    return seen;
}

bool HasObject(const InspectedSave& seen, const std::string& name) {
    for (const auto& row : seen.objects)
        if (row.size() == 2 && row[0] == "table" && row[1] == name) return true;
    return false;
}

std::string ListOf(const std::vector<std::string>& names) {
    std::string list;
    for (size_t i = 0; i < names.size() && i < 5; ++i) list += (i ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > 5) list += " and " + std::to_string(names.size() - 5) + " more";
    return list;
}

// Reads the file as it lies (nothing is written) and refuses it unless it is whole and is a save
// of this game in this build's layout or an older one: every table that no migration creates,
// and the record of its migrations ("upgrades_done", or the oldest builds' "system").
void CheckGameSave(const std::string& path) {
    const InspectedSave seen = InspectSave(path, false);
    const auto& created = SaveSchema::TablesCreatedByMigrations();
    std::vector<std::string> missing;
    for (const auto& name : SaveSchema::TableNamesInCreationOrder()) {
        if (std::find(created.begin(), created.end(), name) != created.end()) continue;
        if (!HasObject(seen, name)) missing.push_back(name);
    }
    if (!HasObject(seen, DatabaseUserSave::UpgradesDoneTable) && !HasObject(seen, "system")) {
        missing.push_back(std::string(DatabaseUserSave::UpgradesDoneTable) + "\" (or \"system");
    }
    if (missing.empty()) return;
    throw Refusal(path, "is not a save of this game: it lacks the tables " + ListOf(missing));
}

void RemoveOwnFile(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : kFileAndSideFiles) fs::remove(path + suffix, ignored);
}

void SyncFolderOf(const std::string& path) {
    FileDescriptor folder{::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0) ::fsync(folder.fd);
}

// A new save built by a run that died before moving it into place ("<save>.new-<pid>-<n>"):
// nothing else writes that name, and a run still alive is left to finish its own.
void RemoveAbandonedBuilds(const std::string& path) {
    const fs::path save(path);
    const std::string prefix = save.filename().string() + ".new-";
    std::error_code error;
    for (fs::directory_iterator it(save.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash) continue;
        const std::string attempt = rest.substr(dash + 1);
        if (attempt.empty() || attempt.find_first_not_of("0123456789") != std::string::npos || dash > 9) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
        fs::remove(it->path().string() + "-journal", ignored);
    }
}

// Moves a new save built beside path into place: over the empty file that lies there when
// replaceEmpty, else only where no file has appeared since. Throws SaveOpenException.
void MoveNewSaveIntoPlace(const std::string& building, const std::string& path, bool replaceEmpty) {
    int moved = 0;
    if (replaceEmpty) {
        moved = std::rename(building.c_str(), path.c_str());
    } else {
        moved = ::renameat2(AT_FDCWD, building.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without the no-replace rename: a hard link refuses an existing name too.
            moved = ::link(building.c_str(), path.c_str());
            if (moved == 0) ::unlink(building.c_str());
        }
    }
    if (moved != 0) throw SaveOpenException("cannot move the new save into place (" + ErrnoText() + ")");
    // The building's finished journal, if any, must not pair with a later file of its name.
    std::error_code ignored;
    fs::remove(building + "-journal", ignored);
    SyncFolderOf(path);
}

// A new save's failure to be made: the path is left as it was, the start-up's error is set.
[[noreturn]] void FailNewSave(const std::string& path, const std::string& building, const std::string& reason) {
    if (!building.empty()) RemoveOwnFile(building);
    SaveOpenException failure("A new save could not be created at " + path + ": " + reason);
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(failure));
    throw failure;
}

// Builds the schema in a new file of its own beside path ("<save>.new-<pid>-<n>") and gives its name.
std::string BuildNewSaveBeside(const std::string& path, const NewSaveValues& values) {
    std::string building;
    try {
        RemoveAbandonedBuilds(path);
        for (int attempt = 0; building.empty(); ++attempt) {
            const std::string candidate = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            FileDescriptor created{::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
            if (created.fd >= 0) building = candidate;
            else if (errno != EEXIST || attempt >= 100) throw SaveOpenException("cannot create " + candidate + " (" + ErrnoText() + ")");
        }
        DatabaseUserSave builder(building, true);
        builder.Database().SetLoggingLevel(Ledgerwick::LoggingLevel::VERBOSE);
        UserSaveManager::InitDatabase(builder, values);
    } catch (const std::exception& error) {
        FailNewSave(path, building, error.what());
    }
    return building;
}

// Builds the schema beside path, then moves it into place.
void BuildNewSave(const std::string& path, const NewSaveValues& values, bool replaceEmpty) {
    const std::string building = BuildNewSaveBeside(path, values);
    try {
        MoveNewSaveIntoPlace(building, path, replaceEmpty);
    } catch (const std::exception& error) {
        FailNewSave(path, building, error.what());
    }
}

// A save whose new game's set-up an older build began and never finished: its record of
// migrations, the set-up's last write, exists and is empty (every save since that record exists
// holds at least one name; the oldest builds' saves have none and keep "system" instead).
bool SetUpNeverFinished(const std::string& path) {
    try {
        auto probe = Ledgerwick::Database::OpenForInspection(path);
        const auto tables = probe->ReadStrings("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('upgrades_done', 'system');");
        if (tables.size() != 1 || tables.front().front() != DatabaseUserSave::UpgradesDoneTable) return false;
        return probe->ReadStrings("SELECT COUNT(*) FROM \"upgrades_done\";").at(0).at(0) == "0";
    } catch (const std::exception&) {
        return false;  // the open's own checks say what is wrong with it
    }
}

// Opens a checked (or just built) save for play; shownPath is what the player is told of it (a
// new save set up under its working name is told by the path it goes to).
std::unique_ptr<DatabaseUserSave> OpenForPlay(const std::string& path, bool created, const std::string& shownPath = {}) {
    try {
        auto userSave = std::make_unique<DatabaseUserSave>(path, created);
        // SQLite falls back to read-only for a file it cannot write; the game never plays on one.
        if (userSave->Database().IsReadOnly()) {
            throw Refusal(path, std::string("cannot be written") + kCannotKeepProgress);
        }
        userSave->Database().SetLoggingLevel(Ledgerwick::LoggingLevel::VERBOSE);
        // A rollback journal, against what the save once did: without it a crash in the middle of a
        // write leaves the save half written; with it the next start returns it to its last write.
        userSave->SetJournalModeEnabled(true);
        userSave->SetTempStoreSystem();
        userSave->SetGroupWritesByFrame(State()->groupWritesByFrame);
        // A write the file did not take (still locked after the wait, read-only, a disk failure)
        // is progress lost: the save keeps its last complete write and the game stops rather than
        // play on unsaved.
        userSave->Database().StopWritingOnFileFailure([path = shownPath.empty() ? path : shownPath](const std::string& reason) {
            State()->writeFailure = "the save " + path + " could not be written (" + reason +
                                    "); the game stopped rather than play on without saving";
            engine::Debug::LogError("[UserSaveManager] The save " + path + " could not be written (" + reason +
                                    "); nothing more is written to it and the game stops rather than play on without saving");
            engine::HeadlessRunner::RequestStop();
        });
        return userSave;
    } catch (const SaveOpenException&) {
        throw;
    } catch (const std::exception& error) {
        throw SaveOpenException("The save file " + path + " could not be opened: " + error.what());
    }
}

// The renames of a swap, so that a failure can undo exactly those that happened.
using Renames = std::vector<std::pair<std::string, std::string>>;

// Moves a database file, when there is one, and its side files to another name. A side file that
// the moved file does not have is removed at the new name, where it would otherwise pair with it.
void MoveWithSideFiles(const std::string& from, const std::string& to, Renames& done) {
    std::error_code ignored;
    if (!fs::exists(from)) return;
    for (const std::string suffix : kFileAndSideFiles) {
        if (fs::exists(from + suffix)) {
            fs::rename(from + suffix, to + suffix);
            done.emplace_back(from + suffix, to + suffix);
        } else if (!suffix.empty()) {
            fs::remove(to + suffix, ignored);
        }
    }
}

// The copy a swap makes beside the save before it takes the save's place.
constexpr const char* kIncomingSuffix = ".incoming";

void SyncFile(const std::string& path) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0 || ::fsync(file.fd) != 0) throw SaveOpenException("cannot sync " + path + " (" + ErrnoText() + ")");
}

// Copies a database file and its side files; the copies can be written whatever the source allows.
void CopyWithSideFiles(const std::string& from, const std::string& to) {
    for (const char* suffix : kFileAndSideFiles) {
        if (!fs::exists(from + suffix)) continue;
        fs::copy_file(from + suffix, to + suffix, fs::copy_options::overwrite_existing);
        fs::permissions(to + suffix, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
}


// A downloaded cloud save is taken only when the loader would open it: a whole save of this game,
// in this build's layout or an older one.
const bool kDownloadedSaveCheck = [] {
    PlayFabClientUtils::DownloadedSaveCheck() = [](const std::string& path) {
        if (InspectSaveFile(path) != SaveFileState::Existing) throw Refusal(path, "is empty, so it is no save");
        CheckGameSave(path);
    };
    return true;
}();
}  // namespace

DatabaseUserSave* UserSaveManager::UserSave() { return State()->userSave.get(); }
DatabaseUserSave* UserSaveManager::UserSaveIfOpen() {
    DatabaseUserSave* save = UserSave();
    return save && !save->IsDisposed() ? save : nullptr;
}
void UserSaveManager::SetUserSave(std::unique_ptr<DatabaseUserSave> userSave) { State()->userSave = std::move(userSave); }
const rx::ReactiveProperty<bool>& UserSaveManager::IsUpdating() { return State()->isUpdating; }

std::string UserSaveManager::GetSavePath(const std::string& fileName) {
    return (fs::path(engine::Application::PersistentDataPath()) / fileName).string();
}

DatabaseUserSave& UserSaveManager::OpenUserSave(const NewSaveValues& values, bool setUpFirst) {
    AbandonNewSave();
    State()->userSave.reset();  // the open save is closed before the file is opened again
    State()->userSave = CreateUserSave(UserSaveFileName, values, setUpFirst);
    return *State()->userSave;
}

void UserSaveManager::CheckWholeSchema(const std::string& path) {
    const InspectedSave seen = InspectSave(path, true);
    std::vector<std::string> missing;
    for (const auto& name : SaveSchema::TableNamesInCreationOrder()) {
        if (!HasObject(seen, name)) {
            missing.push_back(name);
            continue;
        }
        const Ledgerwick::CreateTable table = SaveSchema::Table(name);
        for (const auto& definition : table.Columns()) {
            // The builder keeps names quoted; the table information gives them bare.
            std::string column = definition.Name().Name();
            if (column.size() >= 2 && column.front() == '"' && column.back() == '"') column = column.substr(1, column.size() - 2);
            bool found = false;
            for (const auto& row : seen.columns) found = found || (row.size() == 2 && row[0] == name && row[1] == column);
            if (!found) missing.push_back(name + "." + column);
        }
    }
    if (missing.empty()) return;
    throw Refusal(path, "does not hold this build's whole layout: it lacks " + ListOf(missing));
}

std::unique_ptr<DatabaseUserSave> UserSaveManager::CreateUserSave(const std::string& fileName, const NewSaveValues& values, bool setUpFirst) {
    const std::string path = GetSavePath(fileName);
    SaveFileState state = InspectSaveFile(path);
    if (state == SaveFileState::Existing) {
        CheckGameSave(path);
        if (!setUpFirst || !SetUpNeverFinished(path)) return OpenForPlay(path, false);
        // Nothing was played on it: the game is set up again from the start, never loaded half made.
        engine::Debug::LogWarning("[UserSaveManager] The save " + path +
                                  " holds a new game whose set-up was never finished; a new game is set up in its place");
        state = SaveFileState::Empty;
    }
    if (!setUpFirst) {
        BuildNewSave(path, values, state == SaveFileState::Empty);
        return OpenForPlay(path, true);
    }
    const std::string building = BuildNewSaveBeside(path, values);
    std::unique_ptr<DatabaseUserSave> save;
    try {
        save = OpenForPlay(building, true, path);
        // Until it is placed the file is the set-up's alone, and a stop leaves it to be removed:
        // its writes need not reach the disk one by one (it is synced whole as it moves).
        save->Database().ExecuteWrite("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;");
    } catch (const std::exception& error) {
        save.reset();
        FailNewSave(path, building, error.what());
    }
    State()->pendingNewSave = ManagerState::PendingNewSave{path, state == SaveFileState::Empty};
    return save;
}

bool UserSaveManager::NewSavePending() { return State()->pendingNewSave.has_value(); }

void UserSaveManager::SetGroupWritesByFrame(bool group) {
    ManagerState& state = *State();
    state.groupWritesByFrame = group;
    if (state.userSave) state.userSave->SetGroupWritesByFrame(group);
    state.frameCommits.Dispose();
    state.frameCommits = {};
    if (!group) return;
    state.frameCommits = rx::EveryEndOfFrame().Subscribe([](const int64_t&) {
        if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->CommitFrameWritesIfDue();
    });
}

void UserSaveManager::PlaceNewSave() {
    ManagerState& state = *State();
    if (!state.pendingNewSave) return;
    const ManagerState::PendingNewSave pending = *state.pendingNewSave;
    DatabaseUserSave* save = state.userSave.get();
    if (!save) throw SaveOpenException("The new save at " + pending.path + " is no longer open, so it cannot be placed");
    const std::string building = save->Path();
    try {
        save->MoveFileTo(pending.path, [&pending](const std::string& from, const std::string&) {
            MoveNewSaveIntoPlace(from, pending.path, pending.replaceEmpty);
        });
        state.pendingNewSave.reset();
        // From here on, every write is durable as the save's are.
        save->Database().ExecuteWrite("PRAGMA synchronous = FULL;");
        save->SetJournalModeEnabled(true);
    } catch (const std::exception& error) {
        AbandonNewSave();
        FailNewSave(pending.path, building, error.what());
    }
}

void UserSaveManager::AbandonNewSave() {
    ManagerState& state = *State();
    if (!state.pendingNewSave) return;
    state.pendingNewSave.reset();
    const std::string building = state.userSave ? state.userSave->Path() : std::string();
    state.userSave.reset();
    if (!building.empty()) RemoveOwnFile(building);
}

void UserSaveManager::InitDatabase(DatabaseUserSave& userSave, const NewSaveValues& values) { userSave.Initialize(values); }

bool UserSaveManager::SaveExists() {
    std::error_code error;
    return fs::exists(GetSavePath(UserSaveFileName), error);
}

void UserSaveManager::DeleteUserSave(const std::string& path) {
    auto* open = UserSave();
    std::error_code error;
    if (open && fs::weakly_canonical(open->Path(), error) == fs::weakly_canonical(path, error)) {
        State()->userSave.reset();
    }
    if (fs::is_directory(path, error)) return;
    RemoveOwnFile(path);
}

std::function<void()>& UserSaveManager::DeleteBadgeStore() {
    static std::function<void()> deleter;
    return deleter;
}

void UserSaveManager::DeleteUserSave() {
    if (CacheManager::CacheExists()) {
        CacheManager::OpenCache();
        CacheManager::DeleteCache();
    }
    if (const auto& badges = DeleteBadgeStore()) badges();
    if (!SaveExists()) return;
    DeleteUserSave(GetSavePath(UserSaveFileName));
    engine::Debug::Log("[UserSaveManager] User save successfully deleted!");
}

bool UserSaveManager::ReplaceSaveFile(const std::string& source, const std::string& destination, const std::string& backup) {
    // The new save is made whole beside the old one and takes its place in one rename: at no
    // moment is there no save at the path (a stop there would have started a new game over it).
    const std::string incoming = destination + kIncomingSuffix;
    Renames moved;
    bool backedUp = false;
    try {
        State()->userSave.reset();
        std::error_code error;
        if (!fs::is_regular_file(source, error)) throw SaveOpenException("The replacing save file " + source + " does not exist");
        const bool replacing = fs::exists(destination);
        for (const char* suffix : kFileAndSideFiles) {
            // Only leftovers without their file can lie there; they are not this run's to remove.
            if (!replacing && *suffix && fs::exists(destination + suffix)) {
                throw SaveOpenException("The save cannot be replaced: " + destination + suffix +
                                        " lies there without its save file; it was left as it is");
            }
        }
        RemoveOwnFile(incoming);
        CopyWithSideFiles(source, incoming);
        SyncFile(incoming);
        if (replacing) {
            RemoveOwnFile(backup);
            backedUp = true;
            CopyWithSideFiles(destination, backup);
        }
        // The side files first, the file last: the old file stays whole without its (finished)
        // journal, and the new one never meets the old one's.
        for (const std::string suffix : kFileAndSideFiles) {
            if (suffix.empty()) continue;
            if (fs::exists(incoming + suffix)) {
                fs::rename(incoming + suffix, destination + suffix);
                moved.emplace_back(incoming + suffix, destination + suffix);
            } else {
                fs::remove(destination + suffix);
            }
        }
        fs::rename(incoming, destination);
        moved.emplace_back(incoming, destination);
        SyncFolderOf(destination);
        OpenUserSave();
        RemoveOwnFile(source);
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
        State()->userSave.reset();
        try {
            if (!moved.empty()) {
                // Put back what was replaced, from its copy, side files included.
                RemoveOwnFile(destination);
                if (backedUp) {
                    Renames restored;
                    MoveWithSideFiles(backup, destination, restored);
                }
            } else if (backedUp) {
                RemoveOwnFile(backup);
            }
            RemoveOwnFile(incoming);
        } catch (const std::exception& restoreError) {
            engine::Debug::LogError(std::string("[UserSaveManager] The replaced save could not be put back from ") + backup +
                                    ": " + restoreError.what());
        }
        return false;
    }
}

const std::string& UserSaveManager::WriteFailure() { return State()->writeFailure; }

void UserSaveManager::ManualSave() {
    DatabaseUserSave* userSave = UserSave();
    if (!userSave || userSave->Database().WritesStopped()) return;
    try {
        // Until the save is loaded, its date is the loader's: a save created by this run is the exception.
        if (GameInitializationStatus::SaveFileLoaded().Value() || userSave->CreatedWhenOpened()) userSave->UpdateEngineDate();
    } catch (const std::exception& error) {
        DebugUtils::ReportIssue(SaveWriteException(std::string("Save date write failed: ") + error.what(), std::current_exception()));
    }
    // The service progress of the aircraft on the ground, so that a reload resumes it.
    userSave->UpdateCurrentFlightTable();
    // The stocks that changed since they were last written: fuel first, then the shops' takings.
    userSave->UpdateFuelForTaggedDepots();
    userSave->UpdateUncollectedEarningsForTaggedShops();
    if (const auto& saveOnPause = SaveGameHooks::Hooks().saveOnPause) saveOnPause();
    // On disk before the game pauses or quits (the device may end it there).
    userSave->CommitFrameWrites();
}

void UserSaveManager::RestoreGameFromSave() {
    DatabaseUserSave* userSave = UserSave();
    if (!userSave) throw SaveOpenException("No save is open to restore the game from");
    userSave->RestorePlayerProgress();
    userSave->RestoreCurrencies();
    // A save whose balances and ledger were written apart (by an older build) is reported, not mended.
    LedgerCheck::ReportDifferences(*userSave);
    userSave->RestoreSatisfaction();
}

bool UserSaveManager::CanSave() {
    if (State()->isUpdating.Value()) return false;
    if (SaveGameHooks::SimulationRunning()) return false;
    if (SaveGameHooks::CatchUpRunning()) return false;
    return GameInitializationStatus::GameReady().Value();
}

UserSaveManager::StartupResult UserSaveManager::OpenOrCreateAtStartup(const NewSaveValues& values) {
    StartupResult result;
    try {
        if (engine::Application::PersistentDataPath().empty()) throw SaveOpenException("No data folder is set for the save");
        fs::create_directories(engine::Application::PersistentDataPath());
        auto& save = OpenUserSave(values);
        result.ok = true;
        result.created = save.CreatedWhenOpened();
    } catch (const std::exception& error) {
        result.error = error.what();
        engine::Debug::LogError("[UserSaveManager] " + result.error);
        if (!GameInitializationStatus::Error().Value()) GameInitializationStatus::Error().SetValue(std::current_exception());
    }
    return result;
}

}  // namespace airport
