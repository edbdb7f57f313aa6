// A level plays the same whether it comes after another in one game or is played alone in a
// fresh game: the hero, the camera and every service of the start scene live through all levels,
// and nothing they keep may change how the next one goes. What a level leaves by design (keys,
// roulette bonuses, unlock progress) is in the store, so the fresh game starts on the store the
// level before left. From the frame its play starts, everyone must stand and face the same way in
// every frame, and the level must end the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "game/HeadlessGame.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/data/GameData.h"
#include "game/flow/GameController.h"
#include "game/gameplay/enemies/EnemyController.h"

namespace duskveil {
namespace {

// Where the hero and every guard stand and face, to the last bit of each float.
std::string Poses(const engine::World& world) {
    std::string line;
    char part[96];
    auto add = [&](const std::string& who, const engine::Transform& t) {
        const glm::vec3 p = t.position();
        std::snprintf(part, sizeof part, "%s %a %a %a %a; ", who.c_str(), p.x, p.y, p.z,
                      engine::math::YawDegrees(t.forward()));
        line += part;
    };
    if (const engine::GameObject* hero = world.FindWithTag("MainHero")) {
        add("hero", hero->transform());
    }
    for (const EnemyController* enemy : world.FindObjectsOfType<EnemyController>()) {
        add(enemy->gameObject().name(), enemy->transform());
    }
    return line;
}

int StoredLevel() {
    const GameData* data = GameData::Current();
    return data == nullptr ? 0 : data->UserGameProgressData.PrefsCurrentLevel();
}

// How the last level of a bot run went: the poses of every frame from the first of its play,
// and the bot's line for it.
struct LastLevel {
    std::vector<std::string> frames;
    std::string line;
};

// The bot plays `first` to `last` in a game started at `first`, on a fresh data folder or on what
// the test's earlier games left in it.
LastLevel PlayThrough(int first, int last, bool freshData) {
    LastLevel played;
    GameHostOptions options;
    options.startLevel = first;
    std::unique_ptr<GameHost> host = testing::StartHeadlessGame(options, freshData);
    if (!host) {
        return played;
    }
    engine::World& world = host->world();
    std::FILE* out = std::tmpfile();
    AutoplayRun run(world, LevelRange{first, last}, out);
    constexpr int kFrameLimit = 60 * 240;
    for (int frame = 0; run.Tick() && frame < kFrameLimit; ++frame) {
        const GameController* controller = world.FindObjectOfType<GameController>();
        const bool playing = controller != nullptr && controller->State() == GameState::Gameplay;
        if (playing && StoredLevel() == last) {
            played.frames.push_back(Poses(world));
        }
        host->Frame(testing::kHeadlessFrame);
    }
    std::string printed(8192, '\0');
    std::rewind(out);
    printed.resize(std::fread(printed.data(), 1, printed.size(), out));
    std::fclose(out);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "level %2d: ", last);
    for (std::size_t at = printed.find(prefix); at != std::string::npos; at = printed.find(prefix, at + 1)) {
        const std::string line = printed.substr(at, printed.find('\n', at) - at);
        if (line.find("playing...") == std::string::npos) {
            played.line = line;
        }
    }
    return played;
}

TEST(LevelAfterLevel, TheSecondLevelOfARunPlaysFrameForFrameAsTheSameLevelAloneInAFreshGame) {
    const LastLevel afterAnother = PlayThrough(5, 6, true);
    PlayThrough(5, 5, true);
    const LastLevel alone = PlayThrough(6, 6, false);
    ASSERT_FALSE(alone.frames.empty());
    ASSERT_FALSE(alone.line.empty());
    EXPECT_EQ(afterAnother.line, alone.line);
    const std::size_t frames = std::min(afterAnother.frames.size(), alone.frames.size());
    for (std::size_t i = 0; i < frames; ++i) {
        ASSERT_EQ(afterAnother.frames[i], alone.frames[i])
            << "the plays part at frame " << i << " of the level";
    }
    EXPECT_EQ(afterAnother.frames.size(), alone.frames.size());
}

}  // namespace
}  // namespace duskveil
