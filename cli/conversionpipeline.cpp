// The chain of stages that turns a stream in one encoding into a stream in another.
#include "conversionpipeline.h"

#include "clierror.h"
#include "resultmessage.h"

#include "encoding/resultcode.h"

namespace qelconv {
namespace {

// Builds the chain of stages needed between two encodings and drives every piece of input through
// it. The constructor decides which stage pointers are set, and run() follows those pointers
// alone, always in the order transcoder, decoder, converter, encoder, so the constructor's choices
// must fit that order. A stage with another behind it writes into its own member buffer; the last
// one appends to the caller's output. Pieces have to be pushed in stream order and followed by one
// finish().
bool isOneByte(qel::VietEncoding id)
{
    return qel::isVietEncoding(id) && qel::kindOf(id) == qel::EncodingKind::OneByte;
}

} // namespace

CConversionPipeline::CConversionPipeline(const Charset &from, const Charset &to, bool replace,
                                         std::string name)
    : m_name(std::move(name))
{
    using Kind = Charset::Kind;
    if (from == to)
        return;
    if (from.kind == Kind::Utf16LE || from.kind == Kind::Utf16BE) {
        m_transcoder = std::make_unique<qel::rt::CUtf16Transcoder>(from.kind == Kind::Utf16BE);
        if (to.kind == Kind::Utf8)
            return;
    }
    if (m_transcoder || from.kind == Kind::Utf8) {
        // The decoder can only write a one-byte table, so other targets go by way of QEL-WINDOWS.
        // UTF-16LE to VIQR, for example, sets the transcoder, this decoder and a converter from
        // QEL-WINDOWS to VIQR, while a one-byte target makes `stage` equal to `to.id` and needs no
        // converter.
        const qel::VietEncoding stage = isOneByte(to.id) ? to.id : qel::ENC_QELWIN;
        m_decoder = std::make_unique<qel::rt::CUtf8Decoder>(stage, replace);
        if (stage != to.id)
            m_converter = std::make_unique<CStreamConverter>(stage, to.id);
    } else if (to.kind == Kind::Utf8) {
        const qel::VietEncoding stage = isOneByte(from.id) ? from.id : qel::ENC_QELWIN;
        if (stage != from.id)
            m_converter = std::make_unique<CStreamConverter>(from.id, stage);
        m_encoder = std::make_unique<qel::rt::CUtf8Encoder>(stage);
    } else {
        m_converter = std::make_unique<CStreamConverter>(from.id, to.id);
    }
}

CConversionPipeline::~CConversionPipeline() = default;

void CConversionPipeline::push(std::string_view input, std::string &output)
{
    run(input, false, output);
}

void CConversionPipeline::finish(std::string &output)
{
    run({}, true, output);
}

void CConversionPipeline::run(std::string_view input, bool end, std::string &output)
{
    if (m_transcoder) {
        std::string &target = m_decoder ? m_transcoded : output;
        // The stages append, so without this the text of the previous piece would be passed on
        // again.
        if (m_decoder)
            m_transcoded.clear();
        m_transcoder->transcode(input, target);
        if (end)
            m_transcoder->finish(target);
        if (!m_decoder)
            return;
        input = m_transcoded;
    }
    if (m_decoder) {
        // The last stage writes straight into `output`.
        std::string &target = m_converter ? m_decoded : output;
        if (m_converter)
            m_decoded.clear();
        // The decoder's finish() runs only at the end of the stream and only when decode() has
        // succeeded, so the error reported is that of the first failure.
        decoded(m_decoder->decode(input, target) && (!end || m_decoder->finish(target)));
        if (!m_converter)
            return;
        input = m_decoded;
    }
    if (m_converter) {
        std::string &target = m_encoder ? m_converted : output;
        if (m_encoder)
            m_converted.clear();
        engine(m_converter->convert(input, target));
        if (end)
            engine(m_converter->finish(target));
        if (!m_encoder)
            return;
        input = m_converted;
    }
    // The encoder needs no end call: it gets one-byte text, in which no character is split between
    // pieces.
    if (m_encoder)
        m_encoder->encode(input, output);
    else
        output.append(input);
}

std::size_t CConversionPipeline::replacements() const
{
    return m_decoder ? m_decoder->replacements() : 0;
}

void CConversionPipeline::engine(int code) const
{
    if (code != qel::CONV_OK)
        throw CCliError(m_name + ": " + resultMessage(code));
}

void CConversionPipeline::decoded(bool ok) const
{
    if (!ok)
        throw CCliError(m_name + ": " + m_decoder->errorString()
                        + " (--replace writes \"?\" instead)");
}

} // namespace qelconv
