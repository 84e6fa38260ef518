// The host's consent process is started once per launch: at start-up when no
// terms agreement is shown, else at the agreement's OK.
#pragma once

namespace consent {

// ump_consentRequest, the first time only; false when it was already asked for.
bool requestConsentOnce();
bool consentRequested();
// A new launch in the same process (tests).
void resetConsentRequest();

}  // namespace consent
