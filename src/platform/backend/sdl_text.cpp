// Text with SDL_ttf, the face chosen by fontconfig for the font name and the
// language (a .ttc collection has one face per language; the language picks it).
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "platform/backend/backend.h"

namespace bg::backend {
namespace {

// Decodes UTF-8. The lead byte gives the length and each further byte adds six bits: C3 A9 has
// length 2, C3 & 1F is 3, and 3 << 6 | 29 gives E9. A byte that cannot lead a sequence counts as
// one character, and a sequence cut off by the end of the string stops there.
std::vector<uint32_t> codepoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    uint32_t cp = n == 1 ? c : c & (0x7f >> n);
    for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

// One face inside a font file. The file name stays empty when fontconfig finds nothing.
struct Face {
  std::string file;
  int index = 0;
  FcCharSet* charset = nullptr;  // owned by the cache
};

// Allocated on the heap and never destroyed, so closeAll() can still use it at exit whatever the
// order of static destruction. Map entries do not move, so references to a Face survive later
// insertions.
std::map<std::string, Face>& faces() {
  static auto& cache = *new std::map<std::string, Face>;
  return cache;
}

// Open fonts by file, face index and pixel size. A null entry records a font that failed to open.
std::map<std::string, TTF_Font*>& fonts() {
  static auto& open = *new std::map<std::string, TTF_Font*>;
  return open;
}

// Fonts and fontconfig are closed at exit, so leak checkers see a clean heap.
void closeAll() {
  for (auto& [key, f] : fonts())
    if (f) TTF_CloseFont(f);
  // Emptied before TTF_Quit(), because fonts must be closed while SDL_ttf is still running.
  fonts().clear();
  for (auto& [key, face] : faces())
    if (face.charset) FcCharSetDestroy(face.charset);
  faces().clear();
  if (TTF_WasInit()) TTF_Quit();
  FcFini();
}

FcConfig* config() {
  // The initialiser runs once, so closeAll() is registered a single time.
  static FcConfig* cfg = [] {
    FcInit();
    std::atexit(closeAll);
    return FcConfigGetCurrent();
  }();
  return cfg;
}

// Best face for the pattern; with `need`, one that also covers those characters.
Face match(const std::string& font, const std::string& lang, const std::vector<uint32_t>* need) {
  Face face;
  // Builds a fontconfig pattern such as "Arial:lang=ja".
  std::string spec = font + (lang.empty() ? "" : ":lang=" + lang);
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(spec.c_str()));
  if (!pat) return face;
  if (need) {
    FcCharSet* cs = FcCharSetCreate();
    for (uint32_t cp : *need)
      if (cp > 0x20) FcCharSetAddChar(cs, cp);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcCharSetDestroy(cs);
  }
  // Both substitutions have to run before FcFontMatch(), which expects a completed pattern.
  FcConfigSubstitute(config(), pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* found = FcFontMatch(config(), pat, &result);
  FcPatternDestroy(pat);
  if (!found) return face;
  FcChar8* file = nullptr;
  // The string belongs to the pattern, so it is copied before the pattern is destroyed. The
  // character set gets a reference of its own below for the same reason.
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
  FcPatternGetInteger(found, FC_INDEX, 0, &face.index);
  FcCharSet* cs = nullptr;
  if (FcPatternGetCharSet(found, FC_CHARSET, 0, &cs) == FcResultMatch) face.charset = FcCharSetCopy(cs);
  FcPatternDestroy(found);
  return face;
}

// Spaces and control characters are not required. A face without a character set covers nothing,
// not even empty text.
bool covers(const Face& f, const std::vector<uint32_t>& cps) {
  if (!f.charset) return false;
  for (uint32_t cp : cps)
    if (cp > 0x20 && !FcCharSetHasChar(f.charset, cp)) return false;
  return true;
}

// Tries the face for the font and language first, and looks for a wider one only when a character
// is missing. Both answers are cached.
const Face& faceFor(const std::string& font, const std::string& lang, const std::vector<uint32_t>& cps) {
  auto& cache = faces();
  std::string key = font + "|" + lang;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, match(font, lang, nullptr)).first;
  if (covers(it->second, cps)) return it->second;
  // Text outside the language's face: a face that covers all of it.
  uint32_t first = 0;
  for (uint32_t cp : cps)
    if (cp > 0x20 && !(it->second.charset && FcCharSetHasChar(it->second.charset, cp))) {
      first = cp;
      break;
    }
  // The key holds the 256-character block of the first missing character: U+4E2D gives 78, as in
  // "Arial|en|78". Other texts missing a character from that block reuse the match, so its
  // coverage is checked again below.
  std::string wide = key + "|" + std::to_string(first >> 8);
  auto w = cache.find(wide);
  if (w == cache.end()) w = cache.emplace(wide, match(font, lang, &cps)).first;
  // If the wider face does not cover the whole text either, the language's own face is kept,
  // unless it has no character set.
  return covers(w->second, cps) || !it->second.charset ? w->second : it->second;
}

TTF_Font* openFont(const Face& face, int px) {
  auto& open = fonts();
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  std::string key = face.file + "#" + std::to_string(face.index) + "#" + std::to_string(px);
  auto it = open.find(key);
  if (it != open.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
  if (!f) SDL_Log("font %s: %s", face.file.c_str(), TTF_GetError());
  else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failure is stored too, so a missing font is tried and logged once per size.
  open[key] = f;
  return f;
}

int widthOf(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool breaksAround(uint32_t cp) { return cp >= 0x2e80; }  // CJK and Hangul wrap between characters

// Byte offsets where each codepoint starts, plus the end.
std::vector<size_t> starts(const std::string& s) {
  std::vector<size_t> out;
  // Bytes of the form 10xxxxxx continue a character and are skipped.
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) out.push_back(i);
  out.push_back(s.size());
  return out;
}

// Fills each line with as many characters as fit, then goes back to the last place a break is
// allowed. A width of zero or less turns wrapping off. With room for five equal characters, "ab
// cde" overflows at the e, returns to the break after the space and gives "ab" and "cde".
void wrapParagraph(TTF_Font* f, const std::string& para, int width, std::vector<std::string>& lines) {
  if (width <= 0 || widthOf(f, para) <= width) {
    lines.push_back(para);
    return;
  }
  std::vector<size_t> at = starts(para);
  std::vector<uint32_t> cps = codepoints(para);
  size_t lineStart = 0;  // codepoint index
  while (lineStart < cps.size()) {
    size_t lastBreak = 0, k = lineStart;
    for (; k < cps.size(); ++k) {
      std::string candidate = para.substr(at[lineStart], at[k + 1] - at[lineStart]);
      // The first character is accepted even if it is too wide, so every line makes progress.
      if (k > lineStart && widthOf(f, candidate) > width) break;
      // A break is allowed after a space and on either side of a CJK character. lastBreak is the
      // index where the next line would start.
      if (cps[k] == ' ' || breaksAround(cps[k]) || (k + 1 < cps.size() && breaksAround(cps[k + 1]))) lastBreak = k + 1;
    }
    // A word with no break inside is cut where it overflows: "abcdef" with room for four gives
    // "abcd" and "ef".
    size_t end = k == cps.size() ? k : (lastBreak > lineStart ? lastBreak : std::max(k, lineStart + 1));
    std::string line = para.substr(at[lineStart], at[end] - at[lineStart]);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    lineStart = end;
    while (lineStart < cps.size() && cps[lineStart] == ' ') ++lineStart;
  }
}

}  // namespace

// Names the chosen face as file and index, so faces within one collection can be told apart.
std::string fontFaceFor(const std::string& font, const std::string& lang, const std::string& text) {
  const Face& f = faceFor(font, lang, codepoints(text));
  return f.file + "#" + std::to_string(f.index);
}

bool fontCovers(const std::string& font, const std::string& lang, const std::string& text) {
  auto cps = codepoints(text);
  return covers(faceFor(font, lang, cps), cps);
}

// Draws white glyphs on a transparent image, so a colour multiplied in later comes out unchanged.
// Empty text or a font that cannot be opened gives an empty image.
Image rasterizeText(const TextRequest& req) {
  if (req.text.empty()) return {};
  const Face& face = faceFor(req.font.empty() ? "Arial" : req.font, req.lang, codepoints(req.text));
  TTF_Font* f = openFont(face, std::max(1, req.pixelSize));
  if (!f) return {};
  std::vector<std::string> lines;
  size_t from = 0;
  // Each newline ends a paragraph, so "a\n" gives two lines and the empty one still adds height.
  for (;;) {
    size_t nl = req.text.find('\n', from);
    wrapParagraph(f, req.text.substr(from, nl == std::string::npos ? std::string::npos : nl - from), req.wrapWidth,
                  lines);
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  // The larger value keeps glyphs of neighbouring lines from overlapping.
  int skip = std::max(TTF_FontLineSkip(f), TTF_FontHeight(f));
  // A wrap width fixes the image width even when the lines are shorter; otherwise the widest line
  // decides.
  int width = req.wrapWidth;
  if (width <= 0)
    for (const auto& l : lines) width = std::max(width, widthOf(f, l));
  Image img;
  img.width = std::max(1, width);
  img.height = std::max(1, skip * int(lines.size()));
  img.rgba.assign(size_t(img.width) * size_t(img.height) * 4, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) continue;
    int x = req.align == HAlign::Center ? (img.width - rgba->w) / 2 : req.align == HAlign::Right ? img.width - rgba->w : 0;
    // A line wider than the image starts at the left edge and is clipped on the right by n below.
    // Centring a 60 pixel line in 100 pixels gives x = 20.
    x = std::max(0, x);
    int y0 = int(i) * skip;
    for (int y = 0; y < rgba->h && y0 + y < img.height; ++y) {
      const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      int n = std::min(rgba->w, img.width - x);
      if (n > 0) std::memcpy(&img.rgba[(size_t(y0 + y) * size_t(img.width) + size_t(x)) * 4], src, size_t(n) * 4);
    }
    SDL_FreeSurface(rgba);
  }
  return img;
}

}  // namespace bg::backend
