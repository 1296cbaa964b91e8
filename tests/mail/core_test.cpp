// Tests of the mail reader's Qt-free core: server fields, POP answers, LIST lines, headers,
// message text and the mbox format.
#include "mail/core/headerrecord.h"
#include "mail/core/listline.h"
#include "mail/core/mboxformat.h"
#include "mail/core/messagetext.h"
#include "mail/core/popanswer.h"
#include "mail/core/serveraddress.h"

#include <gtest/gtest.h>

namespace qel::mail {
namespace {

// Checks the parsers of the mail core on literal input, with no server or mailbox involved. Server
// fields and whole messages run as tables, where a row struct holds the input beside the expected
// result and one parameterized test compares them. The rest are single tests that feed strings to
// a parser or, for POP data, to decoders that keep state between calls. Malformed input is
// expected to come back as an empty optional, a zero, an empty string or a result code.
struct AddressCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char *name;
    const char *text;
    // When false, the row only asserts that parsing fails; host, port and tls are then not
    // compared.
    bool valid;
    const char *host;
    // 0 means that the text named no port. A written port of 0 is refused instead, as the row
    // "portZero" shows.
    int port;
    // Set by the pop3s scheme, whatever its case or port, and also by port 995 without a scheme;
    // port 110 or 2110 leaves it false.
    bool tls;
};

class ServerField : public testing::TestWithParam<AddressCase> {};

TEST_P(ServerField, ReadsHostPortAndTls)
{
    const AddressCase &row = GetParam();
    const std::optional<ServerAddress> address = parseServerAddress(row.text);
    ASSERT_EQ(address.has_value(), row.valid);
    if (!address)
        return;
    EXPECT_EQ(address->host, row.host);
    EXPECT_EQ(address->port, row.port);
    EXPECT_EQ(address->implicitTls, row.tls);
}

// The bare "::1" is taken whole as a host even though it contains colons; an IPv6 address needs
// brackets before a port can follow, as in "[::1]:110". Blanks around the text and a slash after
// the port are dropped.
INSTANTIATE_TEST_SUITE_P(
    Mail, ServerField,
    testing::Values(AddressCase{"host", " mail.example.org ", true, "mail.example.org", 0, false},
                    AddressCase{"hostPort", "10.0.0.1:2110", true, "10.0.0.1", 2110, false},
                    AddressCase{"port995", "mail.example.org:995", true, "mail.example.org", 995, true},
                    AddressCase{"scheme", "POP3S://mail.example.org", true, "mail.example.org", 0, true},
                    AddressCase{"schemePort", "pop3s://mail.example.org:1995/", true, "mail.example.org", 1995, true},
                    AddressCase{"bracketed", "[::1]:110", true, "::1", 110, false},
                    AddressCase{"bareV6", "::1", true, "::1", 0, false},
                    AddressCase{"empty", "  ", false, "", 0, false},
                    AddressCase{"otherScheme", "imap://mail.example.org", false, "", 0, false},
                    AddressCase{"portZero", "host:0", false, "", 0, false},
                    AddressCase{"portTooBig", "host:65536", false, "", 0, false},
                    AddressCase{"portNotNumber", "host:pop", false, "", 0, false},
                    AddressCase{"userPart", "me@host", false, "", 0, false}),
    [](const testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.name); });

TEST(ServerField, DefaultPortsComeFromTheServicesDatabaseOrTheFallback)
{
    // The first argument is the POP version, the second whether TLS is used from the start.
    EXPECT_EQ(defaultPopPort(3, false), 110);
    EXPECT_EQ(defaultPopPort(2, false), 109);
    EXPECT_EQ(defaultPopPort(3, true), 995);
}

TEST(PopAnswer, StatusLines)
{
    EXPECT_EQ(parsePop3Status("+OK 2 messages")->text, "2 messages");
    EXPECT_TRUE(parsePop3Status("+OK")->ok);
    EXPECT_FALSE(parsePop3Status("-ERR no such message")->ok);
    // The indicator must end after "+OK": more letters directly behind it make the line no status
    // at all, which differs from the valid but negative "-ERR".
    EXPECT_FALSE(parsePop3Status("+OKAY").has_value());
    EXPECT_FALSE(parsePop3Status("* OK IMAP4rev1").has_value());
    // The second argument is the mark the answer must begin with; the number is read right behind
    // it, and trailing words are ignored.
    EXPECT_EQ(parsePop2Number("#3 messages", '#'), 3);
    EXPECT_EQ(parsePop2Number("=120", '='), 120);
    EXPECT_FALSE(parsePop2Number("=x", '=').has_value());
    EXPECT_FALSE(parsePop2Number("#-1", '#').has_value());
}

// Feeding the data in pieces of every size gives the same data and stops at the same place.
TEST(PopAnswer, DotDecodingDoesNotDependOnPieces)
{
    const std::string wire = "Subject: x\r\n\r\n..leading dot\r\n.\r\n.not the end\r\nlast\r\n.\r\n+OK next";
    const std::string expected = "Subject: x\r\n\r\n.leading dot\r\n";
    // Piece sizes from one byte up to the whole input split the doubled dot and the closing
    // ".\r\n" at different places, so the decoder has to carry its state across calls.
    for (std::size_t piece = 1; piece <= wire.size(); ++piece) {
        DotDecoder decoder;
        std::string data;
        std::size_t used = 0;
        // decode appends to data and returns how many bytes it took. That can be fewer than it was
        // offered when the end mark lies inside the piece, and the remainder belongs to the next
        // answer.
        while (used < wire.size() && !decoder.finished())
            used += decoder.decode(std::string_view(wire).substr(used, piece), data);
        EXPECT_TRUE(decoder.finished()) << piece;
        EXPECT_EQ(data, expected) << piece;
        EXPECT_EQ(wire.substr(used), ".not the end\r\nlast\r\n.\r\n+OK next") << piece;
    }
}

TEST(PopAnswer, BufferGivesLinesAndRefusesOverlongOnes)
{
    AnswerBuffer buffer;
    std::string line;
    buffer.append("+OK ready\r\n-ERR");
    EXPECT_EQ(buffer.takeLine(line), AnswerBuffer::LineResult::Line);
    EXPECT_EQ(line, "+OK ready");
    // The unfinished "-ERR" must stay in the buffer, because the next append completes it to "-ERR
    // bad". That line ends in a bare line feed, which is accepted like CR LF.
    EXPECT_EQ(buffer.takeLine(line), AnswerBuffer::LineResult::Incomplete);
    buffer.append(" bad\n");
    EXPECT_EQ(buffer.takeLine(line), AnswerBuffer::LineResult::Line);
    EXPECT_EQ(line, "-ERR bad");
    // One character over the limit with no line end: the buffer reports TooLong at once instead of
    // waiting for more.
    buffer.append(std::string(AnswerBuffer::kMaxLine + 1, 'x'));
    EXPECT_EQ(buffer.takeLine(line), AnswerBuffer::LineResult::TooLong);
}

TEST(ListLine, SizeIsTheSecondToken)
{
    EXPECT_EQ(listLineSize("1 1200\r\n"), 1200);
    EXPECT_EQ(listLineSize("  7\t35 extra\r\n"), 35);
    // A missing, non-numeric, negative or overflowing size gives 0, so a caller cannot tell these
    // from a listed size of 0.
    EXPECT_EQ(listLineSize("3\r\n"), 0);
    EXPECT_EQ(listLineSize("3 abc\r\n"), 0);
    EXPECT_EQ(listLineSize("3 -5\r\n"), 0);
    EXPECT_EQ(listLineSize("3 99999999999999999999999\r\n"), 0);
    // The "1" is the 100th character and the "2" the 102nd, so the size is cut off and counts as
    // missing.
    EXPECT_EQ(listLineSize(std::string(99, ' ') + "1 2"), 0); // beyond the 100 characters read
}

TEST(HeaderRecord, MatchesNamesAtLineStartsOnly)
{
    // "Resent-From" must not match From, although "from" in lower case must. The folded subject is
    // joined with one space, the first of two Date lines wins, and the blank line ends the search
    // before the body's "From:".
    const std::string message = "Return-Path: <x@y>\r\n"
                                "Resent-From: relay@example.org\r\n"
                                "from: Bob <bob@example.org>\r\n"
                                "Subject: a long\r\n"
                                " folded subject\r\n"
                                "Date: Mon, 1 Jan 2024 10:00:00 +0000\r\n"
                                "Date: Tue, 2 Jan 2024 10:00:00 +0000\r\n"
                                "\r\n"
                                "From: not a header, the body\r\n";
    const HeaderRecord record = readHeaderRecord(message);
    EXPECT_EQ(record.sender, "Bob <bob@example.org>");
    EXPECT_EQ(record.subject, "a long folded subject");
    EXPECT_EQ(record.date, "Mon, 1 Jan 2024 10:00:00 +0000");
    EXPECT_EQ(readHeaderRecord("Date: x\r\n\r\n").subject, "");
}

TEST(HeaderRecord, DecodesEncodedWordsAndCutsLongValues)
{
    const HeaderRecord record = readHeaderRecord(
        "From: =?UTF-8?Q?Nguy=E1=BB=85n_V=C4=83n_A?= <a@example.org>\r\n"
        "Subject: =?utf-8?B?VGnhur9uZyBWaeG7h3Q=?=\r\n"
        "Date: " + std::string(300, 'd') + "\r\n\r\n");
    EXPECT_EQ(record.sender, "Nguy\xE1\xBB\x85n V\xC4\x83n A <a@example.org>");
    EXPECT_EQ(record.subject, "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t");
    EXPECT_EQ(record.date, std::string(HeaderRecord::kMaxCharacters, 'd'));
    // Undeclared 8-bit text that is not UTF-8 is read as Windows-1252, and cut by characters.
    EXPECT_EQ(readHeaderRecord("Subject: caf\xE9\r\n\r\n").subject, "caf\xC3\xA9");
    // Each \xE9 byte becomes two bytes of UTF-8, so a size of twice the limit shows that the cut
    // counts characters and never splits one.
    const HeaderRecord cut = readHeaderRecord("Subject: " + std::string(250, '\xE9') + "\r\n\r\n");
    EXPECT_EQ(cut.subject.size(), 2 * HeaderRecord::kMaxCharacters);
}

struct TextCase {
    const char *name;
    std::string message;
    // Copied unchanged from the Date line on, which drops "Received" in the first row, or from the
    // first header if there is no Date. The blank line is not included.
    std::string headers;
    // The transfer encoding is undone but a legacy charset is not converted: the viscii row keeps
    // its bytes \xF8 and \xD5, and utf8 stays false to say so.
    std::string body;
    bool utf8;
};

class MessageTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(MessageTextCases, HeadersFromDateAndTheFirstPlainPart)
{
    const TextCase &row = GetParam();
    const MessageText text = readMessageText(row.message);
    EXPECT_EQ(text.headers, row.headers);
    EXPECT_EQ(text.body, row.body);
    EXPECT_EQ(text.utf8, row.utf8);
}

// In the multipart row the line break before "--b" belongs to the boundary, so the body is "plain
// one" without it. With no plain part, the HTML body is returned as it stands.
INSTANTIATE_TEST_SUITE_P(
    Mail, MessageTextCases,
    testing::Values(
        TextCase{"plain", "Received: relay\r\nDate: today\r\nSubject: s\r\n\r\nbody\r\n",
                 "Date: today\r\nSubject: s\r\n", "body\r\n", false},
        TextCase{"noDate", "From: a\r\nSubject: s\r\n\r\nbody\r\n", "From: a\r\nSubject: s\r\n", "body\r\n", false},
        TextCase{"quotedPrintableUtf8",
                 "Date: d\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                 "Content-Transfer-Encoding: quoted-printable\r\n\r\nTi=E1=BA=BFng Vi=E1=BB=87t=\r\n!\r\n",
                 "Date: d\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                 "Content-Transfer-Encoding: quoted-printable\r\n",
                 "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t!\r\n", true},
        TextCase{"base64Legacy",
                 "Date: d\r\nContent-Type: text/plain; charset=viscii\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                 "VGn4bmcgVmnVdA==\r\n",
                 "Date: d\r\nContent-Type: text/plain; charset=viscii\r\nContent-Transfer-Encoding: base64\r\n",
                 "Ti\xF8ng Vi\xD5t", false},
        TextCase{"multipartFirstPlain",
                 "Date: d\r\nContent-Type: multipart/alternative; boundary=b\r\n\r\npreamble\r\n--b\r\n"
                 "Content-Type: text/html\r\n\r\n<p>html</p>\r\n--b\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\n"
                 "plain one\r\n--b\r\nContent-Type: text/plain\r\n\r\nplain two\r\n--b--\r\n",
                 "Date: d\r\nContent-Type: multipart/alternative; boundary=b\r\n", "plain one", false},
        TextCase{"noPlainPart",
                 "Date: d\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n",
                 "Date: d\r\nContent-Type: text/html\r\n", "<p>html</p>\r\n", false},
        TextCase{"lineFeedsOnly", "Date: d\n\nbody\n", "Date: d\n", "body\n", false}),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

TEST(Mbox, SeparatorsQuotingAndIdentifiers)
{
    // A "From " line separates messages only at the start of the file or after a blank line, so
    // "From inside" stays text. Reading removes one ">" from a quoted line: ">From" becomes "From"
    // and ">>From" becomes ">From".
    const std::string file = "From a@example.org Mon Jan  1 10:00:00 2024\n"
                             "Subject: one\n\n"
                             ">From the body\n"
                             "From inside a paragraph is no separator\n"
                             "\n"
                             "From b@example.org Tue Jan  2 10:00:00 2024\n"
                             "Subject: two\n\n"
                             ">>From twice\n";
    const std::vector<MboxSpan> spans = scanMbox(file);
    ASSERT_EQ(spans.size(), 2u);
    // Spans are offsets into the file's text, and these views point into it, so file must outlive
    // them.
    const std::string_view first = std::string_view(file).substr(spans[0].offset, spans[0].length);
    const std::string_view second = std::string_view(file).substr(spans[1].offset, spans[1].length);
    EXPECT_EQ(mboxMessageText(first), "Subject: one\n\nFrom the body\nFrom inside a paragraph is no separator\n");
    EXPECT_EQ(mboxMessageText(second), "Subject: two\n\n>From twice\n");
    EXPECT_NE(mboxMessageId(first), mboxMessageId(second));
    // The copy lies at another address, so the identifier has to depend on the message's bytes
    // alone.
    EXPECT_EQ(mboxMessageId(first), mboxMessageId(std::string(first)));
    EXPECT_TRUE(scanMbox("no separator here\n").empty());
}

} // namespace
} // namespace qel::mail
