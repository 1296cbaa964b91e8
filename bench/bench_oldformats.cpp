// Opening a 5 MB MS-DOS text as the document does: read through the MS-DOS text file (code
// page 437 to the ANSI page, progress on a message line) and loaded into the rich-edit control,
// offscreen. Target: under 500 ms.
#include "app/document/dostextfile.h"
#include "bench/offscreenapplication.h"
#include "platform/richeditcontrol.h"
#include "viet/messageline.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

using quorvane::CDosTextFile;
using quorvane::CProgressFile;
using quorvane::RichEditControl;

constexpr std::size_t kDocumentSize = 5 * 1024 * 1024;

// A line of 72 characters as MS-DOS editors wrapped them, with accented letters and box
// drawing, in code page 437: "│ Größe: café, naïve, Müller, Señor, Ça va; the report's totals ... │".
constexpr char kLine[] = "\xB3 Gr\x94\xE1" "e: caf\x82, na\x8Bve, M\x81ller, Se\xA4or, \x80" "a va; "
                         "the report's totals follow \xB3\r\n";

class CountingLine final : public quorvane::MessageLine {
public:
    void showMessageText(const QString &) override {}
    void showMessageNow(const QString &) override { ++shown; }
    int shown = 0;
};

void BM_OpenDosText(benchmark::State &state)
{
    quorvane::bench::ensureOffscreenApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.txt");
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        for (std::size_t written = 0; written < kDocumentSize; written += sizeof kLine - 1)
            out << kLine;
    }
    RichEditControl control;
    control.resize(800, 600);
    control.show();
    CountingLine line;
    for (auto _ : state) {
        QByteArray bytes;
        {
            CDosTextFile file(&line, nullptr);
            file.Open(path, CProgressFile::Mode::Read);
            file.m_length = file.GetLength();
            constexpr qint64 kPiece = 64 * 1024;
            for (qint64 n = 1; n > 0;) {
                const qsizetype at = bytes.size();
                bytes.resize(at + kPiece);
                n = file.Read(bytes.data() + at, kPiece);
                bytes.resize(at + qMax<qint64>(n, 0));
            }
            file.SetPercent(100);
            control.streamIn(RichEditControl::StreamFormat::Text,
                             std::string_view(bytes.constData(), std::size_t(bytes.size())), false);
        }
        benchmark::DoNotOptimize(control.textLength());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kDocumentSize));
    state.counters["progress_messages"] = line.shown / double(state.iterations());
}
BENCHMARK(BM_OpenDosText)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
