#pragma once
// The static owner of the one open save file: builds its path in the data folder, opens or
// creates it, deletes it.
#include <memory>
#include <functional>
#include <string>

#include "rx/ReactiveProperty.h"
#include "game/save/usersave/DatabaseUserSave.h"

namespace airport {

class UserSaveManager {
public:
    static constexpr const char* UserSaveFileName = "UserSave.db";
    static constexpr const char* UserSaveFileNameZipped = "UserSave.zip";

    // The open save; null until the first open and after a failed swap.
    static DatabaseUserSave* UserSave();
    // The open save while it is not disposed, else null: what a write that may be skipped asks for.
    static DatabaseUserSave* UserSaveIfOpen();
    static void SetUserSave(std::unique_ptr<DatabaseUserSave> userSave);
    static const rx::ReactiveProperty<bool>& IsUpdating();

    static std::string GetSavePath(const std::string& fileName);
    // Disposes the open save, then opens or creates "UserSave.db". Throws SaveOpenException.
    // With setUpFirst (the loader's road), a new save is opened under its working name beside the
    // path and reaches the path only through PlaceNewSave, once the new game's set-up has landed
    // in it whole: a stop before leaves no save at the path (the next start removes the abandoned
    // file and sets a new game up again). A save at the path whose set-up an older build never
    // finished (its record of migrations empty) is set up again the same way, never loaded.
    static DatabaseUserSave& OpenUserSave(const NewSaveValues& values = NewSaveValues::FromGame(), bool setUpFirst = false);
    // Groups the writes of the open save, and of each save opened later, by frame
    // (DatabaseUserSave::SetGroupWritesByFrame), committed at the end of the frame that ends their
    // game minute or their second of real time (CommitFrameWritesIfDue), and by ManualSave; off,
    // each write is its own transaction. The game turns it on once it is ready.
    static void SetGroupWritesByFrame(bool group);
    // Whether a new save waits for PlaceNewSave.
    static bool NewSavePending();
    // Moves the new save, synced whole, to its path and makes its writes durable from there on;
    // nothing when none waits. Must run outside a transaction. Throws SaveOpenException (the new
    // save is then closed and removed, the path left as it was, the start-up's error set).
    static void PlaceNewSave();
    // Closes and removes a new save still waiting for PlaceNewSave; nothing when none waits.
    static void AbandonNewSave();
    // Opens or creates the file. Nothing is written to a file that lies at the path before it is
    // known to be a save of this game, and its user version is never changed: a folder, pipe or
    // other non-file, a file the process cannot write, a file whose size is no whole number of
    // its pages, a damaged file, a file that lacks any table of the schema, a file beside a WAL
    // holding an unfinished write and a journal beside a missing file are refused with
    // SaveOpenException and left as they are. The save's own journal of an interrupted write is
    // played back first, returning the file to its last complete write. A missing (or empty) file becomes a complete new save: the schema is
    // built with the given values in a file of its own that is moved into place only once whole,
    // so a failed creation leaves the path as it was (and sets the Error readiness value). The
    // open save then logs at VERBOSE, keeps a rollback journal (truncated after each write) and its temp store in memory,
    // waits for a lock that another program holds on it (Ledgerwick::Database::kBusyTimeoutMilliseconds)
    // and, from the first write the file does not take, writes nothing more and asks the game to
    // stop (WriteFailure). A file longer than its header's page count (a compaction stopped
    // before it shortened the file) is a save like any other: SQLite reads it up to that count.
    static std::unique_ptr<DatabaseUserSave> CreateUserSave(const std::string& fileName,
                                                            const NewSaveValues& values = NewSaveValues::FromGame(),
                                                            bool setUpFirst = false);
    static void InitDatabase(DatabaseUserSave& userSave, const NewSaveValues& values);
    // A migrated save checked against this build's whole layout, read as it lies (nothing is
    // written): whole and undamaged, no trigger or view, every table of the schema with every one
    // of its columns (a column a migration left behind, like "hidden_old", may stay). Throws
    // SaveOpenException naming what is missing. The loader calls it once the migrations have run.
    static void CheckWholeSchema(const std::string& path);
    static bool SaveExists();
    // Closes the open save first when it is the file at path; its rollback journal, WAL and WAL
    // index go with it. A folder at the path is left alone.
    static void DeleteUserSave(const std::string& path);
    static void DeleteUserSave();
    // The notification badges' database, which the save's deletion deletes too; set by its
    // initializer (screens); unset, nothing.
    static std::function<void()>& DeleteBadgeStore();
    // Swaps in another save file, keeping a copy of the replaced one (with its journal) as backup.
    // The source is copied with its journal beside the save ("UserSave.db.incoming") and takes its
    // place in one rename, so that a stop at any moment leaves a whole save at the path; it is
    // deleted only once the new save has opened and passed the checks of CreateUserSave. On any
    // failure (logged, false) the copy is removed, the backup is put back and the save stays closed.
    static bool ReplaceSaveFile(const std::string& source, const std::string& destination, const std::string& backup);
    static bool CanSave();
    // Why the open save stopped taking writes this run ("the save PATH could not be written
    // (REASON); ..."), once a write failed on its file; empty while writes go on.
    static const std::string& WriteFailure();
    // Writes at once what the running game does not write as it changes: the engine date (once
    // the save is loaded, or when this run created it), the flights in progress ("current_flight"),
    // the fuel of the marked depots, the uncollected earnings of the marked shops, then the
    // periodic jobs' save on pause (CronManager). Nothing without an open save; a failed write is
    // reported and the rest still runs.
    static void ManualSave();
    // The loader's restore of the player's progress, currencies and satisfaction from the open save;
    // each balance that differs from its starting value plus its ledger is reported (LedgerCheck).
    static void RestoreGameFromSave();

    struct StartupResult {
        bool ok = false;
        bool created = false;
        std::string error;  // a clear text for the player when ok is false
    };
    // Start-up: opens the save in the data folder, or creates a complete new one. Never throws.
    static StartupResult OpenOrCreateAtStartup(const NewSaveValues& values = NewSaveValues::FromGame());
};

// Opening or creating the save failed; the message says why and which file.
class SaveOpenException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace airport
