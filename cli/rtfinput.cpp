// "qelconv convert" on RTF input: the text of its runs converted, its formatting kept.
#include "rtfinput.h"

#include "clierror.h"
#include "commands.h"
#include "conversionpipeline.h"
#include "documentconverter.h"
#include "inputdetection.h"
#include "inputfile.h"
#include "resultmessage.h"
#include "safeoutput.h"
#include "richtext/utf8encoder.h"

#include "encoding/encodingmanager.h"
#include "encoding/resultcode.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

namespace qelconv {
namespace {

// The document's text: each paragraph's runs (objects left out) and a line feed.
std::string documentLines(const qel::rt::RichDocument &document)
{
    std::string text;
    for (const qel::rt::Paragraph &paragraph : document.paragraphs()) {
        for (const qel::rt::Run &run : paragraph.runs)
            text += run.text;
        // The line feed ends every paragraph, the last one included.
        text += '\n';
    }
    return text;
}

} // namespace

bool isRtfInput(std::string_view head)
{
    return qel::rt::RtfReader::looksLikeRtf(head);
}

void convertRtf(const CommandLine &line, CInputFile &input, CSafeOutput &output)
{
    // UTF-8 is the one target that makes this route write plain text; the others keep the RTF.
    convertRtfDocument(line, input.name(), input.readAll(), line.to.kind == Charset::Kind::Utf8,
                       output);
}

void convertRtfDocument(const CommandLine &line, const std::string &name, const std::string &rtf,
                        bool asText, CSafeOutput &output)
{
    if (isUnicode(line.from))
        throw CCliError(name + ": RTF holds 8-bit text; name its encoding with -f, "
                               "or -f auto");
    // A malformed file still yields a document, so only a notice is given and the work goes on.
    qel::rt::RtfReadResult read = qel::rt::RtfReader::read(rtf);
    if (read.status == qel::rt::RtfReadStatus::Malformed)
        reportError(name + ": malformed RTF (unbalanced groups or cut short); "
                           "converting the text that could be read");

    Charset from = line.from;
    // Stays true when the user named the encoding; only detection can clear it.
    bool recognised = true;
    if (from.kind == Charset::Kind::Auto) {
        qel::CEncodingManager manager;
        // detectText() looks at the start of the plain text only, so RTF control words do not
        // count and a long document is judged by its first 4095 bytes.
        from = Charset{Charset::Kind::Viet, detectText(manager, read.document.plainText())};
        recognised = from.id != qel::ENC_NONVIET;
    }

    if (asText) {
        const std::string text = documentLines(read.document);
        std::string converted;
        // Unrecognised text still has to become valid UTF-8, so it is encoded here, while for
        // other targets the bytes are kept as they are.
        if (!recognised && line.to.kind == Charset::Kind::Utf8) {
            reportError(name + ": not recognised as Vietnamese; text written as Windows-1252");
            qel::rt::CUtf8Encoder(qel::ENC_NONVIET).encode(text, converted);
        } else if (!recognised || from == line.to) {
            if (!recognised)
                reportError(name + ": not recognised as Vietnamese; copied unchanged");
            converted = text;
        } else {
            CConversionPipeline pipeline(from, line.to, false, name);
            // The text goes in as a single push, and `converted` is written only after finish()
            // has added to it.
            pipeline.push(text, converted);
            pipeline.finish(converted);
        }
        output.write(converted);
        return;
    }

    if (!recognised || from == line.to) {
        if (!recognised)
            reportError(name + ": not recognised as Vietnamese; copied unchanged");
        // The input's own RTF is written, not one rebuilt from the document, so the copy is the
        // same byte for byte.
        output.write(rtf);
        return;
    }
    CDocumentConverter converter(from.id, line.to.id);
    // Changes the document in place. The code is checked before anything is written, so a failed
    // conversion sends nothing to `output`; committing is left to the caller.
    if (const int code = converter.convert(read.document); code != qel::CONV_OK)
        throw CCliError(name + ": " + resultMessage(code));
    output.write(qel::rt::RtfWriter::write(read.document));
}

} // namespace qelconv
