// Text converter modules: where they are looked for, loading one and its four entry points.
#pragma once

#include "platform/converterabi.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// One loaded converter module. Shared by whoever converts through it; the library is unloaded
// when the last owner lets go, unless a conversion was abandoned while the module still ran
// (pin()), in which case it stays loaded for the life of the process. Any thread.
class ConverterModule {
public:
    ~ConverterModule();
    ConverterModule(const ConverterModule &) = delete;
    ConverterModule &operator=(const ConverterModule &) = delete;

    // The folders searched for a module: the program's own folder and the installed converters
    // folder, never the current folder or $PATH, so a file planted beside a document is never
    // loaded.
    static std::vector<std::filesystem::path> searchFolders();
    // The module file `fileName` in the first search folder that holds it.
    static std::optional<std::filesystem::path> find(std::string_view fileName);
    // Finds and loads `fileName`; nullptr with `error` set when it is missing or fails to load.
    static std::shared_ptr<ConverterModule> open(std::string_view fileName, std::string &error);
    // Loads the module at `path` and calls its "InitConverter32" when it has one.
    static std::shared_ptr<ConverterModule> load(const std::filesystem::path &path,
                                                 std::string &error);
    // A module made of functions already in the process (built-in converters, tests).
    static std::shared_ptr<ConverterModule> fromFunctions(IsFormatCorrectFunction isFormatCorrect,
                                                          ForeignToRtfFunction foreignToRtf,
                                                          RtfToForeignFunction rtfToForeign);

    IsFormatCorrectFunction isFormatCorrect() const { return m_isFormatCorrect; }
    ForeignToRtfFunction foreignToRtf() const { return m_foreignToRtf; }
    RtfToForeignFunction rtfToForeign() const { return m_rtfToForeign; }
    bool canRead() const { return m_foreignToRtf != nullptr; }
    bool canWrite() const { return m_rtfToForeign != nullptr; }

    // Whether the module recognises the file at `nativePath` ("IsFormatCorrect32" answers 1).
    bool IsFormatCorrect(const std::string &nativePath) const;

    void pin();

private:
    explicit ConverterModule(void *library);
    ConverterModule(IsFormatCorrectFunction isFormatCorrect, ForeignToRtfFunction foreignToRtf,
                    RtfToForeignFunction rtfToForeign);

    void *m_library = nullptr;
    bool m_pinned = false;
    IsFormatCorrectFunction m_isFormatCorrect = nullptr;
    ForeignToRtfFunction m_foreignToRtf = nullptr;
    RtfToForeignFunction m_rtfToForeign = nullptr;
};

// A zero-filled block lent to a module, holding `text` and room for as much again (a module
// may write a class name or a longer name back), or `size` bytes.
class OwnedConverterBlock {
public:
    explicit OwnedConverterBlock(std::string_view text);
    explicit OwnedConverterBlock(std::size_t size);

    ConverterBlock *get() { return &m_block; }

private:
    std::vector<unsigned char> m_bytes;
    ConverterBlock m_block{};
};

} // namespace quorvane
