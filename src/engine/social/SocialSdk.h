#pragma once

#include <functional>
#include <string>

namespace engine::social {

// The platform's social service (sign-in, friends), which the game only starts. Start reports
// once through `onInitialised`; `onVisibility` is told when the service covers the game with its
// own interface (true) and when it leaves (false).
class SocialSdk {
  public:
    struct State {
        bool isLoggedIn = false;
        bool isInitialized = false;
        std::string appId;
    };

    virtual ~SocialSdk() = default;
    virtual void Start(std::function<void(const State&)> onInitialised,
                       std::function<void(bool)> onVisibility) = 0;
};

// A service with nobody signed in: it starts at once, reports itself initialised and not
// logged in, and never shows anything.
class OfflineSocialSdk : public SocialSdk {
  public:
    explicit OfflineSocialSdk(std::string appId = {}) : _appId(std::move(appId)) {}

    void Start(std::function<void(const State&)> onInitialised,
               std::function<void(bool)> onVisibility) override {
        (void)onVisibility;
        if (onInitialised) {
            onInitialised(State{false, true, _appId});
        }
    }

  private:
    std::string _appId;
};

}  // namespace engine::social
