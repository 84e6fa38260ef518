// UTF-8 <-> UTF-16 for Java strings. JNI's own UTF-8 functions use a modified
// encoding (no 4-byte sequences), so text with emoji or stray bytes from a peer
// would be mangled or rejected; these convert strictly, replacing bad input with U+FFFD.
#pragma once
#include <string>

namespace bg {

std::u16string utf8ToUtf16(const std::string& in);
std::string utf16ToUtf8(const std::u16string& in);

}  // namespace bg
