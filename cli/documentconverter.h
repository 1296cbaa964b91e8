// Conversion of the text of a rich-text document from one encoding to another, formats kept.
#pragma once

#include "cutrule.h"

#include "encoding/vietconverter.h"
#include "encoding/vietencoding.h"
#include "richtext/richdocument.h"

#include <string>
#include <vector>

namespace qelconv {

// Converts the bytes of every text run of a document between two of the engine's encodings
// and gives the runs the display face of the target (runs keep their face when the target has
// none). Every other property, and every object, is kept.
//
// The text runs between two objects or paragraph ends are converted as one text, cut where
// the runs meet only where CCutRule allows it: a letter whose bytes two runs share (a VIQR
// "a" in bold before an apostrophe in roman, say) is read whole and goes to the run in which
// it starts.
class CDocumentConverter {
public:
    // `source` ENC_NONVIET reads the text as VIQR; source and target differ.
    CDocumentConverter(qel::VietEncoding source, qel::VietEncoding target);
    ~CDocumentConverter();
    CDocumentConverter(const CDocumentConverter &) = delete;
    CDocumentConverter &operator=(const CDocumentConverter &) = delete;

    // Converts `document` in place; returns an engine result code (the document is only
    // partly converted when it is not CONV_OK).
    int convert(qel::rt::RichDocument &document);

private:
    int convertRuns(const std::vector<qel::rt::Run *> &runs);
    int convertPart(std::string_view text, std::string &output);

    qel::CVietConverter m_converter;
    qel::VietEncoding m_source;
    qel::VietEncoding m_target;
    CCutRule m_rule;
    bool m_allocated = false;
    std::string m_text; // the joined text of the runs being converted
};

} // namespace qelconv
