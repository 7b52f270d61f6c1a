/*
 * Puts a thin layer between SQLite and the default file system in order to count xSync calls. The
 * constructor registers a copy of the default VFS as the new default, so connections opened
 * afterwards pass through Open. Open wraps each file in a small header that points to the real
 * file, and the method table from Methods unwraps it again on each call. One static pointer leads
 * from these plain functions to the counter, so one instance may live at a time, and it must
 * outlive the connections opened through it.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>

namespace pairwell::platform::testing {

// While it lives, every file SQLite opens goes through the default file system as before, but
// each sync of a file is counted: a sync is a wait on the disk that a frame must not pay for.
class SyncCountingVfs {
public:
    SyncCountingVfs() : m_Real(sqlite3_vfs_find(nullptr))
    {
        // Set before registering, because Open reads it as soon as SQLite uses the new file
        // system.
        s_Current = this;
        // The copy keeps the default's functions for everything that does not concern an open
        // file, such as deleting; only the name, the size and xOpen are replaced.
        m_Vfs = *m_Real;
        m_Vfs.zName = "pairwell-sync-counting";
        // SQLite allocates this many bytes per file, so it must cover our header and the real
        // file's state behind it.
        m_Vfs.szOsFile = static_cast<int>(sizeof(File)) + m_Real->szOsFile;
        m_Vfs.xOpen = &Open;
        // The 1 makes this the default for connections that name no file system.
        sqlite3_vfs_register(&m_Vfs, 1);
    }
    ~SyncCountingVfs()
    {
        sqlite3_vfs_unregister(&m_Vfs);
        // Registering the real one again with 1 restores it as the default.
        sqlite3_vfs_register(m_Real, 1);
        s_Current = nullptr;
    }
    SyncCountingVfs(const SyncCountingVfs&) = delete;
    SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

    int Syncs() const { return m_Syncs; }
    void ResetCount() { m_Syncs = 0; }

private:
    // Our header, then the real file's own state.
    struct File {
        // Has to be the first member: SQLite sees the block as an sqlite3_file, and the casts rely
        // on both starting at the same address.
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static const sqlite3_io_methods* M(sqlite3_file* file) { return Real(file)->pMethods; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* wrapper = reinterpret_cast<File*>(file);
        // The real file's state starts directly behind the header, in the space reserved through
        // szOsFile.
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until
        // the real open has set its own.
        wrapper->base.pMethods = nullptr;
        int rc = s_Current->m_Real->xOpen(s_Current->m_Real, name, wrapper->real, flags, outFlags);
        if (wrapper->real->pMethods != nullptr)
            wrapper->base.pMethods = Methods(wrapper->real->pMethods);
        return rc;
    }

    // Each call goes to the real file's own methods; xSync is counted on the way.
    static const sqlite3_io_methods* Methods(const sqlite3_io_methods* real)
    {
        // All wrapped files share this table. That works because each function looks up the
        // methods of its own real file through M, not those of the file opened last.
        static sqlite3_io_methods methods;
        // Starting from a copy keeps the real table's version number, which tells SQLite which of
        // the later methods it may call.
        methods = *real;
        methods.xClose = [](sqlite3_file* f) { return M(f)->xClose(Real(f)); };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return M(f)->xRead(Real(f), b, n, o); };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return M(f)->xWrite(Real(f), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return M(f)->xTruncate(Real(f), size); };
        methods.xSync = [](sqlite3_file* f, int flags) {
            // Counted before the call, so a sync that fails counts too.
            ++s_Current->m_Syncs;
            return M(f)->xSync(Real(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return M(f)->xFileSize(Real(f), size); };
        methods.xLock = [](sqlite3_file* f, int level) { return M(f)->xLock(Real(f), level); };
        methods.xUnlock = [](sqlite3_file* f, int level) { return M(f)->xUnlock(Real(f), level); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) { return M(f)->xCheckReservedLock(Real(f), out); };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) { return M(f)->xFileControl(Real(f), op, arg); };
        methods.xSectorSize = [](sqlite3_file* f) { return M(f)->xSectorSize(Real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) { return M(f)->xDeviceCharacteristics(Real(f)); };
        methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return M(f)->xShmMap(Real(f), region, size, extend, out);
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) { return M(f)->xShmLock(Real(f), offset, n, flags); };
        methods.xShmBarrier = [](sqlite3_file* f) { M(f)->xShmBarrier(Real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int drop) { return M(f)->xShmUnmap(Real(f), drop); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return M(f)->xFetch(Real(f), o, n, out); };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return M(f)->xUnfetch(Real(f), o, p); };
        return &methods;
    }

    static inline SyncCountingVfs* s_Current = nullptr;
    sqlite3_vfs* m_Real;
    sqlite3_vfs m_Vfs{};
    // Atomic because connections on different threads may sync at the same time.
    std::atomic<int> m_Syncs{0};
};

} // namespace pairwell::platform::testing
