// qelword6-reader: reads a Word 6 or Word 95 document with the wv library and writes its
// document events to standard output. The Word 6 converter module runs it as a child process
// with a time limit, since the library may crash or hang on a damaged file.
//   qelword6-reader --probe FILE   exit status 0 when FILE is a Word 6 or Word 95 document
//   qelword6-reader FILE           the events with paragraph and character formats
//   qelword6-reader --text FILE    the text alone, paragraph by paragraph (the fallback)
#include "converters/common/readerprogram.h"
#include "converters/word6/word6events.h"

#include <wv/wv.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using qel::conv::Word6CharFormat;
using qel::conv::Word6Events;
using qel::conv::Word6ParaFormat;


Word6Events &events(wvParseStruct *ps)
{
    return *static_cast<Word6Events *>(ps->userData);
}

int onCharacter(wvParseStruct *ps, U16 ch, U8 eightBit, U16)
{
    events(ps).character(ch, eightBit != 0);
    return 0;
}

int onSpecialCharacter(wvParseStruct *ps, U16 ch, CHP *)
{
    events(ps).special(ch);
    return 0;
}

int onElement(wvParseStruct *ps, wvTag tag, void *properties, int)
{
    if (tag == PARABEGIN && properties) {
        const PAP &pap = *static_cast<PAP *>(properties);
        events(ps).paragraphStart({pap.jc, pap.dxaLeft, pap.dxaRight, pap.dxaLeft1});
    } else if (tag == PARAEND) {
        events(ps).paragraphEnd();
    } else if (tag == CHARPROPBEGIN && properties) {
        const CHP &chp = *static_cast<CHP *>(properties);
        Word6CharFormat format;
        format.bold = chp.fBold;
        format.italic = chp.fItalic;
        format.strike = chp.fStrike;
        format.hidden = chp.fVanish;
        format.underline = std::uint8_t(chp.kul);
        format.position = std::uint8_t(chp.iss);
        format.halfPoints = chp.hps;
        format.colorIndex = std::uint8_t(chp.ico);
        if (char *face = wvGetFontnameFromCode(&ps->fonts, chp.ftcAscii)) {
            format.face = face;
            wvFree(face);
        }
        events(ps).charFormat(format);
    }
    return 0;
}

int onDocument(wvParseStruct *, wvTag)
{
    return 0;
}

bool isWord6Family(wvParseStruct &ps)
{
    const wvVersion version = wvQuerySupported(&ps.fib, nullptr);
    return (version == WORD6 || version == WORD7) && !ps.fib.fEncrypted;
}


} // namespace

int main(int argc, char **argv)
{
    qel::conv::limitReaderResources();
    const bool probe = argc == 3 && std::strcmp(argv[1], "--probe") == 0;
    const bool textOnly = argc == 3 && std::strcmp(argv[1], "--text") == 0;
    if (!(argc == 2 || probe || textOnly))
        return 2;
    char *path = argv[argc - 1];

    wvInit();
    wvParseStruct ps;
    if (wvInitParser(&ps, path) != 0)
        return 1;
    if (!isWord6Family(ps))
        return 1;
    if (probe)
        return 0;

    Word6Events handler(textOnly);
    ps.userData = &handler;
    wvSetCharHandler(&ps, onCharacter);
    wvSetSpecialCharHandler(&ps, onSpecialCharacter);
    wvSetElementHandler(&ps, onElement);
    wvSetDocumentHandler(&ps, onDocument);
    const bool read = wvText(&ps) == 0;
    wvOLEFree(&ps);
    wvShutdown();
    return read && qel::conv::writeToStandardOutput(handler.data()) ? 0 : 1;
}
