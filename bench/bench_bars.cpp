// The format bar and the ruler following a selection across a 5 MB document, and the ruler's
// repaint while a tab stop is dragged, offscreen.
#include "app/editorapp.h"
#include "app/formatbar/charformatbar.h"
#include "app/ruler/pararuler.h"
#include "app/view/folivanview.h"
#include "bench/benchdocuments.h"
#include "bench/offscreenapplication.h"

#include <QMainWindow>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

using namespace quorvane;
using namespace quorvane::bench;

// A window with the view, the format bar (answered by the view) and the ruler over it.
struct Bars {
    Bars()
    {
        app.m_unitTable = LoadUnitTable();
        window.setCentralWidget(view);
        window.addToolBar(formatBar);
        window.addToolBarBreak();
        window.addToolBar(ruler);
        formatBar->setOwner(view);
        window.resize(1000, 700);
        window.show();
        QApplication::processEvents(); // the window is exposed: repaints paint
    }
    void sync()
    {
        formatBar->SyncFromView();
        ruler->SyncFromView();
    }
    void mouse(QEvent::Type type, const QPoint &point)
    {
        QMouseEvent event(type, point, ruler->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ruler, &event);
    }

    CEditorApp app;
    QMainWindow window;
    CFolivanView *view = new CFolivanView;
    CCharFormatBar *formatBar = new CCharFormatBar(QStringLiteral("Formatting"));
    CParaRuler *ruler = new CParaRuler([this] { return view; });
};

// The first update of both bars after the selection changed, over a document of 5 M characters:
// the selection's formats are read once for both (sentences alternate plain and bold, so the
// whole text is read).
void BM_SyncFromViewWholeDocument(benchmark::State &state)
{
    ensureOffscreenApplication();
    static const std::string rtf = rtfDocument(kDocumentSize, Measure::Characters);
    Bars bars;
    bars.view->streamIn(RichEditControl::StreamFormat::Rtf, rtf, false);
    int start = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start = 1 - start; // a new selection each time: nothing read before is reused
        bars.view->setSelection(start, -1);
        state.ResumeTiming();
        bars.sync();
    }
    state.counters["characters"] = bars.view->textLength();
    state.counters["paragraphs"] = bars.view->document()->blockCount();
}
BENCHMARK(BM_SyncFromViewWholeDocument)->Unit(benchmark::kMillisecond)->Iterations(20);

// One step of a tab stop's drag: the marker moves to the next snapped place and the ruler
// repaints what changed at once.
void BM_RulerRepaintWhileDraggingTab(benchmark::State &state)
{
    ensureOffscreenApplication();
    Bars bars;
    bars.view->streamIn(RichEditControl::StreamFormat::Rtf,
                        "{\\rtf1\\pard\\li720\\fi-360\\tx2160\\tx2880\\tx3600 text}", false);
    bars.sync();
    const CTabMarker &tab = bars.ruler->tabMarker(0);
    const QPoint start = tab.rect().center() + bars.ruler->drawingOrigin();
    bars.mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        bars.mouse(QEvent::MouseMove, start + QPoint(6 * step, 0));
    }
    bars.mouse(QEvent::MouseButtonRelease, start);
}
BENCHMARK(BM_RulerRepaintWhileDraggingTab)->Unit(benchmark::kMicrosecond);

// The same step as the user sees it: the ruler's repaint, then the event loop moving the dotted
// line through a view full of text, which repaints the text where the line was and is.
void BM_TabDragStepWithTheLineThroughTheText(benchmark::State &state)
{
    ensureOffscreenApplication();
    Bars bars;
    bars.view->streamIn(RichEditControl::StreamFormat::Rtf, rtfDocument(1), false); // a screenful and more
    bars.view->setSelection(0, 0);
    bars.sync();
    // A press on the empty scale makes a new tab stop, which the loop drags.
    const QPoint start(bars.ruler->xOfTwips(1440), CParaRuler::kDrawingTop + 8);
    bars.mouse(QEvent::MouseButtonPress, start);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        bars.mouse(QEvent::MouseMove, start + QPoint(6 * step, 0));
        QApplication::processEvents();
    }
    bars.mouse(QEvent::MouseButtonRelease, start);
}
BENCHMARK(BM_TabDragStepWithTheLineThroughTheText)->Unit(benchmark::kMicrosecond);

// The whole ruler painted, as when it is shown or the unit changes.
void BM_RulerFullRepaint(benchmark::State &state)
{
    ensureOffscreenApplication();
    Bars bars;
    bars.view->streamIn(RichEditControl::StreamFormat::Rtf,
                        "{\\rtf1\\pard\\li720\\fi-360\\tx2160\\tx2880\\tx3600 text}", false);
    bars.sync();
    for (auto _ : state)
        bars.ruler->repaint();
}
BENCHMARK(BM_RulerFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
