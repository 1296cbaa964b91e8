// qelconv on Word 6, Word 95 and Write files, run as a subprocess: text, RTF and detection on
// the document's text, read through the converter modules installed beside it.
#include "qelconvprocess.h"
#include "testfiles.h"

#include "richtext/rtfreader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qelconv::test {
namespace {

std::filesystem::path oldFormat(const std::string &name)
{
    return fixture("../converters/fixtures/" + name);
}

// The Write fixture with its first long paragraphs in VNI-WINDOWS instead of English; `vni` is
// the first of them.
std::string vietnameseWrite(std::string &vni)
{
    std::string file = readFile(oldFormat("MSWriteOld.wri"));
    std::string legacy = readFile(sample("vietnamese.vniwin.txt"));
    std::replace(legacy.begin(), legacy.end(), '\n', ' ');
    std::size_t used = 0;
    int replaced = 0;
    for (std::size_t start = 128; replaced < 12;) {
        const std::size_t end = file.find("\r\n", start);
        if (end - start >= 100 && end - start <= legacy.size()) {
            const std::size_t length = end - start;
            if (used + length > legacy.size())
                used = 0;
            file.replace(start, length, legacy.substr(used, length));
            if (replaced++ == 0)
                vni = legacy.substr(used, length);
            used += length;
        }
        start = end + 2;
    }
    return file;
}

TEST(QelconvOldFormats, WritesTheTextOfAWord95Document)
{
    const ProcessResult result
        = runQelconv({"convert", "-f", "auto", "-t", "utf-8", oldFormat("Word95.doc").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "The quick brown fox jumps over the lazy dog\n\nParagraph 2\n\n"
                          "Paragraph 3. Has some RED text and some BLUE BOLD text in it.\n\n"
                          "Last (4th) paragraph.\n");
}

TEST(QelconvOldFormats, AnOutputNamedRtfGetsTheConvertedRtf)
{
    const TempDir dir;
    std::string vni;
    writeFile(dir / "viet.wri", vietnameseWrite(vni));
    const ProcessResult result = runQelconv(
        {"convert", "-f", "vniwin", "-t", "qelwin", (dir / "viet.wri").string(), "-o",
         (dir / "viet.rtf").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const qel::rt::RtfReadResult read = qel::rt::RtfReader::read(readFile(dir / "viet.rtf"));
    EXPECT_EQ(read.status, qel::rt::RtfReadStatus::Ok);
    const std::string text = read.document.plainText();
    EXPECT_EQ(text.rfind("ETSI/TC GSM", 0), 0u);
    EXPECT_EQ(text.find(vni), std::string::npos);
    EXPECT_NE(text.find("Recommendation GSM 03.20"), std::string::npos);
}

TEST(QelconvOldFormats, DetectsOnTheDocumentsText)
{
    const TempDir dir;
    std::string vni;
    writeFile(dir / "viet.wri", vietnameseWrite(vni));
    const ProcessResult result = runQelconv({"detect", (dir / "viet.wri").string(),
                                             oldFormat("Word6.doc").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, (dir / "viet.wri").string() + ": VNI-WINDOWS\n"
                              + oldFormat("Word6.doc").string() + ": Non-Viet Text\n");
}

// A compound file the Word 6 module does not read is converted as the bytes it is.
TEST(QelconvOldFormats, AnotherCompoundFileIsReadAsItsBytes)
{
    const TempDir dir;
    writeFile(dir / "cut.doc", readFile(oldFormat("Word6.doc")).substr(0, 600));
    const ProcessResult result = runQelconv(
        {"convert", "-f", "viscii", "-t", "viscii", (dir / "cut.doc").string()});
    EXPECT_NE(result.err.find("same"), std::string::npos) << result.err;
}

} // namespace
} // namespace qelconv::test
