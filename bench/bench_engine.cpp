// Throughput of the encoding engine's four conversion routes and the cost of one detection.
#include "encoding/encodingmanager.h"
#include "encoding/vietconverter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Vietnamese prose in VIQR, the source of every sample below.
constexpr const char *kViqrProse =
    "Mu`a thu o+? Ha` No^.i thu+o+`ng ba('t dda^`u va`o tha'ng chi'n. Tro+`i trong xanh, gio' "
    "nhe. va` la' va`ng ro+i tre^n nhu+~ng con ddu+o+`ng nho?. Buo^?i sa'ng, ngu+o+`i da^n ddi "
    "bo^. quanh ho^`, uo^'ng ca` phe^ va` ddo.c ba'o. Chie^`u ve^`, tre? em cho+i ddu`a trong "
    "co^ng vie^n, co`n ca'c cu. gia` ngo^`i ke^? chuye^.n cu~.\n";

// The size counts VIQR source bytes, not the length of the result. VIQR spells marks as separate
// characters, so a one-byte encoding of the same text comes out shorter, and callers measure
// throughput from the size of what they got back.
std::string sample(qel::VietEncoding enc, std::size_t size)
{
    std::string viqr;
    // Whole copies of the prose are appended, so no letter is cut off from its marks; the text
    // overshoots the size by less than one copy.
    while (viqr.size() < size)
        viqr += kViqrProse;
    if (enc == qel::ENC_VIQR)
        return viqr;
    qel::CVietConverter converter;
    // Each converter in these benchmarks gets its buffers before its first conversion.
    converter.AllocateBuffers();
    std::string out;
    converter.ConvertMemory(viqr.data(), viqr.size(), qel::ENC_VIQR, enc, out);
    return out;
}

std::string tempPath(const char *name)
{
    // The process id keeps two runs at the same time apart, and the name separates the files of
    // one run: process 1234 with "in" gives qel-bench-1234-in.
    return (std::filesystem::temp_directory_path()
            / ("qel-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

// One route in memory over an 8 MB text (the whole output is kept).
void convertInMemory(benchmark::State &state, qel::VietEncoding from, qel::VietEncoding to)
{
    const std::string in = sample(from, 8 << 20);
    qel::CVietConverter converter;
    converter.AllocateBuffers();
    std::string out;
    // Reserving ahead keeps this first allocation out of the timed loop.
    out.reserve(in.size() * 2);
    for (auto _ : state) {
        converter.ConvertMemory(in.data(), in.size(), from, to, out);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts source bytes, not output bytes. The product is formed in 64 bits because 256
    // passes over 8 MB already reach 2^31.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size()));
}

void BM_DirectRoute(benchmark::State &state) { convertInMemory(state, qel::ENC_VISCII, qel::ENC_TCVN); }
void BM_ByteToStringRoute(benchmark::State &state) { convertInMemory(state, qel::ENC_VISCII, qel::ENC_VIQR); }
void BM_ReaderToByteRoute(benchmark::State &state) { convertInMemory(state, qel::ENC_VIQR, qel::ENC_TCVN); }
void BM_ReaderToStringRoute(benchmark::State &state) { convertInMemory(state, qel::ENC_VNIWIN, qel::ENC_VIQR); }

// The direct route one block at a time, as detection and the block callers use it.
void BM_DirectRouteBlocks(benchmark::State &state)
{
    const std::string in = sample(qel::ENC_VISCII, 8 << 20);
    constexpr std::size_t kChunk = 4096;
    qel::CVietConverter converter;
    converter.AllocateBuffers();
    for (auto _ : state) {
        // Only full blocks are taken, so the copy never reads past the end. With 10000 bytes the
        // blocks would start at 0 and 4096, and the last 1808 bytes would be left out.
        for (std::size_t pos = 0; pos + kChunk <= in.size(); pos += kChunk) {
            std::memcpy(converter.InputBuffer(), in.data() + pos, kChunk);
            // The source pointer is null because the block was copied into the converter's own
            // input buffer just before; that copy is part of the measured time.
            converter.ConvertBlock(nullptr, kChunk, qel::ENC_VISCII, qel::ENC_TCVN, qel::BLOCK_FROM_BUFFER);
            benchmark::DoNotOptimize(converter.OutputBuffer());
        }
    }
    // Integer division drops the unconverted tail from the count, matching the loop above: 10000
    // bytes would count as 8192.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size() / kChunk * kChunk));
}

// The direct route file to file (8192-byte reads and writes), 32 MB.
void BM_DirectRouteStream(benchmark::State &state)
{
    const std::string in = sample(qel::ENC_VISCII, 32 << 20);
    const std::string inPath = tempPath("in");
    const std::string outPath = tempPath("out");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ConvertStream opens it.
    std::ofstream(inPath, std::ios::binary) << in;
    qel::CVietConverter converter;
    converter.AllocateBuffers();
    for (auto _ : state)
        converter.ConvertStream(inPath, qel::ENC_VISCII, outPath, qel::ENC_TCVN);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(in.size()));
    // Every pass reads the same input file, so it can go only after the loop.
    std::filesystem::remove(inPath);
    std::filesystem::remove(outPath);
}

void BM_DetectText4095(benchmark::State &state)
{
    const std::string text = sample(qel::ENC_TCVN, 4095).substr(0, 4095);
    qel::CEncodingManager manager;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.DetectText(text.data(), text.size()));
}

// The file is written before the loop and removed after it, so the timing holds only DetectFile
// with its own file access.
void BM_DetectFile8K(benchmark::State &state)
{
    const std::string path = tempPath("detect");
    std::ofstream(path, std::ios::binary) << sample(qel::ENC_VNIWIN, 8192).substr(0, 8192);
    qel::CEncodingManager manager;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.DetectFile(path.c_str()));
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_DirectRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectRouteBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectRouteStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByteToStringRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderToByteRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderToStringRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectText4095)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetectFile8K)->Unit(benchmark::kMicrosecond);
