// The level objects through the real game, headless: the game host loads a Warehouse level, the
// first touch starts it, and the hero walks by a finger on the touch stick (TouchHand, as the bot
// plays). Guards are only put out of the way or hurt directly where a test is not about them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/KeysData.h"
#include "game/data/StoredKeys.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"
#include "game/frame/Gameplay.h"
#include "game/frame/Menu.h"
#include "game/frame/WindowShot.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/enemies/HealthBarSystem.h"
#include "game/gameplay/hero/AbilityToBox.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/gameplay/level_objects/Chest.h"
#include "game/gameplay/level_objects/HostageController.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/gameplay/level_objects/KeyPickup.h"
#include "game/gameplay/level_objects/Laser.h"
#include "game/gameplay/level_objects/LevelObjectsScenario.h"
#include "game/gameplay/level_objects/Pointer.h"
#include "game/gameplay/level_objects/SpikeBlades.h"
#include "game/gameplay/level_objects/TrapDamage.h"
#include "engine/audio/AudioSource.h"
#include "game/services/AppSoundPlayer.h"
#include "game/ui/screens/FlyingCoinsController.h"
#include "game/ui/screens/FlyingKey.h"
#include "game/ui/screens/FlyingKeysController.h"
#include "game/ui/screens/HealthBarController.h"
#include "game/ui/screens/HealthBarItem.h"
#include "game/ui/screens/InGameController.h"

namespace duskveil {
namespace {

using testing::LevelObjectsScenario;
using testing::Map;

// Asks the current engine at each call and keeps no pointer: Start drops the old host, so whatever
// was fetched before it belongs to a game that is gone.
Menu* Menus() {
    return engine::ecs::Engine::Current()->Get<Menu>();
}

// ---- traps ------------------------------------------------------------------------------------

TEST_F(LevelObjectsScenario, ALaserBeamKillsTheHeroWhoStepsIntoIt) {
    Start(3);
    Play();
    Laser* laser = World().FindObjectOfType<Laser>();
    ASSERT_NE(laser, nullptr);
    const glm::vec3 beam = laser->BeamObject->transform().position();
    // Wait beside the beam's path, out of its reach, until it is on.
    ASSERT_TRUE(WalkTo(beam + glm::vec3(0.0f, 0.0f, -0.8f)));
    EXPECT_GT(HeroHealth(), 0);
    ASSERT_TRUE(Until([&] { return laser->CurrentPhase() == Laser::Phase::Working; }, 10.0f));
    EXPECT_GT(HeroHealth(), 0) << "standing beside the beam is safe";
    // The result of Until is not checked, as the health comparison below decides the test. Steer
    // is repeated every frame because it only aims the finger, and the loop ends on the frame the
    // hero's health runs out.
    Until(
        [&] {
            hand->Steer(engine::math::Forward);
            return HeroHealth() <= 0;
        },
        1.0f);
    hand->ReleaseStick();
    // The exact value shows that the beam struck once: 3 - 999 = -996, with health not held at
    // zero. A second hit would leave -1995.
    EXPECT_EQ(HeroHealth(), 3 - TrapDamage::kDamage) << "one entry deals 999";
    // The loss may follow the death by some frames, so it is awaited for up to a second before its
    // reason is read.
    EXPECT_TRUE(Until([&] { return Controller()->State() == GameState::LevelFailed; }, 1.0f));
    EXPECT_EQ(Controller()->LossReason().Describe(), "killed by a laser");
}

TEST_F(LevelObjectsScenario, APitKillsTheHeroWhoWalksIntoIt) {
    Start(5);
    Play();
    // Steers by hand because WalkTo stops on arrival or when play ends, while this loop must run
    // until the hero's health is gone. The direction is taken again from his position each frame,
    // towards the floor point (15, 0, -16.5).
    ASSERT_TRUE(Until(
        [&] {
            hand->Steer(Map(15.0f, 16.5f) - HeroAt());
            return HeroHealth() <= 0;
        },
        5.0f));
    hand->ReleaseStick();
    EXPECT_TRUE(Until([&] { return Controller()->State() == GameState::LevelFailed; }, 1.0f));
    EXPECT_EQ(Controller()->LossReason().Describe(), "fell into a pit");
}

TEST_F(LevelObjectsScenario, ALaserKillsAGuardThatStandsWhereItsBeamComesOn) {
    Start(3);
    Play();
    Laser* laser = World().FindObjectOfType<Laser>();
    // Held through a Ref because the guard's object may be destroyed once he is killed. A Ref then
    // gives null, where a plain pointer would dangle.
    engine::Ref<EnemyController> watcher(Enemy("Watcher"));
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(watcher.Get(), nullptr);
    // The guard is moved only while the beam is off, so that the beam coming on is what kills him
    // and not his being dropped into it.
    ASSERT_TRUE(Until([&] { return laser->CurrentPhase() == Laser::Phase::Idle; }, 10.0f));
    watcher->transform().SetPosition(laser->BeamObject->transform().position());
    Frames(5);
    EXPECT_FALSE(watcher->IsKilled()) << "the beam is off";
    // The null test comes first: when the object is already gone, IsKilled must not be called
    // through the empty Ref. Either outcome counts as the kill.
    ASSERT_TRUE(Until([&] { return watcher.Get() == nullptr || watcher->IsKilled(); }, 8.0f));
    Frames(2);
    EXPECT_EQ(GameData::Current()->BattleSessionData.CurrentKills(), 1) << "a trap kill counts as a kill";
}

TEST_F(LevelObjectsScenario, TheHeroCrossesSpikesBetweenStrokesAndDiesOnThemDuringOne) {
    Start(4);
    Play();
    SpikeBlades* blades = World().FindObjectOfType<SpikeBlades>();
    ASSERT_NE(blades, nullptr);
    // The plate is the parent of the blades' object, and every distance in this test is measured
    // from it.
    const glm::vec3 plate = blades->gameObject().parent()->transform().position();
    ASSERT_TRUE(WalkTo(plate + glm::vec3(0.0f, 0.0f, -1.3f)));
    // A stroke comes and goes; right after it the hero walks over the plate.
    ASSERT_TRUE(Until([&] { return blades->AreUp(); }, 6.0f));
    // Seeing the spikes up and then down puts the start of the walk right after a stroke. Waiting
    // only for them to be down could let the hero set off just before the next one.
    ASSERT_TRUE(Until([&] { return !blades->AreUp(); }, 2.0f));
    ASSERT_TRUE(WalkTo(plate + glm::vec3(0.0f, 0.0f, 1.3f), 3.0f));
    EXPECT_EQ(HeroHealth(), 3) << "between strokes the spikes do nothing";

    // Standing on the plate, the next stroke kills.
    ASSERT_TRUE(WalkTo(plate, 2.0f, 0.3f));
    ASSERT_TRUE(Until([&] { return HeroHealth() <= 0; }, 6.0f));
    // Checked on the frame the health ran out, which ties the death to a stroke and not to merely
    // standing on the plate.
    EXPECT_TRUE(blades->AreUp());
    EXPECT_TRUE(Until([&] { return Controller()->State() == GameState::LevelFailed; }, 1.0f));
    EXPECT_EQ(Controller()->LossReason().Describe(), "killed by spikes");
}

// ---- keys, chests, cages ---------------------------------------------------------------------

TEST_F(LevelObjectsScenario, AKeyUnderAGuardLandsOnTheBarAfterTheKillSurvivesARestartAndOpensACage) {
    Start(6);
    Play();
    EXPECT_EQ(KeyBarText(), "0");
    engine::Ref<EnemyController> walker(Enemy("Walker"));
    ASSERT_NE(walker.Get(), nullptr);
    ASSERT_NE(walker->gameObject().GetComponentInChildren<KeyPickup>(), nullptr)
        << "the walker carries the key";
    walker->gameObject().GetComponent<Health>()->GetDamage(100);  // the hero's blow
    Frames(2);
    // The pickup was a child of the guard, so it went with him. What flies to the HUD from here on
    // is counted by the flying keys controller.
    ASSERT_EQ(walker.Get(), nullptr) << "dead and gone, with the key that was under him";
    FlyingKeysController& keys = *Menus()->GetController<FlyingKeysController>();
    EXPECT_EQ(keys.FlyingCount(), 1) << "the key flies to the HUD";
    const glm::vec3 keyBar = Menus()->GetController<InGameController>()->GetKeyBarPosition();
    for (FlyingKeyNode& node : engine::ecs::Engine::Current()->GetNodeList<FlyingKeyNode>()) {
        EXPECT_EQ(node.Get<FlyingKey>()->Target(), keyBar) << "into the key bar";
    }
    // The key is counted on landing, not at the kill. With the two frames above, this looks 38
    // frames after the blow and finds no key; 18 frames later, at 56, it has landed.
    Seconds(0.6f);
    EXPECT_EQ(Keys()->GetKeysCount(), 0) << "the key is still flying to the bar";
    Seconds(0.3f);
    EXPECT_EQ(Keys()->GetKeysCount(), 1);
    EXPECT_EQ(KeyBarText(), "1");

    KillEveryGuard();
    ASSERT_EQ(Controller()->State(), GameState::LevelCompleted);
    // Read back from the store and not from the handler, so this proves that the key was saved
    // when the level was completed.
    EXPECT_EQ(GameData::Current()->Store().Loader<KeysData>(StoredKeys::Keys).keysCount, 1);

    // A new run of the game on the same device: the key is still there.
    Start(3);
    // The first half of Play is written out here so that the bar can be read in the lobby, before
    // the touch that starts the level. The data folder is named after the test and cleared only in
    // SetUp, so the second Start finds the saved key.
    Frames(45);
    EXPECT_EQ(KeyBarText(), "1");
    hand->Tap();
    Frames(3);
    Cage* cage = World().FindObjectOfType<Cage>();
    ASSERT_NE(cage, nullptr);
    // Whether the walk reached its point is left unchecked, since the open cage is the proof that
    // the hero came close enough.
    WalkTo(cage->transform().position() + glm::vec3(-0.8f, 0.0f, 0.0f), 8.0f);
    EXPECT_TRUE(cage->opened());
    EXPECT_TRUE(cage->hostageInCage->isFree);
    EXPECT_EQ(Keys()->GetKeysCount(), 0) << "the key is spent";
    EXPECT_EQ(KeyBarText(), "0");
}

TEST_F(LevelObjectsScenario, TwoFreedHostagesFollowTheHeroInAFile) {
    Start(8);
    Play();
    // Map turns y down the map into negative z, so the west key lies at (4.5, 0, -17). Each cage
    // is later approached from the side that faces the middle of the room.
    const glm::vec3 westKey = Map(4.5f, 17), eastKey = Map(17.5f, 18.5f);
    const glm::vec3 westCage = Map(2, 19.5f), eastCage = Map(24, 19.5f);
    ASSERT_TRUE(WalkTo(westKey, 8.0f, 0.3f));
    // A picked-up key has to fly to the bar before it counts. The second's wait lets it land,
    // since a cage reached without a counted key would not be opened by it.
    Seconds(1.0f);
    ASSERT_EQ(Keys()->GetKeysCount(), 1);
    WalkTo(westCage + glm::vec3(0.9f, 0.0f, 0.0f), 8.0f);
    ASSERT_EQ(Keys()->GetSavedHostagesCount(), 1);
    ASSERT_TRUE(WalkTo(eastKey, 10.0f, 0.3f));
    Seconds(1.0f);
    WalkTo(eastCage + glm::vec3(-0.9f, 0.0f, 0.0f), 10.0f);
    ASSERT_EQ(Keys()->GetSavedHostagesCount(), 2);

    HostageController* first = Keys()->hostages[0].Get();
    HostageController* second = Keys()->hostages[1].Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Together these two checks make a file: if both hostages followed the hero, they would walk
    // side by side and the second check would fail.
    EXPECT_EQ(first->targetToFollow.Get(), &Hero()->gameObject());
    EXPECT_EQ(second->targetToFollow.Get(), &first->gameObject()) << "the second follows the first";

    // Walk back across the room: the file follows.
    WalkTo(Map(12, 21), 8.0f);
    Seconds(3.0f);
    const float heroToFirst = engine::math::FlatDistance(HeroAt(), first->transform().position());
    const float firstToSecond =
        engine::math::FlatDistance(first->transform().position(), second->transform().position());
    EXPECT_LT(heroToFirst, 2.0f);
    EXPECT_LT(firstToSecond, 2.0f);
    EXPECT_EQ(second->currentStateName, "FollowingState");

    // And as a player sees it (written where DUSKVEIL_SHOTS_DIR says, when it is set).
    if (const char* shots = std::getenv("DUSKVEIL_SHOTS_DIR")) {
        // The last argument 0 keeps a video driver that is already set in the environment;
        // offscreen is used only when there is none.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        testing::RunInWindow(World(), std::filesystem::path(shots) / "hostages.png", 2);
    }
}

TEST_F(LevelObjectsScenario, AChestPaysItsCoinsOnceWhenTheyLand) {
    Start(2);
    Play();
    const int coinsChest = GameSettings::Current()->MoneySettings.CoinsChest;
    // With a payout of zero the checks below would pass without a single coin being paid.
    ASSERT_GT(coinsChest, 0);
    const int before = GameData::Current()->UserGameProgressData.PrefsCoins();
    Chest* chest = World().FindObjectOfType<Chest>();
    ASSERT_NE(chest, nullptr);
    WalkTo(chest->transform().position() + glm::vec3(0.7f, 0.0f, 0.0f), 8.0f);
    ASSERT_TRUE(chest->played());
    EXPECT_TRUE(AppSoundPlayer::Current()->RevealSound->isPlaying()) << "the chest's chime";
    EXPECT_EQ(GameData::Current()->UserGameProgressData.PrefsCoins(), before) << "the coins are still to fly";
    FlyingCoinsController& coins = *Menus()->GetController<FlyingCoinsController>();
    ASSERT_TRUE(Until([&] { return coins.FlyingCount() > 0; }, 1.5f)) << "the coins come out of the chest";
    // One flying coin for each coin of the payout, all of them in the air at this moment.
    EXPECT_EQ(coins.FlyingCount(), coinsChest);
    // That is 0.9 s, or 54 frames, after the coins appeared. By then both the stored balance and
    // the HUD's figure must show the whole payout.
    Seconds(2.2f - 1.3f);
    EXPECT_EQ(GameData::Current()->UserGameProgressData.PrefsCoins(), before + coinsChest);
    EXPECT_EQ(Menus()->GetController<InGameController>()->Cash(), before + coinsChest);
    Seconds(0.3f);
    EXPECT_EQ(coins.FlyingCount(), 0) << "every coin has landed";

    // Walks off and comes back, so the chest is visited a second time. The 2.5 s wait outlasts the
    // first payout's longest course, 1.5 s to appear and 0.9 s to be paid, so a second payout
    // would show.
    WalkTo(chest->transform().position() + glm::vec3(2.0f, 0.0f, 0.0f), 4.0f);
    WalkTo(chest->transform().position() + glm::vec3(0.7f, 0.0f, 0.0f), 4.0f);
    Seconds(2.5f);
    EXPECT_EQ(GameData::Current()->UserGameProgressData.PrefsCoins(), before + coinsChest)
        << "a chest pays once";
}

TEST_F(LevelObjectsScenario, KeysAreKeptBetweenLevelsAndEmptiedAfterABiomesLastLevel) {
    struct Case {
        int level;
        int stored;
    };
    // Both levels share one data folder, so level 10 begins with the two keys that level 9 stored.
    // Its zero therefore means that the keys were cleared, not that none were there. A case added
    // after one that stores keys must count those in.
    for (const Case c : {Case{9, 2}, Case{10, 0}}) {
        Start(c.level);
        Play();
        // Keys are added straight to the handler, with no flight to wait for, so they count before
        // the guards die and the level ends.
        Keys()->AddKey();
        Keys()->AddKey();
        KillEveryGuard();
        ASSERT_EQ(Controller()->State(), GameState::LevelCompleted);
        EXPECT_EQ(GameData::Current()->Store().Loader<KeysData>(StoredKeys::Keys).keysCount, c.stored)
            << "level " << c.level;
    }
}

// ---- hiding in the box -------------------------------------------------------------------------

TEST_F(LevelObjectsScenario, TheBoxHidesAStandingHeroFromAGuardsConeAndAStepEndsIt) {
    Start(3);
    // The stealth bonus, as the roulette records it.
    GameData::Current()->UserGameProgressData.RouletteBonusData.AbilityBonusList.push_back(
        {RouletteBonusType::ABILITY, 1, RouletteAbilityBonusType::STEALTH});
    Play();
    // Stand where the walker's round will bring his cone.
    Hero()->SetStartLevelPosition(Map(8.0f, 4.8f), engine::math::EulerDegrees(0.0f, 180.0f, 0.0f));
    // A few frames of walking and then a stop: the box is for a standing hero, and within five
    // frames of the release it must be in use and shown.
    for (int i = 0; i < 4; ++i) {
        hand->Steer(-engine::math::Forward);
        Frames(1);
    }
    hand->ReleaseStick();
    Frames(5);
    AbilityToBox* box = Hero()->AbilityToBox.Get();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->State(), EquipmentState::USING);
    ASSERT_TRUE(box->Box()->activeSelf());

    // He walks past the box, waits at the end of his walk and comes back towards it.
    EnemyController* walker = Enemy("Walker");
    ASSERT_NE(walker, nullptr);
    // All three must hold at once: the guard is west of x = 11, about three units from the hero's
    // x of 8, has the hero ahead of him, and is heading west. The position alone would also hold
    // on his way out, with his back turned.
    const bool walkerCameBack = Until(
        [&] {
            const glm::vec3 to = HeroAt() - walker->transform().position();
            return walker->transform().position().x < 11.0f &&
                   glm::dot(walker->transform().forward(), to) > 0.0f &&
                   walker->transform().forward().x < 0.0f;
        },
        15.0f);
    ASSERT_TRUE(walkerCameBack);
    // Leaves the hidden hero in front of the guard for 18 more frames, so that a late detection
    // would still end the level and fail the check below.
    Seconds(0.3f);
    EXPECT_EQ(Controller()->State(), GameState::Gameplay) << "the hidden hero was not seen";
    EXPECT_EQ(box->State(), EquipmentState::USING);

    // Walking on ends the hide at the first step, in his cone: seen.
    hand->Steer(-engine::math::Right);
    Frames(1);
    hand->Steer(-engine::math::Right);
    Frames(2);
    EXPECT_FALSE(box->Box()->activeSelf());
    EXPECT_FALSE(Hero()->IsTransparent());
    // The hero can be detected again as soon as the box is off, which is what lets the loop below
    // end in a loss.
    EXPECT_NE(Hero()->eyeDetectableObject.Get(), nullptr);
    EXPECT_TRUE(Until(
        [&] {
            hand->Steer(-engine::math::Right);
            return Controller()->State() == GameState::LevelFailed;
        },
        1.0f));
    hand->ReleaseStick();
    EXPECT_EQ(Controller()->LossReason().Describe(), "seen by Walker");
}

// ---- pointers and bars -----------------------------------------------------------------------

TEST_F(LevelObjectsScenario, TheArrowAndThePointerTurnToTheNearestGuardOffScreen) {
    Start(11);
    Play();
    Seconds(1.0f);
    // An index into Enemies(), negative when there is no nearest guard, so it is checked before it
    // is used.
    const int nearest = Controller()->nearestEnemyId();
    ASSERT_GE(nearest, 0);
    auto* guard = dynamic_cast<EnemyController*>(Controller()->Enemies()[static_cast<std::size_t>(nearest)]);
    ASSERT_NE(guard, nullptr);
    const engine::Camera* camera = engine::Camera::FindMain(World());
    // The last argument is the screen's width over its height, about 0.46. The screen spans 0 to 1
    // on both axes, so one coordinate outside that range is enough to be off screen.
    const glm::vec3 onScreen = camera->WorldToViewportPoint(guard->transform().position(), 414.0f / 896.0f);
    EXPECT_TRUE(onScreen.x < 0.0f || onScreen.x > 1.0f || onScreen.y < 0.0f || onScreen.y > 1.0f)
        << "the guard is off screen";

    // Flattened to the floor, as are the arrow and the pointer below, so that a difference in
    // height does not add to the angles.
    const glm::vec3 toGuard = engine::math::Flat(guard->transform().position() - HeroAt());
    engine::GameObject* arrow = World().Find("DirectionArrow");
    ASSERT_NE(arrow, nullptr);
    const glm::vec3 tip = -engine::math::Flat(arrow->transform().forward());  // the model points along -z
    EXPECT_LT(engine::math::Angle(tip, toGuard), 10.0f);

    Pointer* pointer = Hero()->gameObject().GetComponentInChildren<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsPointerEnabled());
    // Unlike the arrow, the pointer is compared by its forward direction without a change of sign.
    EXPECT_LT(engine::math::Angle(engine::math::Flat(pointer->transform().forward()), toGuard), 10.0f);
}

TEST_F(LevelObjectsScenario, AHitGuardsBarDropsAtOnceAndItsTrailFollows) {
    Start(8);
    Play();
    EnemyController* rifleman = Enemy("Rifleman");
    ASSERT_NE(rifleman, nullptr);
    auto* bars = engine::ecs::Engine::Current()->Get<Gameplay>()->Get<HealthBarSystem>();
    ASSERT_NE(bars, nullptr);
    // The system gives the guard's place among the view's bars, and a negative value means that he
    // has none.
    const int index = bars->BarOf(rifleman->gameObject());
    ASSERT_GE(index, 0) << "a guard of 50 health has a bar";
    HealthBarView* view =
        engine::ecs::Engine::Current()->Get<Menu>()->GetController<HealthBarController>()->View();
    ASSERT_TRUE(view->Active()) << "the bars show during play";
    HealthBarItem* bar = view->Bar(index);
    ASSERT_NE(bar, nullptr);
    // Kept from before the blow, as the upper limit for the trail afterwards.
    const float full = bar->fill->width();

    rifleman->gameObject().GetComponent<Health>()->GetDamage(HeroController::kHitDamage);
    Frames(1);
    // Half is left because the blow takes 25 of the guard's 50 health.
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // The filled part is rounded to a whole unit and the offset is added on top: a bar 41 wide at
    // half health would fill 21 beyond its offset.
    EXPECT_FLOAT_EQ(bar->fill->width(), static_cast<float>(bar->offset) + std::round(bar->width * 0.5f));
    EXPECT_GT(bar->previousFill->width(), bar->fill->width()) << "the trail still shows the loss";
    // Not compared for equality, because the trail may already have begun to shrink in the one
    // frame since the blow. It has 18 more frames to close up with the fill.
    EXPECT_LE(bar->previousFill->width(), full);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(bar->previousFill->width(), bar->fill->width());
}

}  // namespace
}  // namespace duskveil
