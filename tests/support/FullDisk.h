#pragma once

namespace zen::test {

// A disk that can run out of room, for the save store's database: while one of these lives,
// the files SQLite opens go through it, and once fill() is called every write and every growth
// of a file fails with "database or disk is full", as on a device whose storage is full, until
// makeRoom(). Reads, shrinking and the shared-memory index still work, so what is already on
// the disk stays readable. One at a time.
class FullDisk {
 public:
  explicit FullDisk(bool full = true);
  ~FullDisk();
  void fill();
  void makeRoom();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace zen::test
