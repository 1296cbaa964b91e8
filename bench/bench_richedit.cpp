// Loading a 5 MB QEL-WINDOWS text and 5 MB RTF documents (one of them with 20 pictures) into the
// rich-edit control, offscreen.
#include "bench/benchdocuments.h"
#include "bench/offscreenapplication.h"
#include "picturertf.h"
#include "platform/richeditcontrol.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using quorvane::RichEditControl;
using quorvane::bench::kDocumentSize;
using quorvane::bench::kSentence;
using quorvane::bench::rtfDocument;

std::string qelWindowsText()
{
    std::string text;
    // The loop overshoots by less than one 55-byte sentence and its line end, so 128 spare bytes
    // avoid any regrowth.
    text.reserve(kDocumentSize + 128);
    // Every third sentence (2, 5, 8 and so on) ends its line.
    for (int sentence = 0; text.size() < kDocumentSize; ++sentence)
        text += sentence % 3 == 2 ? std::string(kSentence) + "\r\n" : std::string(kSentence);
    return text;
}

// Loads `data` into a window-sized control; with `layOut` also lays out every line (as showing
// the end of the document or counting its lines does).
void loadInto(benchmark::State &state, RichEditControl::StreamFormat format, const std::string &data,
              bool layOut = false)
{
    quorvane::bench::ensureOffscreenApplication();
    RichEditControl control;
    control.resize(800, 600);
    control.show();
    for (auto _ : state) {
        control.streamIn(format, data, false);
        benchmark::DoNotOptimize(layOut ? control.lineCount() : control.textLength());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(data.size()));
    state.counters["characters"] = control.textLength();
    if (layOut) {
        state.counters["paragraphs"] = control.document()->blockCount();
        state.counters["lines"] = control.lineCount();
    }
}

void BM_LoadQelWindowsText(benchmark::State &state)
{
    // Built once and before the timed loop; a repeated run of this function reuses it.
    static const std::string text = qelWindowsText();
    loadInto(state, RichEditControl::StreamFormat::Text, text);
}
// A fixed count keeps the library from choosing its own number of these long passes.
BENCHMARK(BM_LoadQelWindowsText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadQelWindowsTextAndLayOut(benchmark::State &state)
{
    static const std::string text = qelWindowsText();
    loadInto(state, RichEditControl::StreamFormat::Text, text, true);
}
BENCHMARK(BM_LoadQelWindowsTextAndLayOut)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadRtf(benchmark::State &state)
{
    static const std::string rtf = rtfDocument();
    loadInto(state, RichEditControl::StreamFormat::Rtf, rtf);
}
BENCHMARK(BM_LoadRtf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening a 5 MB RTF with 20 photographs up to its first paint: reading, filling the control,
// laying out and drawing the first screen, whose pictures are decoded then. Once only: a second
// round would find them decoded already.
void BM_OpenRtfWithPicturesToFirstPaint(benchmark::State &state)
{
    quorvane::bench::ensureOffscreenApplication();
    static const std::string rtf = bench::pictureRtf();
    RichEditControl control;
    control.resize(800, 600);
    control.show();
    for (auto _ : state) {
        control.streamIn(RichEditControl::StreamFormat::Rtf, rtf, false);
        benchmark::DoNotOptimize(control.viewport()->grab());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
    state.counters["bytes"] = double(rtf.size());
}
BENCHMARK(BM_OpenRtfWithPicturesToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(1);

// The encoding commands' last step: the whole text gets the face of its new encoding.
void BM_FaceChangeWholeDocument(benchmark::State &state)
{
    static const std::string text = qelWindowsText();
    quorvane::bench::ensureOffscreenApplication();
    RichEditControl control;
    control.resize(800, 600);
    control.show();
    control.streamIn(RichEditControl::StreamFormat::Text, text, false);
    qel::rt::CHARFORMAT face;
    face.dwMask = qel::rt::CFM_FACE;
    bool vnTime = false;
    for (auto _ : state) {
        vnTime = !vnTime;
        face.setFaceName(vnTime ? "VNTime" : "QEL Helv");
        control.selectAll();
        control.setSelectionCharFormat(face);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_FaceChangeWholeDocument)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_WholeTextOut(benchmark::State &state)
{
    static const std::string text = qelWindowsText();
    quorvane::bench::ensureOffscreenApplication();
    RichEditControl control;
    control.streamIn(RichEditControl::StreamFormat::Text, text, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(control.text());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_WholeTextOut)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
