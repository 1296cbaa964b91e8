// The four markup passes over a 64,000-byte page, and "Read Web Page" of a 64,000-byte
// VNI-WINDOWS page from a loopback server to the text shown in QEL-WINDOWS, offscreen.
#include "bench/offscreenapplication.h"
#include "tests/support/recordingmessageline.h"
#include "tests/web/serverprocess.h"

#include "encoding/encodingmanager.h"
#include "platform/richeditcontrol.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"
#include "web/core/markuppasses.h"
#include "web/webcommands.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

using namespace quorvane;

constexpr std::size_t kPageSize = 64000;

// A page of the VNI-WINDOWS sample's paragraphs with links, a script and markup around them.
std::string vniPage()
{
    std::ifstream file(QUORVANE_SAMPLES "/vietnamese.vniwin.txt", std::ios::binary);
    std::ostringstream sample;
    // Copies the sample unchanged, because the stream is binary and the VNI-WINDOWS bytes must not
    // be translated. If the sample cannot be read, the paragraphs are empty, but the loop below
    // still ends, since the markup alone makes the page grow.
    sample << file.rdbuf();
    // The script holds a "<b>" inside a string literal, which gives the script pass something that
    // looks like a tag but is not page markup.
    std::string page = "<html><head><title>Trang</title><script>var n = '<b>';</script></head><body>\r\n";
    for (int i = 0; page.size() < kPageSize; ++i)
        page += "<p class=\"text\">" + sample.str() + "</p>\r\n<a href=\"page" + std::to_string(i) + ".htm\">Trang "
              + std::to_string(i) + "</a> <b>|</b>\r\n";
    // The loop overshoots, so the page is cut to exactly 64,000 bytes. The cut can fall inside a
    // tag or a paragraph, and the body and html elements are never closed.
    page.resize(kPageSize);
    return page;
}

void BM_MarkupPasses(benchmark::State &state)
{
    const std::string page = vniPage();
    std::string text;
    for (auto _ : state) {
        // The passes work in the buffer they are given, so each iteration needs a fresh copy of
        // the page. Making that copy is part of the measured time.
        std::string buffer = page;
        qel::web::WebPageState pageState;
        qel::web::BlankScriptBlocks(buffer.data(), int(buffer.size()));
        qel::web::CaptureTitle(buffer.data(), int(buffer.size()), pageState);
        // StripTags gets no length, unlike its neighbours, only the buffer and the same
        // `pageState` that CaptureTitle was given.
        qel::web::StripTags(buffer.data(), pageState);
        qel::web::CheckAllSpaces(buffer.data(), int(buffer.size()), text);
        benchmark::DoNotOptimize(text.data());
    }
    // Counts input bytes, the page size times the iterations, whatever length the resulting text
    // has.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(page.size()));
}
BENCHMARK(BM_MarkupPasses);

void BM_OpenWebPage(benchmark::State &state)
{
    bench::ensureOffscreenApplication();
    // An HTTP client that honours these variables could send the loopback request to a proxy. Both
    // spellings are cleared because environment names are case-sensitive.
    for (const char *name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(name);
    qel::web::test::TemporaryFolder pages;
    pages.write("page.htm", vniPage());
    // The folder is declared before the server, so at the end of the function the server is
    // destroyed first, while the files it serves still exist.
    qel::web::test::ServerProcess server(qel::web::test::ServerProcess::fileServer(pages.path()));
    if (!server.running()) {
        state.SkipWithError("no python3 http.server");
        return;
    }
    test::RecordingMessageLine messageLine;
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState encodingState;
    RichEditControl editor;
    EncodingCommands encoding{editor, encodingState, settings, messageLine};
    PageDocument document;
    // Answers at once that reading may go on, so no iteration waits for a question about saving.
    document.saveModified = [] { return true; };
    // Selecting from 0 to -1 covers the whole text, so each page replaces the previous one instead
    // of being added to it. The view is given the explicit size, so a zero byte would not end the
    // text early. The lambda holds a reference to `editor`, which is declared before `document`
    // and so outlives it.
    document.replaceWithText = [&editor](const QByteArray &bytes) {
        editor.setSelection(0, -1);
        editor.replaceSelection(std::string_view(bytes.constData(), std::size_t(bytes.size())), false);
    };
    document.setUnmodified = [&editor] { editor.setModified(false); };
    WebCommands web(editor, encoding, encodingState, manager, document, pages.path() + "/favorites");
    const std::string url = server.origin() + "/page.htm";
    for (auto _ : state) {
        // A page that was read but not converted also counts as a failure, since it is served in
        // VNI-WINDOWS. The return is needed because SkipWithError does not leave a range-based
        // loop by itself.
        if (!web.OpenWebPage(url) || encodingState.CurrentEncoding != qel::ENC_QELWIN) {
            state.SkipWithError("the page was not read and converted");
            return;
        }
    }
}
BENCHMARK(BM_OpenWebPage)->Unit(benchmark::kMillisecond);

} // namespace
