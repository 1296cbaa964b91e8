// "qelconv fetch": a web page as the reader puts it in the document, on standard output.
#include "commands.h"

#include "clierror.h"
#include "conversionpipeline.h"
#include "safeoutput.h"

#include "encoding/encodingmanager.h"
#include "richtext/utf8encoder.h"
#include "web/core/links.h"
#include "web/core/webreader.h"

namespace qelconv {
namespace {

// Detection looks at this much of the page's text, as the program does.
constexpr std::size_t kDetectLength = 4096;

// The reader's messages go to standard error; no one is asked for credentials, so a page that
// needs them fails as if the dialog had been dismissed.
class StandardErrorHost final : public qel::web::WebHost {
public:
    void showMessage(const std::string &text) override
    {
        std::string line = text;
        while (!line.empty() && line.back() == '\n')
            line.pop_back();
        reportError(line);
    }
    std::optional<qel::web::Credentials> askCredentials(const std::string &) override { return std::nullopt; }
};

// `text` converted from the document's encoding to `to`; text that is not Vietnamese goes out as
// it is, or read as Windows-1252 for UTF-8.
std::string converted(const std::string &text, qel::VietEncoding encoding, const Charset &to)
{
    std::string result;
    if (encoding == qel::ENC_NONVIET) {
        if (to.kind != Charset::Kind::Utf8)
            return text;
        qel::rt::CUtf8Encoder(qel::ENC_NONVIET).encode(text, result);
        return result;
    }
    CConversionPipeline pipeline(Charset{Charset::Kind::Viet, encoding}, to, false, "the page");
    pipeline.push(text, result);
    pipeline.finish(result);
    return result;
}

// The page's text in QEL-WINDOWS, converted from `from` as the program's conversion does it.
std::string toQelWindows(const std::string &text, qel::VietEncoding from)
{
    std::string result = converted(text, from, Charset{Charset::Kind::Viet, qel::ENC_QELWIN});
    if (!result.ends_with('\n'))
        result += '\n';
    return result;
}

} // namespace

int runFetch(const CommandLine &line)
{
    qel::web::WebPageState state;
    StandardErrorHost host;
    qel::web::WebReader reader(state, host);
    const std::optional<qel::web::WebPage> page = reader.ReadPage(line.files.front());
    if (!page)
        return kExitFailure;

    std::string text = page->text;
    qel::VietEncoding encoding = qel::ENC_QELWIN;
    if (!page->utf8) {
        qel::CEncodingManager manager;
        const std::string sample = text.substr(0, kDetectLength);
        encoding = manager.DetectText(sample.c_str(), sample.size());
        if (encoding != qel::ENC_QELWIN && encoding != qel::ENC_NONVIET) {
            qel::web::ConvertLinkTexts(state, manager, encoding);
            text = toQelWindows(text, encoding);
            encoding = qel::ENC_QELWIN;
        }
    }

    CSafeOutput output;
    output.write(converted(text, encoding, line.to));
    if (line.links) {
        if (!text.empty() && !text.ends_with('\n') && !text.ends_with('\r'))
            output.write("\n");
        output.write("Links:\n");
        for (std::size_t i = 0; i < state.LinkTexts.size() && i < state.LinkUrls.size(); ++i) {
            if (state.LinkTexts[i] == qel::web::kLinkPlaceholder)
                continue;
            output.write(converted(state.LinkTexts[i], encoding, line.to) + "\t" + state.LinkUrls[i] + "\n");
        }
    }
    output.commit();
    return 0;
}

} // namespace qelconv
