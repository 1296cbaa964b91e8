// "AutoDetect Format" on a 4095-character document, and a 1 MB document converted to VIQR and
// back to QEL-WINDOWS through the encoding commands, offscreen.
#include "bench/benchdocuments.h"
#include "bench/offscreenapplication.h"
#include "encoding/encodingmanager.h"
#include "platform/richeditcontrol.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace quorvane;
using quorvane::bench::kSentence;

// Appends whole sentences until the text reaches `size`, then cuts it to exactly `size` bytes, so
// the last sentence may end in the middle of a word.
std::string qelWindowsText(std::size_t size)
{
    std::string text;
    // Each third sentence (numbers 2, 5, 8 and so on) ends its paragraph with a lone "\r", so a
    // paragraph holds three sentences.
    for (int sentence = 0; text.size() < size; ++sentence)
        text += sentence % 3 == 2 ? std::string(kSentence) + "\r" : std::string(kSentence);
    text.resize(size);
    return text;
}

// Drops the messages the commands report, so that displaying them adds nothing to the measured
// time.
class NoMessageLine final : public MessageLine {
public:
    void showMessageText(const QString &) override {}
};

// Member order matters: `settings` is built from `manager`, and `commands` from references to four
// of the other members. `commands` therefore comes last, to be constructed after them and
// destroyed before them.
struct Commands {
    explicit Commands(std::size_t size)
    {
        const std::string text = qelWindowsText(size);
        editor.replaceSelection(text, false);
        // The text is inserted as raw QEL-WINDOWS bytes, so the state has to be told their
        // encoding separately.
        state.CurrentEncoding = qel::ENC_QELWIN;
    }
    NoMessageLine messageLine;
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state;
    RichEditControl editor;
    EncodingCommands commands{editor, state, settings, messageLine};
};

void BM_AutoDetect4095(benchmark::State &benchState)
{
    // The application has to exist before Commands constructs its editor control.
    bench::ensureOffscreenApplication();
    Commands c(4095);
    for (auto _ : benchState) {
        c.commands.OnAutoDetect();
        benchmark::DoNotOptimize(c.state.CurrentEncoding);
    }
    if (c.state.CurrentEncoding != qel::ENC_QELWIN)
        benchState.SkipWithError("the text was not detected as QEL-WINDOWS");
}
BENCHMARK(BM_AutoDetect4095)->Unit(benchmark::kMillisecond);

void BM_ConvertToViqrAndBack1MB(benchmark::State &benchState)
{
    bench::ensureOffscreenApplication();
    Commands c(1024 * 1024);
    for (auto _ : benchState) {
        // The second conversion runs only if the first succeeded. A full round trip ends in
        // QEL-WINDOWS again, so the next iteration starts from the same encoding.
        if (!c.commands.ConvertDocument(qel::ENC_VIQR) || !c.commands.ConvertDocument(qel::ENC_QELWIN))
            benchState.SkipWithError("conversion failed");
    }
}
// The count is fixed at three round trips instead of being left to the library, which would
// otherwise choose it from the measured time.
BENCHMARK(BM_ConvertToViqrAndBack1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
