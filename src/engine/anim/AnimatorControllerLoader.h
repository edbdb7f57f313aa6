#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorControllerLoadResult {
    std::shared_ptr<const AnimatorController> controller;
    // "<file>: <field>: <problem>", e.g.
    // "content/anim/door.json: layers[0].states[1].clip: no clip named \"Open\"".
    std::string error;
    bool Ok() const { return controller != nullptr; }
};

struct AnimatorControllerLibrary {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;  // by name
    std::vector<std::string> errors;  // one per file that failed
    bool Ok() const { return errors.empty(); }
};

// Reads animator controllers from the JSON files of content/anim (the format
// is documented in content/anim/README.md). Everything is checked at load, so
// a running animator never meets a dangling state, clip or parameter name.
// Never throws.
class AnimatorControllerLoader {
  public:
    static AnimatorControllerLoadResult LoadFile(const std::filesystem::path& path);
    // `fileName` only labels the error messages.
    static AnimatorControllerLoadResult Parse(std::string_view text, const std::string& fileName);
    // Every *.json file of a folder, in file-name order.
    static AnimatorControllerLibrary LoadFolder(const std::filesystem::path& folder);
};

}  // namespace engine
