/*
 * Builds the object tree of the cage offer and registers it under ViewPath. Register stores a
 * function; when that runs, BuildView has BuildOverLevelScreen set up the screen and fill its two
 * bars through BuildTop and BuildBottom. These set the view's Refs and add each label with its
 * localization key to a shared list, so a new text needs both its label and its entry there.
 */
#include "game/ui/screens/FreeHostageViewTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/FreeHostageView.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 520.0f;
constexpr float kBottomHeight = 560.0f;
constexpr glm::vec2 kFreeSize{600.0f, 170.0f};
constexpr glm::vec2 kLeaveSize{460.0f, 120.0f};

// Lighter than the level-end screens: the cage in the middle of the screen stays in sight.
const glm::vec4 kBackdrop{0.03f, 0.05f, 0.10f, 0.55f};
const glm::vec4 kTitle{1.0f, 0.86f, 0.36f, 1.0f};
const glm::vec4 kKey{1.0f, 0.80f, 0.25f, 1.0f};
const glm::vec4 kCross{0.95f, 0.30f, 0.32f, 1.0f};
const glm::vec4 kFreeFace{0.27f, 0.78f, 0.40f, 1.0f};
const glm::vec4 kDarkText{0.10f, 0.12f, 0.10f, 1.0f};
const glm::vec4 kLeaveFace{0.93f, 0.94f, 0.97f, 1.0f};

void BuildTop(engine::GameObject& top, const ToolkitBuilder& b, FreeHostageView& view,
              std::vector<LocalizationItem>& texts) {
    engine::ui::Sprite& key = b.Sprite(top, "Key", GameSprites::Key, {150.0f, 150.0f});
    Place(key, {0.0f, 110.0f});
    key.SetColor(kKey);
    // The key struck through: there is none in hand.
    engine::ui::Sprite& strike = b.Sprite(top, "Strike", GameSprites::White, {190.0f, 16.0f});
    // Same centre as the key. Turned by 35 degrees, the 190 by 16 bar spans about 165 units
    // across, just past the key's 150.
    Place(strike, {0.0f, 110.0f});
    strike.transform().SetLocalRotation(glm::angleAxis(glm::radians(-35.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    strike.SetColor(kCross);

    engine::ui::Label& title = b.Label(top, "Title", "", 96, {780.0f, 130.0f});
    Place(title, {0.0f, -60.0f});
    title.SetColor(kTitle);
    // The label is created empty; its text comes from the localization key paired with it here.
    texts.push_back({"NotEnoughKeys", &title});
    view.lblTitle = &title;
}

void BuildBottom(engine::GameObject& bottom, const ToolkitBuilder& b, FreeHostageView& view,
                 std::vector<LocalizationItem>& texts) {
    // The free button keeps the group's origin, so moving the group moves both. The group at 100
    // and the leave button at -110 are 210 apart, more than their half heights of 85 and 60
    // together.
    engine::GameObject& group = Child(bottom, "FreeGroup", {0.0f, 100.0f});
    // ShowFreeButton switches the group through this widget's game object, so the group needs a
    // Widget even though it draws nothing itself.
    view.freeContainer = &group.AddComponent<engine::ui::Widget>();
    view.freeContainer->SetSize(kFreeSize);
    UIButtonTrigger& free =
        b.VideoButton(group, std::string(FreeHostageViewTemplate::FreeButtonName), kFreeSize);
    free.Widget()->SetColor(kFreeFace);
    texts.push_back({"SaveHim", &StyleButtonLabel(free, 62, kDarkText, true)});
    view.btnFree = &free;

    UIButtonTrigger& leave =
        b.Button(bottom, std::string(FreeHostageViewTemplate::ContinueButtonName), kLeaveSize);
    Place(leave, {0.0f, -110.0f});
    leave.Widget()->SetColor(kLeaveFace);
    texts.push_back({"LetHimAlone", &StyleButtonLabel(leave, 54, kDarkText, false)});
    view.btnContinue = &leave;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    // Both lambdas hold b by reference, so they must run before BuildView returns.
    BuildOverLevelScreen<FreeHostageView>(
        root, b, {kTopHeight, kBottomHeight}, kBackdrop,
        [&b](engine::GameObject& top, FreeHostageView& view, std::vector<LocalizationItem>& texts) {
            BuildTop(top, b, view, texts);
        },
        [&b](engine::GameObject& bottom, FreeHostageView& view, std::vector<LocalizationItem>& texts) {
            BuildBottom(bottom, b, view, texts);
        });
}

}  // namespace

void FreeHostageViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // The builder is captured by value, since the stored function can run after the caller's
    // builder is gone.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil
