// The frame shown on Letter paper with one paragraph of indents and three tab stops, and the
// mouse on its ruler.
#pragma once

#include "app/ruler/pararuler.h"
#include "tests/support/shownframe.h"

#include <QPageSize>
#include <QPrinter>
#include <QMouseEvent>

namespace quorvane::test {

// Letter paper (12240 twips wide) and margins of 1800 twips: the text is 8640 twips wide.
constexpr int kTextWidth = 8640;
constexpr int kPaperExtent = 12240 - 1800;
// The paragraph: first line at 720, following lines at 1080, right indent 720, tabs at
// 2160, 2880 and 3600; a second paragraph without indents follows.
const std::string kIndentedParagraph = "\\pard\\li1080\\fi-360\\ri720\\tx2160\\tx2880\\tx3600\\f0\\fs20 "
                                       "Mot hai ba bon nam sau bay tam chin muoi, mot hai ba bon nam sau "
                                       "bay tam chin muoi, mot hai ba bon nam sau bay tam chin muoi.\\par"
                                       "\\pard second";

class RulerFixture : public ShownFrame {
protected:
    void SetUp() override
    {
        ShownFrame::SetUp();
        QPrinter &printer = view()->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        m_app.m_pageMargins = {1800, 1440, 1800, 1440};
        view()->m_margins = m_app.m_pageMargins;
        m_app.BroadcastPrinterChange(false);
        setRtfBody(kIndentedParagraph);
    }

    CParaRuler *ruler() const { return frame()->rulerBar(); }
    // Where the ruler shows `marker` (the middle of its picture) and `twips` on row `row` of the
    // scale, in the ruler's coordinates.
    QPoint at(const CRulerMarker &marker) const
    {
        return marker.rect().center() + ruler()->drawingOrigin();
    }
    QPoint onScale(int twips, int row = 8) const
    {
        return {ruler()->xOfTwips(twips), CParaRuler::kDrawingTop + row};
    }
    // One mouse event of the left button at `point` of the ruler.
    void mouse(QEvent::Type type, const QPoint &point)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, ruler()->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(ruler(), &event);
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
        syncBars();
    }
    void click(const QPoint &point) { drag(point, point); }
    qel::rt::PARAFORMAT paragraphAt(int pos)
    {
        view()->setSelection(pos, pos);
        return view()->selectionParaFormat();
    }
};

} // namespace quorvane::test
