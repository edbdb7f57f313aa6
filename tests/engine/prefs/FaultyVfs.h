#pragma once

namespace engine::testing_vfs {

// A SQLite VFS over the platform's own that fails I/O the way a full disk does, for the store's
// fault tests. Register once; switch the fault per test.
enum class Fault {
    None,
    // Every write is refused for want of space (SQLITE_FULL).
    WritesFail,
    // What a full disk does at launch: the journal's shared-memory index cannot grow (SQLite
    // reports an I/O error opening the store), and writes are refused too.
    IndexCannotGrow,
};

// The VFS's name, to pass to Preferences::Open; registers it on first use.
const char* FaultyVfsName();
void SetFault(Fault fault);

}  // namespace engine::testing_vfs
