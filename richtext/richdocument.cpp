// The rich-text model.
#include "richdocument.h"

#include <algorithm>

namespace qel::rt {

// Holds a document as paragraphs of formatted runs and measures, flattens, cuts and tidies it. All
// positions rest on Run::length(), so length(), plainText() and slice() have to count breaks and
// objects alike, as one character each. The append methods avoid empty runs and extend a run of
// equal format; code that edits the runs directly can call normalize() to get the same shape.
std::size_t Paragraph::length() const
{
    std::size_t total = 0;
    for (const Run &run : runs)
        total += run.length();
    return total;
}

void Paragraph::appendText(const CHARFORMAT &format, std::string_view bytes)
{
    if (bytes.empty())
        return;
    // An object run is never extended, since a run with both object and text would count as one
    // character and lose its text.
    if (runs.empty() || runs.back().isObject() || !(runs.back().format == format))
        runs.push_back(Run{format, {}, {}});
    runs.back().text.append(bytes);
}

void Paragraph::appendObject(const CHARFORMAT &format, std::string_view rtfGroup)
{
    if (!rtfGroup.empty())
        runs.push_back(Run{format, {}, std::string(rtfGroup)});
}

RichDocument::RichDocument() : m_paragraphs(1) {}

Paragraph &RichDocument::appendParagraph(const PARAFORMAT &format)
{
    m_paragraphs.push_back(Paragraph{format, {}});
    return m_paragraphs.back();
}

std::size_t RichDocument::length() const
{
    // The test keeps the subtraction from wrapping around when a caller has emptied the vector.
    std::size_t total = m_paragraphs.empty() ? 0 : m_paragraphs.size() - 1;
    for (const Paragraph &paragraph : m_paragraphs)
        total += paragraph.length();
    return total;
}

std::string RichDocument::plainText() const
{
    std::string text;
    text.reserve(length());
    for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
        if (i > 0)
            text += kParagraphBreak;
        for (const Run &run : m_paragraphs[i].runs) {
            if (run.isObject())
                text += kObjectPlaceholder;
            else
                text += run.text;
        }
    }
    return text;
}

RichDocument RichDocument::slice(std::size_t from, std::size_t to) const
{
    RichDocument part;
    part.m_paragraphs.clear();
    to = std::min(to, length());
    from = std::min(from, to);
    std::size_t pos = 0; // position of the current paragraph's first character
    for (const Paragraph &paragraph : m_paragraphs) {
        const std::size_t end = pos + paragraph.length();
        // Both comparisons include the ends, so a break inside the range yields the paragraphs on
        // both sides even if no text of them is taken. In "ab\rcd", slice(2, 3) gives two empty
        // paragraphs.
        if (end >= from && pos <= to) {
            Paragraph &piece = part.appendParagraph(paragraph.format);
            std::size_t runPos = pos;
            for (const Run &run : paragraph.runs) {
                const std::size_t runEnd = runPos + run.length();
                const std::size_t a = std::max(runPos, from);
                const std::size_t b = std::min(runEnd, to);
                if (a < b) {
                    if (run.isObject())
                        piece.appendObject(run.format, run.object);
                    else
                        piece.appendText(run.format, std::string_view(run.text).substr(a - runPos, b - a));
                }
                runPos = runEnd;
            }
        }
        // One more than the end, for the paragraph break.
        pos = end + 1;
        if (pos > to)
            break;
    }
    if (part.m_paragraphs.empty())
        part.m_paragraphs.emplace_back();
    return part;
}

void RichDocument::normalize()
{
    if (m_paragraphs.empty())
        m_paragraphs.emplace_back();
    for (Paragraph &paragraph : m_paragraphs) {
        std::vector<Run> merged;
        merged.reserve(paragraph.runs.size());
        for (Run &run : paragraph.runs) {
            // Dropping an empty run first lets the runs on its two sides meet and merge.
            if (!run.isObject() && run.text.empty())
                continue;
            if (!run.isObject() && !merged.empty() && !merged.back().isObject()
                && merged.back().format == run.format)
                merged.back().text += run.text;
            else
                merged.push_back(std::move(run));
        }
        paragraph.runs = std::move(merged);
    }
}

} // namespace qel::rt
