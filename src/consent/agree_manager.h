// The terms agreement's decision at launch, the periodic check of the policy
// version on the CDN, and what an agreement stores. Shown on Korean devices only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/object.h"

class AgreeManager : public bg::Object {
 public:
  static AgreeManager* getInstance();
  // Forgets the singleton; an answer still on its way is then dropped (tests).
  static void closeInstance();

  // 1 when the agreement screen is to be shown first; starts the CDN check when
  // one is due. Called once by start-up.
  int is_AgreeSceneView();
  // Starts the request for the CDN's policy document (nothing without a CDN).
  void cdn_connect();
  // Reads a CDN answer.
  void json_proc(const std::string& text);
  // Stores the agreement.
  void cdn_data_save();
  // Open the terms and the privacy pages of the policy web server.
  void click_service_policy();
  void click_personal_policy();

  // "https://HOST/terms?game=PACKAGE&lang=ko&os=aos"; "" without a policy web server.
  std::string policyPageUrl(const char* page) const;

  // Calendar time in seconds; tests set a fake clock (null restores time()).
  using Clock = int64_t (*)();
  static void setClock(Clock clock);

  enum CdnState { kNoAnswer = 0, kAnswerRead = 1, kSavedWithoutAnswer = 2 };
  int cdnState() const { return m_nCdnState; }
  bool needsAgreement() const { return m_cNeedAgree != 0; }

 private:
  AgreeManager() = default;
  static AgreeManager* m_Instance;

  std::string m_strPackage;
  std::string m_strOs;
  int8_t m_cNeedAgree = 0;
  int32_t m_nSavedVersion = 0;
  int32_t m_nSavedCheckDays = 0;
  int32_t m_nCdnVersion = 0;
  int32_t m_nCdnCheckDays = 0;
  int64_t m_tNow = 0;
  int32_t m_nCdnState = kNoAnswer;
};
