// A readable one-line-per-run description of a document, for comparing against expectations.
#pragma once

#include "richtext/faceencoding.h"
#include "richtext/richdocument.h"

#include <unicode/unistr.h>

#include <cstdio>
#include <string>

namespace qel::rt {

// Paragraphs as "P start/offset/right align [bullet] tabs", runs as "  face size flags colour offset|text";
// bytes outside 20-7E and the backslash are written \xx.
inline std::string describe(const RichDocument &document)
{
    std::string out;
    // This holds a paragraph's heading, a run's heading or a single escaped byte. snprintf cuts
    // whatever goes beyond 159 characters, so text and object data, which can be long, go to out
    // byte by byte instead.
    char buffer[160];
    for (const Paragraph &paragraph : document.paragraphs()) {
        const PARAFORMAT &p = paragraph.format;
        std::snprintf(buffer, sizeof buffer, "P %d/%d/%d a%d", int(p.dxStartIndent), int(p.dxOffset),
                      int(p.dxRightIndent), int(p.wAlignment));
        out += buffer;
        // Only the bullet style leaves a mark, so a paragraph with another wNumbering value reads
        // the same as a plain one.
        if (p.wNumbering == PFN_BULLET)
            out += " bullet";
        for (int i = 0; i < p.cTabCount; ++i)
            out += " t" + std::to_string(p.rgxTabs[i]);
        out += '\n';
        for (const Run &run : paragraph.runs) {
            const CHARFORMAT &f = run.format;
            std::string flags;
            // Letters come in this fixed order, so bold and italic always read "BI". The first
            // pair is spelt out because the list's element type is deduced from it; the others can
            // then be bare braces.
            for (const auto &[bit, letter] : {std::pair{CFE_BOLD, 'B'}, {CFE_ITALIC, 'I'}, {CFE_UNDERLINE, 'U'},
                                              {CFE_STRIKEOUT, 'S'}, {CFE_PROTECTED, 'P'}}) {
                if (f.dwEffects & bit)
                    flags += letter;
            }
            // An automatic colour hides crTextColor, whatever it holds. Other colours are the
            // decimal COLORREF with red in the low byte: 255 is pure red and 16711680 (0xFF0000)
            // is pure blue.
            const std::string color = (f.dwEffects & CFE_AUTOCOLOR) ? std::string("auto")
                                                                    : std::to_string(f.crTextColor);
            // The dash keeps the fields in place when no effect is set. The face is copied into a
            // std::string because %s needs a terminated string, and its bytes are written raw,
            // without the \xx form used for text.
            std::snprintf(buffer, sizeof buffer, "  %s %d %s %s %d|", std::string(f.faceName()).c_str(),
                          int(f.yHeight), flags.empty() ? "-" : flags.c_str(), color.c_str(), int(f.yOffset));
            out += buffer;
            const std::string &bytes = run.isObject() ? run.object : run.text;
            for (const char c : bytes) {
                // Escaping the newline keeps a run on one line, and escaping the backslash as \5c
                // keeps a written \09 distinct from a real tab.
                if (c >= 0x20 && c < 0x7F && c != '\\') {
                    out += c;
                } else {
                    // Without the cast to an unsigned byte, a signed char such as 0x89 would be
                    // widened with its sign and print as ffffff89.
                    std::snprintf(buffer, sizeof buffer, "\\%02x", unsigned(std::uint8_t(c)));
                    out += buffer;
                }
            }
            out += run.isObject() ? " (object)\n" : "\n";
        }
    }
    return out;
}

// Each run as "face:text", its text decoded through its face and written in UTF-8; runs joined
// by "|", paragraphs by "/".
inline std::string describeRuns(const RichDocument &document)
{
    std::string out;
    for (const Paragraph &paragraph : document.paragraphs()) {
        // The slash is written only once out holds something, so paragraphs without runs at the
        // very start add nothing.
        if (!out.empty())
            out += '/';
        for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
            const Run &run = paragraph.runs[i];
            // Decoding through the run's own face lets the result show characters rather than
            // bytes, so runs in different encodings can be compared as Unicode.
            const std::u32string text = FaceEncoding::forFace(run.format.faceName()).decode(run.text);
            out += (i ? "|" : "") + std::string(run.format.faceName()) + ':';
            // toUTF8String appends to out, so the face name and colon written just before stay.
            // The cast only changes the type's name: char32_t and UChar32 are both 32 bits wide.
            icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32 *>(text.data()), std::int32_t(text.size()))
                .toUTF8String(out);
        }
    }
    return out;
}

} // namespace qel::rt
