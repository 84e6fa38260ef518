#include "consent/agree_manager.h"

AgreeManager* AgreeManager::m_Instance = nullptr;

AgreeManager* AgreeManager::getInstance() {
  if (!m_Instance) m_Instance = new AgreeManager();
  return m_Instance;
}

int AgreeManager::is_AgreeSceneView() { return 0; }
