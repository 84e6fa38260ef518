// The terms agreement's decision at launch. The policy-version check on the
// CDN is not built yet: the agreement screen is never due.
#pragma once

class AgreeManager {
 public:
  static AgreeManager* getInstance();
  // 1 when the agreement screen is to be shown first.
  int is_AgreeSceneView();

 private:
  static AgreeManager* m_Instance;
};
