// Finding and loading text converter modules with dlopen.
#include "platform/convertermodule.h"

#include "platform/installlayout.h"

#include <dlfcn.h>

namespace quorvane {

namespace {

// The folder below the modules folder that holds the converters.
constexpr const char *kConvertersFolder = "converters";
// What the program tells a module its name is.
constexpr const char *kApplicationName = "QUORVANE";

template<typename Function>
Function entryPoint(void *library, const char *name)
{
    // Null when the library doesn't export the name, which is how an optional function is
    // recognised as absent.
    return reinterpret_cast<Function>(::dlsym(library, name));
}

} // namespace

// Takes over the `dlopen` handle, which the destructor closes unless the module was pinned. Any of
// the three functions may come out null.
ConverterModule::ConverterModule(void *library)
    : m_library(library)
    , m_isFormatCorrect(entryPoint<IsFormatCorrectFunction>(library, "IsFormatCorrect32"))
    , m_foreignToRtf(entryPoint<ForeignToRtfFunction>(library, "ForeignToRtf32"))
    , m_rtfToForeign(entryPoint<RtfToForeignFunction>(library, "RtfToForeign32"))
{
}

ConverterModule::ConverterModule(IsFormatCorrectFunction isFormatCorrect,
                                 ForeignToRtfFunction foreignToRtf,
                                 RtfToForeignFunction rtfToForeign)
    : m_isFormatCorrect(isFormatCorrect)
    , m_foreignToRtf(foreignToRtf)
    , m_rtfToForeign(rtfToForeign)
{
}

ConverterModule::~ConverterModule()
{
    // Closing can unmap the code that the stored function pointers lead to, so the module object
    // must outlive every call made through them.
    if (m_library && !m_pinned)
        ::dlclose(m_library);
}

// Builds a module from functions already in the program, with no library to load and no
// InitConverter32 call.
std::shared_ptr<ConverterModule> ConverterModule::fromFunctions(
    IsFormatCorrectFunction isFormatCorrect, ForeignToRtfFunction foreignToRtf,
    RtfToForeignFunction rtfToForeign)
{
    return std::shared_ptr<ConverterModule>(
        new ConverterModule(isFormatCorrect, foreignToRtf, rtfToForeign));
}

// The order is the search order: the program's folder comes before the converters folder, so a
// module there wins over one of the same name in the other. A folder whose path is empty is left
// out.
std::vector<std::filesystem::path> ConverterModule::searchFolders()
{
    std::vector<std::filesystem::path> folders;
    if (const std::filesystem::path program = programFolder(); !program.empty())
        folders.push_back(program);
    if (const std::filesystem::path modules = moduleFolder(); !modules.empty())
        folders.push_back(modules / kConvertersFolder);
    return folders;
}

std::optional<std::filesystem::path> ConverterModule::find(std::string_view fileName)
{
    // A name is only ever a file name: a path would escape the search folders.
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "."
        || fileName == "..")
        return std::nullopt;
    for (const std::filesystem::path &folder : searchFolders()) {
        std::error_code error;
        const std::filesystem::path candidate = folder / fileName;
        // The error_code form doesn't throw, so a missing or unreadable candidate just moves the
        // search on to the next folder.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

// Looks the name up with find() and loads the result. On failure the answer is null and `error`
// holds the text; on success `error` is left untouched.
std::shared_ptr<ConverterModule> ConverterModule::open(std::string_view fileName,
                                                       std::string &error)
{
    const std::optional<std::filesystem::path> path = find(fileName);
    if (!path) {
        error = std::string(fileName) + ": no such converter module";
        return nullptr;
    }
    return load(*path, error);
}

std::shared_ptr<ConverterModule> ConverterModule::load(const std::filesystem::path &path,
                                                       std::string &error)
{
    // An absolute path, so that dlopen never searches its own folders for it.
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    // RTLD_NOW makes unresolved functions fail here, where they can be reported, rather than in
    // the middle of a conversion. RTLD_LOCAL keeps one module's symbols from being used to resolve
    // those of modules loaded later.
    void *library = ::dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror() may answer null, and a std::string can't be assigned from that, hence the
        // fallback text.
        const char *reason = ::dlerror();
        error = reason ? reason : absolute.string() + ": cannot be loaded";
        return nullptr;
    }
    // The handle gets its owner before any module code runs, so it is released along with the last
    // shared_ptr.
    std::shared_ptr<ConverterModule> module(new ConverterModule(library));
    if (auto init = entryPoint<InitConverterFunction>(library, "InitConverter32"))
        init(nullptr, kApplicationName);
    return module;
}

bool ConverterModule::IsFormatCorrect(const std::string &nativePath) const
{
    // A module without this function claims no file.
    if (!m_isFormatCorrect)
        return false;
    // The module gets writable, zero-terminated copies, so it can't change the caller's string.
    // Both blocks must live until the call returns.
    OwnedConverterBlock name(nativePath);
    OwnedConverterBlock className(std::size_t(256));
    // Only an answer of exactly 1 counts as yes; zero, negative codes and other values mean no.
    return m_isFormatCorrect(name.get(), className.get()) == 1;
}

void ConverterModule::pin()
{
    // From here on the destructor leaves the library loaded, even after the module object is gone.
    m_pinned = true;
}

// Reserves twice the text plus one byte, all zero: "a.doc" takes 5 of 11 bytes. The text is
// therefore always terminated, and `size` tells the module the whole buffer's length, not the
// text's.
OwnedConverterBlock::OwnedConverterBlock(std::string_view text)
    : m_bytes(text.size() * 2 + 1, 0)
{
    std::copy(text.begin(), text.end(), m_bytes.begin());
    m_block = {m_bytes.data(), std::uint32_t(m_bytes.size())};
}

OwnedConverterBlock::OwnedConverterBlock(std::size_t size)
    : m_bytes(size, 0)
{
    // The block points into `m_bytes`, so that vector must not be resized or replaced while the
    // block is in use.
    m_block = {m_bytes.data(), std::uint32_t(m_bytes.size())};
}

} // namespace quorvane
