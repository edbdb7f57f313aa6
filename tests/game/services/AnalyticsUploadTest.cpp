// The uploader end to end: the real game, as its own process, sends its events to a collector
// started here; one run is killed while its batch is in flight and unanswered, and the next run
// must deliver what was left. The collector keeps events by id as a real one does, so the test
// checks that nothing is lost, that an acknowledged batch is never sent again and that the one
// left unanswered is sent again with the same ids: every event is stored exactly once.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace duskveil {
namespace {

using Clock = std::chrono::steady_clock;

// A minimal HTTP/1.1 collector on 127.0.0.1: one thread per connection, one request each.
class LocalCollector {
  public:
    LocalCollector() {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listen, 16);
        socklen_t length = sizeof address;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _acceptor = std::thread([this] { Accept(); });
    }
    ~LocalCollector() {
        _stop = true;
        shutdown(_listen, SHUT_RDWR);
        close(_listen);
        _acceptor.join();
        std::lock_guard lock(_mutex);
        for (std::thread& t : _connections) {
            t.join();
        }
    }

    int port() const { return _port; }
    // While holding, a request is read and its events kept, but no answer is ever sent (as when
    // the answer is lost on the way back).
    void SetHolding(bool holding) { _holding = holding; }

    int Requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    int HeldRequests() {
        std::lock_guard lock(_mutex);
        return _held;
    }
    // How often each event id arrived (a batch sent again arrives twice).
    std::map<std::string, int> Arrivals() {
        std::lock_guard lock(_mutex);
        return _arrivals;
    }
    std::set<std::string> BatchesAcknowledged() {
        std::lock_guard lock(_mutex);
        return _acknowledged;
    }
    // How often each batch arrived, and the batches that arrived while holding.
    std::map<std::string, int> BatchArrivals() {
        std::lock_guard lock(_mutex);
        return _batches;
    }
    std::set<std::string> BatchesHeld() {
        std::lock_guard lock(_mutex);
        return _heldBatches;
    }
    bool AllAuthorised() {
        std::lock_guard lock(_mutex);
        return _authorised;
    }

  private:
    void Accept() {
        while (!_stop) {
            const int client = accept(_listen, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            std::lock_guard lock(_mutex);
            _connections.emplace_back([this, client] { Serve(client); });
        }
    }

    void Serve(int client) {
        std::string request;
        char buffer[4096];
        std::size_t bodyStart = std::string::npos;
        std::size_t length = 0;
        while (!_stop) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) {
                continue;
            }
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(n));
            if (bodyStart == std::string::npos &&
                (bodyStart = request.find("\r\n\r\n")) != std::string::npos) {
                bodyStart += 4;
                const auto at = request.find("Content-Length: ");
                length = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
            }
            if (bodyStart != std::string::npos && request.size() >= bodyStart + length) {
                break;
            }
        }
        if (bodyStart == std::string::npos || request.size() < bodyStart + length) {
            close(client);
            return;
        }
        const auto body = nlohmann::json::parse(request.substr(bodyStart, length), nullptr, false);
        const bool holding = _holding;
        {
            std::lock_guard lock(_mutex);
            ++_requests;
            _authorised =
                _authorised && request.find("Authorization: Bearer test-key\r\n") != std::string::npos;
            if (!body.is_discarded()) {
                ++_batches[body.value("batch", "")];
                if (holding) {
                    _heldBatches.insert(body.value("batch", ""));
                }
                for (const auto& event : body["events"]) {
                    ++_arrivals[event["session"].get<std::string>() + ":" +
                                std::to_string(event["seq"].get<long>())];
                }
                if (!holding) {
                    _acknowledged.insert(body.value("batch", ""));
                }
            }
            _held += holding ? 1 : 0;
        }
        if (holding) {
            while (!_stop) {  // until the sender goes away
                pollfd p{client, POLLIN, 0};
                if (poll(&p, 1, 100) > 0 && recv(client, buffer, sizeof buffer, 0) <= 0) {
                    break;
                }
            }
        } else {
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(client);
    }

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _holding{false};
    std::thread _acceptor;
    std::mutex _mutex;
    std::vector<std::thread> _connections;
    int _requests = 0;
    int _held = 0;
    bool _authorised = true;
    std::map<std::string, int> _arrivals;
    std::set<std::string> _acknowledged;
    std::map<std::string, int> _batches;
    std::set<std::string> _heldBatches;
};

class GameProcess {
  public:
    explicit GameProcess(std::vector<std::string> args) {
        _pid = fork();
        if (_pid == 0) {
            std::vector<char*> argv;
            std::string app = DUSKVEIL_APP_PATH;
            argv.push_back(app.data());
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(app.c_str(), argv.data());
            _exit(127);
        }
    }
    // The exit status, or -1 when it had not ended within `seconds`.
    int Wait(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    void Kill() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
    }
    ~GameProcess() { Kill(); }

  private:
    pid_t _pid = -1;
};

template <class Condition>
bool WaitUntil(Condition condition, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

std::set<std::string> LoggedIds(const std::filesystem::path& log) {
    std::set<std::string> ids;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["kind"] == "design") {
            ids.insert(event["session"].get<std::string>() + ":" + std::to_string(event["seq"].get<long>()));
        }
    }
    return ids;
}

TEST(AnalyticsUploadTest, EveryEventReachesTheCollectorOnceAcrossAKilledRun) {
    // Named after the process: two checkouts testing at once must not wipe each other's folder.
    const auto root =
        std::filesystem::path(::testing::TempDir()) / ("duskveil-upload-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto content = root / "content";
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy(DUSKVEIL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);

    LocalCollector collector;
    {
        std::ofstream settings(content / "analytics" / "analytics.json");
        settings << R"({"debugLog": false, "logMaxBytes": 1048576, "logKeepFiles": 3,)"
                 << R"("collectorUrl": "http://127.0.0.1:)" << collector.port() << R"(/events",)"
                 << R"("collectorKey": "test-key", "uploadBatchSize": 50, "uploadIntervalSeconds": 0.2,)"
                 << R"("socialAppId": ""})";
    }
    const std::vector<std::string> common = {"--headless", "--data-dir", data.string(), "--content-dir",
                                             content.string()};
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = common;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };

    // 1: a level played and won; its events are sent and acknowledged.
    {
        GameProcess game(run({"--autoplay", "--levels", "1-1"}));
        ASSERT_EQ(game.Wait(120.0), 0);
    }
    ASSERT_GE(collector.BatchesAcknowledged().size(), 1u);
    const int afterFirst = collector.Requests();

    // 2: a run whose batch reaches the collector but whose answer never comes; it is killed.
    collector.SetHolding(true);
    {
        GameProcess game(run({"--frames", "100000000"}));
        ASSERT_TRUE(WaitUntil([&] { return collector.HeldRequests() >= 1; }, 60.0)) << "the batch was sent";
        game.Kill();
    }
    collector.SetHolding(false);

    // 3: the next run sends what the killed run left, then its own events, and closes normally.
    {
        GameProcess game(run({"--frames", "180"}));
        ASSERT_EQ(game.Wait(120.0), 0);
    }
    ASSERT_TRUE(WaitUntil([&] { return collector.Requests() > afterFirst + 1; }, 10.0));

    const std::set<std::string> logged = LoggedIds(data / "analytics" / "events.jsonl");
    const std::map<std::string, int> arrivals = collector.Arrivals();
    ASSERT_GE(logged.size(), 5u) << "three starts, a level begun and a level completed";
    std::set<std::string> stored;
    int sentAgain = 0;
    for (const auto& [id, times] : arrivals) {
        stored.insert(id);
        EXPECT_LE(times, 2) << id;
        sentAgain += times - 1;
    }
    EXPECT_EQ(stored, logged) << "the collector holds every event the game logged, and no other";
    EXPECT_GE(sentAgain, 1) << "the unanswered batch came again";
    // An acknowledged batch was never sent again; the held one came once more and was acknowledged.
    const std::set<std::string> held = collector.BatchesHeld();
    for (const auto& [batch, times] : collector.BatchArrivals()) {
        EXPECT_EQ(times, 1 + static_cast<int>(held.count(batch))) << batch;
        EXPECT_EQ(collector.BatchesAcknowledged().count(batch), 1u) << batch;
    }
    EXPECT_TRUE(collector.AllAuthorised());
    EXPECT_TRUE(std::filesystem::is_empty(data / "analytics" / "outbox")) << "nothing left to send";
    if (!::testing::Test::HasFailure()) {
        std::filesystem::remove_all(root);  // kept after a failure, to be looked at
    }
}

}  // namespace
}  // namespace duskveil
