// Test-side text helpers built from Unicode data (ICU), independent of the engine's tables.
#pragma once

#include "encoding/vietencoding.h"

#include <string>

namespace qeltest {

// Letter index 0..133 of a precomposed Vietnamese letter, computed from its Unicode
// decomposition and the repertoire order (đ, Đ, then per case a â ă e ê i o ô ơ u ư y, the
// plain vowels with tones only, tones acute grave hook tilde dot); -1 for anything else.
int letterIndexFromUnicode(char32_t cp);

// VIQR spelling of a precomposed letter from its Unicode decomposition ("" for non-letters).
std::string viqrFromUnicode(char32_t cp);

// Unicode character name (ICU).
std::string unicodeName(char32_t cp);

// UTF-8 text (composed or not) in `enc`: ASCII as is, each letter by the engine's letter
// bytes of the index computed above; VIQR protects "." and "?" after a toneless vowel.
std::string encodeText(qel::VietEncoding enc, const std::string &utf8);

// The text through the system iconv ("VISCII", "TCVN5712-1"); empty on failure.
std::string iconvEncode(const char *charset, const std::string &utf8);
std::string iconvDecode(const char *charset, const std::string &bytes);

// Bytes as "E1 41 0A" for readable failures.
std::string hex(const std::string &bytes);

// A whole file's bytes, and writing one.
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &bytes);

} // namespace qeltest
