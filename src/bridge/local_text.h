// One localized text: a row per language code (0 Korean, 1 English, 2 Japanese,
// 3 Chinese, 4 Spanish, 5 Russian, 6 Portuguese, 7 French, 8 German). A row left
// null, or a code outside 0-8, shows the English row. Every scene keeps its texts
// as tables of these, so a new text is a new row, not a new switch.
#pragma once

namespace bg {

inline constexpr int kLanguageCount = 9;
inline constexpr int kLanguageKorean = 0;
inline constexpr int kLanguageEnglish = 1;

struct LocalText {
  const char* rows[kLanguageCount];

  // The text for `language`, English when it has no row; never null.
  const char* get(int language) const;
  // The text for the current ex_cLanguage.
  const char* get() const;
};

}  // namespace bg
