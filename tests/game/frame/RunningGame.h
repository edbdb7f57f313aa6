#pragma once

// The real game, headless, on a fresh data folder of its own: what a player sees and does is
// tested through it (scripted touches in, the world, the UI draw list and the store out).

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/GameController.h"
#include "game/frame/GameHost.h"

namespace duskveil::testing {

class RunningGame {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kFingerId = 1;
    // The lobby's stick fades in after it is shown; a touch before that finds nothing to hold.
    static constexpr int kSettleFrames = 30;

    // Options before Start(); the data folder is named after the running test and the process
    // (test runs of several checkouts at once must not share, and wipe, each other's folders).
    GameHostOptions options;

    RunningGame() {
        options.contentDir = DUSKVEIL_CONTENT_DIR;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            c = (c == '/' ? '_' : c);
        }
        options.dataDir = std::filesystem::path(::testing::TempDir()) /
                          ("duskveil-running-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        options.headless = true;
    }
    ~RunningGame() {
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
        if (!_contentCopy.empty()) {
            std::filesystem::remove_all(_contentCopy, ignored);
        }
    }

    // The game plays on a copy of the shipped content (removed with the game), for a test that
    // changes one of its files; returns the copy's folder.
    std::filesystem::path CopyContent() {
        _contentCopy = options.dataDir.parent_path() / (options.dataDir.filename().string() + "-content");
        std::filesystem::remove_all(_contentCopy);
        std::filesystem::copy(DUSKVEIL_CONTENT_DIR, _contentCopy, std::filesystem::copy_options::recursive);
        options.contentDir = _contentCopy;
        return _contentCopy;
    }
    // Rewrites a text file with every match of `pattern` replaced; false when nothing matched.
    static bool EditFile(const std::filesystem::path& file, const std::string& pattern,
                         const std::string& replacement) {
        std::stringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        const std::regex expression(pattern);
        if (!std::regex_search(text.str(), expression)) {
            return false;
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << std::regex_replace(text.str(), expression, replacement);
        return true;
    }

    void Start() {
        std::string error;
        host = GameHost::Create(options, &error);
        ASSERT_TRUE(host) << error;
    }

    engine::World& world() { return host->world(); }
    GameController* Controller() { return world().FindObjectOfType<GameController>(); }
    engine::TouchInput& Input() { return *world().GetService<engine::TouchInput>(); }
    engine::Screen& Screen() { return *world().GetService<engine::Screen>(); }
    glm::vec2 ScreenSize() {
        return {static_cast<float>(Screen().width()), static_cast<float>(Screen().height())};
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->Frame(kFrame);
        }
    }
    // Frames until the level waits in the lobby for the first touch (at most two seconds), and
    // until the lobby has settled.
    void UntilLobby() {
        for (int i = 0; i < 120 && !InLobby(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(InLobby()) << "the first level never became ready";
        Frames(kSettleFrames);
    }
    bool InLobby() {
        GameController* controller = Controller();
        return controller != nullptr && controller->State() == GameState::StartMenu &&
               world().FindObjectOfType<BaseLevel>() != nullptr;
    }

    // A finger put down at a point of the screen (fractions of its width and height from the
    // top-left, as the platform reports touches) and held.
    void Press(glm::vec2 fraction) {
        _finger = fraction * ScreenSize();
        Input().PointerDown(kFingerId, _finger);
        Frames(1);
    }
    // The held finger dragged by pixels (y down), a few frames apart so the drag is seen.
    void DragBy(glm::vec2 pixels) {
        _finger += pixels;
        Input().PointerMove(kFingerId, _finger);
        Frames(1);
    }
    void Lift() {
        Input().PointerUp(kFingerId, _finger);
        Frames(1);
    }
    // The first touch starts the level: press, lift, and a few frames for play to begin.
    void TouchToStart() {
        Press({0.5f, 0.7f});
        Lift();
        Frames(5);
    }

    // The centre of a widget's rectangle in platform pixels (top-left, y down); nullopt when
    // no such widget is up.
    std::optional<glm::vec2> WidgetCentre(const std::string& objectName) {
        engine::GameObject* object = world().Find(objectName);
        auto* widget = object == nullptr ? nullptr : object->GetComponent<engine::ui::Widget>();
        if (widget == nullptr) {
            return std::nullopt;
        }
        return PixelRect(*widget).center();
    }
    // A widget's rectangle on screen, in platform pixels (top-left origin, y down).
    engine::ui::UIRect PixelRect(const engine::ui::Widget& widget) {
        engine::ui::UIRoot* root = engine::ui::space::FindRoot(widget.gameObject());
        if (root == nullptr) {
            return {};
        }
        const engine::ui::UIRect rect =
            engine::ui::space::ConvertRect(widget.transform(), widget.localRect(), &root->transform());
        const glm::vec2 a = root->FlipY(root->UnitsToPixel(rect.min));
        const glm::vec2 b = root->FlipY(root->UnitsToPixel(rect.max));
        return {glm::min(a, b), glm::max(a, b)};
    }
    // A tap on a widget with a second finger (the first may hold the stick).
    void Tap(const std::string& objectName) {
        const std::optional<glm::vec2> at = WidgetCentre(objectName);
        ASSERT_TRUE(at.has_value()) << objectName << " is not on screen";
        Input().PointerDown(kFingerId + 1, *at);
        Input().PointerUp(kFingerId + 1, *at);
        Frames(2);
    }

    // The UI root the game draws its screens under.
    engine::ui::UIRoot& UiRoot() { return *world().Find("UI Root")->GetComponent<engine::ui::UIRoot>(); }

    // The quads of the last UI frame that show a sprite's picture (matched by its atlas frame),
    // as rectangles in platform pixels (top-left, y down) with their final alpha.
    struct DrawnQuad {
        engine::ui::UIRect pixels;
        float alpha = 0.0f;
    };
    std::vector<DrawnQuad> QuadsOf(const engine::ui::Sprite& sprite) {
        std::vector<DrawnQuad> found;
        const engine::ui::SpriteAtlas* atlas = sprite.atlas().get();
        const engine::ui::SpriteFrame* frame = atlas == nullptr ? nullptr : atlas->Find(sprite.spriteName());
        if (frame == nullptr) {
            return found;
        }
        const engine::ui::UIRect frameUv = atlas->UvRect(*frame);
        const engine::ui::UIRect uv = Bounds({frameUv.min, frameUv.max, frameUv.min, frameUv.max});
        for (const engine::ui::UIDrawQuad& quad : UiRoot().drawList()) {
            const engine::ui::UIRect quadUv = Bounds(quad.uvs);
            if (quad.texture != atlas->texture() || glm::length(quadUv.min - uv.min) > 1e-4f ||
                glm::length(quadUv.max - uv.max) > 1e-4f) {
                continue;
            }
            found.push_back({Bounds(quad.positions), quad.color.a});
        }
        return found;
    }
    static engine::ui::UIRect Bounds(const std::array<glm::vec2, 4>& corners) {
        engine::ui::UIRect r{corners[0], corners[0]};
        for (const glm::vec2& c : corners) {
            r.min = glm::min(r.min, c);
            r.max = glm::max(r.max, c);
        }
        return r;
    }

    // Whether the renderer would draw an object's mesh: active, an enabled renderer, a mesh with
    // triangles, in a colour that shows.
    static bool IsDrawn(const engine::GameObject& object) {
        const auto* renderer = object.GetComponent<engine::MeshRenderer>();
        return object.activeInHierarchy() && renderer != nullptr && renderer->enabled() &&
               renderer->mesh() != nullptr && !renderer->mesh()->triangles().empty() &&
               renderer->sharedMaterial() != nullptr && renderer->sharedMaterial()->color().a > 0.0f;
    }

    // A file in the player's data folder (remote values, for instance).
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(options.dataDir / name, std::ios::binary | std::ios::trunc) << text;
    }

    std::unique_ptr<GameHost> host;

  private:
    glm::vec2 _finger{0.0f};
    std::filesystem::path _contentCopy;
};

}  // namespace duskveil::testing
