// The real game started on a damaged store: it starts, one line in the log says what happened,
// and the player is where they were whenever the store's values could still be read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/HeadlessGame.h"
#include "game/data/GameData.h"
#include "game/data/PlayerDataFixture.h"

namespace duskveil {
namespace {

using testing::HeadlessGame;

struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& store);
    bool progressKept;
    friend void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void FlipWriteVersion(const std::filesystem::path& store) {
    std::string bytes = ReadAll(store);
    bytes[18] = static_cast<char>(bytes[18] ^ 0x80);
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;
}

void CutToOneByte(const std::filesystem::path& store) {
    std::ofstream(store, std::ios::binary | std::ios::trunc) << "S";
}

void LeaveAStrayJournal(const std::filesystem::path& store) {
    // Garbage of a journal's size under the journal's name: SQLite finds no valid header in it.
    std::ofstream(store.string() + "-wal", std::ios::binary) << std::string(4096 + 32 + 24, 'j');
}

class StoreDamageStart : public HeadlessGame, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamageStart, TheGameStartsSaysWhyAndKeepsTheLevel) {
    Frames(30);
    GameData::Current()->UserGameProgressData.SetPrefsCurrentLevel(5);
    GameData::Current()->UserGameProgressData.SetPrefsCoins(340);
    host.reset();

    GetParam().apply(DataDir() / "prefs.sqlite");
    testing::LogCapture log;
    Start(false);
    Frames(60);
    ASSERT_TRUE(Controller()->State().has_value()) << "the game started";
    EXPECT_EQ(log.Errors({"[Preferences]"}) + log.Warnings({"[Preferences]"}), 1);
    const UserGameProgressData& progress = GameData::Current()->UserGameProgressData;
    EXPECT_EQ(progress.PrefsCurrentLevel(), GetParam().progressKept ? 5 : 1);
    EXPECT_EQ(progress.PrefsCoins(), GetParam().progressKept ? 340 : 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, StoreDamageStart,
                         ::testing::Values(Damage{"WriteVersionFlipped", FlipWriteVersion, true},
                                           Damage{"OneByteStore", CutToOneByte, false},
                                           Damage{"GarbageJournal", LeaveAStrayJournal, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duskveil
