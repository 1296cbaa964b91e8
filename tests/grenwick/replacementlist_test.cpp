// The AutoReplace list file: the layout byte for byte, the length forms, UTF-16 entries and
// damaged files.
#include "grenwick/replacementlist.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::grenwick {
namespace {

using namespace std::string_literals;

// Splits the pairs into the two parallel columns of the list, keeping order and duplicates.
ReplacementList listOf(std::initializer_list<std::pair<std::string, std::string>> pairs)
{
    ReplacementList list;
    for (const auto &[word, replacement] : pairs) {
        list.words.push_back(word);
        list.replacements.push_back(replacement);
    }
    return list;
}

TEST(ReplacementListFile, OneEntryIsTwelveBytes)
{
    // Four bytes of count, low byte first, then each text behind its length: 4 + (1 + 3) + (1 + 3)
    // = 12. The s suffix is needed because the bytes contain zeros, at which a plain C string
    // would end.
    const std::string bytes = "\x01\x00\x00\x00\x03teh\x03the"s;
    EXPECT_EQ(writeReplacementList(listOf({{"teh", "the"}})), bytes);
    EXPECT_EQ(readReplacementList(bytes), listOf({{"teh", "the"}}));
    EXPECT_EQ(writeReplacementList({}), "\0\0\0\0"s) << "no list still gives its count";
}

TEST(ReplacementListFile, LengthsTakeTheShortestForm)
{
    struct Row {
        std::size_t length;
        std::string prefix;
    };
    // Lengths up to 254 take one byte. FF announces two bytes, low byte first, so 255 is FF FF 00.
    // FF FF FF announces four, and these start at FFFE already: written in two bytes that length
    // would read FF FE FF, which is the mark of a UTF-16 entry.
    for (const Row &row : {Row{0, "\x00"s}, Row{254, "\xFE"s}, Row{255, "\xFF\xFF\x00"s},
                           Row{0xFFFD, "\xFF\xFD\xFF"s}, Row{0xFFFE, "\xFF\xFF\xFF\xFE\xFF\x00\x00"s},
                           Row{0x12345, "\xFF\xFF\xFF\x45\x23\x01\x00"s}}) {
        SCOPED_TRACE(row.length);
        const ReplacementList list = listOf({{std::string(row.length, 'w'), "r"}});
        const std::string bytes = writeReplacementList(list);
        // Skips the four bytes of the count.
        EXPECT_EQ(bytes.substr(4, row.prefix.size()), row.prefix);
        // The final 2 is the replacement "r" with its length byte.
        EXPECT_EQ(bytes.size(), 4 + row.prefix.size() + row.length + 2);
        EXPECT_EQ(readReplacementList(bytes), list);
    }
}

TEST(ReplacementListFile, Utf16EntriesAreReadIntoTheAnsiCodePage)
{
    // The word "teh" with a one-byte length, the replacement "é☻" with a two-byte one; the
    // smiley has no place in the ANSI code page.
    const std::string bytes = "\x01\x00\x00\x00"
                              "\xFF\xFE\xFF\x03t\0e\0h\0"
                              "\xFF\xFE\xFF\xFF\x02\x00\xE9\x00\x3B\x26"s;
    // Behind the mark FF FE FF the length counts UTF-16 units, not bytes: 03 covers the six bytes
    // of "teh". E9 has the same value in the code page, and 263B becomes "?".
    EXPECT_EQ(readReplacementList(bytes), listOf({{"teh", "\xE9?"}}));
}

TEST(ReplacementListFile, DamagedFilesGiveNothing)
{
    struct Row {
        const char *name;
        std::string bytes;
    };
    // The literals are split after the escapes because "\x01a" would be read as one hexadecimal
    // number. The lengths overshoot what is left: 5 with three bytes remaining, 256 (00 01) with
    // four, and FFFFFFFF with two. A count of 1 stands for a word and its replacement, so a word
    // alone is too little.
    const Row rows[] = {
        {"empty", ""},
        {"short count", "\x01\x00\x00"s},
        {"count without entries", "\x01\x00\x00\x00"s},
        {"fewer entries than counted", "\x02\x00\x00\x00\x01" "a\x01" "b"s},
        {"word without replacement", "\x01\x00\x00\x00\x01" "a"s},
        {"length past the end", "\x01\x00\x00\x00\x05" "ab\x00"s},
        {"two-byte length past the end", "\x01\x00\x00\x00\xFF\x00\x01" "abc\x00"s},
        {"four-byte length past the end", "\x01\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF" "ab"s},
        {"UTF-16 cut short", "\x01\x00\x00\x00\xFF\xFE\xFF\x03t\0e\0"s},
        {"two UTF-16 marks", "\x01\x00\x00\x00\xFF\xFE\xFF\xFF\xFE\xFF\x00\x00"s},
        {"huge count", "\xFF\xFF\xFF\x7F\x00\x00"s},
    };
    for (const Row &row : rows)
        EXPECT_EQ(readReplacementList(row.bytes), std::nullopt) << row.name;
}

TEST(ReplacementListFile, CountsOfZeroOrBelowGiveAnEmptyListAndTrailingBytesAreIgnored)
{
    EXPECT_EQ(readReplacementList("\x00\x00\x00\x00"s), ReplacementList{});
    // The count is signed, so FF FF FF FF is -1 and the bytes after it are not read as entries.
    EXPECT_EQ(readReplacementList("\xFF\xFF\xFF\xFF" "junk"s), ReplacementList{});
    // Reading stops after the counted pair; "more" is left alone and does not make the file
    // damaged.
    EXPECT_EQ(readReplacementList("\x01\x00\x00\x00\x01" "a\x01" "b" "more"s), listOf({{"a", "b"}}));
}

TEST(ReplacementList, FindsTheFirstWordEqualByteForByte)
{
    const ReplacementList list = listOf({{"teh", "the"}, {"Teh", "The"}, {"teh", "second"}});
    ASSERT_NE(list.find("teh"), nullptr);
    // "teh" is listed twice and the earlier entry wins, so the answer is "the" and not "second".
    // The result points at the replacement and is null when no word matches.
    EXPECT_EQ(*list.find("teh"), "the");
    EXPECT_EQ(*list.find("Teh"), "The");
    EXPECT_EQ(list.find("TEH"), nullptr);
    // A beginning of a listed word is no match.
    EXPECT_EQ(list.find("te"), nullptr);
}

} // namespace
} // namespace quorvane::grenwick
