// RTF read and write throughput on a document of a few megabytes of formatted Vietnamese text.
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qel::rt;

// About 4 MB of text: paragraphs of QEL-WINDOWS Vietnamese in runs of changing format, with
// Windows-1252 runs, tabs and a varied paragraph format.
const RichDocument &sampleDocument()
{
    static const RichDocument document = [] {
        // "Tiếng Việt có dấu, được viết bằng bảng mã một byte." in QEL-WINDOWS bytes.
        const std::string vietnamese = "Ti\x89ng Vi\x8Ct c\xF3 d\xE2u, \xAE\x8F\xE7 vi\x89t b\xA2ng b\xE4ng m\xE3 m\xB6t byte. ";
        const std::string english = "Plain Windows-1252 text with caf\xE9 and na\xEFve words.\t";
        CHARFORMAT viet = makeCharFormat("QEL Helv", 240);
        CHARFORMAT bold = viet;
        bold.dwEffects |= CFE_BOLD;
        CHARFORMAT ansi = makeCharFormat("Times New Roman", 200);
        ansi.dwEffects = CFE_ITALIC;
        ansi.crTextColor = 0x0000FF;
        RichDocument doc;
        doc.paragraphs().clear();
        PARAFORMAT para = makeParaFormat();
        para.dxStartIndent = 720;
        para.addTab(1440);
        std::size_t total = 0;
        for (int i = 0; total < 4'000'000; ++i) {
            para.wAlignment = std::uint16_t(PFA_LEFT + i % 3);
            Paragraph &paragraph = doc.appendParagraph(para);
            for (int j = 0; j < 6; ++j) {
                paragraph.appendText(viet, vietnamese);
                paragraph.appendText(j % 2 ? bold : ansi, english);
            }
            total += paragraph.length() + 1;
        }
        return doc;
    }();
    return document;
}

void RtfWrite(benchmark::State &state)
{
    const RichDocument &doc = sampleDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string rtf = RtfWriter::write(doc);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.SetBytesProcessed(std::int64_t(bytes) * state.iterations());
    state.counters["rtf_bytes"] = double(bytes);
}
BENCHMARK(RtfWrite)->Unit(benchmark::kMillisecond);

void RtfRead(benchmark::State &state)
{
    const std::string rtf = RtfWriter::write(sampleDocument());
    for (auto _ : state) {
        const RtfReadResult result = RtfReader::read(rtf);
        benchmark::DoNotOptimize(result.document.paragraphs().data());
    }
    state.SetBytesProcessed(std::int64_t(rtf.size()) * state.iterations());
}
BENCHMARK(RtfRead)->Unit(benchmark::kMillisecond);

} // namespace
