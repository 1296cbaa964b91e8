// Conversion of the text of a rich-text document from one encoding to another, formats kept.
#include "documentconverter.h"

#include "encoding/resultcode.h"
#include "richtext/displayfaces.h"

#include <algorithm>

namespace qelconv {

// Rewrites a document's runs in place. convert gathers neighbouring runs into groups, convertRuns
// joins each group's text and finds cuts that CCutRule accepts, and convertPart hands each piece
// to the engine and stores the result in its run. The first code other than CONV_OK ends the work.
// m_source has to be declared before m_rule, since the rule is built from the adjusted source.
CDocumentConverter::CDocumentConverter(qel::VietEncoding source, qel::VietEncoding target)
    : m_source(source == qel::ENC_NONVIET ? qel::ENC_VIQR : source), m_target(target),
      m_rule(m_source, target)
{
}

CDocumentConverter::~CDocumentConverter()
{
    if (m_allocated)
        m_converter.FreeBuffers();
}

int CDocumentConverter::convert(qel::rt::RichDocument &document)
{
    const std::string_view face = qel::rt::displayFace(m_target);
    for (qel::rt::Paragraph &paragraph : document.paragraphs()) {
        std::vector<qel::rt::Run *> runs;
        for (qel::rt::Run &run : paragraph.runs) {
            if (run.isObject()) {
                // An object ends the text before it, so the runs gathered so far are converted and
                // a new group starts.
                if (const int code = convertRuns(runs); code != qel::CONV_OK)
                    return code;
                runs.clear();
                continue;
            }
            if (!face.empty())
                run.format.setFaceName(face);
            runs.push_back(&run);
        }
        if (const int code = convertRuns(runs); code != qel::CONV_OK)
            return code;
    }
    document.normalize();
    return qel::CONV_OK;
}

int CDocumentConverter::convertRuns(const std::vector<qel::rt::Run *> &runs)
{
    m_text.clear();
    for (const qel::rt::Run *run : runs)
        m_text += run->text;
    // The view points into the joined copy, so overwriting a run's text below leaves the parts
    // still to come intact.
    const std::string_view text = m_text;

    // Walk the text once; `escaped` is the VIQR escape state of the byte at `position`.
    std::size_t position = 0;
    bool escaped = false;
    std::size_t start = 0;
    std::size_t end = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        end += runs[i]->text.size();
        // An earlier cut may already lie beyond the end of this run; the maximum then makes its
        // part empty. The last run takes all that remains.
        std::size_t cut = i + 1 < runs.size() ? std::max(end, start) : text.size();
        for (; position < cut; ++position)
            escaped = CCutRule::escapesNext(text, position, escaped);
        // Moves a forbidden cut to the right. With VIQR source and runs "a" and "'b", position 1
        // is refused because the apostrophe continues the letter, and position 2 is allowed: the
        // first run gets "a'", the second "b".
        while (position > 0 && position < text.size() && !m_rule.allows(text, position, escaped)) {
            escaped = CCutRule::escapesNext(text, position, escaped);
            ++position;
        }
        cut = position;
        if (const int code = convertPart(text.substr(start, cut - start), runs[i]->text);
            code != qel::CONV_OK)
            return code;
        start = cut;
    }
    return qel::CONV_OK;
}

int CDocumentConverter::convertPart(std::string_view text, std::string &output)
{
    // A run whose bytes all went to an earlier run ends up empty here.
    if (text.empty()) {
        output.clear();
        return qel::CONV_OK;
    }
    // Buffers are allocated at the first non-empty part and kept for later ones; the destructor
    // frees them.
    if (!m_allocated) {
        if (!m_converter.AllocateBuffers())
            return qel::CONV_NO_MEMORY;
        m_allocated = true;
    }
    return m_converter.ConvertMemory(text.data(), text.size(), m_source, m_target, output);
}

} // namespace qelconv
