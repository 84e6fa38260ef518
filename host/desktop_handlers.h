// The desktop's answers to every host call the game makes, registered in the
// host-call registry: what a phone's host does, done with desktop parts.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store_panels.h"

namespace host {

class Overlay;

struct DesktopHost {
  Overlay* overlay = nullptr;     // toasts
  std::string cloudDataFile;      // statistics and achievements
  bool consentRequired = false;   // shows the consent form where no choice is kept
  std::string consentChoiceFile;  // where the form's choice is kept
  bool openLinks = true;          // false: a toast instead of the browser
  std::string language = "en";    // the device language the terms screen asks for
  std::map<std::string, std::string> pages;  // the maker's pages by name (share, facebook, youtube, info)
  // Online: the shared top ten (nothing when the service did not answer) and
  // whose row it is; unset, the leaderboard shows the player's own record.
  std::function<std::optional<std::vector<LeaderEntry>>()> sharedTopTen;
  // Online: told every statistics change the game pushes, after it is kept here.
  std::function<void(const CloudData&)> statisticsChanged;
  std::string playerName;
};

// Registers a handler for every method of the host class and of the
// terms-agreement helper class.
void registerDesktopHandlers(const DesktopHost& host);
// The title scene's store screens (achievements, leaderboard) and the
// matchmaking time-out; part of registerDesktopHandlers.
void registerTitleServices(const DesktopHost& host);
// Hands the stored statistics to the game through the cloud-data entry, as a
// phone does after sign-in. false when there is no stored file.
bool restoreCloudData(const std::string& cloudDataFile);

}  // namespace host
