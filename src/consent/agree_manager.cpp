/*
 * Decides at launch whether the terms screen is needed, from a check time, policy version and
 * period kept in the store, and asks the CDN for news when a check is due. is_AgreeSceneView must
 * run first: it takes the snapshot of saved values and the time that the later steps compare with
 * and write. The CDN answer and the user's OK may come in either order; m_nCdnState records which
 * came first, so json_proc and cdn_data_save know what is left to store.
 */
#include "consent/agree_manager.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <limits>

#include "bridge/agree_helper.h"
#include "bridge/endpoints.h"
#include "consent/policy_document.h"
#include "platform/http.h"
#include "platform/store.h"

namespace {

constexpr const char* kSaveTimeKey = "AGREE_SAVETIME";
constexpr const char* kPolicyVersionKey = "POLICY_VER";
constexpr const char* kCheckDaysKey = "CDN_CHKDAY";
constexpr const char* kPolicyPath = "/policy_ver_check/policy.json";
// Stored with the agreement when no CDN answer has been read by then.
constexpr int32_t kBuiltInVersion = 20220101;
constexpr int32_t kBuiltInCheckDays = 7;
constexpr int64_t kSecondsPerDay = 86400;

int64_t systemClock() { return static_cast<int64_t>(std::time(nullptr)); }
AgreeManager::Clock g_clock = &systemClock;

// As atoll reads it (leading blanks, a sign, digits up to the first other
// character), but clamped where atoll would overflow.
int64_t parseSavedTime(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    const int digit = s[i] - '0';
    // Tested before multiplying, so value cannot overflow: after 922337203685477580 a digit 7
    // still fits and an 8 is clamped.
    if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<int64_t>::min() : kMax;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string timeText(int64_t t) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(t));
  return text;
}

bool startsWithKo(const std::string& language) {
  return language.size() >= 2 && std::tolower(static_cast<unsigned char>(language[0])) == 'k' &&
         std::tolower(static_cast<unsigned char>(language[1])) == 'o';
}

// Percent-encodes all but the unreserved characters, so a package name can
// never add a parameter or end the query.
std::string urlEncoded(const std::string& s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so a byte of 0x80 or above cannot give a negative index into kHex; '&' (0x26)
  // becomes %26.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

AgreeManager* AgreeManager::m_Instance = nullptr;

AgreeManager* AgreeManager::getInstance() {
  if (!m_Instance) m_Instance = new AgreeManager();
  return m_Instance;
}

void AgreeManager::closeInstance() {
  if (m_Instance) m_Instance->release();
  m_Instance = nullptr;
}

void AgreeManager::setClock(Clock clock) { g_clock = clock ? clock : &systemClock; }

int AgreeManager::is_AgreeSceneView() {
  if (!startsWithKo(agm_getDeviceLanguage())) return 0;
  m_strPackage = agm_getPackageName();
  m_strOs = "aos";
  m_cNeedAgree = 0;
  m_nSavedVersion = m_nSavedCheckDays = 0;
  m_nCdnVersion = m_nCdnCheckDays = 0;
  m_nCdnState = kNoAnswer;
  // One reading of the clock serves the due test below and is also the time json_proc and
  // cdn_data_save store.
  m_tNow = g_clock();

  bg::Store& store = bg::Store::shared();
  const std::string savedTime = store.getString(kSaveTimeKey);
  m_nSavedVersion = store.getInt(kPolicyVersionKey);
  m_nSavedCheckDays = store.getInt(kCheckDaysKey);

  if (!savedTime.empty() && m_nSavedVersion != 0 && m_nSavedCheckDays != 0) {
    const int64_t saved = parseSavedTime(savedTime);
    // Text that does not start with a number parses as 0 too, so a damaged time asks for the
    // agreement again.
    if (saved == 0) {
      m_cNeedAgree = 1;
      cdn_connect();
    } else {
      // A saved time in the future (a clock set back) counts as due, or the
      // check would never run again.
      const bool future = saved > m_tNow;
      // Whole days, rounded down: with a period of 7, an age of 604799 seconds counts as 6 days
      // and is not due, 604800 is.
      const int64_t days = future ? 0 : (m_tNow - saved) / kSecondsPerDay;
      if (future || days >= m_nSavedCheckDays) cdn_connect();
    }
  } else {
    // Set before the request, because json_proc branches on it.
    m_cNeedAgree = 1;
    cdn_connect();
  }
  return m_cNeedAgree;
}

void AgreeManager::cdn_connect() {
  const std::string url = bg::endpoints::cdnUrl(kPolicyPath);
  if (url.empty()) return;  // no CDN: the offline path
  // The answer may come after the agreement scene, or the manager itself, is
  // gone: it reaches nothing but the singleton of its time.
  bg::http::get(url, [](const bg::http::Response& r) {
    if (!m_Instance || !r.success || r.status != 200) return;
    m_Instance->json_proc(r.text());
  });
}

void AgreeManager::json_proc(const std::string& text) {
  consent::PolicyDocument doc;
  // An unreadable answer leaves the saved time alone, so a check that was due is still due at the
  // next launch.
  if (!consent::readPolicyDocument(text, doc)) return;
  m_nCdnVersion = doc.version;
  m_nCdnCheckDays = doc.checkDays;
  bg::Store& store = bg::Store::shared();
  // In state kSavedWithoutAnswer the built-in values are already stored, and a late answer updates
  // only the time.
  if (m_nCdnState == kNoAnswer) {
    m_nCdnState = kAnswerRead;
    // While the agreement is pending the new values stay in the members for cdn_data_save; stored
    // here, they would look like an agreement at the next launch.
    if (!m_cNeedAgree) {
      if (m_nCdnVersion != m_nSavedVersion) {
        store.setInt(kPolicyVersionKey, 0);  // the next start asks again
        store.flush();
      } else if (m_nCdnCheckDays != m_nSavedCheckDays) {
        store.setInt(kCheckDaysKey, m_nCdnCheckDays);
        store.flush();
      }
    }
  }
  store.setString(kSaveTimeKey, timeText(m_tNow));
  store.flush();
}

// With an answer read, json_proc has already stored the time, so only version and period remain.
// Otherwise the launch time and the built-in values are stored, which fills all three entries.
void AgreeManager::cdn_data_save() {
  bg::Store& store = bg::Store::shared();
  if (m_nCdnState == kAnswerRead) {
    store.setInt(kPolicyVersionKey, m_nCdnVersion);
    store.setInt(kCheckDaysKey, m_nCdnCheckDays);
    store.flush();
    return;
  }
  store.setString(kSaveTimeKey, timeText(m_tNow));
  store.setInt(kPolicyVersionKey, kBuiltInVersion);
  store.setInt(kCheckDaysKey, kBuiltInCheckDays);
  store.flush();
  m_nCdnState = kSavedWithoutAnswer;
}

// Uses the package name and system set by is_AgreeSceneView; before that call both parameters are
// empty.
std::string AgreeManager::policyPageUrl(const char* page) const {
  std::string base = bg::endpoints::policyWeb();
  if (base.empty()) return {};
  return base + page + "?game=" + urlEncoded(m_strPackage) + "&lang=ko&os=" + urlEncoded(m_strOs);
}

void AgreeManager::click_service_policy() {
  const std::string url = policyPageUrl("/terms");
  if (!url.empty()) agm_openUrl(url);
}

void AgreeManager::click_personal_policy() {
  const std::string url = policyPageUrl("/personal");
  if (!url.empty()) agm_openUrl(url);
}
