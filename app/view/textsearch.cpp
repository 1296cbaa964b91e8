// Finding a text typed as Unicode among the characters of the rich-edit control.
#include "app/view/textsearch.h"

#include "platform/facecodec.h"
#include "platform/richeditcontrol.h"
#include "platform/richeditformats.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace quorvane {

namespace {

// `text` as the face of `codec` holds it, or nothing when the face cannot hold all of it.
std::optional<QString> heldBy(const FaceCodec &codec, const QString &text)
{
    QString held;
    held.reserve(text.size());
    for (const QChar ch : text) {
        const std::uint8_t byte = codec.encode(ch);
        if (byte == 0)
            return std::nullopt;
        held += codec.decode(byte);
    }
    return held;
}

} // namespace

TextSearch::TextSearch(const RichEditControl &control, const SearchRequest &request)
    : m_request(request)
{
    const QTextDocument &document = *control.document();
    m_text = document.toRawText().left(control.textLength());

    const QString defaultFace = RichEditFormats::faceName(control.defaultCharFormat());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString face = RichEditFormats::faceName(fragment.charFormat());
            const FaceCodec *codec = &FaceCodec::forFace(face.isEmpty() ? defaultFace : face);
            if (m_runs.empty() || m_runs.back().second != codec)
                m_runs.emplace_back(fragment.position(), codec);
        }
    }
    if (m_runs.empty())
        m_runs.emplace_back(0, &FaceCodec::forFace(defaultFace));

    const QString wanted = request.what.normalized(QString::NormalizationForm_C);
    if (wanted.isEmpty())
        return;
    for (const auto &run : m_runs) {
        const FaceCodec *codec = run.second;
        const auto seen = [codec](const Form &form) {
            return std::find(form.faces.begin(), form.faces.end(), codec) != form.faces.end();
        };
        if (std::any_of(m_forms.begin(), m_forms.end(), seen))
            continue;
        const std::optional<QString> held = heldBy(*codec, wanted);
        if (!held)
            continue;
        const auto same = std::find_if(m_forms.begin(), m_forms.end(),
                                       [&held](const Form &form) { return form.text == *held; });
        if (same != m_forms.end())
            same->faces.push_back(codec);
        else
            m_forms.push_back({*held, {codec}});
    }
}

const FaceCodec *TextSearch::faceAt(int pos) const
{
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), pos,
                                        [](int p, const auto &run) { return p < run.first; });
    return after == m_runs.begin() ? m_runs.front().second : std::prev(after)->second;
}

bool TextSearch::isWordBreak(int pos) const
{
    if (pos <= 0 || pos >= m_text.size())
        return true;
    return FaceCodec::isWordDelimiter(m_text[pos - 1]) || FaceCodec::isWordDelimiter(m_text[pos]);
}

bool TextSearch::accepts(int pos, const Form &form) const
{
    if (std::find(form.faces.begin(), form.faces.end(), faceAt(pos)) == form.faces.end())
        return false;
    return !m_request.wholeWord || (isWordBreak(pos) && isWordBreak(pos + int(form.text.size())));
}

std::optional<int> TextSearch::firstIn(const Form &form, int from, int to) const
{
    const Qt::CaseSensitivity cs = m_request.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype pos = m_text.indexOf(form.text, std::max(from, 0), cs); pos >= 0 && pos < to;
         pos = m_text.indexOf(form.text, pos + 1, cs)) {
        if (accepts(int(pos), form))
            return int(pos);
    }
    return std::nullopt;
}

std::optional<int> TextSearch::lastIn(const Form &form, int from, int to) const
{
    const Qt::CaseSensitivity cs = m_request.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    from = std::max(from, 0);
    to = std::min(to, int(m_text.size()));
    // lastIndexOf reads a negative start as counting from the end, so the loop stops at 0.
    for (qsizetype pos = to > 0 ? m_text.lastIndexOf(form.text, to - 1, cs) : -1; pos >= from;
         pos = pos > 0 ? m_text.lastIndexOf(form.text, pos - 1, cs) : -1) {
        if (accepts(int(pos), form))
            return int(pos);
    }
    return std::nullopt;
}

std::optional<TextMatch> TextSearch::find(int from, int to) const
{
    return find(from, to, m_request.down);
}

std::optional<TextMatch> TextSearch::find(int from, int to, bool down) const
{
    std::optional<TextMatch> best;
    for (const Form &form : m_forms) {
        const int length = int(form.text.size());
        const std::optional<int> pos = down ? firstIn(form, from, to)
                                            : lastIn(form, from - length + 1, to - length + 1);
        if (pos && (!best || (down ? *pos < best->start : *pos > best->start)))
            best = TextMatch{*pos, *pos + int(form.text.size())};
    }
    return best;
}

bool TextSearch::matchesAt(int start, int end) const
{
    if (start < 0 || end > m_text.size())
        return false;
    const Qt::CaseSensitivity cs = m_request.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringView span = QStringView(m_text).mid(start, end - start);
    return std::any_of(m_forms.begin(), m_forms.end(), [&](const Form &form) {
        return span.compare(form.text, cs) == 0 && accepts(start, form);
    });
}

std::vector<TextMatch> TextSearch::findAll() const
{
    std::vector<TextMatch> matches;
    const int length = int(m_text.size());
    for (std::optional<TextMatch> match = find(0, length, true); match;
         match = find(match->end, length, true))
        matches.push_back(*match);
    return matches;
}

} // namespace quorvane
