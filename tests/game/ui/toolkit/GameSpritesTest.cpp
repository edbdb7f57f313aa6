/*
 * Creates the sprite atlas in memory and checks it by reading pixels, with no renderer involved.
 * Frames are looked up by name and their rectangles index into the atlas texture, so layout and
 * painting are tested together. Two tests also read the game's content directory: one takes
 * picture names from the level list, the other passes the skins to Create and compares an atlas
 * painted on workers with one painted at once.
 */
#include "game/ui/toolkit/GameSprites.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/data/PlayerDataContent.h"
#include "game/flow/LevelsPreset.h"
#include "game/ui/toolkit/WeaponIcons.h"

namespace duskveil {
namespace {

// The list is kept by hand: a sprite added to GameSprites gets its bounds, overlap and emptiness
// checks once its name is added here.
constexpr std::string_view kNames[] = {
    GameSprites::Panel,     GameSprites::Button,    GameSprites::BarBack,   GameSprites::BarFill,
    GameSprites::Coin,      GameSprites::Key,       GameSprites::Heart,     GameSprites::Lock,
    GameSprites::Arrow,     GameSprites::Skull,     GameSprites::Star,      GameSprites::Video,
    GameSprites::Spinner,   GameSprites::StickBase, GameSprites::StickKnob, GameSprites::RadialFill,
    GameSprites::White,     GameSprites::Gear,      GameSprites::ShopBag,   GameSprites::Hand,
    GameSprites::Attention, GameSprites::Restart,   GameSprites::Crate,     GameSprites::Cone,
    GameSprites::Glow,      GameSprites::Rays};

// Pixels are four bytes each, row after row, with alpha last. In a texture 256 wide, the alpha of
// (2, 1) is at (256 + 2) * 4 + 3 = 1035. There is no bounds check, so x and y must lie inside the
// texture.
int Alpha(const engine::Texture& t, int x, int y) {
    return t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3];
}

TEST(GameSprites, EverySpriteIsDrawnInsideTheAtlasWithoutOverlap) {
    const auto atlas = GameSprites::Create();
    const engine::Texture& texture = *atlas->texture();
    std::vector<const engine::ui::SpriteFrame*> frames;
    for (std::string_view name : kNames) {
        // The assertion ends the test on a missing name, because the lines below dereference the
        // frame.
        const engine::ui::SpriteFrame* f = atlas->Find(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_GE(f->position.x, 0) << name;
        EXPECT_LE(f->position.x + f->size.x, texture.width()) << name;
        EXPECT_LE(f->position.y + f->size.y, texture.height()) << name;
        int drawn = 0;
        for (int y = 0; y < f->size.y; ++y) {
            for (int x = 0; x < f->size.x; ++x) {
                drawn += Alpha(texture, f->position.x + x, f->position.y + y) > 0 ? 1 : 0;
            }
        }
        // The threshold is a tenth of the area in integer division: a 64 x 64 sprite gives 4096 /
        // 10 = 409, so at least 410 of its pixels must have some alpha.
        EXPECT_GT(drawn, f->size.x * f->size.y / 10) << name << " is (nearly) empty";
        for (const engine::ui::SpriteFrame* other : frames) {
            // Two rectangles are apart if one ends where the other begins, or before it, on either
            // axis. Spans 0..10 and 10..20 touch without overlapping. Comparing with the earlier
            // frames alone still covers each pair once.
            const bool apart = f->position.x >= other->position.x + other->size.x ||
                               other->position.x >= f->position.x + f->size.x ||
                               f->position.y >= other->position.y + other->size.y ||
                               other->position.y >= f->position.y + f->size.y;
            EXPECT_TRUE(apart) << name << " overlaps " << other->name;
        }
        frames.push_back(f);
    }
}

TEST(GameSprites, SlicedSpritesAreSolidBetweenTheirBorders) {
    const auto atlas = GameSprites::Create();
    const engine::Texture& texture = *atlas->texture();
    for (std::string_view name : {GameSprites::Panel, GameSprites::Button, GameSprites::BarFill}) {
        const engine::ui::SpriteFrame& f = *atlas->Find(name);
        ASSERT_GT(f.border.left, 0) << name;
        // The stretched middle must be opaque, or a wide panel shows stripes.
        const int x = f.position.x + f.size.x / 2;
        // Reads the middle column between the top and bottom borders: a frame 40 high with borders
        // of 12 is read from row 12 to row 27.
        for (int y = f.position.y + static_cast<int>(f.border.top);
             y < f.position.y + f.size.y - f.border.bottom; ++y) {
            EXPECT_EQ(Alpha(texture, x, y), 255) << name << " row " << y - f.position.y;
        }
    }
}

// A filtered sample at a solid sprite's edge blends with its own pixels, not with empty padding:
// the curtain, one solid sprite stretched over the screen, must not fade out towards its edges.
TEST(GameSprites, ASolidSpriteStaysSolidJustPastItsEdges) {
    const auto atlas = GameSprites::Create();
    const engine::Texture& texture = *atlas->texture();
    const engine::ui::SpriteFrame& f = *atlas->Find(GameSprites::White);
    // The three samples lie one pixel outside the frame: diagonally off the top left corner, right
    // of the middle row and below the middle column. position + size is already the first pixel
    // past the edge.
    EXPECT_EQ(Alpha(texture, f.position.x - 1, f.position.y - 1), 255);
    EXPECT_EQ(Alpha(texture, f.position.x + f.size.x, f.position.y + f.size.y / 2), 255);
    EXPECT_EQ(Alpha(texture, f.position.x + f.size.x / 2, f.position.y + f.size.y), 255);
}

// The level-start screen shows each world by the picture the level list names.
TEST(GameSprites, EveryWorldOfTheLevelListHasItsPicture) {
    LevelsPreset preset;
    // Asserted first, so that a failed load is reported as such and not as a loop with no worlds
    // to check.
    ASSERT_TRUE(preset.LoadFile(LevelsPreset::DefaultPath(DUSKVEIL_CONTENT_DIR)).Ok());
    const auto atlas = GameSprites::Create();
    for (const Biom& biom : preset.bioms) {
        EXPECT_NE(atlas->Find(biom.spriteName), nullptr) << biom.biomName << ": " << biom.spriteName;
    }
}

// Pictures painted on workers while the game starts land in the atlas exactly as if they had
// been painted at once: the same frames, the same pixels, padding and edges included.
TEST(GameSprites, PicturesPaintedOnWorkersMatchThePicturesPaintedAtOnce) {
    const auto skins =
        PlayerDataContent::LoadSkins(std::filesystem::path(DUSKVEIL_CONTENT_DIR) / "data" / "skins.json");
    ASSERT_TRUE(skins.Ok()) << skins.error;
    // Both atlases are given a pointer to the catalogue. Declared before them, it is destroyed
    // after them.
    const HeroSkinsSettings catalogue(*skins.value);
    const auto atOnce = GameSprites::Create(&catalogue);
    const auto onWorkers = GameSprites::Create(&catalogue, GameSprites::Painting::OnWorkers);

    // Looked up before the wait below, so the frame has to be in place while its pixels may still
    // be on their way.
    const engine::ui::SpriteFrame* icon = onWorkers->Find(weapon_icons::All().front().name);
    ASSERT_NE(icon, nullptr);
    const engine::ui::SpriteFrame* coin = onWorkers->Find(GameSprites::Coin);
    EXPECT_GT(icon->batch, coin->batch) << "the shop's pictures come after what the first screens show";
    // The order matters: the version is read first, then the wait lets the workers finish, then
    // the take brings their pixels in. The check is on the rise across these calls, so reading the
    // version any later could miss it.
    const std::uint64_t before = onWorkers->texture()->version();
    onWorkers->WaitForAllPixels();
    EXPECT_TRUE(onWorkers->TakePaintedPixels());
    EXPECT_GT(onWorkers->texture()->version(), before) << "the renderer must upload the atlas again";
    ASSERT_EQ(onWorkers->texture()->width(), atOnce->texture()->width());
    ASSERT_EQ(onWorkers->texture()->height(), atOnce->texture()->height());
    EXPECT_EQ(icon->position, atOnce->Find(icon->name)->position);
    // Compared as a whole: one differing byte among millions would flood the log.
    EXPECT_TRUE(onWorkers->texture()->pixels() == atOnce->texture()->pixels());
}

}  // namespace
}  // namespace duskveil
