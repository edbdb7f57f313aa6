#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ecs/DelayedCallHandle.h"
#include "engine/ecs/Engine.h"
#include "engine/ecs/Injector.h"
#include "engine/ecs/System.h"
#include "game/frame/A.h"
#include "game/frame/Game.h"
#include "game/frame/IController.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/toolkit/ScreenView.h"

namespace duskveil {

// How a screen is built: a controller, created once by Menu and living in its
// scenario, owning a view built from the template "UI/<view>/<view>" under
// the UI root. A screen derives its controller from this with its view type
// and its view's name:
//
//   class LobbyController : public ScreenController<LobbyView> {
//   protected:
//       std::string ViewName() const override { return "LobbyView"; }
//       void OnViewCreated(LobbyView& view) override { _play = view.EventPlay.Subscribe(...); }
//       void OnViewReleased(LobbyView& view) override { view.EventPlay.Unsubscribe(_play); }
//   };
//
// Adding the controller to the scenario injects it first, then builds the
// view, hands the view its own dependencies, anchors it 10 units beyond every
// edge of the root (so a bar sliding in never shows a gap at the edge) and
// hides it. Show() and Hide() keep a visibility flag and do nothing when it
// already says so; ShowView() and HideView() move the view regardless.
template <class TView>
class ScreenController : public engine::ecs::System, public IController {
  public:
    static constexpr float kViewOverhang = 10.0f;

    void AddedToEngine(engine::ecs::Engine& engine) override {
        if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
            Inject(*injector);
        }
        _engine = &engine;
        _view = BuildView();
        if (TView* view = _view.Get()) {
            OnViewCreated(*view);
        }
    }

    void RemovedFromEngine(engine::ecs::Engine& engine) override {
        (void)engine;
        if (TView* view = _view.Get()) {
            OnViewReleased(*view);
        }
        _view.Reset();
        _engine = nullptr;
    }

    // The controller's dependencies; overrides take the base's first.
    virtual void Inject(engine::ecs::Injector& injector) { _game = injector.Resolve<duskveil::Game>(); }

    void ShowView() override {
        if (TView* view = _view.Get()) {
            view->Show();
        }
    }
    void HideView() override {
        if (TView* view = _view.Get()) {
            view->Hide();
        }
    }
    void Release() override {}

    ScreenController& Show() {
        if (!_isVisible) {
            _isVisible = true;
            ShowView();
        }
        return *this;
    }
    ScreenController& Hide() {
        if (_isVisible) {
            _isVisible = false;
            HideView();
        }
        return *this;
    }
    bool IsVisible() const { return _isVisible; }

    TView* View() const { return _view.Get(); }

    // Runs step on the view `seconds` from now (engine time), unless the view is gone by then.
    engine::ecs::DelayedCallHandle AfterOnView(float seconds, std::function<void(TView&)> step) {
        if (_engine == nullptr) {
            return {};
        }
        return _engine->DelayedCall(seconds, [view = _view, step = std::move(step)] {
            if (TView* v = view.Get()) {
                step(*v);
            }
        });
    }

    static std::string ViewPath(std::string_view viewName) {
        std::string name(viewName);
        return "UI/" + name + "/" + name;
    }

  protected:
    virtual std::string ViewName() const = 0;
    // Subscribe to the view's events here, unsubscribe in OnViewReleased.
    virtual void OnViewCreated(TView& view) { (void)view; }
    virtual void OnViewReleased(TView& view) { (void)view; }

    duskveil::Game* _game = nullptr;
    engine::ecs::Engine* _engine = nullptr;
    engine::Ref<TView> _view;
    bool _isVisible = false;

  private:
    TView* BuildView() {
        engine::GameObject* root = _game != nullptr ? _game->UIRoot() : nullptr;
        A::Assert(root == nullptr, "Can't build {0}: no UI root to put it under", ViewName());
        if (root == nullptr) {
            return nullptr;
        }
        TView* view = ObjectFactory::Create<TView>(root->world(), ViewPath(ViewName()), root);
        if (view == nullptr) {
            return nullptr;
        }
        // Anchored before it is injected, so that its first resize already
        // sees its on-screen size.
        view->SetAnchor(*root, -kViewOverhang, kViewOverhang, kViewOverhang, -kViewOverhang);
        if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
            view->Inject(*injector);
        }
        view->SetActive(false);
        return view;
    }
};

}  // namespace duskveil
