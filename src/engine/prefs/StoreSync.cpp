/*
 * Gets committed store files into the browser's persistent storage and picks the journal mode for
 * each platform. On the desktop a request does nothing. In the browser, a request starts an
 * asynchronous copy whose callback comes back through the exported C function into Finished, which
 * either schedules a retry or starts the one follow-up sync that was asked for meanwhile. All of
 * this shares a single SyncState.
 */
#include "engine/prefs/StoreSync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#endif

namespace engine {

#if !defined(__EMSCRIPTEN__)

void StoreSync::Request() {}

const char* StoreSync::JournalMode() {
    return "wal";
}

#else

namespace {

constexpr int kFirstRetryMs = 1000;
constexpr int kLastRetryMs = 30000;

// The page has one file system, so the process has one sync state.
struct SyncState {
    bool running = false;
    // A flag rather than a count: five requests during one sync still lead to a single further
    // sync.
    bool again = false;  // a flush came while a sync was running
    int failures = 0;    // in a row
};

SyncState& State() {
    static SyncState state;
    return state;
}

// Copies every IDBFS mount to IndexedDB, then calls duskveil_store_sync_finished (below).
EM_JS(void, StartBrowserSync, (), {
    FS.syncfs(
        false, function(error) {
            var reason = error ? String(error.message || error.name || error.errno || error) : "";
            Module.ccall("duskveil_store_sync_finished", null, [ "number", "string" ],
                         [ error ? 0 : 1, reason ]);
        });
});

// Clears `again` because the sync starting now covers the earlier requests. Both flags are set
// before the browser call, so its callback finds them ready.
void Start() {
    State().running = true;
    State().again = false;
    StartBrowserSync();
}

// A request made during the delay may already have started a sync; this check keeps the timer from
// starting a second one beside it.
void Retry(void*) {
    if (!State().running) {
        Start();
    }
}

void Finished(bool ok, const std::string& reason) {
    SyncState& state = State();
    state.running = false;
    if (!ok) {
        ++state.failures;
        // The delay doubles with each failure in a row: 1, 2, 4, 8, 16 s, then 32 s cut to 30 s.
        // Capping the shift at 5 keeps it from overflowing however long the failures go on.
        const int delayMs = std::min(kLastRetryMs, kFirstRetryMs << std::min(state.failures - 1, 5));
        log::Error("[Preferences] cannot save to the browser's storage (" + reason + "); trying again in " +
                   std::to_string(delayMs / 1000) + " s");
        emscripten_async_call(Retry, nullptr, delayMs);
        return;
    }
    if (state.failures > 0) {
        log::Info("[Preferences] saved to the browser's storage after " + std::to_string(state.failures) +
                  " failed tries");
        state.failures = 0;
    }
    if (state.again) {
        Start();
    }
}

}  // namespace

void StoreSync::Request() {
    if (State().running) {
        State().again = true;
        return;
    }
    Start();
}

const char* StoreSync::JournalMode() {
    return "delete";
}

#endif  // __EMSCRIPTEN__

}  // namespace engine

#if defined(__EMSCRIPTEN__)
extern "C" EMSCRIPTEN_KEEPALIVE void duskveil_store_sync_finished(int ok, const char* reason) {
    engine::Finished(ok != 0, reason != nullptr ? reason : "");
}
#endif
