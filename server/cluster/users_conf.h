// The "users.conf" of a test or development cluster: one user for the game's
// services and one per player, each held to its own subjects. Passwords are
// stored only as bcrypt hashes. A real deployment issues signed user tokens
// instead and needs no file per player (see the README).
#pragma once
#include <string>
#include <vector>

namespace cluster {

struct User {
  std::string name;
  std::string password;  // the clear text, for the one who connects; never written
  bool service = false;  // the matchmaker and the records keeper
};

// What a player may publish and subscribe to, in the server's config syntax.
std::string playerPermissions(const std::string& name);
std::string servicePermissions();
// The whole file; "" when a password could not be hashed.
std::string usersConf(const std::vector<User>& users);
// A fresh random password.
std::string newPassword();

}  // namespace cluster
