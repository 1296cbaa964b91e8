// Word breaks of the rich-edit control: where words start and end around a position.
#pragma once

namespace quorvane {

// The codes the control answers, with the numbers plug-ins pass.
enum class WordBreak { Left = 0, Right = 1, MoveWordRight = 5, RightBreak = 7 };

// A word is a run of characters other than delimiters (blank, tab, line feed, vertical tab,
// form feed, carriage return, the paragraph break and an embedded object); every other byte,
// control codes that carry Vietnamese letters included, is part of a word. `isDelimiter(i)` tells whether character
// i of a text of `length` characters is a delimiter; `pos` is clamped to [0, length].
//   Left           the start of the word to the left of pos
//   Right          the start of the word to the right of pos (pos itself at the end of the text)
//   MoveWordRight  the next position after pos at which a word begins (the end of the text if none)
//   RightBreak     the delimiter that ends the word at or after pos (the end of the text if none)
template <typename IsDelimiter>
int findWordBreak(WordBreak code, int pos, int length, IsDelimiter isDelimiter)
{
    pos = pos < 0 ? 0 : (pos > length ? length : pos);
    switch (code) {
    case WordBreak::Left:
        while (pos > 0 && isDelimiter(pos - 1))
            --pos;
        while (pos > 0 && !isDelimiter(pos - 1))
            --pos;
        return pos;
    case WordBreak::Right:
    case WordBreak::MoveWordRight:
        while (pos < length && !isDelimiter(pos))
            ++pos;
        while (pos < length && isDelimiter(pos))
            ++pos;
        return pos;
    case WordBreak::RightBreak:
        while (pos < length && !isDelimiter(pos))
            ++pos;
        return pos;
    }
    return pos;
}

} // namespace quorvane
