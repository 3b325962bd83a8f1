/*
 * Puts a layer over SQLite's default VFS that can act as if the storage were full. The constructor
 * registers a copy of that VFS with its own open call as the new default, so files opened from
 * then on get methods that forward to the real ones. The calls that write or grow something first
 * look at one program-wide flag, which fill() and makeRoom() flip. The destructor clears it and
 * makes the real VFS the default again.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <atomic>

namespace zen::test {
namespace {

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs fullVfs;
// Atomic, because a test may flip it while another thread is inside a write.
std::atomic<bool> full{false};

// Our file: the real one follows it in the same block.
struct File {
  // Must stay the first member: SQLite hands back a sqlite3_file pointer, which real() casts to
  // File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f) {
  sqlite3_file* r = real(f);
  return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return real(f)->pMethods->xRead(real(f), p, n, off); }
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
  if (full) return SQLITE_FULL;
  return real(f)->pMethods->xWrite(real(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  // Only growth is refused: with 8192 bytes on disk, a cut to 4096 goes through and an extension
  // to 12288 gives SQLITE_FULL.
  if (full && real(f)->pMethods->xFileSize(real(f), &now) == SQLITE_OK && size > now) return SQLITE_FULL;
  return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) {
  // Growing a file ahead of its writes is a write too.
  if (full && op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_FULL;
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
// The log's index grows its file as the log does: with no room, only what exists can be mapped.
int xShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
  if (!full || !extend) return real(f)->pMethods->xShmMap(real(f), pg, sz, extend, p);
  const int rc = real(f)->pMethods->xShmMap(real(f), pg, sz, 0, p);
  // Without extend, a region that does not exist yet comes back as SQLITE_OK with a null pointer,
  // so it has to be turned into an error here.
  if (rc == SQLITE_OK && !*p) return SQLITE_IOERR_SHMSIZE;
  return rc;
}
int xShmLock(sqlite3_file* f, int off, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), off, n, flags); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** p) { return real(f)->pMethods->xFetch(real(f), off, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return real(f)->pMethods->xUnfetch(real(f), off, p); }

const sqlite3_io_methods fullMethods = {3,          xClose,     xRead,     xWrite,          xTruncate,
                                        xSync,      xFileSize,  xLock,     xUnlock,         xCheckReservedLock,
                                        xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                        xShmBarrier, xShmUnmap, xFetch,    xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* mine = reinterpret_cast<File*>(f);
  mine->real = reinterpret_cast<sqlite3_file*>(mine + 1);
  mine->real->pMethods = nullptr;
  const int rc = realVfs->xOpen(realVfs, name, mine->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open, so ours is set exactly
  // when the real file has methods to close.
  f->pMethods = mine->real->pMethods ? &fullMethods : nullptr;
  return rc;
}

}  // namespace

FullDisk::FullDisk(bool startFull) {
  full = startFull;
  // Looked up before ours is registered; afterwards the default would be fullVfs itself and xOpen
  // would call itself without end.
  realVfs = sqlite3_vfs_find(nullptr);
  fullVfs = *realVfs;
  fullVfs.zName = "zen-full-disk";
  // SQLite allocates this many bytes per file, which leaves room for the real file right behind
  // File, where xOpen places it.
  fullVfs.szOsFile = int(sizeof(File)) + realVfs->szOsFile;
  fullVfs.xOpen = xOpen;
  sqlite3_vfs_register(&fullVfs, 1);
}

void FullDisk::fill() { full = true; }
void FullDisk::makeRoom() { full = false; }

FullDisk::~FullDisk() {
  full = false;
  sqlite3_vfs_unregister(&fullVfs);
  sqlite3_vfs_register(realVfs, 1);
}

}  // namespace zen::test
