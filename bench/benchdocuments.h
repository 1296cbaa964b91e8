// Vietnamese documents the benchmarks share: a sentence in QEL-WINDOWS and large RTF documents of it.
#pragma once

#include "richtext/richdocument.h"
#include "richtext/rtfwriter.h"

#include <string>

namespace quorvane::bench {

inline constexpr std::size_t kDocumentSize = 5 * 1024 * 1024;

// "Tiếng Việt có dấu, được viết bằng bảng mã QEL-WINDOWS." in QEL-WINDOWS bytes.
inline constexpr char kSentence[] = "Ti\x89ng Vi\x8Ct c\xF3 d\xC3u, \xC7\xDC\xAE" "c vi\x89t b\xA2ng b\xE4ng m\xE3 QEL-WINDOWS. ";

// An RTF document of paragraphs of four sentences in "QEL Helv" 12 points, every other sentence
// bold: of at least `size` bytes of RTF, or with `characters`, of at least `size` characters.
enum class Measure { RtfBytes, Characters };
inline std::string rtfDocument(std::size_t size = kDocumentSize, Measure measure = Measure::RtfBytes)
{
    using namespace qel::rt;
    RichDocument document;
    const CHARFORMAT plain = makeCharFormat("QEL Helv", 240);
    CHARFORMAT bold = plain;
    bold.dwEffects |= CFE_BOLD;
    std::string rtf;
    for (int sentence = 0;; ++sentence) {
        Paragraph &paragraph = sentence % 4 == 0 ? document.appendParagraph(makeParaFormat())
                                                 : document.paragraphs().back();
        paragraph.appendText(sentence % 2 ? bold : plain, kSentence);
        if (sentence % 4096 != 4095)
            continue;
        if (measure == Measure::Characters && std::size_t(document.length()) >= size)
            return RtfWriter::write(document);
        if (measure == Measure::RtfBytes && (rtf = RtfWriter::write(document)).size() >= size)
            return rtf;
    }
}

} // namespace quorvane::bench
