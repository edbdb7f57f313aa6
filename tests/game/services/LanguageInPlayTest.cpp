// The interface language in the running game: the language chosen for the run (--lang) is the
// one the screens are drawn in, and one empty cell of the text table shows as "%key%" instead
// of keeping the game from starting, while the content check still refuses the table.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/ui/Label.h"
#include "game/data/StoredKeys.h"
#include "game/frame/Game.h"
#include "game/frame/Menu.h"
#include "game/frame/RunningGame.h"
#include "game/services/LocalizationTable.h"
#include "game/services/TextId.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/InGameView.h"

namespace duskveil {
namespace {

using testing::RunningGame;

struct LanguageCase {
    const char* name;
    LanguageId language;
    const char* coins;  // the coin bar with 1250 coins saved
};

class LanguageInPlay : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageInPlay, TheChosenLanguageIsStoredAndDrawn) {
    const LanguageCase& c = GetParam();
    RunningGame game;
    {
        auto prefs = engine::Preferences::Open(game.options.dataDir);
        prefs->SetInt(std::string(StoredKeys::Coins), 1250);
        ASSERT_TRUE(prefs->Flush());
    }
    game.options.deviceLanguage = "zh-TW";  // the run's choice wins over the device's
    game.options.language = c.language;
    game.Start();
    game.UntilLobby();
    game.Frames(150);  // the coin counter runs up to the saved balance

    Game* bootstrap = game.world().FindObjectOfType<Game>();
    EXPECT_EQ(bootstrap->Texts()->Language(), c.language);
    EXPECT_EQ(game.host->store().GetString(StoredKeys::Language), LanguageIdName(c.language));
    InGameView* hud = bootstrap->MenuScenario()->GetController<InGameController>()->View();
    EXPECT_EQ(hud->lblCashbar->text(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageInPlay,
                         ::testing::Values(LanguageCase{"English", LanguageId::English, "1,250"},
                                           LanguageCase{"German", LanguageId::German, "1.250"},
                                           LanguageCase{"Russian", LanguageId::Russian, "1\u00a0250"},
                                           LanguageCase{"Arabic", LanguageId::Arabic, "1,250"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LanguageInPlay, AnEmptyCellShowsItsKeyWhileTheContentCheckRefusesIt) {
    RunningGame game;
    const std::filesystem::path table = Duskveil3DLocalization::DefaultPath(game.CopyContent());
    // The Japanese cell of "Level" (the eleventh column) left empty.
    ASSERT_TRUE(RunningGame::EditFile(table, "\\n(2,Level(,[^,\\n]*){8}),[^,\\n]*,", "\n$1,,"));

    Duskveil3DLocalization checked;
    const LocalizationLoadResult check = checked.LoadFile(table);
    EXPECT_FALSE(check.Ok()) << "the content check refuses an empty cell";
    EXPECT_NE(check.error.find("empty 'japanese' cell"), std::string::npos) << check.error;

    game.options.language = LanguageId::Japanese;
    game.Start();
    game.UntilLobby();
    TextLoader* texts = game.world().FindObjectOfType<Game>()->Texts();
    EXPECT_EQ(texts->Get(TextId::Level), "%Level%") << "the game runs and shows the missing text's key";
    EXPECT_EQ(texts->Get(TextId::Fail), "失敗！") << "the other texts are there";
}

}  // namespace
}  // namespace duskveil
