#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "text/text_data.h"

namespace text {

// System-language codes the game keeps in `osLang`.
namespace lang {
inline constexpr int English = 10;
inline constexpr int Spanish = 34;
inline constexpr int French = 14;
inline constexpr int Portuguese = 28;
inline constexpr int Russian = 30;
inline constexpr int Chinese = 40;
inline constexpr int Japanese = 22;
inline constexpr int German = 15;
inline constexpr int Italian = 21;
inline constexpr int Korean = 23;
}  // namespace lang

// One choosable language: its index in "SelectedLanguage", its code, its tables and the
// suffix of the tutorial's dialog table for it (tutorialTufsyDialog + suffix).
struct LanguageRow {
    int index;
    int code;
    TableLanguage tables;
    std::string_view tutorialSuffix;
};

inline constexpr std::array<LanguageRow, 10> kLanguageRows{{
    {0, lang::English, TableLanguage::English, "ENG"},
    {1, lang::Spanish, TableLanguage::Spanish, "ESP"},
    {2, lang::French, TableLanguage::French, "FR"},
    {3, lang::Portuguese, TableLanguage::Portuguese, "PR"},
    {4, lang::Russian, TableLanguage::Russian, "RU"},
    {5, lang::Chinese, TableLanguage::Chinese, "ZH"},
    {6, lang::Japanese, TableLanguage::Japanese, "JAP"},
    {7, lang::German, TableLanguage::German, "DE"},
    {8, lang::Italian, TableLanguage::Italian, "IT"},
    {9, lang::Korean, TableLanguage::Korean, "COR"},
}};

// The row of a code; English's for a code no row names (0 on a new holder, say).
const LanguageRow& rowForCode(int code);
// The row of a "SelectedLanguage" index; none outside 0 to 9.
std::optional<LanguageRow> rowForIndex(int index);

// The language choice: with "DefaultLanguage" not 0 the stored index decides (an index
// outside 0 to 9 keeps `current`); otherwise the system language, Spanish or English.
int chooseLanguageCode(int current, int defaultLanguage, int selectedLanguage, bool systemIsSpanish);

}  // namespace text
