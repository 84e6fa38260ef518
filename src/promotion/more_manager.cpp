#include "promotion/more_manager.h"

MoreManager* MoreManager::m_Instance = nullptr;

MoreManager* MoreManager::getInstance() {
  if (!m_Instance) m_Instance = new MoreManager();
  return m_Instance;
}

void MoreManager::closeInstance() {
  delete m_Instance;
  m_Instance = nullptr;
}

bool MoreManager::isMoreViewOk() { return false; }
