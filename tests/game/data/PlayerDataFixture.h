/*
 * Test support that ties outside state to the lifetime of a local object. One class registers
 * itself as a log sink and keeps the received lines for counting by level and text. The other
 * makes a uniquely named folder under the test temp directory, writes files into it and removes it
 * on destruction. Neither can be copied, because two owners would end the same sink or folder
 * twice.
 */
#pragma once

// Helpers shared by the player data and remote config tests: a data folder of their own, a file
// written into it, and the log lines a test caused.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace duskveil::testing {

class LogCapture {
  public:
    LogCapture() {
        engine::log::SetQuiet(true);
        _sink = engine::log::AddSink(
            [](engine::LogLevel level, std::string_view text, void* user) {
                static_cast<LogCapture*>(user)->_lines.push_back({level, std::string(text)});
            },
            this);
    }
    ~LogCapture() {
        engine::log::RemoveSink(_sink);
        engine::log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at `level` that contain every one of `parts`.
    int Count(engine::LogLevel level, std::initializer_list<std::string_view> parts = {}) const {
        int count = 0;
        for (const auto& [lineLevel, text] : _lines) {
            // With no parts given, this stays true for each line of the level, so `Errors()`
            // counts all error lines.
            bool all = lineLevel == level;
            for (std::string_view part : parts) {
                all = all && text.find(part) != std::string::npos;
            }
            count += all ? 1 : 0;
        }
        return count;
    }
    int Errors(std::initializer_list<std::string_view> parts = {}) const {
        return Count(engine::LogLevel::Error, parts);
    }
    int Warnings(std::initializer_list<std::string_view> parts = {}) const {
        return Count(engine::LogLevel::Warning, parts);
    }
    void Clear() { _lines.clear(); }

  private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> _lines;
    int _sink = 0;
};

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "playerdata-XXXXXX").string();
        // `mkdtemp` replaces the X's inside the buffer it is given, so `pattern` holds the real
        // folder name afterwards. If it fails, `_path` stays empty.
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        // The `error_code` overload reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path Write(const std::string& name, std::string_view text) const {
        const std::filesystem::path file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps line ends as given.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path _path;
};

}  // namespace duskveil::testing
