// Shared helpers of the converter module tests.
#include "moduletesting.h"

#include "../cli/testfiles.h"

#include "platform/textconversion.h"
#include "richtext/rtfreader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::test {

// Helpers that carry a fixture through a converter module and back into something a test can
// compare. A module loaded here is driven by a TextConversion, which yields RTF; that RTF is
// parsed into a document and flattened to one string per paragraph. The remaining helpers prepare
// inputs: same-length byte substitutions in a file, and module copies paired with a scripted
// reader. Expectations in here record a failure without ending the test, so a caller may still be
// handed a null module or an unchanged file.
std::shared_ptr<ConverterModule> loadModule(const std::filesystem::path &path)
{
    std::string error;
    std::shared_ptr<ConverterModule> module = ConverterModule::load(path, error);
    EXPECT_TRUE(module) << error;
    return module;
}

std::optional<std::string> importRtf(const std::shared_ptr<ConverterModule> &module,
                                     const std::filesystem::path &file)
{
    TextConversion conversion(module);
    if (!conversion.start(file.string(), TextConversion::Direction::Import))
        return std::nullopt;
    std::string rtf;
    char piece[3000];
    for (;;) {
        // An empty optional is a failed conversion, while zero bytes is the normal end, so the two
        // must not be merged.
        const std::optional<std::size_t> n = conversion.read(piece, sizeof piece);
        if (!n)
            return std::nullopt;
        if (*n == 0)
            break;
        rtf.append(piece, *n);
    }
    // Output that reached its end is still dropped if the conversion reports failure here.
    if (!conversion.finish())
        return std::nullopt;
    return rtf;
}

qel::rt::RichDocument readRtf(const std::string &rtf)
{
    qel::rt::RtfReadResult read = qel::rt::RtfReader::read(rtf);
    EXPECT_EQ(read.status, qel::rt::RtfReadStatus::Ok);
    return std::move(read.document);
}

std::vector<std::string> paragraphTexts(const qel::rt::RichDocument &document)
{
    std::vector<std::string> texts;
    for (const qel::rt::Paragraph &paragraph : document.paragraphs()) {
        std::string text;
        for (const qel::rt::Run &run : paragraph.runs)
            text += run.text;
        texts.push_back(text);
    }
    return texts;
}

std::string vietnameseBytes(std::size_t size)
{
    std::string bytes = qelconv::test::readFile(qelconv::test::sample("vietnamese.vniwin.txt"));
    std::replace(bytes.begin(), bytes.end(), '\n', ' ');
    while (bytes.size() < size)
        bytes += bytes;
    return bytes.substr(0, size);
}

std::string replaced(const std::string &file, const std::string &sentence,
                     const std::string &replacement)
{
    std::string variant = file;
    std::size_t at = variant.find(sentence);
    EXPECT_NE(at, std::string::npos) << sentence;
    // The search resumes after the inserted bytes, so a replacement containing the sentence is not
    // replaced again. The replacement must be at least as long as the sentence, or the file
    // shrinks and later offsets shift.
    for (; at != std::string::npos; at = variant.find(sentence, at + sentence.size()))
        variant.replace(at, sentence.size(), replacement.substr(0, sentence.size()));
    return variant;
}

std::filesystem::path moduleWithReader(const std::filesystem::path &module,
                                       const std::filesystem::path &folder,
                                       const std::string &readerName, const std::string &script)
{
    const std::filesystem::path copy = folder / module.filename();
    // This overload throws if the target exists, so each copy of a module needs a folder without
    // one.
    std::filesystem::copy_file(module, copy);
    const std::filesystem::path reader = folder / readerName;
    qelconv::test::writeFile(reader, "#!/bin/sh\n" + script);
    // The script needs the execute bit to be started as a program.
    std::filesystem::permissions(reader, std::filesystem::perms::owner_all);
    return copy;
}

} // namespace quorvane::test
