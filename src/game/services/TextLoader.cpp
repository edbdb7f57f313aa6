/*
 * Turns a text key into the wording of the current language and tells subscribers when that
 * language is switched.
 */
#include "game/services/TextLoader.h"

namespace duskveil {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "%" + std::string temporaries.
std::string MissingText(std::string_view key) {
    std::string out;
    out.reserve(key.size() + 2);
    out.push_back('%');
    out.append(key);
    out.push_back('%');
    return out;
}

}  // namespace

void TextLoader::SetLanguage(LanguageId language) {
    if (language == _language) {
        return;
    }
    // Stored before the event is raised, so a handler that calls Get or Language already sees the
    // new language.
    _language = language;
    EventLanguageChanged.Raise();
}

std::string TextLoader::Get(std::string_view key) const {
    const Duskveil3DLocalizationData* row = _localization.Find(key);
    if (row == nullptr) {
        return MissingText(key);
    }
    const std::string& text = row->Text(_language);
    return text.empty() ? MissingText(key) : text;
}

}  // namespace duskveil
