#pragma once
// SQLite's default file system wrapped so that a process can be killed at its Nth file operation
// that changes something on disk (a write, a truncation, a sync or a deletion, of any file:
// the database, its journal, a compacted copy): a kill at each step of a run, one run each.
// For a child process only: installed, it stays the default for the rest of the process.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>

namespace airport::testing::killing_vfs {

struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    int64_t operations = 0;
    int64_t killAt = 0;  // 0: never
};
inline State& Get() {
    static State state;
    return state;
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;
};
inline sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// One more operation that changes the disk; the process dies before the one it is to die at.
inline void Count() {
    if (++Get().operations == Get().killAt) ::kill(::getpid(), SIGKILL);
}

inline int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
inline int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    Count();
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Count();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
inline int Sync(sqlite3_file* f, int flags) {
    Count();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
inline int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
inline int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
inline int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
inline int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = Get().real->xOpen(Get().real, name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &Get().methods : nullptr;
    return rc;
}
inline int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Count();
    return Get().real->xDelete(Get().real, name, syncDir);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return Get().real->xAccess(Get().real, name, flags, out); }
inline int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Get().real->xFullPathname(Get().real, name, size, out);
}

// Makes the wrapper the default file system; killAt 0 only counts (Operations()).
inline void Install(int64_t killAt) {
    State& state = Get();
    state.real = sqlite3_vfs_find(nullptr);
    state.vfs = *state.real;
    state.vfs.zName = "killing";
    state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
    state.vfs.xOpen = Open;
    state.vfs.xDelete = Delete;
    state.vfs.xAccess = Access;
    state.vfs.xFullPathname = FullPathname;
    // Version 1 methods: no memory mapping and no WAL index, so that every write is one of these.
    state.methods = sqlite3_io_methods{1,     Close,       Read,       Write,      Truncate,          Sync,
                                       FileSize, Lock,     Unlock,     CheckReservedLock, FileControl, SectorSize,
                                       DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    state.operations = 0;
    state.killAt = killAt;
    sqlite3_vfs_register(&state.vfs, 1);
}

inline int64_t Operations() { return Get().operations; }

}  // namespace airport::testing::killing_vfs
