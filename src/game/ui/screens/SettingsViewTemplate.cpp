/*
 * Registers a factory that builds the settings screen in code. When the path is asked for,
 * BuildView makes the modal root, BuildPanel hangs the panel's parts under one sprite, and
 * BuildRow makes each switch row. Along the way the parts the view works with are stored in its
 * refs, and labels with fixed wording are gathered in texts with their localization keys.
 * Positions are offsets from the parent's centre, so a row or the whole panel moves as one.
 */
#include "game/ui/screens/SettingsViewTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/screens/SettingsToggle.h"
#include "game/ui/screens/SettingsView.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ModalSprites.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"
#include "game/ui/toolkit/WidgetDepth.h"

namespace duskveil {

namespace {

// As wide as the 828 reference screen, so the panel reaches both sides. BuildPanel measures
// heights down from its top edge, 860 / 2 = 430.
constexpr glm::vec2 kPanelSize{828.0f, 860.0f};
constexpr glm::vec2 kCloseSize{110.0f, 110.0f};
constexpr glm::vec2 kRowIconSize{92.0f, 92.0f};
constexpr glm::vec2 kToggleSize{200.0f, 104.0f};
constexpr glm::vec2 kKnobSize{84.0f, 84.0f};
// The knob's offset from the pill's centre, plus for on and minus for off. Its edge then lies at
// 48 + 84 / 2 = 90, 10 short of the pill's half width of 100, which matches the (104 - 84) / 2 =
// 10 left above and below. Change the three sizes together.
constexpr float kKnobTravel = 48.0f;
constexpr glm::vec2 kPrivacySize{560.0f, 116.0f};

const glm::vec4 kPanelFace{0.12f, 0.13f, 0.18f, 1.0f};
const glm::vec4 kTitle{1.0f, 0.86f, 0.36f, 1.0f};
const glm::vec4 kText{0.93f, 0.94f, 0.97f, 1.0f};
const glm::vec4 kFaint{0.60f, 0.62f, 0.68f, 1.0f};
const glm::vec4 kCloseFace{0.24f, 0.26f, 0.33f, 1.0f};
const glm::vec4 kOnColor{0.29f, 0.78f, 0.42f, 1.0f};
const glm::vec4 kOffColor{0.40f, 0.42f, 0.48f, 1.0f};
// The same light tone as kText, so the label on this button needs kDarkText to be readable.
const glm::vec4 kPrivacyFace{0.93f, 0.94f, 0.97f, 1.0f};
const glm::vec4 kDarkText{0.13f, 0.14f, 0.18f, 1.0f};

// Nothing on this screen plays the tap sound.
UIButtonTrigger& Quiet(UIButtonTrigger& button) {
    button.isTapSound = false;
    // Handing the button back lets the call wrap b.Button in a single expression.
    return button;
}

// A row: the state's icon at the left, the name, the switch at the right.
SettingsToggle& BuildRow(engine::GameObject& panel, const ToolkitBuilder& b, std::string_view toggleName,
                         const char* key, std::string_view iconOn, std::string_view iconOff, float y,
                         std::vector<LocalizationItem>& texts) {
    // The key names the row object as well as its text: "Sound" gives "SoundRow".
    engine::GameObject& row = Child(panel, std::string(key) + "Row", {0.0f, y});
    engine::ui::Sprite& icon = b.Sprite(row, "Icon", iconOn, kRowIconSize);
    Place(icon, {-320.0f, 0.0f});
    icon.SetColor(kText);

    // Centred at -60 and 380 wide, the name spans -250 to 130. That leaves it clear of the icon,
    // which ends at -274, and of the pill, which starts at 170; a longer name has about 40 to
    // spare on the right.
    engine::ui::Label& name = b.Label(row, "Name", "", 58, {380.0f, 90.0f});
    Place(name, {-60.0f, 0.0f});
    name.SetAlignment(engine::ui::TextAlignment::Left);
    name.SetColor(kText);
    texts.push_back({key, &name});

    UIButtonTrigger& pill = Quiet(b.Button(row, std::string(toggleName), kToggleSize));
    Place(pill, {270.0f, 0.0f});
    // Set for the switches alone; the close and privacy buttons keep the default.
    pill.isAnimate = false;
    auto& toggle = pill.gameObject().AddComponent<SettingsToggle>();
    toggle.button = &pill;
    toggle.background = pill.gameObject().GetComponent<engine::ui::Sprite>();
    toggle.toggle = &b.Sprite(pill.gameObject(), "Knob", GameSprites::RadialFill, kKnobSize);
    // The icon sits outside the pill, so the toggle needs this reference to swap its sprite with
    // the state.
    toggle.icon = &icon;
    toggle.states = {{
        {SettingsToggle::State::On, std::string(iconOn), kKnobTravel, kOnColor},
        {SettingsToggle::State::Off, std::string(iconOff), -kKnobTravel, kOffColor},
    }};
    // Comes last because the toggle draws from the parts and the two states assigned above.
    toggle.UpdateVisual(false);
    return toggle;
}

void BuildPanel(engine::GameObject& root, const ToolkitBuilder& b, SettingsView& view,
                std::vector<LocalizationItem>& texts) {
    engine::ui::Sprite& panel = b.Sprite(root, "Panel", GameSprites::Panel, kPanelSize);
    // Slicing keeps the corners of the frame undistorted at this size.
    panel.SetType(engine::ui::SpriteType::Sliced);
    panel.SetColor(kPanelFace);
    // The view slides this sprite. Everything below is built under it and travels along, so a part
    // parented to root would stay behind.
    view.bottomRef = &panel;
    engine::GameObject& p = panel.gameObject();
    const float top = kPanelSize.y / 2;

    engine::ui::Label& title = b.Label(p, "Title", "", 80, {560.0f, 110.0f});
    Place(title, {0.0f, top - 100.0f});
    title.SetColor(kTitle);
    texts.push_back({"Settings", &title});

    UIButtonTrigger& close =
        Quiet(b.Button(p, std::string(SettingsViewTemplate::CloseButtonName), kCloseSize));
    Place(close, {kPanelSize.x / 2 - 90.0f, top - 100.0f});
    close.Widget()->SetColor(kCloseFace);
    b.Sprite(close.gameObject(), "Icon", modal_sprites::kClose, {64.0f, 64.0f}).SetColor(kText);
    view.btnClose = &close;

    // The rows stand 150 apart, at y = 430 - 260 = 170 and 430 - 410 = 20.
    view.tglSounds = &BuildRow(p, b, SettingsViewTemplate::SoundToggleName, "Sound", modal_sprites::kSoundOn,
                               modal_sprites::kSoundOff, top - 260.0f, texts);
    view.tglVibro = &BuildRow(p, b, SettingsViewTemplate::VibrationToggleName, "Vibration",
                              modal_sprites::kVibrationOn, modal_sprites::kVibrationOff, top - 410.0f, texts);

    UIButtonTrigger& privacy =
        Quiet(b.Button(p, std::string(SettingsViewTemplate::PrivacyButtonName), kPrivacySize));
    Place(privacy, {0.0f, top - 590.0f});
    privacy.Widget()->SetColor(kPrivacyFace);
    texts.push_back({"PrivacyPolicy", &StyleButtonLabel(privacy, 50, kDarkText, false)});
    view.btnPrivacyPolicy = &privacy;

    engine::ui::Label& version = b.Label(p, "Version", "", 40, {700.0f, 60.0f});
    Place(version, {0.0f, top - 730.0f});
    version.SetColor(kFaint);
    // Left out of texts because its wording is composed from the version and build number, not
    // looked up by a key.
    view.lblVersion = &version;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    BuildModalScreen<SettingsView>(root, b, [&b](engine::GameObject& r, SettingsView& view, auto& texts) {
        BuildPanel(r, b, view, texts);
    });
    // Must follow the build, since the depth goes to the objects already in the tree.
    SetDepthInTree(root, SettingsViewTemplate::kDepth);  // the dim, built first, stays behind
}

}  // namespace

// The factory keeps its own copy of the builder, so it can run after the caller's builder is gone.
void SettingsViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil
