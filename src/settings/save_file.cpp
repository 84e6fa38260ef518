// "zavriInfo.dat": four bytes, no header, in file order sound, agree, local
// wins, tutorial. Stored files rely on this layout.
#include <string>

#include "platform/files.h"
#include "settings/settings.h"

namespace {
constexpr const char* kInfoFile = "zavriInfo.dat";
constexpr size_t kInfoSize = 4;
// Longer files were read by their first four bytes; far longer is not ours.
constexpr size_t kMaxInfoBytes = 4096;
}  // namespace

int infoRead() {
  if (g_strInfoName.empty()) g_strInfoName = bg::files::writableDir() + kInfoFile;
  // A read error (a directory or a FIFO in its place, a failing disk) is not a
  // short file: it must not turn the sound off.
  std::string text, why;
  if (!bg::files::readFile(g_strInfoName, text, kMaxInfoBytes, why)) return 0;
  // A short file leaves its missing fields 0.
  unsigned char bytes[kInfoSize] = {};
  for (size_t i = 0; i < kInfoSize && i < text.size(); ++i) bytes[i] = static_cast<unsigned char>(text[i]);
  ex_cSound = bytes[0];
  ex_cAgree = bytes[1];
  ex_cLocalWin = bytes[2];
  ex_cTutorial = bytes[3];
  return 1;
}

int infoWrite() {
  if (g_strInfoName.empty()) return 0;
  const char bytes[kInfoSize] = {static_cast<char>(ex_cSound), static_cast<char>(ex_cAgree),
                                 static_cast<char>(ex_cLocalWin), static_cast<char>(ex_cTutorial)};
  // Truncating in place would leave an empty file (sound off, flags lost) after a
  // kill between truncation and write; replace the file whole instead.
  return bg::files::writeFileAtomic(g_strInfoName, std::string(bytes, kInfoSize)) ? 1 : 0;
}
