#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The process-wide log: every line goes to stderr and, once a data folder is
// known, to "duskveil.log" in it. It is the one place all modules report to,
// so it is a plain set of free functions rather than an object to pass around.
namespace log {

void SetMinimumLevel(LogLevel level);
void SetFile(const std::filesystem::path& path);
void CloseFile();
// Mutes stderr (the log file keeps everything); tests use it to keep output readable.
void SetQuiet(bool quiet);

void Write(LogLevel level, std::string_view text);
inline void Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// Observers see every line at or above the minimum level; tests use this to
// assert that a message was (or was not) logged.
using Sink = void (*)(LogLevel, std::string_view, void* user);
int AddSink(Sink sink, void* user);
void RemoveSink(int id);

}  // namespace log
}  // namespace engine
