// Texts of the title scene's dialogs, one row per language code.
#pragma once
#include "bridge/local_text.h"

namespace title_texts {

extern const bg::LocalText kQuit;
extern const bg::LocalText kReview;

}  // namespace title_texts
