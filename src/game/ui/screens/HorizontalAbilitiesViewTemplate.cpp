/*
 * Builds the object trees of the roulette screen, of one reel and of one symbol, and registers
 * each under its resource path. The trees are joined by path: the roulette row names the reel
 * template and each reel names the symbol template. While building, the functions hand the
 * addresses of the parts to the fields of the view, roulette and reel components, which work
 * through them afterwards. Label texts of the screen travel as pairs of key and label in a shared
 * list.
 */
#include "game/ui/screens/HorizontalAbilitiesViewTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameSettings.h"
#include "game/ui/screens/HorizontalAbilitiesController.h"
#include "game/ui/screens/HorizontalAbilitiesView.h"
#include "game/ui/screens/HorizontalRouletteView.h"
#include "game/ui/screens/HorizontalSlotView.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/toolkit/BonusPictures.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// The top bar reaches down past the reels: the title, the hint and the reels keep below the
// coin bars and the level-start card above them, on a phone with a notch too.
constexpr float kTopHeight = 1030.0f;
// The FromTop values are measured down from the bar's upper edge, and the builders turn them into
// offsets from its centre as kTopHeight / 2 - value. The title lands at 515 - 590 = -75 and the
// hint at 515 - 675 = -160.
constexpr float kTitleFromTop = 590.0f;
constexpr float kHintFromTop = 675.0f;
constexpr float kReelsFromTop = 1006.0f;
constexpr float kBottomHeight = 400.0f;
// Centre to centre: reels 232 wide leave gaps of 20, and three of them span 2 * 252 + 232 = 736,
// which fits the reference width of 828.
constexpr float kSlotsInterval = 252.0f;
constexpr glm::vec2 kReelSize{232.0f, 520.0f};
constexpr glm::vec2 kWindowSize{204.0f, 340.0f};
// The window covers -120 to 220 on a card that runs from -260 to 260, which leaves the lower part
// free for the title at kTitleY.
constexpr float kWindowY = 50.0f;
// With a symbol centred, its neighbours begin 224 - 86 = 138 from the centre while the window ends
// at 170, so a strip of 32 of each shows above and below.
constexpr float kSymbolInterval = 224.0f;
constexpr glm::vec2 kSymbolSize{172.0f, 172.0f};
constexpr float kTitleY = -176.0f;
// At 163 either side of the middle, two buttons 310 wide leave 16 between them; a wider face needs
// a larger kPlayBesideRerollX.
constexpr glm::vec2 kButtonSize{310.0f, 140.0f};
// Play and "spin again" hang from one point of the bottom bar; the controller moves Play.
constexpr float kButtonsAnchorY = 190.0f;

const glm::vec4 kBackdrop{0.04f, 0.05f, 0.09f, 0.74f};
const glm::vec4 kTitle{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kCaption{0.86f, 0.88f, 0.93f, 1.0f};
const glm::vec4 kCard{0.17f, 0.19f, 0.26f, 0.96f};
const glm::vec4 kWindow{0.08f, 0.09f, 0.13f, 1.0f};
const glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kGlow{1.0f, 0.78f, 0.25f, 0.55f};
const glm::vec4 kMark{0.27f, 0.78f, 0.40f, 1.0f};
const glm::vec4 kPlayFace{0.27f, 0.78f, 0.40f, 1.0f};
const glm::vec4 kRerollFace{1.0f, 0.70f, 0.16f, 1.0f};
const glm::vec4 kDarkText{0.13f, 0.10f, 0.08f, 1.0f};

// The picture of a lent weapon is the catalogue's picture of that weapon.
std::string WeaponSprite(WeaponNames name, std::string fallback) {
    if (const GameSettings* settings = GameSettings::Current()) {
        for (const WeaponModel& weapon : settings->OpenableItems.weapons) {
            // An entry with the right name but no picture is passed over and the search goes on;
            // with no settings loaded or no match the fallback is used.
            if (weapon.itemName == name && !weapon.spriteID.empty()) {
                return weapon.spriteID;
            }
        }
    }
    return fallback;
}

// One entry per kind, in the order of the kinds.
std::vector<SlotItem> Strip() {
    // All kinds share one backing picture. A new kind needs its own entry here, with its title key
    // last.
    const std::string back(GameSprites::Panel);
    return {
        {AbilitySlotKind::Coins, std::string(GameSprites::Coin), back, "AbilityCoins"},
        {AbilitySlotKind::Stealth, std::string(bonus_pictures::kStealth), back, "AbilityStealth"},
        {AbilitySlotKind::Speed, std::string(bonus_pictures::kSpeed), back, "AbilitySpeed"},
        {AbilitySlotKind::Pistol, WeaponSprite(WeaponNames::WEAPON_RANGE_PISTOL, "weapon_range_pistol"), back,
         "AbilityPistol"},
        {AbilitySlotKind::Ak47, WeaponSprite(WeaponNames::WEAPON_RANGE_AK47, "weapon_range_ak47"), back,
         "AbilityAK47"},
        {AbilitySlotKind::Uzi, WeaponSprite(WeaponNames::WEAPON_RANGE_UZI, "weapon_range_uzi"), back,
         "AbilityUZI"},
    };
}

// ---- one reel -------------------------------------------------------------------------------

// Under the card: the glow and the burst of a taken reel. On it: the clipping window with the
// strip, the title, and on top the video icon, the frame and the tick.
void BuildSlot(engine::GameObject& root, const ToolkitBuilder& b) {
    // The root's widget is the touch area of the whole reel, and the view's Hide switches touch
    // off through btnCollider.
    auto& area = root.AddComponent<engine::ui::Widget>();
    area.SetSize(kReelSize);
    HorizontalSlotView& reel = root.AddComponent<HorizontalSlotView>();
    reel.triggerRef = &root.AddComponent<UIButtonTrigger>();
    reel.btnCollider = &area;

    // At 1.35 times the card the glow is about 313 by 702, so it shows around the edges of the
    // card that covers it.
    engine::ui::Sprite& glow = b.Sprite(root, "Glow", GameSprites::Glow, kReelSize * 1.35f);
    glow.SetColor(kGlow);
    // The glow, burst, video icon, frame and mark all start inactive, so a new reel looks untaken.
    glow.gameObject().SetActive(false);
    reel.selectionGlow = &glow;
    engine::ui::Sprite& burst = b.Sprite(root, "Burst", GameSprites::Rays, {420.0f, 420.0f});
    burst.SetColor(kGold);
    burst.gameObject().SetActive(false);
    reel.selectEffect = &burst;

    engine::ui::Sprite& card = b.Sprite(root, "Card", GameSprites::Panel, kReelSize);
    card.SetType(engine::ui::SpriteType::Sliced);
    card.SetColor(kCard);
    reel.background = &card;

    engine::GameObject& window = Child(root, "Window", {0.0f, kWindowY});
    auto& clip = window.AddComponent<engine::ui::Panel>();
    clip.SetSize(kWindowSize);
    // Cuts off the symbols that lie outside the window; the strip has to stay a child of this
    // panel for that.
    clip.SetClipping(true);
    engine::ui::Sprite& inside = b.Sprite(window, "Inside", GameSprites::Panel, kWindowSize);
    inside.SetType(engine::ui::SpriteType::Sliced);
    inside.SetColor(kWindow);
    engine::GameObject& strip = Child(window, "Strip");
    strip.AddComponent<engine::ui::Widget>().SetSize(kWindowSize);
    reel.container = &strip;
    reel.spritePrefab = std::string(HorizontalAbilitiesViewTemplate::SymbolPath);
    reel.interval = kSymbolInterval;
    // Must equal the height of the clipping panel, so both come from kWindowSize.
    reel.windowHeight = kWindowSize.y;
    reel.slots = Strip();

    engine::ui::Label& title = b.Label(root, "Title", "", 46, {kReelSize.x - 16.0f, 70.0f});
    Place(title, {0.0f, kTitleY});
    title.SetColor(kCaption);
    // kCaption has full alpha, so the zero is set after the colour; the title starts invisible but
    // active.
    title.SetAlpha(0.0f);
    reel.lblTitle = &title;
    // The same height as in Place above; change both together or the title will rest somewhere
    // else.
    reel.titleRestY = kTitleY;

    engine::ui::Sprite& ad = b.Sprite(root, "AdIcon", GameSprites::Video, {76.0f, 76.0f});
    // The centre is 30 in from the card's upper right corner, at (86, 230), so the icon, 76 wide,
    // juts out by 8 on both sides.
    Place(ad, {kReelSize.x / 2 - 30.0f, kReelSize.y / 2 - 30.0f});
    ad.gameObject().SetActive(false);
    reel.adIcon = &ad;

    // 16 larger than the card makes a rim of 8 on each side; frames of two neighbouring reels
    // still keep 252 - 248 = 4 apart.
    engine::ui::Sprite& frame = b.Sprite(root, "Selection", bonus_pictures::kFrame, kReelSize + glm::vec2(16.0f));
    frame.SetType(engine::ui::SpriteType::Sliced);
    frame.SetColor(kGold);
    frame.gameObject().SetActive(false);
    reel.selection = &frame;
    engine::ui::Sprite& mark = b.Sprite(root, "Mark", GameSprites::RadialFill, {92.0f, 92.0f});
    // Centred on the card's upper edge, half above it and half on it.
    Place(mark, {0.0f, kReelSize.y / 2});
    mark.SetColor(kMark);
    mark.gameObject().SetActive(false);
    // A child of the mark, so it appears and disappears with it.
    b.Sprite(mark.gameObject(), "Tick", bonus_pictures::kCheck, {60.0f, 60.0f});
    reel.selectionMark = &mark;
}

void BuildSymbol(engine::GameObject& root, const ToolkitBuilder& b) {
    // The template knows no kind, so each symbol starts with the coin picture.
    b.FillSprite(root, GameSprites::Coin, kSymbolSize);
}

// ---- the screen -----------------------------------------------------------------------------

void BuildTop(engine::GameObject& top, const ToolkitBuilder& b, std::vector<LocalizationItem>& texts) {
    engine::ui::Label& title = b.Label(top, "Title", "", 88, {780.0f, 120.0f});
    Place(title, {0.0f, kTopHeight / 2 - kTitleFromTop});
    title.SetColor(kTitle);
    // The label is made empty; the list pairs its address with the key of its text.
    texts.push_back({"ChooseAbility", &title});
    engine::ui::Label& hint = b.Label(top, "Hint", "", 48, {760.0f, 70.0f});
    Place(hint, {0.0f, kTopHeight / 2 - kHintFromTop});
    hint.SetColor(kCaption);
    texts.push_back({"RouletteFreePick", &hint});
}

void BuildBottom(engine::GameObject& bottom, const ToolkitBuilder& b, HorizontalAbilitiesView& view,
                 std::vector<LocalizationItem>& texts) {
    // Both buttons end up at 190 - 140 = 50 above the centre of the bottom bar.
    engine::GameObject& buttons = Child(bottom, "Buttons", {0.0f, kButtonsAnchorY});
    // The button sits in a container of its own so that SetPlayButtonPosition can move it; this
    // start position is the one beside "spin again".
    engine::GameObject& play = Child(buttons, "PlayContainer",
                                     {HorizontalAbilitiesController::kPlayBesideRerollX,
                                      HorizontalAbilitiesController::kButtonsY});
    view.playContainer = &play;
    UIButtonTrigger& playButton = b.Button(play, std::string(HorizontalAbilitiesViewTemplate::PlayButtonName), kButtonSize);
    playButton.Widget()->SetColor(kPlayFace);
    texts.push_back({"Play", &StyleButtonLabel(playButton, 64, kWhite, false)});
    view.btnPlay = &playButton;

    UIButtonTrigger& reroll =
        b.VideoButton(buttons, std::string(HorizontalAbilitiesViewTemplate::RerollButtonName), kButtonSize);
    // The mirror image of Play's start position, so the pair is centred on the screen.
    Place(reroll, {-HorizontalAbilitiesController::kPlayBesideRerollX, HorizontalAbilitiesController::kButtonsY});
    reroll.Widget()->SetColor(kRerollFace);
    texts.push_back({"Reroll", &StyleButtonLabel(reroll, 44, kDarkText, true)});
    view.btnReroll = &reroll;
}

void BuildRoulette(engine::GameObject& top, HorizontalAbilitiesView& view) {
    // The row's centre is at 515 - 1006 = -491. With reels 520 high its top is at -231, which is
    // 36 below the hint's box, and its lower part hangs out under the bar.
    engine::GameObject& row = Child(top, "Roulette", {0.0f, kTopHeight / 2 - kReelsFromTop});
    row.AddComponent<engine::ui::Widget>().SetSize({ToolkitBuilder::kReferenceSize.x, kReelSize.y});
    engine::GameObject& reels = Child(row, "Reels");
    reels.AddComponent<engine::ui::Widget>().SetSize({ToolkitBuilder::kReferenceSize.x, kReelSize.y});
    HorizontalRouletteView& roulette = row.AddComponent<HorizontalRouletteView>();
    roulette.container = &reels;
    // Only the path is stored here, so the reel's look is changed in BuildSlot and not in this
    // row.
    roulette.abilitySlotPrefab = std::string(HorizontalAbilitiesViewTemplate::SlotPath);
    roulette.slotsCount = 3;
    roulette.slotsInterval = kSlotsInterval;
    view.rouletteRef = &roulette;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    // The two callbacks fill the top and bottom bars and add their labels to the list of texts
    // they are given.
    HorizontalAbilitiesView& view = BuildOverLevelScreen<HorizontalAbilitiesView>(
        root, b, {kTopHeight, kBottomHeight}, kBackdrop,
        [&b](engine::GameObject& top, HorizontalAbilitiesView&, std::vector<LocalizationItem>& texts) {
            BuildTop(top, b, texts);
        },
        [&b](engine::GameObject& bottom, HorizontalAbilitiesView& v, std::vector<LocalizationItem>& texts) {
            BuildBottom(bottom, b, v, texts);
        });
    // Comes last because it needs view.top, which is set by the call above; as a child of the top
    // bar the row moves with it.
    BuildRoulette(view.top->gameObject(), view);
}

}  // namespace

void HorizontalAbilitiesViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // Each lambda keeps its own copy of the builder, since it runs after this call has returned
    // and the caller's builder may be gone.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
    world.resources().Register(std::string(SlotPath),
                               [builder](engine::GameObject& root) { BuildSlot(root, builder); });
    world.resources().Register(std::string(SymbolPath),
                               [builder](engine::GameObject& root) { BuildSymbol(root, builder); });
}

}  // namespace duskveil
