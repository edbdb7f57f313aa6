/*
 * Builds the object trees that screens and the registered button templates share. The
 * create-a-child helpers make an object through Child, add a component to it and return a
 * reference, so the caller can go on adjusting the piece. The Fill methods do the same work on an
 * object that already exists. Button and VideoButton hand their new child to those Fill methods,
 * and the registered templates call them on their root, so both routes give the same tree. A
 * builder holds nothing but its shared sprite atlas.
 */
#include "game/ui/toolkit/ToolkitTemplates.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/ui/toolkit/GameSprites.h"
#include "game/ui/toolkit/LocalizationHelper.h"
#include "game/ui/toolkit/RotateAnimation.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// The child is created in its parent's own world, which is why a builder needs no world of its
// own.
engine::GameObject& Child(engine::GameObject& parent, std::string name) {
    return parent.world().CreateObject(std::move(name), &parent);
}

constexpr float kIconSize = 72.0f;
constexpr float kIconInset = 24.0f;
constexpr int kButtonFontSize = 44;

}  // namespace

engine::ui::Widget& ToolkitBuilder::Bar(engine::GameObject& parent, std::string name, float height) const {
    auto& bar = Child(parent, std::move(name)).AddComponent<engine::ui::Widget>();
    // The width is the reference screen's 828 units whatever the parent's size; the caller chooses
    // only the height.
    bar.SetSize({kReferenceSize.x, height});
    return bar;
}

engine::ui::Widget& ToolkitBuilder::Pin(engine::ui::Widget& bar, std::string name, float relativeX,
                                        glm::vec2 offset) const {
    auto& pin = Child(bar.gameObject(), std::move(name)).AddComponent<engine::ui::Widget>();
    pin.SetSize({0.0f, 0.0f});
    // Left equals right and bottom equals top, so the anchor is a point, not a rectangle. With
    // relativeX 1 and offset {-94, 0} the pin sits 94 units in from the middle of the bar's right
    // edge.
    pin.SetAnchor(bar.gameObject(), offset,
                  {.left = relativeX, .bottom = 0.5f, .right = relativeX, .top = 0.5f});
    return pin;
}

engine::ui::Sprite& ToolkitBuilder::Sprite(engine::GameObject& parent, std::string name,
                                           std::string_view spriteName, glm::vec2 size) const {
    return FillSprite(Child(parent, std::move(name)), spriteName, size);
}

engine::ui::Sprite& ToolkitBuilder::FillSprite(engine::GameObject& object, std::string_view spriteName,
                                               glm::vec2 size) const {
    auto& sprite = object.AddComponent<engine::ui::Sprite>();
    sprite.SetAtlas(_sprites);
    sprite.SetSpriteName(std::string(spriteName));
    sprite.SetSize(size);
    return sprite;
}

engine::ui::Label& ToolkitBuilder::Label(engine::GameObject& parent, std::string name, std::string text,
                                         int fontSize, glm::vec2 size) const {
    auto& label = Child(parent, std::move(name)).AddComponent<engine::ui::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetSize(size);
    return label;
}

engine::ui::Label& ToolkitBuilder::LocalizedLabel(engine::GameObject& parent, std::string name,
                                                  std::string key, int fontSize, glm::vec2 size) const {
    engine::ui::Label& label = Label(parent, std::move(name), "", fontSize, size);
    LocalizationHelper::Localize(label, std::move(key));
    return label;
}

UIButtonTrigger& ToolkitBuilder::FillButton(engine::GameObject& root, glm::vec2 size) const {
    auto& face = root.AddComponent<engine::ui::Sprite>();
    face.SetAtlas(_sprites);
    face.SetSpriteName(std::string(GameSprites::Button));
    // Sliced drawing keeps the corners of the image unstretched, so one sprite serves buttons of
    // different sizes.
    face.SetType(engine::ui::SpriteType::Sliced);
    face.SetSize(size);
    face.SetTouchable(true);
    // The label is a child of the root, so it shrinks with the face when the trigger scales the
    // button on a press.
    Label(root, "Label", "", kButtonFontSize, size);
    // Added after the sprite because the trigger looks up its widget once and keeps the result;
    // the face has to be there by then.
    return root.AddComponent<UIButtonTrigger>();
}

UIButtonTrigger& ToolkitBuilder::FillVideoButton(engine::GameObject& root, glm::vec2 size) const {
    UIButtonTrigger& button = FillButton(root, size);
    // Centre of the icon, measured from the button's centre. For a width of 360 it is -180 + 24 +
    // 36 = -120, so the 72-unit icon starts 24 units inside the left edge.
    const glm::vec2 iconAt{-size.x / 2 + kIconInset + kIconSize / 2, 0.0f};
    engine::ui::Sprite& icon = Sprite(root, "Icon", GameSprites::Video, {kIconSize, kIconSize});
    icon.transform().SetLocalPosition({iconAt, 0.0f});
    engine::ui::Sprite& spinner = Sprite(root, "Preloader", GameSprites::Spinner, {kIconSize, kIconSize});
    // Same spot as the icon, since the two are shown in turn.
    spinner.transform().SetLocalPosition({iconAt, 0.0f});
    // A steady turn: no swing, a fixed step per frame.
    auto& spin = spinner.gameObject().AddComponent<RotateAnimation>();
    spin.offset = -6.0f;
    spin.playOnAwake = true;
    // Starts hidden to match the trigger's initial not-loading state. SetIsLoading ignores a call
    // that repeats the current state, so SetIsLoading(false) would not hide a spinner left visible
    // here.
    spinner.gameObject().SetActive(false);
    // Without this flag SetIsLoading logs a warning and changes nothing, even with the icon and
    // spinner set.
    button.isHasPreloader = true;
    button.adIcon = &icon;
    button.preloader = &spinner.gameObject();
    return button;
}

UIButtonTrigger& ToolkitBuilder::Button(engine::GameObject& parent, std::string name, glm::vec2 size) const {
    return FillButton(Child(parent, std::move(name)), size);
}

UIButtonTrigger& ToolkitBuilder::VideoButton(engine::GameObject& parent, std::string name,
                                             glm::vec2 size) const {
    return FillVideoButton(Child(parent, std::move(name)), size);
}

ToolkitBuilder RegisterToolkitTemplates(engine::World& world,
                                        std::shared_ptr<const engine::ui::SpriteAtlas> sprites) {
    ToolkitBuilder builder(sprites != nullptr ? std::move(sprites) : GameSprites::Create());
    // The lambda captures the builder by value, which keeps a share of the atlas alive for as long
    // as the template is registered, after the local builder is gone.
    world.resources().Register(std::string(ToolkitPaths::Button), [builder](engine::GameObject& root) {
        builder.FillButton(root, ToolkitBuilder::kButtonSize);
    });
    world.resources().Register(std::string(ToolkitPaths::VideoButton), [builder](engine::GameObject& root) {
        builder.FillVideoButton(root, ToolkitBuilder::kButtonSize);
    });
    return builder;
}

}  // namespace duskveil
