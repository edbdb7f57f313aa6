/*
 * Paints one moment of a small animated scene, computed afresh from the seconds passed in: a hero
 * creeps up on a walking guard, strikes, coins fly and a title fades in. DrawPicture works from
 * back to front, floor first and captions last, so the order of its calls decides what covers
 * what. Places are fractions of the area, converted by Frame::At, while sizes are multiples of
 * Frame::unit. No animation state is kept between calls; only the text loader's reference is
 * cached.
 */
#include "game/services/HouseVideoReel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"
#include "game/frame/A.h"
#include "game/services/TextLoader.h"
#include "game/ui/toolkit/GameSprites.h"

namespace duskveil {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStrikeLength = 0.35f;
// An odd count sends the middle coin straight up.
constexpr int kCoins = 7;

const glm::vec4 kFloor{0.29f, 0.30f, 0.34f, 1.0f};
const glm::vec4 kSeam{0.24f, 0.25f, 0.29f, 1.0f};
const glm::vec4 kWall{0.13f, 0.13f, 0.17f, 1.0f};
const glm::vec4 kHeroBody{1.0f, 0.80f, 0.18f, 1.0f};
const glm::vec4 kHeroHead{0.20f, 0.17f, 0.12f, 1.0f};
const glm::vec4 kGuardBody{0.86f, 0.26f, 0.28f, 1.0f};
const glm::vec4 kGuardHead{0.25f, 0.12f, 0.12f, 1.0f};
const glm::vec4 kConeTint{1.0f, 0.88f, 0.35f, 0.9f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.78f, 0.22f, 1.0f};

// Eases from 0 to 1 with a gentle start and stop: 0.25 gives about 0.16. The clamp lets callers
// pass times before the start or after the end.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The guard's walk along the top of the room until the blow.
glm::vec2 GuardAt(float t) {
    // The clamp holds him at (0.60, 0.34) after the blow, where the skull, ring and coins are
    // drawn.
    const float s = std::clamp(t / HouseVideoReel::kStrikeAt, 0.0f, 1.0f);
    return glm::mix(glm::vec2(0.20f, 0.34f), glm::vec2(0.60f, 0.34f), s);
}

// The hero comes up from the lower left and ends right behind him.
glm::vec2 HeroAt(float t) {
    const float s = Smooth(t / HouseVideoReel::kStrikeAt);
    const glm::vec2 behind = GuardAt(t) + glm::vec2(-0.11f, 0.015f);
    // The target moves with the guard, so the hero arrives exactly at the blow, at (0.49, 0.355).
    // The sine below is zero at both ends and leaves start and finish in place.
    glm::vec2 p = glm::mix(glm::vec2(0.08f, 0.80f), behind, s);
    p.x += 0.06f * std::sin(kPi * s);  // a curve, wide of the cone's side
    return p;
}

}  // namespace

HouseVideoReel::HouseVideoReel(engine::World& world, std::shared_ptr<const engine::ui::SpriteAtlas> sprites)
    : _world(world), _sprites(std::move(sprites)) {}

glm::vec2 HouseVideoReel::Frame::At(glm::vec2 relative) const {
    return {area.x + relative.x * area.width, area.y + relative.y * area.height};
}

std::string HouseVideoReel::Text(std::string_view key) const {
    // An empty reference is searched for again on each call, so a loader that appears later is
    // still found. Until then the key itself shows, as in %Title%.
    if (_texts.Get() == nullptr) {
        _texts = _world.FindObjectOfType<TextLoader>(true);
    }
    const TextLoader* texts = _texts.Get();
    return texts != nullptr ? texts->Get(key) : "%" + std::string(key) + "%";
}

std::string HouseVideoReel::CountdownCaption(int secondsLeft) const {
    return A::Message(Text("VideoRewardIn"), secondsLeft);
}

std::string HouseVideoReel::RewardedCaption() const {
    return Text("VideoRewardEarned");
}

void HouseVideoReel::DrawSprite(const Frame& f, std::string_view name, glm::vec2 centre, glm::vec2 size,
                                float radians, glm::vec4 color) const {
    // A missing atlas, sprite or texture skips just this sprite; the rest of the picture is still
    // drawn.
    const engine::ui::SpriteFrame* frame = _sprites != nullptr ? _sprites->Find(name) : nullptr;
    if (frame == nullptr || _sprites->texture() == nullptr) {
        return;
    }
    _sprites->TakePaintedPixels(frame);
    const glm::vec2 texture(_sprites->textureSize());
    const glm::vec2 uv0 = glm::vec2(frame->position) / texture;
    const glm::vec2 uv1 = glm::vec2(frame->position + frame->size) / texture;
    // Screen y runs down, so a positive angle turns clockwise on screen.
    const glm::vec2 x = glm::vec2(std::cos(radians), std::sin(radians)) * (size.x * 0.5f);
    const glm::vec2 y = glm::vec2(-std::sin(radians), std::cos(radians)) * (size.y * 0.5f);
    // Corners run top left, top right, bottom right, bottom left before rotation, and the texture
    // coordinates must keep the same order.
    f.out.AddQuad({centre - x - y, centre + x - y, centre + x + y, centre - x + y},
                  {uv0, glm::vec2(uv1.x, uv0.y), uv1, glm::vec2(uv0.x, uv1.y)}, color, _sprites->texture());
}

void HouseVideoReel::DrawFloor(const Frame& f) const {
    f.out.AddRect(f.area, kFloor);
    // Seams start one tile in and stop short of the far edge: a width of 400 units gets eight, at
    // 48 to 384.
    const float tile = 48.0f * f.unit;
    for (float x = f.area.x + tile; x < f.area.x + f.area.width; x += tile) {
        f.out.AddRect({x, f.area.y, 2.0f * f.unit, f.area.height}, kSeam);
    }
    for (float y = f.area.y + tile; y < f.area.y + f.area.height; y += tile) {
        f.out.AddRect({f.area.x, y, f.area.width, 2.0f * f.unit}, kSeam);
    }
    // Drawn after the seams so that it covers their upper ends.
    f.out.AddRect({f.area.x, f.area.y, f.area.width, 26.0f * f.unit}, kWall);
    const float crate = 54.0f * f.unit;
    for (const glm::vec2 at : {glm::vec2(0.86f, 0.20f), glm::vec2(0.86f, 0.29f), glm::vec2(0.74f, 0.62f),
                               glm::vec2(0.22f, 0.58f), glm::vec2(0.12f, 0.16f)}) {
        DrawSprite(f, GameSprites::Crate, f.At(at), {crate, crate}, 0.0f, kWhite);
    }
}

// Shadow, body, then head. The head sits 6 units towards `facing`, which is what shows the
// direction; 0 faces right.
void HouseVideoReel::DrawFigure(const Frame& f, glm::vec2 at, float facing, glm::vec4 body,
                                glm::vec4 head) const {
    const glm::vec2 centre = f.At(at);
    const glm::vec2 ahead(std::cos(facing), std::sin(facing));
    DrawSprite(f, GameSprites::RadialFill, centre + glm::vec2(3.0f, 4.0f) * f.unit, glm::vec2(46.0f) * f.unit,
               0.0f, {0.0f, 0.0f, 0.0f, 0.35f});
    DrawSprite(f, GameSprites::RadialFill, centre, glm::vec2(44.0f) * f.unit, 0.0f, body);
    DrawSprite(f, GameSprites::RadialFill, centre + ahead * (6.0f * f.unit), glm::vec2(24.0f) * f.unit, 0.0f,
               head);
}

void HouseVideoReel::DrawCaption(const Frame& f, const std::string& text, float pixelSize, glm::vec2 centre,
                                 float alpha, glm::vec4 color) const {
    auto* ui = _world.GetService<engine::ui::UISystem>();
    if (ui == nullptr || alpha <= 0.0f) {
        return;
    }
    // Only red, green and blue go into the image; the fade comes from the quad's alpha, and
    // color's own alpha is ignored.
    const glm::u8vec3 rgb(glm::round(glm::vec3(color) * 255.0f));
    const auto image = ui->text().Rasterize(text, static_cast<int>(std::lround(pixelSize)), rgb,
                                            engine::ui::TextAlignment::Center);
    if (!image) {
        return;
    }
    const glm::vec2 size(image->width(), image->height());
    f.out.AddRect({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y},
                  {1.0f, 1.0f, 1.0f, alpha}, image);
}

void HouseVideoReel::DrawPicture(engine::UiDrawList& out, const engine::UiRect& area, float seconds) const {
    // Sizes follow the width alone, so sprites keep their shape in any area: 200 wide gives a unit
    // of 0.5.
    const Frame f{out, area, area.width / 400.0f};
    DrawFloor(f);

    const float t = seconds;
    const glm::vec2 guard = GuardAt(t);
    // Negative until the blow; its sign switches the whole scene.
    const float sinceStrike = t - kStrikeAt;
    if (sinceStrike < 0.0f) {
        // The guard's cone sweeps ahead of him as he walks.
        const float reach = 170.0f * f.unit;
        const float sweep = 0.32f * std::sin(t * 1.9f);
        const glm::vec2 dir(std::cos(sweep), std::sin(sweep));
        // The sprite is placed by its centre, so half the reach ahead puts its near edge at the
        // guard, who is drawn over it.
        DrawSprite(f, GameSprites::Cone, f.At(guard) + dir * (reach * 0.5f), {reach, reach}, sweep,
                   kConeTint);
        DrawFigure(f, guard, 0.0f, kGuardBody, kGuardHead);
    } else {
        const float fade = Smooth(sinceStrike / 0.4f);
        DrawSprite(f, GameSprites::Skull, f.At(guard), glm::vec2(40.0f * f.unit), 0.0f,
                   {1.0f, 1.0f, 1.0f, fade});
    }

    const glm::vec2 hero = sinceStrike < 0.0f ? HeroAt(t) : HeroAt(kStrikeAt);
    const glm::vec2 toGuard = guard - hero;
    // Fractions are scaled to real lengths before taking the angle, or a non-square area would
    // skew it. At the blow in a 400 by 800 area, (44, -12) points about 15 degrees upward;
    // unscaled it would be 8.
    DrawFigure(f, hero, std::atan2(toGuard.y * area.height, toGuard.x * area.width), kHeroBody, kHeroHead);

    if (sinceStrike >= 0.0f && sinceStrike < kStrikeLength) {
        // The blow: a ring of light that spreads and fades.
        const float s = sinceStrike / kStrikeLength;
        // Grows from 50 to 130 units across while its alpha falls from 1 to 0.
        DrawSprite(f, GameSprites::AttackRing, f.At(guard), glm::vec2((50.0f + 80.0f * s) * f.unit), s * 2.0f,
                   {1.0f, 1.0f, 1.0f, 1.0f - s});
    }
    if (sinceStrike >= 0.0f) {
        // Coins burst out and fall back.
        for (int i = 0; i < kCoins; ++i) {
            // Straight up is -kPi / 2 because y runs down; the coins fan out 0.32 radians apart,
            // up to 0.96 to either side.
            const float angle = -kPi / 2 + (static_cast<float>(i) - (kCoins - 1) * 0.5f) * 0.32f;
            const glm::vec2 velocity = glm::vec2(std::cos(angle), std::sin(angle)) * (260.0f * f.unit);
            // Motion stops at 1.6 s, just when the fade below (1.2 s plus 0.4 s) reaches zero, so
            // no coin is seen hanging still.
            const float tau = std::min(sinceStrike, 1.6f);
            // Launch speed plus gravity: the middle coin rises about 80 units and is back at the
            // guard's height after about 1.24 s.
            const glm::vec2 at =
                f.At(guard) + velocity * tau + glm::vec2(0.0f, 0.5f * 420.0f * f.unit * tau * tau);
            const float alpha = 1.0f - Smooth((sinceStrike - 1.2f) / 0.4f);
            DrawSprite(f, GameSprites::Coin, at, glm::vec2(28.0f * f.unit), 0.0f, {1.0f, 1.0f, 1.0f, alpha});
        }
    }

    // Zero until kTitleAt, which skips the band and both captions; then they fade in together over
    // half a second.
    const float title = Smooth((t - kTitleAt) / 0.5f);
    if (title > 0.0f) {
        out.AddRect({area.x, area.y + area.height * 0.76f, area.width, area.height * 0.24f},
                    {0.0f, 0.0f, 0.0f, 0.55f * title});
        DrawCaption(f, Text("Title"), 58.0f * f.unit, f.At({0.5f, 0.84f}), title, kGold);
        DrawCaption(f, Text("VideoTagline"), 24.0f * f.unit, f.At({0.5f, 0.935f}), title, kWhite);
    }
}

}  // namespace duskveil
