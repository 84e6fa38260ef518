// The host's consent process is started once per launch: at start-up when no
// terms agreement is shown, else at the agreement's OK.
#pragma once

namespace consent {

// ump_consentRequest, the first time only; false when it was already asked for.
bool requestConsentOnce();
bool consentRequested();
// A new launch: the process may be asked for again.
void beginLaunch();

}  // namespace consent
