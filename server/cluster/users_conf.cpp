#include "users_conf.h"

#include <crypt.h>

#include <random>

#include "online/pairing.h"

namespace cluster {
namespace {

// Cheap enough for a test to start a cluster in a moment.
constexpr unsigned long kBcryptCost = 6;

std::string bcryptHash(const std::string& password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  if (!crypt_gensalt_rn("$2b$", kBcryptCost, nullptr, 0, salt, sizeof salt)) return "";
  crypt_data data{};
  const char* h = crypt_r(password.c_str(), salt, &data);
  if (!h || h[0] != '$') return "";
  std::string out = h;
  // The server knows the hash by the "$2a$" mark; the algorithm is the same.
  out[2] = 'a';
  return out;
}

}  // namespace

std::string playerPermissions(const std::string& name) {
  // Seeks and game traffic only under its own name; the matchmaker's proposals
  // ("ctl") never; answers only to requests it was sent.
  return "{publish: {allow: [\"bg.seek.*." + name + ".*\", \"bg.p.*.*." + name +
         ".*.*\"], deny: [\"bg.p.*.*.*.*.ctl\"]}, subscribe: {allow: [\"bg.p." + name +
         ".>\"]}, allow_responses: {max: 1, expires: \"10s\"}}";
}

std::string servicePermissions() {
  return "{publish: {allow: [\"bg.p.>\", \"$JS.API.>\", \"$KV.>\", \"_INBOX.>\"]}, "
         "subscribe: {allow: [\"bg.seek.>\", \"bg.p.rec.>\", \"_INBOX.>\"]}}";
}

std::string usersConf(const std::vector<User>& users) {
  std::string out = "authorization {\n  users = [\n";
  for (const User& u : users) {
    // Names go into the file and into subjects: plain tokens only.
    if (!online::isValidToken(u.name)) return "";
    const std::string hash = bcryptHash(u.password);
    if (hash.empty()) return "";
    out += "    {user: \"" + u.name + "\", password: \"" + hash + "\", permissions: " +
           (u.service ? servicePermissions() : playerPermissions(u.name)) + "}\n";
  }
  out += "  ]\n}\n";
  return out;
}

std::string newPassword() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int k = 0; k < 32; ++k) s += hex[rd() & 15];
  return s;
}

}  // namespace cluster
