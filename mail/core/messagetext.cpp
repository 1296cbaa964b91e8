// Message text through GMime: the first text/plain part found depth first, decoded.
#include "mail/core/messagetext.h"

#include "mail/core/gmimelibrary.h"
#include "mail/core/headerrecord.h"

#include <gmime/gmime.h>

namespace qel::mail {

namespace {

// The first text/plain part under `object`, depth first; attached messages are not entered.
GMimePart *firstPlainPart(GMimeObject *object)
{
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart *multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i) {
            if (GMimePart *found = firstPlainPart(g_mime_multipart_get_part(multipart, i)))
                return found;
        }
        return nullptr;
    }
    if (!GMIME_IS_PART(object))
        return nullptr;
    GMimeContentType *type = g_mime_object_get_content_type(object);
    return !type || g_mime_content_type_is_type(type, "text", "plain") ? GMIME_PART(object) : nullptr;
}

bool declaredUtf8(GMimeObject *part)
{
    const char *charset = g_mime_object_get_content_type_parameter(part, "charset");
    if (!charset)
        return false;
    const char *canonical = g_mime_charset_canon_name(charset);
    return canonical && g_ascii_strcasecmp(canonical, "utf-8") == 0;
}

std::string decodedContent(GMimePart *part)
{
    GMimeDataWrapper *content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GObjectPtr<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, out.get());
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return std::string(reinterpret_cast<const char *>(bytes->data), bytes->len);
}

} // namespace

std::string MessageText::shown() const
{
    std::string text = headers;
    text += "\r\n";
    text += body;
    return text;
}

MessageText readMessageText(std::string_view message)
{
    ensureGMime();
    MessageText text;
    const std::string_view block = headerBlock(message);
    const std::size_t date = findHeaderLine(block, "Date");
    text.headers = std::string(block.substr(date == std::string_view::npos ? 0 : date));
    std::string_view rawBody = message.substr(block.size());
    rawBody.remove_prefix(std::min(rawBody.size(), rawBody.starts_with("\r\n") ? std::size_t(2) : std::size_t(1)));

    GObjectPtr<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(message.data(), message.size()));
    GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GObjectPtr<GMimeMessage> parsed(g_mime_parser_construct_message(parser.get(), nullptr));
    GMimeObject *top = parsed ? g_mime_message_get_mime_part(parsed.get()) : nullptr;
    GMimePart *part = top ? firstPlainPart(top) : nullptr;
    if (!part) {
        text.body = std::string(rawBody);
        return text;
    }
    text.body = decodedContent(part);
    text.utf8 = declaredUtf8(GMIME_OBJECT(part));
    return text;
}

} // namespace qel::mail
