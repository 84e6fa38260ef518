/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Each direction decodes a code
 * point, replaces what is malformed, and encodes the rest, so conversion always yields valid text
 * and never fails on bad input.
 */
#include "bridge/utf16.h"

#include <cstdint>

namespace bg {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at in[i], advancing i; malformed input gives U+FFFD.
char32_t decodeUtf8(const std::string& in, size_t& i) {
  // Through a signed char, bytes from 0x80 up would turn negative and fail the range tests.
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(in[k]); };
  uint8_t b0 = byte(i++);
  if (b0 < 0x80) return b0;
  int extra;
  char32_t cp;
  // The smallest value that needs this sequence length; anything below it is an overlong form. C0
  // 80 decodes to 0, under 0x80, and is replaced.
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so it starts the next code point: E2 41 gives U+FFFD and
    // then "A".
    if (i >= in.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

// Expects a valid code point, which utf16ToUtf8 ensures by replacing lone surrogates first. U+20AC
// becomes E2 82 AC.
void encodeUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& in) {
  std::u16string out;
  // No sequence yields more UTF-16 units than it has bytes, so this is enough room.
  out.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    char32_t cp = decodeUtf8(in, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper and lower ten bits give D83D and DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string utf16ToUtf8(const std::u16string& in) {
  std::string out;
  out.reserve(in.size() * 3);
  for (size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      // The low half was used too; without this step it would be read again as a lone surrogate.
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;  // a lone surrogate
    }
    encodeUtf8(out, cp);
  }
  return out;
}

}  // namespace bg
