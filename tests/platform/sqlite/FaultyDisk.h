#pragma once

// While it lives, every SQLite file is reached through a layer that can make the disk full or the
// files read-only: the conditions of a full or write-protected phone, for any user and without a mount.
class FaultyDisk {
public:
    enum class Fault {
        None,
        // Writes fail for want of space, the shared memory of a fresh connection cannot grow.
        Full,
        // Files open only for reading, as the system does for a file the app may not write.
        ReadOnly,
    };

    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    void Set(Fault fault);
};
