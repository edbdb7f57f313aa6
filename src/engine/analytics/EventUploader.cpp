/*
 * Moves events from the game thread to an HTTP collector through the on-disk outbox. Start checks
 * the options, opens the outbox and launches the thread; Enqueue only writes to the outbox, which
 * has its own lock, and may wake that thread. Run seals pending events into batch files, has
 * SendBatches post them, and sleeps until the next interval, retry or full batch. Stop sets a
 * deadline, wakes the thread and joins it after one closing pass; ShouldAbort applies that
 * deadline between batches and during a request.
 */
#include "engine/analytics/EventUploader.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"

namespace engine::analytics {

std::string EventUploader::CheckAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        return "the collector address must start with https:// or http://";
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            return "the collector address holds a space or a control character";
        }
    }
    return {};
}

// The key goes into a header: a line break in it would let it write headers of its own.
std::string EventUploader::CheckKey(const std::string& key) {
    if (key.empty()) {
        return "no collector key is configured";
    }
    for (unsigned char c : key) {
        if (c <= 0x20 || c >= 0x7F) {
            return "the collector key may only hold visible ASCII characters";
        }
    }
    return {};
}

std::unique_ptr<EventUploader> EventUploader::Start(const std::filesystem::path& folder,
                                                    const std::string& session, Options options,
                                                    std::string* error, HttpPoster poster) {
    std::string why = CheckAddress(options.url);
    if (why.empty()) {
        why = CheckKey(options.key);
    }
    if (!why.empty()) {
        if (error != nullptr) {
            *error = why;
        }
        return nullptr;
    }
    // A batch size of 0 would make every count look like a full batch, and the wait in Run would
    // return at once each time.
    options.batchSize = std::max<std::size_t>(options.batchSize, 1);
    std::unique_ptr<EventUploader> uploader(new EventUploader(
        folder, session, std::move(options), poster ? std::move(poster) : HttpPoster(CurlPost)));
    if (!uploader->_outbox.Open(error)) {
        return nullptr;
    }
    // Started last, once the outbox is open, because Run uses it straight away. The raw pointer
    // stays valid because the object lives on the heap and its destructor joins the thread before
    // any member is destroyed.
    uploader->_thread = std::thread([raw = uploader.get()] { raw->Run(); });
    return uploader;
}

EventUploader::EventUploader(const std::filesystem::path& folder, const std::string& session, Options options,
                             HttpPoster poster)
    : _options(std::move(options)), _poster(std::move(poster)), _outbox(folder, session) {}

EventUploader::~EventUploader() {
    Stop();
}

void EventUploader::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stop) {
            return;
        }
        _stop = true;
        _closingDeadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(_options.closingSeconds));
    }
    // Set only after the deadline is stored: ShouldAbort reads this atomic flag first and looks at
    // the deadline, without the mutex, only when the flag is true.
    _closing = true;
    _wake.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

bool EventUploader::Enqueue(const AnalyticsEvent& event) {
    if (!_outbox.Append(event.ToJsonLine())) {
        return false;
    }
    if (_outbox.PendingCount() >= _options.batchSize) {
        _wake.notify_all();
    }
    return true;
}

bool EventUploader::ShouldAbort() const {
    return _closing && Clock::now() >= _closingDeadline;
}

void EventUploader::Run() {
    std::mt19937 jitter(std::random_device{}());
    Clock::time_point retryAt = Clock::now();
    std::unique_lock lock(_mutex);
    while (true) {
        // Read once per round. If Stop comes while SendBatches is running, this round still counts
        // as an ordinary one, and the next round seals the remaining events and makes the closing
        // pass.
        const bool stopping = _stop;
        const bool due =
            _outbox.PendingCount() >= _options.batchSize || _outbox.PendingAge() >= _options.intervalSeconds;
        // Sealing does not wait for retryAt, so during a backoff new events still gather into
        // batches on disk.
        if (_outbox.PendingCount() > 0 && (stopping || due)) {
            _outbox.SealPending();
        }
        // The closing pass ignores any backoff still running, as there is no later chance in this
        // run.
        if (stopping || Clock::now() >= retryAt) {
            // Stop needs this mutex to set the closing deadline. Holding it during a request would
            // block Stop until the request ended, and the request could not be cut short.
            lock.unlock();
            const bool delivered = SendBatches();
            lock.lock();
            if (delivered) {
                _attempts = 0;
                retryAt = Clock::now();
            } else {
                // Doubling waits, with a fifth of jitter so many phones coming back online at
                // once do not all knock at the same second.
                const double base =
                    std::min(_options.maxBackoffSeconds,
                             _options.firstBackoffSeconds * std::pow(2.0, std::min(_attempts, 16)));
                // With the default options the base waits are 2, 4, 8 and so on up to 256 seconds,
                // then 300. The jitter is applied after the cap, so a 300 second base gives 240 to
                // 360. One delivered pass resets the count.
                ++_attempts;
                const double wait = base * std::uniform_real_distribution<double>(0.8, 1.2)(jitter);
                retryAt = Clock::now() +
                          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
            }
        }
        if (stopping) {
            break;  // the closing pass is done; what is left waits for the next run
        }
        // Sleep until a retry is due or the oldest pending event has waited its interval.
        const double pendingLeft = _outbox.PendingCount() > 0
                                       ? _options.intervalSeconds - _outbox.PendingAge()
                                       : _options.intervalSeconds;
        // The floor of 0.01 seconds keeps an interval that has already run out from turning the
        // wait into a busy loop.
        Clock::time_point wakeAt =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(std::max(0.01, pendingLeft)));
        if (!_outbox.Batches().empty()) {
            wakeAt = std::min(wakeAt, retryAt);
        }
        _wake.wait_until(lock, wakeAt,
                         [this] { return _stop || _outbox.PendingCount() >= _options.batchSize; });
    }
}

bool EventUploader::SendBatches() {
    // Goes through the batches in name order and stops at the first one that must be retried, so
    // an offline device makes one attempt per pass and not one per batch.
    for (const auto& batch : _outbox.Batches()) {
        if (ShouldAbort()) {
            return false;
        }
        if (!SendBatch(batch)) {
            return false;
        }
    }
    return true;
}

bool EventUploader::SendBatch(const std::filesystem::path& batch) {
    const std::optional<std::vector<std::string>> read = Outbox::ReadBatch(batch);
    if (!read) {
        _outbox.Reject(batch);  // kept aside, never tried again
        return true;
    }
    const std::vector<std::string>& lines = *read;
    if (lines.empty()) {
        _outbox.Remove(batch);
        return true;
    }
    // The file name without its extension identifies the batch. It stays the same on every retry,
    // which lets the collector recognise a repeat by the Idempotency-Key.
    const std::string name = batch.stem().string();
    std::string body = "{\"batch\":\"" + name + "\",\"events\":[";
    // Each line is already a JSON object that ReadBatch has parsed, so the lines are joined with
    // commas as they are, without escaping.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        body += (i == 0 ? "" : ",") + lines[i];
    }
    body += "]}";
    HttpRequest request;
    request.url = _options.url;
    request.headers = {"Content-Type: application/json", "Authorization: Bearer " + _options.key,
                       "Idempotency-Key: " + name};
    request.body = std::move(body);
    request.shouldAbort = [this] { return ShouldAbort(); };
    const HttpResponse response = _poster(request);

    if (response.status >= 200 && response.status < 300) {
        _outbox.Remove(batch);
        _delivered += lines.size();
        _reportedFailure = false;
        return true;
    }
    // 401 and 403 are retried too, so a refused key leaves the events waiting in the outbox. Other
    // answers outside 2xx, such as 400 or a redirect, set the batch aside and return true, so one
    // bad batch does not hold up those behind it.
    const bool retry = response.status == 0 || response.status == 401 || response.status == 403 ||
                       response.status == 408 || response.status == 429 || response.status >= 500;
    ++_failures;
    if (!retry) {
        log::Warning("Analytics: the collector refused batch " + name + " (HTTP " +
                     std::to_string(response.status) + "); it is kept aside in the outbox's rejected folder");
        _outbox.Reject(batch);
        return true;
    }
    if (!_reportedFailure) {
        // Once per run of failures: offline play must not fill the log.
        _reportedFailure = true;
        log::Info("Analytics: upload waits (" +
                  (response.status == 0 ? response.error : "HTTP " + std::to_string(response.status)) +
                  "); events stay in the outbox");
    }
    return false;
}

}  // namespace engine::analytics
