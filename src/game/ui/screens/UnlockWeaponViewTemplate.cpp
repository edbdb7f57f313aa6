/*
 * Builds the unlock screen's object tree in code and registers that builder under ViewPath.
 * BuildView first has BuildOverLevelScreen make the two bars and the view, calling back into
 * BuildTop and BuildBottom to fill them, then hangs the picture between the bars. Each step stores
 * pointers to what it made in the view's public fields, which is how the view reaches them later.
 * Captions that need translating are collected in the texts list with their keys.
 */
#include "game/ui/screens/UnlockWeaponViewTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteGeometry.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/screens/UnlockWeaponView.h"
#include "game/ui/toolkit/BonusPictures.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/RotateAnimation.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// The title keeps below the coin and key bars.
constexpr float kTopHeight = 480.0f;
constexpr float kTitleFromTop = 300.0f;
constexpr float kBottomHeight = 520.0f;
constexpr float kPictureY = 110.0f;
constexpr glm::vec2 kPictureSize{400.0f, 400.0f};
constexpr glm::vec2 kClaimSize{560.0f, 170.0f};
constexpr glm::vec2 kAddSize{420.0f, 160.0f};
constexpr glm::vec2 kContinueSize{440.0f, 110.0f};
constexpr float kRaysDegreesPerFrame = 0.5f;

const glm::vec4 kBackdrop{0.04f, 0.05f, 0.08f, 0.74f};
const glm::vec4 kTitle{1.0f, 0.80f, 0.22f, 1.0f};
const glm::vec4 kShine{1.0f, 0.85f, 0.35f, 0.55f};
const glm::vec4 kLine{1.0f, 1.0f, 1.0f, 0.9f};
const glm::vec4 kClaimFace{0.27f, 0.78f, 0.40f, 1.0f};
const glm::vec4 kAddFace{1.0f, 0.70f, 0.16f, 1.0f};
const glm::vec4 kDarkText{0.13f, 0.10f, 0.08f, 1.0f};
const glm::vec4 kCaption{0.86f, 0.88f, 0.93f, 1.0f};

void BuildTop(engine::GameObject& top, const ToolkitBuilder& b, UnlockWeaponView& view) {
    engine::ui::Label& title = b.Label(top, "Title", "", 110, {780.0f, 150.0f});
    // Positions count from the middle of the bar with y up: 480 / 2 - 300 = -60, so the title sits
    // 60 below the middle.
    Place(title, {0.0f, kTopHeight / 2 - kTitleFromTop});
    title.SetColor(kTitle);
    view.lblTitle = &title;
}

// The grey twin under the picture, the picture filled from the bottom as far as the progress, the
// line at the fill's edge; rays turn behind once the bar is full, and the claim mark pops on top.
void BuildPicture(engine::GameObject& root, const ToolkitBuilder& b, UnlockWeaponView& view) {
    // The children are made from back to front (rays, grey twin, coloured picture, line,
    // percentage, burst, mark); keep that order when adding one.
    engine::GameObject& picture = Child(root, "Picture", {0.0f, kPictureY});
    picture.AddComponent<engine::ui::Widget>().SetSize(kPictureSize);
    engine::ui::Sprite& rays = b.Sprite(picture, "Rays", GameSprites::Rays, kPictureSize * 1.55f);
    rays.SetColor(kShine);
    auto& turn = rays.gameObject().AddComponent<RotateAnimation>();
    turn.offset = kRaysDegreesPerFrame;
    view.rotator = &turn;

    // The stealth pair is only the starting picture; SetWeapon names another pair. Both sprites
    // share one size, so the colours cover their grey twin exactly.
    view.sprWeaponGray = &b.Sprite(picture, "Gray", bonus_pictures::kStealthGray, kPictureSize);
    engine::ui::Sprite& colour = b.Sprite(picture, "Weapon", bonus_pictures::kStealth, kPictureSize);
    colour.SetType(engine::ui::SpriteType::Filled);
    colour.SetFillMethod(engine::ui::FillMethod::Vertical);
    view.sprWeapon = &colour;
    // sprWeapon and sprFill are the same sprite here, so anything done through one field shows
    // through the other.
    view.sprFill = &colour;

    engine::ui::Sprite& line = b.Sprite(picture, "Line", GameSprites::White, {kPictureSize.x + 40.0f, 8.0f});
    line.SetColor(kLine);
    view.sprLine = &line;
    // The line is a child of the picture, so its range is the picture's own edges, -200 to 200. A
    // height linear in the progress then meets the fill's edge: 25 % gives -200 + 0.25 * 400 =
    // -100.
    view.lineLowerPosition = -kPictureSize.y / 2;
    view.lineUpperPosition = kPictureSize.y / 2;

    engine::ui::Label& percent = b.Label(picture, "Percent", "0%", 96, {400.0f, 120.0f});
    Place(percent, {0.0f, -kPictureSize.y / 2 - 80.0f});
    view.lblPercent = &percent;

    // This is (170, -160), the picture's lower right corner. Burst and mark share it so the rays
    // spread evenly round the disc.
    const glm::vec2 markAt{kPictureSize.x / 2 - 30.0f, -kPictureSize.y / 2 + 40.0f};
    engine::ui::Sprite& burst = b.Sprite(picture, "ClaimEffect", GameSprites::Rays, {320.0f, 320.0f});
    Place(burst, markAt);
    burst.SetColor(kTitle);
    view.claimEffect = &burst;
    engine::ui::Sprite& mark = b.Sprite(picture, "ClaimMark", GameSprites::RadialFill, {130.0f, 130.0f});
    Place(mark, markAt);
    mark.SetColor(kClaimFace);
    // The tick is a child of the disc, so it moves and scales with it. It keeps the white it is
    // painted in, against the disc's green.
    b.Sprite(mark.gameObject(), "Tick", bonus_pictures::kCheck, {86.0f, 86.0f});
    view.sprClaimMark = &mark;
}

void BuildBottom(engine::GameObject& bottom, const ToolkitBuilder& b, UnlockWeaponView& view,
                 std::vector<LocalizationItem>& texts) {
    // Both claim buttons lie on the same spot, and AddContainer below sits at the same height, so
    // these offers overlap if shown together. The view has to switch on one at a time.
    engine::GameObject& claims = Child(bottom, "ClaimContainer", {0.0f, 120.0f});
    view.claimContainer = &claims;
    UIButtonTrigger& claim = b.VideoButton(claims, std::string(UnlockWeaponViewTemplate::ClaimButtonName), kClaimSize);
    claim.Widget()->SetColor(kClaimFace);
    // The list keeps the label's address beside its key. The last argument is true for buttons
    // made by VideoButton and false for those made by Button; keep the two calls in step.
    texts.push_back({"Claim", &StyleButtonLabel(claim, 64, kWhite, true)});
    view.btnClaim = &claim;
    UIButtonTrigger& free = b.Button(claims, std::string(UnlockWeaponViewTemplate::FreeClaimButtonName), kClaimSize);
    free.Widget()->SetColor(kClaimFace);
    texts.push_back({"Claim", &StyleButtonLabel(free, 64, kWhite, false)});
    view.btnFreeClaim = &free;

    engine::GameObject& adds = Child(bottom, "AddContainer", {0.0f, 120.0f});
    view.addContainer = &adds;
    UIButtonTrigger& add = b.VideoButton(adds, std::string(UnlockWeaponViewTemplate::AddButtonName), kAddSize);
    // Button and label form one row: centred on their positions, the button spans -280 to 140 and
    // the label 150 to 320.
    Place(add, {-70.0f, 0.0f});
    add.Widget()->SetColor(kAddFace);
    texts.push_back({"Add", &StyleButtonLabel(add, 60, kDarkText, true)});
    view.btnAdd = &add;
    // Starts empty and stays out of the texts list, since SetValueAddText supplies its text at run
    // time.
    engine::ui::Label& worth = b.Label(adds, "ValueAdd", "", 72, {170.0f, 100.0f});
    Place(worth, {235.0f, 0.0f});
    worth.SetColor(kTitle);
    view.lblValueAdd = &worth;

    // Hangs on the bar itself and not on a container, so hiding either offer's container leaves it
    // alone.
    UIButtonTrigger& next = b.Button(bottom, std::string(UnlockWeaponViewTemplate::ContinueButtonName), kContinueSize);
    Place(next, {0.0f, -100.0f});
    next.Widget()->SetColor(kQuietButton);
    texts.push_back({"Continue", &StyleButtonLabel(next, 50, kCaption, false)});
    view.btnContinue = &next;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    // The callbacks hold the builder by reference, so they are meant to run within this call. The
    // top's callback ignores the texts list because the title comes through SetTitle.
    UnlockWeaponView& view = BuildOverLevelScreen<UnlockWeaponView>(
        root, b, {kTopHeight, kBottomHeight}, kBackdrop,
        [&b](engine::GameObject& top, UnlockWeaponView& v, std::vector<LocalizationItem>&) { BuildTop(top, b, v); },
        [&b](engine::GameObject& bottom, UnlockWeaponView& v, std::vector<LocalizationItem>& texts) {
            BuildBottom(bottom, b, v, texts);
        });
    BuildPicture(root, b, view);
}

}  // namespace

void UnlockWeaponViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // The callable keeps its own copy of the builder, because it runs when the template is built,
    // which can be after the caller's builder is gone.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil
