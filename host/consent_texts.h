// The consent form's texts, a row per game language (see bridge/local_text.h),
// so the form speaks the language the game speaks.
#pragma once
#include "bridge/local_text.h"

namespace host::consent_texts {

extern const bg::LocalText kTitle;
extern const bg::LocalText kBody;
extern const bg::LocalText kAccept;
extern const bg::LocalText kReject;
extern const bg::LocalText kLater;

}  // namespace host::consent_texts
