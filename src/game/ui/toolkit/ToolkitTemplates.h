#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Label;
class Sprite;
class SpriteAtlas;
}  // namespace engine::ui

namespace duskveil {

class UIButtonTrigger;

// Resource paths of the toolkit's own templates.
struct ToolkitPaths {
    // A sliced button sprite with a UIButtonTrigger and a label child "Label".
    static constexpr std::string_view Button = "UI/Toolkit/Button";
    // The same with a video icon ("Icon") and a spinner ("Preloader") for
    // rewarded offers: it can show its loading state.
    static constexpr std::string_view VideoButton = "UI/Toolkit/VideoButton";
};

// The pieces screen templates are made of. Each screen registers its own
// template ("UI/<view>/<view>") through world.resources().Register and builds
// it from these, so every screen's tree has the same shape.
class ToolkitBuilder {
  public:
    explicit ToolkitBuilder(std::shared_ptr<const engine::ui::SpriteAtlas> sprites)
        : _sprites(std::move(sprites)) {}

    const std::shared_ptr<const engine::ui::SpriteAtlas>& sprites() const { return _sprites; }

    // Fills a view template's root: a panel of the reference screen size
    // carrying the view component TView, with a top and a bottom bar of the
    // given heights (0: no bar). The controller anchors the panel to the root.
    template <class TView>
    TView& ScreenRoot(engine::GameObject& root, float topHeight, float bottomHeight) const {
        auto& panel = root.AddComponent<engine::ui::Panel>();
        panel.SetSize(kReferenceSize);
        TView& view = root.AddComponent<TView>();
        if (topHeight > 0.0f) {
            view.top = &Bar(root, "Top", topHeight);
        }
        if (bottomHeight > 0.0f) {
            view.bottom = &Bar(root, "Bottom", bottomHeight);
        }
        return view;
    }

    // A full-width bar of a screen.
    engine::ui::Widget& Bar(engine::GameObject& parent, std::string name, float height) const;
    // An empty widget under `bar`, pinned to a point of it: relativeX 0 is the bar's left edge,
    // 1 its right edge, 0.5 its centre; offset is added (y from the bar's middle). What is put
    // under it stays at that edge when the bar widens with the screen.
    engine::ui::Widget& Pin(engine::ui::Widget& bar, std::string name, float relativeX,
                            glm::vec2 offset) const;
    engine::ui::Sprite& Sprite(engine::GameObject& parent, std::string name, std::string_view spriteName,
                               glm::vec2 size) const;
    // The same sprite on an existing object (a small template's root).
    engine::ui::Sprite& FillSprite(engine::GameObject& object, std::string_view spriteName,
                                   glm::vec2 size) const;
    engine::ui::Label& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                             glm::vec2 size) const;
    // A label whose text is the row `key` of the text table in the player's language, set when
    // the view starts (LocalizationHelper).
    engine::ui::Label& LocalizedLabel(engine::GameObject& parent, std::string name, std::string key,
                                      int fontSize, glm::vec2 size) const;
    // A button on its own object under parent (see ToolkitPaths).
    UIButtonTrigger& Button(engine::GameObject& parent, std::string name, glm::vec2 size) const;
    UIButtonTrigger& VideoButton(engine::GameObject& parent, std::string name, glm::vec2 size) const;

    // The same, filling an existing root (what the registered templates do).
    UIButtonTrigger& FillButton(engine::GameObject& root, glm::vec2 size) const;
    UIButtonTrigger& FillVideoButton(engine::GameObject& root, glm::vec2 size) const;

    static constexpr glm::vec2 kReferenceSize{828.0f, 1792.0f};
    static constexpr glm::vec2 kButtonSize{360.0f, 120.0f};

  private:
    std::shared_ptr<const engine::ui::SpriteAtlas> _sprites;
};

// Registers the toolkit's templates, drawn from the game's sprite atlas
// (drawn now when none is given). Returns the builder for the screens' own.
ToolkitBuilder RegisterToolkitTemplates(engine::World& world,
                                        std::shared_ptr<const engine::ui::SpriteAtlas> sprites = nullptr);

}  // namespace duskveil
