#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// The rate-us screen's way into the in-app review flow. One component in the start scene; a
// second is a programming error ("Apprater duplication", logged) and the first stays in charge.
class AppRater : public engine::Component {
  public:
    AppRater();
    ~AppRater() override;

    // The live instance, or null when the scene holds none; the caller says what it missed
    // ("Apprater Not initialized").
    static AppRater* Current();

    // Starts the in-app review flow (AndroidRateUs::ShowRaterPopup).
    void ShowRate();

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
