// A converter module for the tests, exporting all four functions. It recognises files whose
// first line holds "TEST". Reading, it hands out everything after the first line as RTF,
// unless the first line asks it to misbehave:
//   "FAIL n"      hand out n bytes, then fail;
//   "HANG"        block until ScriptedConverterRelease() is called, then fail;
//   "OVERSIZE"    claim more bytes than the buffer holds;
//   "SILENT"      call back with no bytes, then succeed with no output.
// Writing, it stores every block it is given in the file, and fails when the file's name holds
// "fail" (after the first block) or stops early, reporting success, when it holds "early".
#include "platform/converterabi.h"

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex g_mutex;
std::condition_variable g_released;
bool g_release = false;
std::vector<int32_t> g_blocks;
std::string g_applicationName;

std::string fileName(const ConverterBlock *block)
{
    return std::string(reinterpret_cast<const char *>(block->data));
}

std::string readFile(const std::string &name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int32_t handOut(const std::string &bytes, ConverterBlock *buffer, ConverterOutputCallback output)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t n = std::min<std::size_t>(bytes.size() - done, buffer->size);
        std::memcpy(buffer->data, bytes.data() + done, n);
        done += n;
        if (output(int32_t(n), int32_t(done * 100 / bytes.size())) != 0)
            return 3;
    }
    return 0;
}

} // namespace

extern "C" {

int32_t InitConverter32(void *, const char *applicationName)
{
    g_applicationName = applicationName;
    return 0;
}

int32_t IsFormatCorrect32(ConverterBlock *name, ConverterBlock *className)
{
    std::strcpy(reinterpret_cast<char *>(className->data), "Scripted");
    const std::string bytes = readFile(fileName(name));
    return bytes.substr(0, bytes.find('\n')).find("TEST") != std::string::npos ? 1 : 0;
}

int32_t ForeignToRtf32(ConverterBlock *name, void *, ConverterBlock *buffer, ConverterBlock *,
                       ConverterBlock *, ConverterOutputCallback output)
{
    const std::string bytes = readFile(fileName(name));
    const std::size_t end = bytes.find('\n');
    const std::string header = bytes.substr(0, end);
    const std::string body = end == std::string::npos ? std::string() : bytes.substr(end + 1);
    if (const std::size_t fail = header.find("FAIL "); fail != std::string::npos) {
        const std::size_t count = std::stoul(header.substr(fail + 5));
        return handOut(body.substr(0, count), buffer, output) == 0 ? 1 : 3;
    }
    if (header.find("HANG") != std::string::npos) {
        std::unique_lock lock(g_mutex);
        g_released.wait(lock, [] { return g_release; });
        return 1;
    }
    if (header.find("OVERSIZE") != std::string::npos)
        return output(int32_t(buffer->size) + 1, 0) == 0 ? 0 : 4;
    if (header.find("SILENT") != std::string::npos)
        return output(0, 50);
    return handOut(body, buffer, output);
}

int32_t RtfToForeign32(ConverterBlock *name, void *, ConverterBlock *buffer, ConverterBlock *,
                       ConverterInputCallback input)
{
    const std::string target = fileName(name);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    {
        std::lock_guard lock(g_mutex);
        g_blocks.clear();
    }
    if (target.find("early") != std::string::npos)
        return 0;
    for (;;) {
        const int32_t n = input(0, 0);
        if (n < 0)
            return 5;
        if (n == 0)
            return 0;
        {
            std::lock_guard lock(g_mutex);
            g_blocks.push_back(n);
        }
        if (std::uint32_t(n) > buffer->size)
            return 6;
        out.write(reinterpret_cast<const char *>(buffer->data), n);
        if (target.find("fail") != std::string::npos)
            return 2;
    }
}

// Test hooks.
void ScriptedConverterRelease()
{
    std::lock_guard lock(g_mutex);
    g_release = true;
    g_released.notify_all();
}

int ScriptedConverterBlocks(int32_t *sizes, int capacity)
{
    std::lock_guard lock(g_mutex);
    const int count = int(g_blocks.size());
    for (int i = 0; i < count && i < capacity; ++i)
        sizes[i] = g_blocks[std::size_t(i)];
    return count;
}

const char *ScriptedConverterApplicationName()
{
    return g_applicationName.c_str();
}

} // extern "C"
