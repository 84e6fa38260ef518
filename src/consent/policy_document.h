// The CDN's policy document, "/policy_ver_check/policy.json": an object with the
// current policy version and the days between checks. Read without trusting it:
// a value of the wrong type counts as absent, and a document that would store a
// zero version or a period of zero days or fewer counts as no answer at all.
#pragma once
#include <string>

namespace consent {

struct PolicyDocument {
  int version = 0;
  int checkDays = 7;
};

// false when the text is not a JSON object, has no integer "version" other than
// 0, or has an integer "chkday" of 0 or below.
bool readPolicyDocument(const std::string& text, PolicyDocument& out);

}  // namespace consent
