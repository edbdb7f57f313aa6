#pragma once

#include "engine/core/Object.h"

namespace duskveil {

class TextLoader;

// "Cheats/Select Language": switches the interface language to the languageId-th name of
// LanguageId (English first) and stores it under "Language". Labels already on screen keep their
// text; the new language shows as views are built again (after a restart).
class LanguageCommand {
  public:
    static constexpr const char* kTitle = "Cheats/Select Language";

    int languageId = 0;

    void Execute();
    // Logs the tutorial's text in the current language.
    void GetSomeText();

  private:
    void Inject();

    engine::Ref<TextLoader> _textLoader;
    bool _injected = false;
};

}  // namespace duskveil
