#include "game/ui/screens/TutorialHintTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/screens/TutorialDragToMove.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil {

namespace {
// Where the stick rests (20% up the reference height, centred), and the hand's swipe across it.
constexpr float kSwipeY = -560.0f;
constexpr float kSwipeHalfWidth = 170.0f;
constexpr float kHandSize = 150.0f;
// The fingertip in the hand picture (fractions of its size from the bottom-left).
constexpr glm::vec2 kFingertip{50.0f / 128.0f, 1.0f - 16.0f / 128.0f};
// Above the hero, who stands about a quarter up the screen at the first level's start, so that
// the hint never hides him.
constexpr float kLabelY = -240.0f;
constexpr glm::vec2 kLabelSize{640.0f, 104.0f};
constexpr int kLabelFont = 60;
}  // namespace

engine::GameObject& TutorialHintTemplate::Build(engine::GameObject& uiRoot, const ToolkitBuilder& b) {
    engine::World& world = uiRoot.world();
    engine::GameObject& holder = world.CreateObject("Tutorial", &uiRoot);
    holder.AddComponent<engine::ui::Widget>().SetSize(ToolkitBuilder::kReferenceSize);

    engine::GameObject& hint = world.CreateObject("TutorialMoveAnim", &holder);
    auto& area = hint.AddComponent<engine::ui::Widget>();
    area.SetSize(ToolkitBuilder::kReferenceSize);
    area.SetDepth(40);  // over the HUD and the stick

    engine::ui::Sprite& back = b.Sprite(hint, "LabelBackground", GameSprites::BarBack, kLabelSize);
    back.SetType(engine::ui::SpriteType::Sliced);
    back.transform().SetLocalPosition({0.0f, kLabelY, 0.0f});
    engine::ui::Label& label =
        b.Label(hint, "Label", "Drag to move", kLabelFont, kLabelSize - glm::vec2(40.0f, 16.0f));
    label.transform().SetLocalPosition({0.0f, kLabelY, 0.0f});
    auto& texts = hint.AddComponent<LocalizationHelper>();
    texts.items.push_back({"DragToMove", engine::Ref<engine::ui::Label>(&label)});

    engine::ui::Sprite& hand = b.Sprite(hint, "Hand", GameSprites::Hand, {kHandSize, kHandSize});
    hand.SetPivot(kFingertip);
    hand.transform().SetLocalPosition({-kSwipeHalfWidth, kSwipeY, 0.0f});

    // Tuned in UI units: a swipe of 340 units takes about a second, easing round at each end.
    auto& drag = hint.AddComponent<TutorialDragToMove>();
    drag.handPivot = &hand.gameObject();
    drag.wayPoints = {{kSwipeHalfWidth, kSwipeY}, {-kSwipeHalfWidth, kSwipeY}};
    drag.maxVelocity = 520.0f;
    drag.maxForce = 4000.0f;
    drag.maxSpeed = 520.0f;
    drag.mass = 0.3f;
    drag.arriveDistance = 40.0f;

    hint.SetActive(false);
    return hint;
}

}  // namespace duskveil
