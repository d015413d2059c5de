/*
 * Puts a pass-through layer between SQLite and the system's files and makes chosen operations
 * fail. The constructor registers a copy of the default VFS as the new default; Open then places
 * the real file behind a FaultyFile header, and the functions in faultyMethods forward to it.
 * Write, ShmMap and Open look at the shared fault first, which Set changes at any time. The
 * destructor makes the real VFS the default again.
 */
#include "platform/sqlite/FaultyDisk.h"

#include <cerrno>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Global because SQLite calls these functions with no FaultyDisk at hand.
FaultyDisk::Fault fault = FaultyDisk::Fault::None;
// Not null while a FaultyDisk lives; the constructor uses this to refuse a second one.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs faultyVfs;

// The real file follows this header in the memory SQLite gives to the layer's file.
struct FaultyFile {
    // Must stay first: SQLite hands over a sqlite3_file pointer that Real casts back to
    // FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (fault == FaultyDisk::Fault::Full) {
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    // Catches files that were opened for writing before the fault was set.
    if (fault == FaultyDisk::Fault::ReadOnly)
        return SQLITE_READONLY;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory) {
    // A full disk cannot give a fresh connection its shared memory, as on a phone with no space left.
    if (fault == FaultyDisk::Fault::Full && extend) {
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Memory mapping is left out, so every write goes through Write.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** memory) {
    *memory = nullptr;
    // A null pointer with SQLITE_OK makes SQLite fall back to Read.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

const sqlite3_io_methods faultyMethods = {
    3,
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
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // SQLite calls xClose for a file whose pMethods is set, even after a failed open, so it stays
    // null until the real file needs closing.
    faulty->base.pMethods = nullptr;
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    if (fault == FaultyDisk::Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        if (flags & SQLITE_OPEN_CREATE) {
            int exists = 0;
            realVfs->xAccess(realVfs, name, SQLITE_ACCESS_EXISTS, &exists);
            // A file opened for reading cannot be created, so a missing one fails here.
            if (!exists)
                return SQLITE_CANTOPEN;
        }
        // SQLite learns from outFlags, filled by the real open, that the file is read-only.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int result = realVfs->xOpen(realVfs, name, faulty->real, flags, outFlags);
    if (faulty->real->pMethods)
        faulty->base.pMethods = &faultyMethods;
    return result;
}

} // namespace

FaultyDisk::FaultyDisk() {
    if (realVfs)
        throw std::logic_error("one FaultyDisk at a time");
    realVfs = sqlite3_vfs_find(nullptr);
    // The copy keeps the real functions for deleting, access checks, time and the rest.
    faultyVfs = *realVfs;
    faultyVfs.zName = "faulty-disk";
    // SQLite allocates this many bytes per file, room for the header and the real file behind it.
    faultyVfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + realVfs->szOsFile;
    faultyVfs.xOpen = Open;
    faultyVfs.pNext = nullptr;
    sqlite3_vfs_register(&faultyVfs, 1);
}

// Connections must be closed before this runs, since a later Open would use a null realVfs.
FaultyDisk::~FaultyDisk() {
    fault = Fault::None;
    sqlite3_vfs_unregister(&faultyVfs);
    sqlite3_vfs_register(realVfs, 1);
    realVfs = nullptr;
}

void FaultyDisk::Set(Fault newFault) {
    fault = newFault;
}
