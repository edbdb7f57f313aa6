// Runs every performance measurement and ends with one table: each figure, its goal, what was
// measured and whether it holds. `make bench` runs it from the repository root:
//
//   build/release/tools/bench_report [--build build/release] [--repetitions 5] [--quick]
//
// 1. The Google Benchmark programs in <build>/bench (medians of repeated runs), and the game
//    frame's instructions with 40 and 160 guards under callgrind when valgrind is installed.
// 2. The game itself, in a window: start-up time (median of runs under SDL's offscreen driver),
//    frame pacing at the 60 Hz cap (--stats), and resident memory while the bot plays the ten
//    levels on the virtual clock (--virtual-clock), under the offscreen driver and under Xvfb.
//    Without a DISPLAY, the tool starts its own Xvfb on a free display and stops it afterwards.
// Everything runs on at most six processors. Timings on a shared machine are noisy; the table
// says what was measured, not a verdict for all time.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One line of the final table, its cells already formatted as text. An empty `holds` prints as
// n/a, so a measurement that could not be taken is kept apart from one that missed its goal.
struct Row {
    std::string figure;
    std::string goal;
    std::string measured;
    std::optional<bool> holds;  // nothing: not measured here
};

// ---- processes ----------------------------------------------------------------------------------

// Keeps this tool, and so everything it starts, on at most six processors.
void LimitProcessors(int most) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return;
    }
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    int taken = 0;
    // Picks from the processors already allowed, lowest numbers first. With 2 to 15 allowed and
    // `most` 6, it takes 2 to 7; with four allowed it takes just those four.
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < most; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    sched_setaffinity(0, sizeof chosen, &chosen);
}

// A child process with its output read line by line.
class Child {
  public:
    Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            // Stdout and stderr share one pipe, so log lines and results come back through the
            // same `Line` calls.
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            for (const auto& [key, value] : env) {
                // An empty value in `env` removes the variable from the child instead of setting
                // it to an empty string.
                if (value.empty()) {
                    unsetenv(key.c_str());
                } else {
                    setenv(key.c_str(), value.c_str(), 1);
                }
            }
            std::vector<char*> argv;
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            // Reached when the program could not be started, for example because it is not
            // installed. `_exit` skips the parent's copied stdio buffers, which `exit` would print
            // a second time. The parent sees output that ends at once and status 127.
            _exit(127);
        }
        // The parent has to drop its own write end. While it stayed open, the pipe would not
        // report its end after the child exits, and `Line` would block.
        close(fds[1]);
        _out = fdopen(fds[0], "r");
    }
    ~Child() {
        // Closing the read end before waiting lets a child that is still writing fail on the
        // closed pipe instead of blocking on a full one while we wait for it.
        if (_out != nullptr) {
            std::fclose(_out);
        }
        Wait();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return _pid; }
    // The next line of output, or nothing at its end.
    std::optional<std::string> Line() {
        if (_out == nullptr) {
            return std::nullopt;
        }
        std::string line;
        for (int c = std::fgetc(_out); c != EOF; c = std::fgetc(_out)) {
            if (c == '\n') {
                // A blank line comes back as an empty string, not as nothing, so a `while (auto
                // line = ...)` loop goes on past it.
                return line;
            }
            line += static_cast<char>(c);
        }
        // Output that ends without a newline is still handed out as a last line; the call after
        // that returns nothing.
        return line.empty() ? std::nullopt : std::optional<std::string>(line);
    }
    // Asks it to end (SDL turns SIGTERM into a quit).
    void Stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
        }
    }
    // Returns the exit status, or -1 when a signal ended the child or there is none to wait for.
    // Clearing `_pid` makes a second call, such as the destructor's, return at once, and keeps
    // `Stop` from signalling a number the system may have given to another process.
    int Wait() {
        if (_pid <= 0) {
            return -1;
        }
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

// Resident memory of a process in MB, from /proc.
double ResidentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0.0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0.0;
}

// The system's load averages, as /proc/loadavg gives them.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one.empty() ? "unknown" : one + " " + five + " " + fifteen;
}

// Takes a copy, so sorting leaves the caller's order alone. With an even count it returns the
// upper of the two middle values, not their mean: 1, 2, 3, 4 gives 3. An empty list gives 0, so
// callers check for that first.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// ---- the benchmark programs ---------------------------------------------------------------------

// name -> {"time": median real time in ms, counters...}
using Results = std::map<std::string, std::map<std::string, double>>;

// Runs each executable file of the folder in turn. The figures come from the JSON report each one
// writes; its console output is just passed on for whoever is watching.
void RunBenchmarks(const fs::path& benchFolder, int repetitions, Results& results) {
    std::vector<fs::path> programs;
    for (const auto& entry : fs::directory_iterator(benchFolder)) {
        if (entry.is_regular_file() &&
            (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) {
            programs.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting gives the same run order each time.
    std::sort(programs.begin(), programs.end());
    for (const fs::path& program : programs) {
        const fs::path json = fs::temp_directory_path() / (program.filename().string() + "-results.json");
        std::printf("== %s\n", program.filename().c_str());
        std::fflush(stdout);
        Child child({program.string(), "--benchmark_repetitions=" + std::to_string(repetitions),
                     "--benchmark_report_aggregates_only=true", "--benchmark_out=" + json.string(),
                     "--benchmark_out_format=json"},
                    {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
        while (auto line = child.Line()) {
            // Leaves the log lines marked as info or warning out of the echoed output.
            if (line->rfind("[info]", 0) != 0 && line->rfind("[warning]", 0) != 0) {
                std::printf("%s\n", line->c_str());
            }
        }
        child.Wait();
        std::ifstream in(json);
        // A program that wrote no report adds nothing to `results`, and the rows that need its
        // figures end up as "not measured".
        if (!in) {
            continue;
        }
        try {
            const nlohmann::json report = nlohmann::json::parse(in);
            for (const auto& b : report.at("benchmarks")) {
                // The median of the repetitions, or the single run when there is one.
                const bool median = b.value("aggregate_name", "") == "median";
                // Google Benchmark computes aggregates when a run is repeated. With one repetition
                // there is no median entry, so the plain iteration entry is taken in its place.
                if (!median && !(repetitions <= 1 && b.value("run_type", "") == "iteration")) {
                    continue;
                }
                std::string name = b.at("run_name").get<std::string>();
                // Cuts the arguments off, so "BM_X/40" is stored as "BM_X". Variants of one
                // benchmark that differ just in arguments share an entry, and the last one in the
                // report sets its time.
                name = name.substr(0, name.find('/'));
                const std::string unit = b.value("time_unit", "ns");
                // Factor to ms: 250 us times 1e-3 is 0.25 ms. Nanoseconds are the fallback.
                const double scale = unit == "ms" ? 1.0 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
                auto& row = results[name];
                row["time"] = b.at("real_time").get<double>() * scale;
                for (const char* counter : {"allocs/iter", "rays/frame", "hit share"}) {
                    if (b.contains(counter)) {
                        row[counter] = b.at(counter).get<double>();
                    }
                }
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_report: %s: %s\n", json.c_str(), e.what());
        }
        fs::remove(json);
    }
}

// Instructions per iteration of one benchmark under callgrind (see bench/CollectedIterations.h),
// or nothing without valgrind. Steady where times on a shared machine are not.
std::optional<double> InstructionsPerIteration(const fs::path& program, const std::string& name) {
    const fs::path out =
        fs::temp_directory_path() / ("bench-report-" + std::to_string(getpid()) + "-" + name + ".callgrind");
    std::printf("== %s under callgrind\n", name.c_str());
    std::fflush(stdout);
    Child child(
        {"valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + out.string(),
         program.string(), "--benchmark_filter=^" + name + "/"},
        {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    std::optional<double> iterations;
    const std::regex counted(R"(callgrind iterations: (\d+))");
    while (auto line = child.Line()) {
        std::smatch m;
        if (std::regex_search(*line, m, counted)) {
            // If the line is printed more than once, the last count is used.
            iterations = std::stod(m[1].str());
        }
    }
    child.Wait();
    std::optional<double> instructions;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        // The total stands behind either of these labels. `stod` stops at the first character that
        // is not part of the number, so the text after the first blank can be passed whole.
        if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0) {
            instructions = std::stod(line.substr(line.find(' ') + 1));
        }
    }
    in.close();
    std::error_code ignored;
    fs::remove(out, ignored);
    if (!iterations || *iterations <= 0.0 || !instructions) {
        return std::nullopt;
    }
    return *instructions / *iterations;
}

// ---- the game -----------------------------------------------------------------------------------

struct Game {
    fs::path binary;
    std::map<std::string, std::string> env;  // the video driver and display

    // Runs the game to the end and returns its output lines.
    std::vector<std::string> Run(const std::vector<std::string>& flags, const fs::path& data) const {
        std::vector<std::string> args{binary.string(), "--data-dir", data.string()};
        args.insert(args.end(), flags.begin(), flags.end());
        Child child(args, env);
        std::vector<std::string> lines;
        while (auto line = child.Line()) {
            lines.push_back(*line);
        }
        child.Wait();
        return lines;
    }
};

// The process id keeps two running copies of the tool apart, the random number the folders within
// one run. The caller removes the folder when done.
fs::path FreshFolder() {
    const fs::path folder = fs::temp_directory_path() / ("duskveil-bench-" + std::to_string(getpid()) + "-" +
                                                         std::to_string(std::rand()));
    fs::create_directories(folder);
    return folder;
}

// Plays 20 frames and takes the start-up time from the log, which lies inside the data folder and
// so has to be read before that folder is removed. Gives nothing when the line is not there.
std::optional<double> StartupMs(const Game& game) {
    const fs::path data = FreshFolder();
    game.Run({"--frames", "20"}, data);
    std::ifstream log(data / "duskveil.log");
    std::string line;
    std::optional<double> ms;
    const std::regex pattern(R"(Start-up: ([0-9.]+) ms)");
    while (std::getline(log, line)) {
        std::smatch m;
        if (std::regex_search(line, m, pattern)) {
            ms = std::stod(m[1]);
        }
    }
    fs::remove_all(data);
    return ms;
}

// At the 60 Hz cap 900 frames last about 15 seconds. The pattern captures the number after p95 on
// the "interval" line of the statistics.
std::optional<double> IntervalP95(const Game& game) {
    const fs::path data = FreshFolder();
    std::optional<double> p95;
    const std::regex pattern(R"(^\s*interval\s+mean\s+[0-9.]+\s+p50\s+[0-9.]+\s+p95\s+([0-9.]+))");
    for (const std::string& line : game.Run({"--frames", "900", "--stats"}, data)) {
        std::smatch m;
        if (std::regex_search(line, m, pattern)) {
            p95 = std::stod(m[1]);
        }
    }
    fs::remove_all(data);
    return p95;
}

// `peakMb` is written by the sampling thread alone, the other two fields by the thread that reads
// the output. That split is why there is no lock, and why the peak may be read only after the
// join.
struct Memory {
    double peakMb = 0.0;
    std::vector<double> atLevelEnd;  // resident memory as each level ends
    int won = 0;
};

// The bot plays the ten levels in a window on the virtual clock; memory is read as it goes.
Memory PlayTenLevels(const Game& game) {
    const fs::path data = FreshFolder();
    Child child({game.binary.string(), "--data-dir", data.string(), "--virtual-clock", "--autoplay",
                 "--levels", "1-10"},
                game.env);
    Memory memory;
    std::atomic<bool> done{false};
    // Samples five times a second, so the peak can miss a spike shorter than 200 ms.
    std::thread sampler([&] {
        while (!done) {
            memory.peakMb = std::max(memory.peakMb, ResidentMb(child.pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const std::regex level(R"(^level\s+\d+: (won|LOST))");
    while (auto line = child.Line()) {
        if (std::regex_search(*line, level)) {
            // Lost levels are recorded as well, so the list follows the levels played while `won`
            // counts the wins.
            memory.atLevelEnd.push_back(ResidentMb(child.pid()));
            memory.won += line->find("won") != std::string::npos ? 1 : 0;
        }
        if (line->rfind("autoplay:", 0) == 0) {
            // The loop carries on after this and drains the output until the game has really
            // closed.
            child.Stop();  // the window would stay open for a watcher
        }
    }
    // The sampler has to be joined before `Wait`, which clears the process id the sampler reads.
    // It may take up to 200 ms to notice the flag.
    done = true;
    sampler.join();
    child.Wait();
    fs::remove_all(data);
    return memory;
}

// An Xvfb of our own when there is no display; stopped when this ends.
class OwnXvfb {
  public:
    OwnXvfb() {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            // `-displayfd` lets Xvfb choose a free display and write its number to this
            // descriptor. The descriptor is left open on purpose in the child, as it has to
            // survive the exec.
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Needed so that the read below ends with 0 bytes, instead of blocking, when Xvfb exits
        // without reporting a display.
        close(fds[1]);
        char buffer[16] = {};
        // Blocks until Xvfb reports its display, so no client is started before the server can be
        // named.
        const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (n > 0) {
            // Drops the trailing newline: the three bytes "99\n" become ":99".
            _display =
                ":" + std::string(buffer, static_cast<std::size_t>(n - (buffer[n - 1] == '\n' ? 1 : 0)));
        }
    }
    ~OwnXvfb() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return _display; }

  private:
    pid_t _pid = -1;
    std::string _display;
};

// ---- the table ------------------------------------------------------------------------------------

void PrintTable(const std::vector<Row>& rows) {
    // The starting widths are the lengths of the headings Figure, Goal and Measured; longer cells
    // widen their column. The output is a Markdown table.
    std::size_t width[3] = {6, 4, 8};
    for (const Row& r : rows) {
        width[0] = std::max(width[0], r.figure.size());
        width[1] = std::max(width[1], r.goal.size());
        width[2] = std::max(width[2], r.measured.size());
    }
    const auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) {
        std::printf("| %-*s | %-*s | %-*s | %-5s |\n", static_cast<int>(width[0]), a.c_str(),
                    static_cast<int>(width[1]), b.c_str(), static_cast<int>(width[2]), c.c_str(), d.c_str());
    };
    std::printf("\n");
    line("Figure", "Goal", "Measured", "Holds");
    line(std::string(width[0], '-'), std::string(width[1], '-'), std::string(width[2], '-'), "-----");
    for (const Row& r : rows) {
        line(r.figure, r.goal, r.measured, !r.holds ? "n/a" : *r.holds ? "yes" : "NO");
    }
}

// Nothing, rather than 0, for an absent benchmark: a 0 would pass the "less than" goals.
std::optional<double> Time(const Results& results, const std::string& name) {
    auto it = results.find(name);
    if (it == results.end() || !it->second.contains("time")) {
        return std::nullopt;
    }
    return it->second.at("time");
}

std::optional<double> Counter(const Results& results, const std::string& name, const std::string& counter) {
    auto it = results.find(name);
    if (it == results.end() || !it->second.contains(counter)) {
        return std::nullopt;
    }
    return it->second.at(counter);
}

Row Missing(std::string figure, std::string goal) {
    return {std::move(figure), std::move(goal), "not measured", std::nullopt};
}

}  // namespace

// Benchmarks first, then callgrind, then the game; each step adds rows, and the table is printed
// once at the end. A row is added whether or not its figure could be taken, so gaps show up in the
// table.
int main(int argc, char** argv) {
    CLI::App app{"Run Duskveil's performance measurements and print a table of goals"};
    std::string build = "build/release";
    int repetitions = 5;
    bool quick = false;
    app.add_option("--build", build, "The release build folder");
    app.add_option("--repetitions", repetitions, "Repetitions of each benchmark (medians are reported)");
    app.add_flag("--quick", quick,
                 "Benchmarks only: no callgrind counts, no start-up, pacing or memory runs of the game");
    CLI11_PARSE(app, argc, argv);
    LimitProcessors(6);

    // Read before the benchmarks, whose own work raises the load.
    const std::string loadBefore = LoadAverage();
    Results results;
    RunBenchmarks(fs::path(build) / "bench", repetitions, results);

    std::vector<Row> rows;
    // Cone rays.
    const auto fan = Time(results, "BM_ConeRaysPerFrame");
    const auto plain = Time(results, "BM_ConeRaysPlainBox2D");
    if (fan && plain) {
        // For 0.5 ms against 6 ms the row reads "500 us vs 6000 us: 12.0x" and holds.
        const double speedup = *plain / *fan;
        rows.push_back({"Cone rays, 40 x 91 against 200 walls", ">= 10x the plain Box2D cast",
                        Fixed(*fan * 1000.0, 0) + " us vs " + Fixed(*plain * 1000.0, 0) +
                            " us: " + Fixed(speedup, 1) + "x (hits checked identical)",
                        speedup >= 10.0});
    } else {
        rows.push_back(Missing("Cone rays, 40 x 91 against 200 walls", ">= 10x the plain Box2D cast"));
    }
    // Frames.
    const auto game40 = Time(results, "BM_GameFrame40Guards");
    const auto sim40 = Time(results, "BM_FortyGuardsFrame");
    const auto game160 = Time(results, "BM_GameFrame160Guards");
    if (game40 && sim40) {
        // Both limits have to be met: 0.300 ms against a simulation of 0.250 ms is 1.20x and
        // holds, while 0.450 against 0.300 is 1.50x and does not, although it is under 0.5 ms.
        rows.push_back({"Game frame, 40 guards, HUD, headless", "< 0.5 ms, <= 1.3x the simulation",
                        Fixed(*game40, 3) + " ms, " + Fixed(*game40 / *sim40, 2) + "x the simulation's " +
                            Fixed(*sim40, 3) + " ms",
                        *game40 < 0.5 && *game40 <= 1.3 * *sim40});
    } else {
        rows.push_back(Missing("Game frame, 40 guards, HUD, headless", "< 0.5 ms, <= 1.3x the simulation"));
    }
    // The growth from 40 to 160 guards in instructions when callgrind is at hand: the times of
    // the bigger world swing with what else shares the machine's caches.
    const fs::path frames = fs::path(build) / "bench" / "GuardFrameBench";
    std::optional<double> instr40;
    std::optional<double> instr160;
    if (!quick) {
        instr40 = InstructionsPerIteration(frames, "BM_GameFrame40Guards");
        // Skipped when the first count failed, since the growth needs both.
        instr160 = instr40 ? InstructionsPerIteration(frames, "BM_GameFrame160Guards") : std::nullopt;
    }
    if (game160 && game40) {
        const double timeGrowth = *game160 / *game40;
        const bool counted = instr40 && instr160;
        // Instruction counts decide the growth when both exist, the times otherwise. The limit of
        // 4 is 160 / 40: 8.0M against 2.5M instructions is 3.2x and holds. The absolute 2 ms limit
        // is judged on time either way.
        const double growth = counted ? *instr160 / *instr40 : timeGrowth;
        std::string measured =
            Fixed(*game160, 3) + " ms, " + Fixed(timeGrowth, 2) + "x the 40-guard frame's time";
        if (counted) {
            measured += ", " + Fixed(growth, 2) + "x its instructions (" + Fixed(*instr160 / 1e6, 2) +
                        "M vs " + Fixed(*instr40 / 1e6, 2) + "M)";
        }
        rows.push_back({"Game frame, 160 guards", "< 2 ms, growing no faster than the guards (<= 4x)",
                        measured, *game160 < 2.0 && growth <= 4.0});
    } else {
        rows.push_back(
            Missing("Game frame, 160 guards", "< 2 ms, growing no faster than the guards (<= 4x)"));
    }
    const auto simAllocs = Counter(results, "BM_FortyGuardsFrame", "allocs/iter");
    const auto gameAllocs = Counter(results, "BM_GameFrame40Guards", "allocs/iter");
    if (simAllocs && gameAllocs) {
        // The counters are averages per iteration, so a stray allocation is tolerated: one in 1000
        // frames is 0.001. The frame with the HUD has to stay under the limit too for the row to
        // hold.
        rows.push_back({"Heap allocations per frame, steady play", "0 in the simulation",
                        "simulation " + Fixed(*simAllocs, 3) + ", game with the HUD " + Fixed(*gameAllocs, 3),
                        *simAllocs < 0.01 && *gameAllocs < 0.01});
    } else {
        rows.push_back(Missing("Heap allocations per frame, steady play", "0 in the simulation"));
    }
    const auto renderAllocs = Counter(results, "BM_RenderLevel", "allocs/iter");
    rows.push_back(renderAllocs
                       ? Row{"Heap allocations per drawn frame (renderer)", "a small fixed number",
                             Fixed(*renderAllocs, 2) + " (40 cones rebuilt each frame)", *renderAllocs <= 8.0}
                       : Missing("Heap allocations per drawn frame (renderer)", "a small fixed number"));
    // Level load.
    const auto shipped = Time(results, "BM_LoadLargestShippedLevel");
    const auto big = Time(results, "BM_Bake100x100Map");
    rows.push_back(shipped ? Row{"Level load, largest shipped level (10)", "< 15 ms",
                                 Fixed(*shipped, 1) + " ms", *shipped < 15.0}
                           : Missing("Level load, largest shipped level (10)", "< 15 ms"));
    rows.push_back(big ? Row{"Navigation bake, 100 x 100 map", "< 60 ms", Fixed(*big, 1) + " ms", *big < 60.0}
                       : Missing("Navigation bake, 100 x 100 map", "< 60 ms"));

    if (!quick) {
        const fs::path binary = fs::path(build) / "src" / "app" / "duskveil";
        const Game offscreen{binary, {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}};
        // Declared at this level so the server outlives the pacing and memory runs below; its
        // destructor stops it when the block ends.
        std::optional<OwnXvfb> ownXvfb;
        // A `std::string` may not be built from a null pointer, hence the test first. An unset and
        // an empty DISPLAY are treated alike.
        std::string display = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
        if (display.empty()) {
            ownXvfb.emplace();
            display = ownXvfb->display();
        }
        const Game xvfb{binary,
                        {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}}};

        std::printf("== start-up, offscreen\n");
        std::vector<double> startups;
        for (int i = 0; i < 5; ++i) {
            // Failed starts are left out, and the row names how many runs the median rests on.
            if (auto ms = StartupMs(offscreen)) {
                startups.push_back(*ms);
            }
        }
        rows.push_back(!startups.empty()
                           ? Row{"Start-up to the first interactive frame (window)", "< 250 ms",
                                 Fixed(Median(startups), 0) + " ms (median of " +
                                     std::to_string(startups.size()) + ", offscreen)",
                                 Median(startups) < 250.0}
                           : Missing("Start-up to the first interactive frame (window)", "< 250 ms"));

        std::printf("== frame pacing, %s\n", display.empty() ? "offscreen" : ("Xvfb " + display).c_str());
        const auto p95 = IntervalP95(display.empty() ? offscreen : xvfb);
        // A perfect 60 Hz interval is 16.67 ms, so the goal leaves about 0.8 ms of slack at the
        // 95th percentile.
        rows.push_back(p95 ? Row{"Frame pacing at the 60 Hz cap", "p95 interval < 17.5 ms",
                                 Fixed(*p95, 2) + " ms (" + (display.empty() ? "offscreen" : "Xvfb") + ")",
                                 *p95 < 17.5}
                           : Missing("Frame pacing at the 60 Hz cap", "p95 interval < 17.5 ms"));

        for (const auto& [name, game] : {std::pair<std::string, const Game*>{"offscreen", &offscreen},
                                         std::pair<std::string, const Game*>{"Xvfb", &xvfb}}) {
            if (name == "Xvfb" && display.empty()) {
                rows.push_back(Missing("Resident memory, 10 levels, Xvfb", "< 120 MB, flat"));
                continue;
            }
            std::printf("== memory while the bot plays ten levels, %s\n", name.c_str());
            std::fflush(stdout);
            const Memory m = PlayTenLevels(*game);
            const double first = m.atLevelEnd.empty() ? 0.0 : m.atLevelEnd.front();
            const double last = m.atLevelEnd.empty() ? 0.0 : m.atLevelEnd.back();
            // Allows 10 % plus 5 MB of growth between the first and last level: from 80 MB, up to
            // 93 MB counts as flat. No finished level means not flat.
            const bool flat = !m.atLevelEnd.empty() && last <= first * 1.1 + 5.0;
            // The level number shown is the count of results seen, so a run that broke off early
            // shows it here. The test for a peak above 0 keeps a game that was never sampled from
            // passing the 120 MB limit.
            rows.push_back({"Resident memory, 10 levels, " + name, "< 120 MB, flat",
                            "peak " + Fixed(m.peakMb, 0) + " MB; " + Fixed(first, 0) + " MB after level 1, " +
                                Fixed(last, 0) + " MB after level " + std::to_string(m.atLevelEnd.size()) +
                                " (" + std::to_string(m.won) + " won)",
                            m.peakMb > 0.0 && m.peakMb < 120.0 && flat});
        }
    }
    PrintTable(rows);
    // Times are wall-clock medians: on a machine busy with other work they grow with its load.
    std::printf("\nLoad average (1, 5, 15 min) at the start: %s; at the end: %s; processors: %u\n",
                loadBefore.c_str(), LoadAverage().c_str(), std::thread::hardware_concurrency());
    // The exit code does not reflect the table: a missed goal or a missing measurement still ends
    // with 0, so scripts have to read the Holds column.
    return 0;
}
