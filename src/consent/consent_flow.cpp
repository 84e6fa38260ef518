/*
 * Lets the host's consent request through once per launch: one flag refuses repeats until
 * beginLaunch clears it.
 */
#include "consent/consent_flow.h"

#include "bridge/host_bridge.h"

namespace consent {
namespace {
bool g_bRequested = false;  // main thread
}

bool requestConsentOnce() {
  if (g_bRequested) return false;
  g_bRequested = true;
  ump_consentRequest();
  return true;
}

bool consentRequested() { return g_bRequested; }

void beginLaunch() { g_bRequested = false; }

}  // namespace consent
