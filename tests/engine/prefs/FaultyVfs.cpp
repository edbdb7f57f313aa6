/*
 * Wraps the platform's default SQLite VFS and passes calls through to it, except that writes and
 * growth of the shared-memory index can be made to fail on demand. FaultyVfsName finds the real
 * VFS, builds the wrapper and registers it. Open then places our handle in front of the real one,
 * and each file callback steps over our handle to reach the real methods. The current fault is one
 * process-wide value read at call time, so switching it also affects files that are already open.
 */
#include "engine/prefs/FaultyVfs.h"

#include <sqlite3.h>

#include <atomic>

namespace engine::testing_vfs {
namespace {

std::atomic<Fault> g_fault{Fault::None};
// Set once in FaultyVfsName before registration, so it is valid by the time SQLite can call any
// function here.
sqlite3_vfs* g_real = nullptr;

// Our file handle, followed in memory by the real VFS's one.
struct FaultyFile {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, which is cast back to
    // FaultyFile.
    sqlite3_file base;
    // The real handle starts right behind this struct; the room for it comes from szOsFile in
    // FaultyVfsName.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->Real();
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Either fault refuses writes, so IndexCannotGrow does what WritesFail does and more.
    if (g_fault != Fault::None) {
        return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int lock) {
    return Real(f)->pMethods->xLock(Real(f), lock);
}
int Unlock(sqlite3_file* f, int lock) {
    return Real(f)->pMethods->xUnlock(Real(f), lock);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // Only a request to extend the index fails. With extend at 0 the call goes through, so parts
    // that already exist can still be mapped.
    if (extend != 0 && g_fault == Fault::IndexCannotGrow) {
        return SQLITE_IOERR_SHMSIZE;
    }
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Memory-mapped reads and writes would bypass xWrite; this VFS offers none.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultyFile*>(file);
    // SQLite calls xClose on any handle whose pMethods is set, even after a failed open. It
    // therefore stays null until the real open has succeeded.
    ours->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, ours->Real(), flags, outFlags);
    if (rc == SQLITE_OK && ours->Real()->pMethods != nullptr) {
        ours->base.pMethods = &kMethods;
    }
    return rc;
}

// This and the functions below pass g_real instead of the VFS they were given, because the real
// functions expect their own structure.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
int Randomness(sqlite3_vfs*, int bytes, char* out) {
    return g_real->xRandomness(g_real, bytes, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return g_real->xSleep(g_real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return g_real->xCurrentTime(g_real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return g_real->xGetLastError(g_real, size, out);
}

}  // namespace

const char* FaultyVfsName() {
    // Static because SQLite keeps the pointer after registration and links the structure into its
    // list, so it must neither move nor die.
    static sqlite3_vfs vfs = [] {
        g_real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v{};
        v.iVersion = 1;
        // SQLite allocates this many bytes per handle. If FaultyFile takes 8 and the real handle
        // 120, it must be 128, or the real VFS would write past the end.
        v.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
        v.mxPathname = g_real->mxPathname;
        v.zName = "faulty";
        v.xOpen = Open;
        v.xDelete = Delete;
        v.xAccess = Access;
        v.xFullPathname = FullPathname;
        v.xRandomness = Randomness;
        v.xSleep = Sleep;
        v.xCurrentTime = CurrentTime;
        v.xGetLastError = GetLastError;
        return v;
    }();
    // The 0 keeps this VFS from becoming the default, so only stores opened by its name meet the
    // faults. The static makes later calls reuse the first result.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

// The fault stays on until it is changed, so a test must set None again before it expects healthy
// I/O.
void SetFault(Fault fault) {
    g_fault = fault;
}

}  // namespace engine::testing_vfs
