#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/LanguageId.h"
#include "game/services/LocalizationTable.h"
#include "game/services/TextId.h"

namespace duskveil {

// The current interface language and the texts in it. Sits next to the bootstrap in the
// start scene and is handed to views through the injection container. It has no per-frame
// work: everything happens when a view asks for a text or someone switches language.
class TextLoader : public engine::Component {
  public:
    TextLoader() = default;
    explicit TextLoader(Duskveil3DLocalization localization) : _localization(std::move(localization)) {}

    // Raised after the language actually changed. Labels already on screen are not
    // refreshed; views pick the new language up when they are built again.
    engine::Event<> EventLanguageChanged;

    void SetLocalization(Duskveil3DLocalization localization) { _localization = std::move(localization); }
    const Duskveil3DLocalization& Localization() const { return _localization; }

    LanguageId Language() const { return _language; }
    // Setting the current language again does nothing (and raises nothing).
    void SetLanguage(LanguageId language);

    // The text of `key` in the current language; "%key%" when no row has the key or the
    // row's cell for this language is empty. There is deliberately no fallback to English:
    // a visible "%key%" is how a missing translation gets noticed.
    std::string Get(std::string_view key) const;
    std::string Get(TextId id) const { return Get(TextIdName(id)); }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    Duskveil3DLocalization _localization;
    LanguageId _language = LanguageId::English;
};

}  // namespace duskveil
