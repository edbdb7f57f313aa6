/*
 * Loads a level list, then parses every map it names and gathers the messages of both steps into
 * one report.
 */
#include "game/flow/level_format/LevelListValidator.h"

#include "game/flow/LevelsPreset.h"
#include "game/flow/level_format/LevelMapParser.h"

namespace duskveil {

LevelListValidator::Report LevelListValidator::Validate(const std::filesystem::path& levelListPath) {
    Report report;
    LevelsPreset preset;
    report.errors = preset.LoadFile(levelListPath).errors;
    for (const Biom& biom : preset.bioms) {
        for (const std::string& map : biom.levelsScenes) {
            // Map names are resolved against the folder that holds the list, not against the
            // working directory.
            const LevelMapParseResult result = LevelMapParser::LoadFile(levelListPath.parent_path() / map);
            for (const LevelMapError& error : result.errors) {
                report.errors.push_back(error.ToString());
            }
            ++report.levelsChecked;
        }
    }
    return report;
}

}  // namespace duskveil
