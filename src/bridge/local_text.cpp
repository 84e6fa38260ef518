/*
 * Picks the row for a language code, falling back to English and then to an empty string.
 */
#include "bridge/local_text.h"

#include "settings/settings.h"

namespace bg {

const char* LocalText::get(int language) const {
  if (language >= 0 && language < kLanguageCount && rows[language]) return rows[language];
  return rows[kLanguageEnglish] ? rows[kLanguageEnglish] : "";
}

const char* LocalText::get() const { return get(ex_cLanguage); }

}  // namespace bg
