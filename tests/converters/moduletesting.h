// What the tests of the real converter modules share: loading a module, importing through it as
// the program does, reading the RTF back, and making Vietnamese variants of the fixtures.
#pragma once

#include "platform/convertermodule.h"
#include "richtext/richdocument.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorvane::test {

std::shared_ptr<ConverterModule> loadModule(const std::filesystem::path &path);

// The RTF the module makes of the file, read as the program reads it; nothing on failure.
std::optional<std::string> importRtf(const std::shared_ptr<ConverterModule> &module,
                                     const std::filesystem::path &file);

qel::rt::RichDocument readRtf(const std::string &rtf);

// The text of each paragraph.
std::vector<std::string> paragraphTexts(const qel::rt::RichDocument &document);

// `size` bytes of Vietnamese in VNI-WINDOWS (the checked-in sample, line breaks made blanks).
std::string vietnameseBytes(std::size_t size);

// `file` with every occurrence of `sentence` replaced by as many bytes of `replacement`.
std::string replaced(const std::string &file, const std::string &sentence,
                     const std::string &replacement);

// A copy of the module at `module` in `folder`, beside a reader program that is the shell
// script `script`, so that the module runs that script as its reader.
std::filesystem::path moduleWithReader(const std::filesystem::path &module,
                                       const std::filesystem::path &folder,
                                       const std::string &readerName, const std::string &script);

} // namespace quorvane::test
