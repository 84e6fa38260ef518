// bg-cluster-users DIR NAME...: writes DIR/users.conf for a local cluster, with
// the services' user "mm" and one player per NAME, and each one's new password
// in DIR/NAME.password, readable by its owner only.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "online/pairing.h"
#include "users_conf.h"

namespace {

bool writePrivate(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::trunc);
  if (!f) return false;
  chmod(path.c_str(), 0600);
  f << text;
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("Usage: bg-cluster-users DIR [PLAYER...]\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  std::vector<cluster::User> users = {{"mm", cluster::newPassword(), true}};
  for (int i = 2; i < argc; ++i) {
    if (!online::isValidToken(argv[i]) || online::isReservedName(argv[i])) {
      std::fprintf(stderr, "bg-cluster-users: %s cannot be a player's name\n", argv[i]);
      return 2;
    }
    users.push_back({argv[i], cluster::newPassword(), false});
  }
  const std::string conf = cluster::usersConf(users);
  if (conf.empty() || !writePrivate(dir + "/users.conf", conf)) {
    std::fprintf(stderr, "bg-cluster-users: cannot write %s/users.conf\n", dir.c_str());
    return 1;
  }
  for (const auto& u : users)
    if (!writePrivate(dir + "/" + u.name + ".password", u.password + "\n")) {
      std::fprintf(stderr, "bg-cluster-users: cannot write %s/%s.password\n", dir.c_str(), u.name.c_str());
      return 1;
    }
  return 0;
}
