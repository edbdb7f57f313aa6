#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/TextScript.h"

namespace engine::ui {

// A face inside a font file (collections such as the CJK one hold several).
struct FontFace {
    std::filesystem::path path;
    int faceIndex = 0;

    // Spelled out rather than a defaulted <=>: the C++ library of the WebAssembly build has no <=>
    // for std::filesystem::path yet.
    friend bool operator==(const FontFace&, const FontFace&) = default;
    friend bool operator<(const FontFace& a, const FontFace& b) {
        return std::tie(a.path, a.faceIndex) < std::tie(b.path, b.faceIndex);
    }
};

// Which font file draws which script. Files are looked up by name in a list
// of folders; the defaults are the Noto fonts of the system font folders.
// A file that is not found is reported once in the log, and its script then
// draws nothing.
class FontCatalog {
  public:
    struct Entry {
        std::string fileName;
        int faceIndex = 0;
    };

    FontCatalog();
    explicit FontCatalog(std::vector<std::filesystem::path> folders);

    static std::vector<std::filesystem::path> DefaultFolders();

    void SetFont(Script script, Entry entry) { _entries[script] = std::move(entry); }
    // Chinese, Japanese and Korean pick different faces of the CJK collection:
    // by language ("ja", "ko", "zh-Hans", "zh-Hant") when the text's language
    // is known, else by what the text contains (kana: Japanese, hangul:
    // Korean, otherwise Simplified Chinese).
    static int CjkFaceIndex(std::string_view language, std::u32string_view text);

    // The face for a run, or nullopt when its file cannot be found.
    std::optional<FontFace> Resolve(Script script, std::string_view language, std::u32string_view text);
    // The face tried for characters a run's own font lacks.
    std::optional<FontFace> Fallback() { return Resolve(Script::Latin, "", U""); }

  private:
    std::optional<std::filesystem::path> Find(const std::string& fileName);

    std::vector<std::filesystem::path> _folders;
    std::map<Script, Entry> _entries;
    std::map<std::string, std::optional<std::filesystem::path>> _found;
};

}  // namespace engine::ui
