/*
 * Maps a script to a font file and a face inside it, then finds that file on disk. Resolve looks
 * up the script's entry, has Find search the folders in order, and for CJK replaces the entry's
 * face with one chosen from the language or the text. Results of the search are kept in _found, so
 * each file name is searched for once per catalog.
 */
#include "engine/ui/FontCatalog.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {

// Face order of NotoSansCJK-Regular.ttc (fc-query): JP, KR, SC, TC, HK.
constexpr int kCjkJapanese = 0;
constexpr int kCjkKorean = 1;
constexpr int kCjkSimplified = 2;
constexpr int kCjkTraditional = 3;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

FontCatalog::FontCatalog() : FontCatalog(DefaultFolders()) {}

FontCatalog::FontCatalog(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {
    const Entry sans{"NotoSans-Regular.ttf", 0};
    _entries[Script::Latin] = sans;
    _entries[Script::Greek] = sans;
    _entries[Script::Cyrillic] = sans;
    // Resolve uses only the file name of this entry; the face comes from CjkFaceIndex, so setting
    // another index here or through SetFont has no effect on it.
    _entries[Script::Cjk] = {"NotoSansCJK-Regular.ttc", kCjkSimplified};
    _entries[Script::Thai] = {"NotoSansThai-Regular.ttf", 0};
    _entries[Script::Arabic] = {"NotoSansArabic-Regular.ttf", 0};
    _entries[Script::Hebrew] = {"NotoSansHebrew-Regular.ttf", 0};
    _entries[Script::Devanagari] = {"NotoSansDevanagari-Regular.ttf", 0};
}

std::vector<std::filesystem::path> FontCatalog::DefaultFolders() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype",
            "/usr/share/fonts/opentype", "/usr/local/share/fonts"};
}

// Matches by prefix, so "ja-JP" counts as "ja". The Traditional tags must be tested before the
// bare "zh", which would also match "zh-Hant" and give the Simplified face.
int FontCatalog::CjkFaceIndex(std::string_view language, std::u32string_view text) {
    if (StartsWith(language, "ja")) {
        return kCjkJapanese;
    }
    if (StartsWith(language, "ko")) {
        return kCjkKorean;
    }
    if (StartsWith(language, "zh-Hant") || StartsWith(language, "zh-TW") || StartsWith(language, "zh-HK")) {
        return kCjkTraditional;
    }
    if (StartsWith(language, "zh")) {
        return kCjkSimplified;
    }
    const bool kana =
        std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
    const bool hangul = std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
    });
    // One kana character is enough to choose Japanese, even beside hangul. Text with only Han
    // characters and no known language gets face 2, Simplified.
    return kana ? kCjkJapanese : hangul ? kCjkKorean : kCjkSimplified;
}

std::optional<FontFace> FontCatalog::Resolve(Script script, std::string_view language,
                                             std::u32string_view text) {
    auto it = _entries.find(script);
    if (it == _entries.end()) {
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> path = Find(it->second.fileName);
    if (!path) {
        return std::nullopt;
    }
    const int face = script == Script::Cjk ? CjkFaceIndex(language, text) : it->second.faceIndex;
    return FontFace{*path, face};
}

std::optional<std::filesystem::path> FontCatalog::Find(const std::string& fileName) {
    auto cached = _found.find(fileName);
    if (cached != _found.end()) {
        // Misses are cached too, which keeps the error below to one per file name; a font
        // installed later is not noticed by this catalog.
        return cached->second;
    }
    std::optional<std::filesystem::path> found;
    for (const std::filesystem::path& folder : _folders) {
        // The error_code overload does not throw, so a folder that is absent or unreadable just
        // counts as not having the file.
        std::error_code ec;
        // Only files directly inside a folder are tried, without descending into subfolders, and
        // the first folder that has the name wins.
        const std::filesystem::path candidate = folder / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            found = candidate;
            break;
        }
    }
    if (!found) {
        std::string searched;
        for (const auto& f : _folders) {
            searched += (searched.empty() ? "" : ", ") + f.string();
        }
        log::Error("[UI] Font file " + fileName + " not found (searched " + searched +
                   "); labels in its script draw nothing");
    }
    _found[fileName] = found;
    return found;
}

}  // namespace engine::ui
