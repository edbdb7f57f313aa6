/*
 * Registers two builders as resources, one for the popup and one for a single star; each puts its
 * object tree together in code. The popup's tree holds no stars: BuildCard only gives the view the
 * star's path and spacing, and RateUsView makes them from that. The builders also fill in the
 * references the view and the star work through at run time. Fixed texts start empty and are
 * listed with their localization keys.
 */
#include "game/ui/screens/RateUsViewTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/RateUsStarButton.h"
#include "game/ui/screens/RateUsView.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ModalSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// The parts are placed by hand to fit this height. Centred, the card spans y from -380 to 380;
// "maybe later", 100 high at -318, reaches down to -368 and leaves 12 units.
constexpr glm::vec2 kCardSize{740.0f, 760.0f};
constexpr glm::vec2 kStarSize{118.0f, 118.0f};
// Five stars take 4 * 132 + 118 = 646 units of the card's 740, with 14 between neighbours.
constexpr float kStarInterval = 132.0f;
constexpr glm::vec2 kRateSize{480.0f, 124.0f};
constexpr glm::vec2 kLaterSize{420.0f, 100.0f};

const glm::vec4 kCardFace{0.13f, 0.14f, 0.20f, 1.0f};
const glm::vec4 kTitle{1.0f, 0.86f, 0.36f, 1.0f};
const glm::vec4 kText{0.90f, 0.91f, 0.95f, 1.0f};
const glm::vec4 kRateFace{1.0f, 0.70f, 0.16f, 1.0f};
const glm::vec4 kDarkText{0.13f, 0.10f, 0.08f, 1.0f};

// A star: a touch area that takes the tap, and its picture as a child, so the pop when it
// lights does not fight a press squeeze.
void BuildStar(engine::GameObject& root, const ToolkitBuilder& b) {
    auto& area = root.AddComponent<engine::ui::Widget>();
    area.SetSize(kStarSize);
    area.SetTouchable(true);
    auto& button = root.AddComponent<UIButtonTrigger>();
    button.isAnimate = false;
    auto& star = root.AddComponent<RateUsStarButton>();
    star.button = &button;
    // RateUsStarButton scales only this child, so the touch area on the root keeps its full size
    // while the picture grows from nothing. It starts with the unlit picture, in step with the
    // star's unselected state.
    star.sprite = &b.Sprite(root, "Picture", modal_sprites::kStarInactive, kStarSize);
    star.inactiveSprite = std::string(modal_sprites::kStarInactive);
    star.activeSprite = std::string(modal_sprites::kStarActive);
}

void BuildCard(engine::GameObject& root, const ToolkitBuilder& b, RateUsView& view,
               std::vector<LocalizationItem>& texts) {
    engine::ui::Sprite& card = b.Sprite(root, "Card", GameSprites::Panel, kCardSize);
    card.SetType(engine::ui::SpriteType::Sliced);
    card.SetColor(kCardFace);
    // The view scales and fades this widget when it shows and hides. The parts below are made as
    // children of the card, so they move with it.
    view.container = &card;
    engine::GameObject& c = card.gameObject();

    engine::ui::Label& title = b.Label(c, "Title", "", 72, {680.0f, 110.0f});
    Place(title, {0.0f, 270.0f});
    title.SetColor(kTitle);
    texts.push_back({"RateUsTitle", &title});
    view.lblTitle = &title;

    engine::ui::Label& line = b.Label(c, "Description", "", 46, {660.0f, 80.0f});
    Place(line, {0.0f, 150.0f});
    line.SetColor(kText);
    texts.push_back({"RateUsDesc", &line});
    view.lblDescription = &line;

    // MakeStars reads both values when the view is injected, and makes no stars while the path is
    // empty. The interval set here replaces the view's default of 130.
    view.starButtonPrefab = std::string(RateUsViewTemplate::StarPath);
    view.interval = kStarInterval;

    UIButtonTrigger& rate = b.Button(c, std::string(RateUsViewTemplate::RateButtonName), kRateSize);
    Place(rate, {0.0f, -200.0f});
    rate.Widget()->SetColor(kRateFace);
    // StyleButtonLabel returns the label the button already has, so it is styled and listed for
    // translation in one step.
    texts.push_back({"Rate", &StyleButtonLabel(rate, 58, kDarkText, false)});
    view.btnRate = &rate;

    UIButtonTrigger& later = b.Button(c, std::string(RateUsViewTemplate::MaybeLaterButtonName), kLaterSize);
    Place(later, {0.0f, -318.0f});
    later.Widget()->SetColor(kQuietButton);
    texts.push_back({"MaybeLater", &StyleButtonLabel(later, 46, kWhite, false)});
    view.btnMaybeLater = &later;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    BuildModalScreen<RateUsView>(root, b, [&b](engine::GameObject& r, RateUsView& view, auto& texts) {
        BuildCard(r, b, view, texts);
    });
}

}  // namespace

void RateUsViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // The lambda keeps its own copy of the builder, so a view built after Register returns does
    // not depend on the caller's reference.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
    world.resources().Register(std::string(StarPath),
                               [builder](engine::GameObject& root) { BuildStar(root, builder); });
}

}  // namespace duskveil
