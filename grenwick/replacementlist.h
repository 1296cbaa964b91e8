// The AutoReplace list and its file, "quorvane.acf": the words, their replacements, and the
// file's little-endian layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::grenwick {

// Words and their replacements, 8-bit text in the editor's encoding, at the same index.
struct ReplacementList {
    std::vector<std::string> words;
    std::vector<std::string> replacements;

    // The replacement of the first word equal to `word` byte for byte (letter case included),
    // or null.
    const std::string *find(std::string_view word) const;

    bool operator==(const ReplacementList &) const = default;
};

// The file: a signed 32-bit entry count, then per entry the word and its replacement, each a
// length and that many bytes. A length is one byte below FF; else FF and two bytes below FFFE;
// else FF FF FF and four bytes. FF FE FF before a length (in the same form) marks UTF-16 text,
// that many 16-bit units, which is read into the ANSI code page ("?" for what it cannot hold).
//
// Reading trusts no count or length: each is checked against the bytes left. A file shorter than
// its count says (or than 4 bytes) gives nothing; a count of 0 or below, an empty list; bytes
// after the last entry are ignored.
std::optional<ReplacementList> readReplacementList(std::string_view bytes);

// Writes the shortest length forms (never UTF-16).
std::string writeReplacementList(const ReplacementList &list);

} // namespace quorvane::grenwick
