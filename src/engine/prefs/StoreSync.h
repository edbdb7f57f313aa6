#pragma once

namespace engine {

// Makes what the store has committed outlast the program where the file system alone does not.
//
// On the desktop a committed SQLite transaction is on disk, so there is nothing to do. In the
// browser the data folder is an IndexedDB-backed file system (Emscripten's IDBFS): files live in
// memory and reach IndexedDB only when synced. Request() starts that sync after each flush, so a
// tab closed right after a win loses nothing. One sync runs at a time; a request during a sync
// runs one more after it. A failed sync is logged and tried again after a growing delay (1 s up to
// 30 s) until one succeeds.
class StoreSync {
  public:
    static void Request();
    // The SQLite journal mode the store runs in here: "wal" on the desktop; "delete" in the
    // browser, whose in-memory files have no shared memory for WAL's index.
    static const char* JournalMode();
};

}  // namespace engine
