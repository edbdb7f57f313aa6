/*
 * Builds the object tree of the lost-level screen and registers it under ViewPath. The stored
 * closure runs BuildView on a root object, which lets BuildOverLevelScreen call BuildTop and
 * BuildBottom for the two parts. Both fill the view's references and collect the labels to be
 * localized in texts. The helpers share names with those of the debriefing template, and the
 * unnamed namespace keeps the two sets apart.
 */
#include "game/ui/screens/FailViewTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/screens/FailView.h"
#include "game/ui/screens/ScreenTemplateParts.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ToolkitTemplates.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

constexpr float kTopHeight = 640.0f;
constexpr float kBottomHeight = 560.0f;
constexpr glm::vec2 kSkipSize{600.0f, 170.0f};
constexpr glm::vec2 kRetrySize{460.0f, 120.0f};

const glm::vec4 kBackdrop{0.16f, 0.02f, 0.04f, 0.70f};
const glm::vec4 kTitle{0.98f, 0.36f, 0.38f, 1.0f};
const glm::vec4 kCaption{0.90f, 0.88f, 0.90f, 1.0f};
const glm::vec4 kSkipFace{1.0f, 0.70f, 0.16f, 1.0f};
const glm::vec4 kDarkText{0.13f, 0.10f, 0.08f, 1.0f};
const glm::vec4 kRetryFace{0.93f, 0.94f, 0.97f, 1.0f};

void BuildTop(engine::GameObject& top, const ToolkitBuilder& b, FailView& view,
              std::vector<LocalizationItem>& texts) {
    engine::ui::Sprite& skull = b.Sprite(top, "Skull", GameSprites::Skull, {150.0f, 150.0f});
    // The column runs downwards at y 150, -15 and -135. With centred pivots the skull ends at 75
    // and the title starts at 65, while the title's lower edge and the caption's upper edge meet
    // at -95, so a taller title needs the others moved.
    Place(skull, {0.0f, 150.0f});
    skull.SetColor(kTitle);

    engine::ui::Label& title = b.Label(top, "Title", "", 130, {780.0f, 160.0f});
    Place(title, {0.0f, -15.0f});
    title.SetColor(kTitle);
    texts.push_back({"Fail", &title});

    engine::ui::Label& level = b.Label(top, "LevelCaption", "", 56, {700.0f, 80.0f});
    Place(level, {0.0f, -135.0f});
    level.SetColor(kCaption);
    // The caption gets its text from the view's SetLevelText, so it has no key in texts.
    view.levelRef = &level;
}

void BuildBottom(engine::GameObject& bottom, const ToolkitBuilder& b, FailView& view,
                 std::vector<LocalizationItem>& texts) {
    UIButtonTrigger& skip =
        b.VideoButton(bottom, std::string(FailViewTemplate::SkipLevelButtonName), kSkipSize);
    Place(skip, {0.0f, 100.0f});
    skip.Widget()->SetColor(kSkipFace);
    texts.push_back({"SkipLevel", &StyleButtonLabel(skip, 62, kDarkText, true)});
    view.btnSkipLevel = &skip;

    // This button reads "TryAgain" but is wired as btnNoThanks: turning down the skip and playing
    // again are the same choice.
    UIButtonTrigger& retry = b.Button(bottom, std::string(FailViewTemplate::NoThanksButtonName), kRetrySize);
    Place(retry, {0.0f, -110.0f});
    retry.Widget()->SetColor(kRetryFace);
    texts.push_back({"TryAgain", &StyleButtonLabel(retry, 54, kDarkText, false)});
    view.btnNoThanks = &retry;
}

void BuildView(engine::GameObject& root, const ToolkitBuilder& b) {
    BuildOverLevelScreen<FailView>(
        root, b, {kTopHeight, kBottomHeight}, kBackdrop,
        [&b](engine::GameObject& top, FailView& view, std::vector<LocalizationItem>& texts) {
            BuildTop(top, b, view, texts);
        },
        [&b](engine::GameObject& bottom, FailView& view, std::vector<LocalizationItem>& texts) {
            BuildBottom(bottom, b, view, texts);
        });
}

}  // namespace

void FailViewTemplate::Register(engine::World& world, const ToolkitBuilder& builder) {
    // Captures the builder by value, as the closure runs after this call has returned.
    world.resources().Register(std::string(ViewPath),
                               [builder](engine::GameObject& root) { BuildView(root, builder); });
}

}  // namespace duskveil
