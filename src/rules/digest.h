// FNV-1a digests of text: the same from run to run and build to build, so what
// is stored under one (a saved game's check line, a cached file's name) is
// found again by later versions. Not for anything an attacker must not forge.
#pragma once
#include <cstdint>
#include <string_view>

template <typename Word, Word kOffset, Word kPrime>
constexpr Word fnv1a(std::string_view text) {
  Word h = kOffset;
  for (unsigned char c : text) {
    h ^= c;
    h *= kPrime;
  }
  return h;
}

constexpr uint32_t fnv1a32(std::string_view text) { return fnv1a<uint32_t, 2166136261u, 16777619u>(text); }
constexpr uint64_t fnv1a64(std::string_view text) {
  return fnv1a<uint64_t, 14695981039346656037ull, 1099511628211ull>(text);
}
