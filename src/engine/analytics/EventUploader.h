#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/analytics/HttpPost.h"
#include "engine/analytics/Outbox.h"

namespace engine::analytics {

// The analytics service that sends events to a collector over HTTP(S), on its own thread, so a
// slow or absent network never holds up a frame. Events go to the on-disk outbox first (see
// Outbox); the thread seals them into batches (every `batchSize` events, or `intervalSeconds`
// after the oldest waiting one) and posts each batch as
//   {"batch":"<batch name>","events":[<event>, ...]}
// with "Authorization: Bearer <key>" and the batch name as "Idempotency-Key". A 2xx answer
// removes the batch; no answer, 408, 429 or 5xx keep it and retry after a backoff that doubles
// up to `maxBackoffSeconds`; any other refusal moves it aside (never lost, never retried).
// Every event carries its (session, seq) id, so a collector keeps each event once even when a
// batch whose answer was lost is sent again. When the uploader stops (the game closes) it seals
// what is pending and tries for at most `closingSeconds` to send it; what is left goes next run.
class EventUploader {
  public:
    struct Options {
        std::string url;  // http:// or https://
        std::string key;
        std::size_t batchSize = 50;
        double intervalSeconds = 30.0;
        double firstBackoffSeconds = 2.0;
        double maxBackoffSeconds = 300.0;
        double closingSeconds = 2.0;
    };

    // Null, with the reason in `error`, when the address or key is unusable or the outbox
    // folder cannot be used. `poster` defaults to CurlPost.
    static std::unique_ptr<EventUploader> Start(const std::filesystem::path& folder,
                                                const std::string& session, Options options,
                                                std::string* error, HttpPoster poster = {});
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // Game thread: into the outbox; wakes the sender when a batch is full.
    bool Enqueue(const AnalyticsEvent& event);
    // Stops the thread after the closing flush (the destructor does it too).
    void Stop();

    std::size_t DeliveredEvents() const { return _delivered; }
    std::size_t FailedAttempts() const { return _failures; }

    // Why an address or key cannot be used ("" when it can).
    static std::string CheckAddress(const std::string& url);
    static std::string CheckKey(const std::string& key);

  private:
    using Clock = std::chrono::steady_clock;

    EventUploader(const std::filesystem::path& folder, const std::string& session, Options options,
                  HttpPoster poster);
    void Run();
    // False when a batch could not be delivered and should be retried later.
    bool SendBatches();
    bool SendBatch(const std::filesystem::path& batch);
    bool ShouldAbort() const;

    Options _options;
    HttpPoster _poster;
    Outbox _outbox;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    Clock::time_point _closingDeadline{};
    std::atomic<bool> _closing{false};
    std::atomic<std::size_t> _delivered{0};
    std::atomic<std::size_t> _failures{0};
    int _attempts = 0;
    bool _reportedFailure = false;
    std::thread _thread;
};

}  // namespace engine::analytics
