// Texts shown by more than one scene.
#pragma once
#include "bridge/local_text.h"

namespace bg::texts {

extern const LocalText kPleaseWait;         // "Please wait..." label, Arial 24
extern const LocalText kNetworkFailToast;   // title scene toasts of the online match
extern const LocalText kErrorToast;         // no rows of its own for Spanish and Portuguese
extern const LocalText kOpponentLeftToast;

}  // namespace bg::texts
