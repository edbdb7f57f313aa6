#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace duskveil {

// Checks a whole level list at once: the list itself, then every map it names. This is what a
// content check on the command line (or before a release) runs.
struct LevelListValidator {
    struct Report {
        int levelsChecked = 0;
        // One line per problem, each naming its file.
        std::vector<std::string> errors;

        bool Ok() const { return errors.empty(); }
    };

    static Report Validate(const std::filesystem::path& levelListPath);
};

}  // namespace duskveil
