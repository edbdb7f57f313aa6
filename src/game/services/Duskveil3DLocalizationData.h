#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/services/LanguageId.h"

namespace duskveil {

// One row of the text table: a key and its text in every language. The field order is the
// column order of the table file; the language columns follow LanguageId, so the text for
// language n is field n + 2 (0-based).
struct Duskveil3DLocalizationData {
    static constexpr std::size_t kFieldCount = 14;
    static constexpr std::size_t kFirstLanguageField = 2;

    // Column names as they appear in the table's header row.
    static constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
        "id",      "key",        "english",     "russian",  "spanish", "german", "french",
        "italian", "portuguese", "chinesesimp", "japanese", "korean",  "thai",   "arabic",
    };

    std::string id;
    std::string key;
    std::string english;
    std::string russian;
    std::string spanish;
    std::string german;
    std::string french;
    std::string italian;
    std::string portuguese;
    std::string chinesesimp;
    std::string japanese;
    std::string korean;
    std::string thai;
    std::string arabic;

    const std::string& ID() const { return id; }
    const std::string& Key() const { return key; }
    const std::string& English() const { return english; }
    const std::string& Russian() const { return russian; }
    const std::string& Spanish() const { return spanish; }
    const std::string& German() const { return german; }
    const std::string& French() const { return french; }
    const std::string& Italian() const { return italian; }
    const std::string& Portuguese() const { return portuguese; }
    const std::string& Chinesesimp() const { return chinesesimp; }
    const std::string& Japanese() const { return japanese; }
    const std::string& Korean() const { return korean; }
    const std::string& Thai() const { return thai; }
    const std::string& Arabic() const { return arabic; }

    // Field by column index (0..kFieldCount-1); the loader fills rows through this.
    std::string& Field(std::size_t index) { return this->*kFields[index]; }
    const std::string& Field(std::size_t index) const { return this->*kFields[index]; }

    // The cell for a language; an empty string for a value outside LanguageId.
    const std::string& Text(LanguageId language) const {
        static const std::string kNoText;
        const auto index = static_cast<std::size_t>(language);
        return index < kLanguageCount ? Field(kFirstLanguageField + index) : kNoText;
    }

  private:
    using Member = std::string Duskveil3DLocalizationData::*;
    static constexpr std::array<Member, kFieldCount> kFields = {
        &Duskveil3DLocalizationData::id,         &Duskveil3DLocalizationData::key,
        &Duskveil3DLocalizationData::english,    &Duskveil3DLocalizationData::russian,
        &Duskveil3DLocalizationData::spanish,    &Duskveil3DLocalizationData::german,
        &Duskveil3DLocalizationData::french,     &Duskveil3DLocalizationData::italian,
        &Duskveil3DLocalizationData::portuguese, &Duskveil3DLocalizationData::chinesesimp,
        &Duskveil3DLocalizationData::japanese,   &Duskveil3DLocalizationData::korean,
        &Duskveil3DLocalizationData::thai,       &Duskveil3DLocalizationData::arabic,
    };
};

}  // namespace duskveil
