/*
 * Each level listed in the preset is saved again by Tiled's command line, then the original and
 * the resaved map go through LevelMapParser. Summary flattens either result into text, one line
 * per object in list order, so a mismatch shows up as a readable text difference. The test needs a
 * shell and the tiled command, and writes its copies to a temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/flow/LevelsPreset.h"
#include "game/flow/level_format/LevelMapParser.h"

namespace duskveil {
namespace {

// What the game takes from a map, written out so two loads can be compared.
std::string Summary(const LevelMap& map) {
    // Numbers are rounded as text, so a tiny float change from the editor's own number formatting
    // does not fail the comparison: four significant digits turn 12.3456 into 12.35 and 123.456
    // into 123.5.
    std::ostringstream out;
    out.precision(4);
    const auto at = [&out](const glm::vec3& p) { out << "(" << p.x << "," << p.z << ")"; };
    for (const FloorSpec& f : map.floors) {
        out << "floor " << f.id;
        at(f.center);
        out << f.size.x << "x" << f.size.y << "\n";
    }
    // Pointers let one loop run over both lists without copying them; walls are written first,
    // then obstacles, in the same line form.
    for (const auto* blocks : {&map.walls, &map.obstacles}) {
        for (const BlockSpec& b : *blocks) {
            out << "block " << b.id;
            at(b.center);
            out << b.size.x << "x" << b.size.y << " h" << b.height << " r" << b.yaw << "\n";
        }
    }
    out << "spawn";
    at(map.heroSpawn.position);
    out << map.heroSpawn.yaw << "\n";
    for (const EnemySpec& e : map.enemies) {
        out << "enemy " << e.id << " " << e.name;
        at(e.position);
        out << e.yaw << " " << e.usesWeapon << e.maxHealth << " " << e.cone.viewRadius << "/"
            << e.cone.viewAngle << " " << e.firstAction << " " << e.label << "\n";
    }
    for (const ActionSpec& a : map.actions) {
        out << "action " << a.id << " " << static_cast<int>(a.type);
        at(a.position);
        // An action without a next action or a face target prints 0 in that place.
        out << a.duration << " " << a.next.value_or(0) << " " << a.faceTarget.value_or(0) << "\n";
    }
    for (const LaserSpec& l : map.lasers) {
        out << "laser " << l.id;
        at(l.center);
        out << l.size.x << "x" << l.size.y << " " << l.delay << "/" << l.prewarm << "/" << l.working << "\n";
    }
    for (const SpikesSpec& s : map.spikes) {
        out << "spikes " << s.id;
        at(s.center);
        out << s.delay << "\n";
    }
    for (const AreaSpec& v : map.killVolumes) {
        out << "pit " << v.id;
        at(v.center);
        out << "\n";
    }
    for (const KeySpec& k : map.keys) {
        out << "key " << k.id;
        at(k.position);
        out << k.carrier.value_or(0) << "\n";
    }
    for (const ChestSpec& c : map.chests) {
        out << "chest " << c.id;
        at(c.position);
        out << c.yaw << "\n";
    }
    for (const CageSpec& c : map.cages) {
        out << "cage " << c.id;
        at(c.position);
        out << c.yaw << " " << c.hostage << "\n";
    }
    return out.str();
}

// Designers edit the maps in Debian's Tiled (1.8): a map that Tiled itself saves again must load
// as it did. Runs where the editor is installed (`apt install tiled`), and is skipped elsewhere.
TEST(TiledResave, EveryLevelSavedAgainByTiledLoadsUnchanged) {
    // A non-zero status from the shell lookup means the command was not found; the skip returns
    // from the test before any file is touched.
    if (std::system("command -v tiled >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Tiled is not installed";
    }
    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "duskveil-resaved";
    std::filesystem::create_directories(out);
    LevelsPreset preset;
    const std::filesystem::path list = LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR);
    ASSERT_TRUE(preset.LoadFile(list).Ok());
    int checked = 0;
    for (const Biom& biom : preset.bioms) {
        for (const std::string& file : biom.levelsScenes) {
            const std::filesystem::path source = list.parent_path() / file;
            const std::filesystem::path resaved = out / source.filename();
            // The offscreen platform lets the Qt editor run without a display, and the single
            // quotes keep a path with spaces in one piece.
            const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" +
                                        source.string() + "' '" + resaved.string() + "' >/dev/null 2>&1";
            // The output directory is not cleared between runs, so going on after a failed export
            // could compare against a copy left by an earlier run.
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            const LevelMapParseResult before = LevelMapParser::LoadFile(source);
            const LevelMapParseResult after = LevelMapParser::LoadFile(resaved);
            ASSERT_TRUE(before.Ok()) << before.ErrorText();
            ASSERT_TRUE(after.Ok()) << after.ErrorText();
            EXPECT_EQ(Summary(*before.map), Summary(*after.map)) << file;
            ++checked;
        }
    }
    // Counts the maps really compared, since an empty or shortened preset would otherwise pass
    // without checking much.
    EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace duskveil
