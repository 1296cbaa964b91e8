// The Encoding menu commands: detection, next guess, conversion through temporary files, paste.
#include "viet/encodingcommands.h"

#include "encoding/encodingmanager.h"
#include "encoding/tempfile.h"
#include "platform/busycursor.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "richtext/bytecharacter.h"
#include "richtext/displayfaces.h"
#include "richtext/unicodetext.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/setencodingformatdialog.h"
#include "viet/unheldmessage.h"
#include "viet/vietsettings.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>
#include <optional>
#include <string>

namespace quorvane {

namespace {

using namespace qel;

// Works on the editor's text as raw bytes and lets EncodingState carry the result from one command
// to the next. Detection judges a sample from the start of the text; adoptDetected then either
// sets a face or has ConvertDocument bring the text to ENC_QELWIN. A conversion runs from the
// editor to a dump file, through the encoding manager to a result file, and back into the editor.
// CurrentEncoding has to name the source before ConvertDocument is called, and SavedText has to be
// taken before the text is replaced, because the next guess starts again from those bytes.
struct ConversionCommand {
    int command;
    VietEncoding target;
};

// ENC_NONVIET is no row's target, which lets conversionTarget return it for a command that is not
// in the table.
constexpr ConversionCommand kConversionCommands[] = {
    {ID_ENC_TO_QELWIN, ENC_QELWIN}, {ID_ENC_TO_VISCII, ENC_VISCII}, {ID_ENC_TO_VNIWIN, ENC_VNIWIN},
    {ID_ENC_TO_VNUWIN, ENC_VNUWIN}, {ID_ENC_TO_VIQR, ENC_VIQR},     {ID_ENC_TO_TCVN, ENC_TCVN},
    {ID_ENC_TO_QELDOS, ENC_QELDOS}, {ID_ENC_TO_VNIDOS, ENC_VNIDOS}, {ID_ENC_TO_VNUDOS, ENC_VNUDOS},
};

QString nameOf(VietEncoding encoding)
{
    return QString::fromLatin1(catalogueName(encoding));
}

// The two temporary files of one conversion; whatever was made is deleted on every outcome.
class TemporaryPair {
public:
    // The second file is tried only after the first was made; if either is lacking, made() is
    // false and the destructor removes whatever exists.
    TemporaryPair() : dump(createTemporaryFile())
    {
        if (dump)
            result = createTemporaryFile();
    }
    ~TemporaryPair()
    {
        for (const auto &path : {dump, result}) {
            if (path)
                std::remove(path->c_str());
        }
    }
    TemporaryPair(const TemporaryPair &) = delete;
    TemporaryPair &operator=(const TemporaryPair &) = delete;

    bool made() const { return dump && result; }

    std::optional<std::string> dump;
    std::optional<std::string> result;
};

// The Windows-1252 bytes of `text`, or nothing when a character has none.
std::optional<std::string> windows1252Bytes(const QString &text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (const char32_t ch : text.toUcs4()) {
        const std::optional<std::uint8_t> byte = rt::characterByte(ch);
        if (!byte)
            return std::nullopt;
        bytes += char(*byte);
    }
    return bytes;
}

} // namespace

// One command as one undo step of the control: undoing it also gives CurrentEncoding back.
class EncodingCommands::Step {
public:
    explicit Step(EncodingCommands &commands)
        : m_commands(commands), m_encoding(commands.m_state.CurrentEncoding)
    {
        m_commands.m_editor.beginUndoStep();
    }
    ~Step()
    {
        EncodingState &state = m_commands.m_state;
        const VietEncoding before = m_encoding;
        const VietEncoding after = state.CurrentEncoding;
        m_commands.m_editor.endUndoStep([&state, before] { state.CurrentEncoding = before; },
                                        [&state, after] { state.CurrentEncoding = after; });
    }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    EncodingCommands &m_commands;
    VietEncoding m_encoding;
};

EncodingCommands::EncodingCommands(RichEditControl &editor, EncodingState &state,
                                   VietSettings &settings, MessageLine &messageLine)
    : m_editor(editor), m_state(state), m_settings(settings), m_messageLine(messageLine)
{
    m_notHeld = QObject::connect(&m_editor, &RichEditControl::charactersNotHeld, &m_editor,
                                 [this](qsizetype count, char32_t first) {
                                     m_messageLine.showMessageText(unheldInsertedMessage(count, first));
                                 });
}

EncodingCommands::~EncodingCommands()
{
    QObject::disconnect(m_notHeld);
}

QByteArray EncodingCommands::displayFace(VietEncoding encoding)
{
    const std::string_view face = rt::displayFace(encoding);
    return QByteArray(face.data(), qsizetype(face.size()));
}

void EncodingCommands::ApplyEncodingFont(VietEncoding encoding)
{
    // An encoding without a face returns before the selection is touched, so the caret stays where
    // the user had it.
    const QByteArray face = displayFace(encoding);
    if (face.isEmpty())
        return;
    m_editor.setSelection(0, -1);
    setSelectionFace(face);
    m_editor.setSelection(0, 0);
}

void EncodingCommands::setSelectionFace(const QByteArray &face)
{
    rt::CHARFORMAT format;
    format.dwMask = rt::CFM_FACE;
    // Character set "default", variable pitch and the Swiss family.
    format.bCharSet = rt::DEFAULT_CHARSET;
    format.bPitchAndFamily = rt::FF_SWISS | rt::VARIABLE_PITCH;
    format.setFaceName(std::string_view(face.constData(), std::size_t(face.size())));
    m_editor.setSelectionCharFormat(format);
}

VietEncoding EncodingCommands::DetectDocument(int length)
{
    if (m_editor.textLength() == 0)
        return m_state.CurrentEncoding;
    VietEncoding result;
    {
        const BusyCursor busy;
        const QByteArray sample = m_editor.textRange(0, length);
        result = m_settings.encodingManager().DetectText(sample.constData(), std::size_t(sample.size()));
    }
    if (isVietEncoding(result))
        m_state.StatusText = QStringLiteral("Your text encoding format was %1.").arg(nameOf(result));
    ApplyEncodingFont(result);
    return result;
}

bool EncodingCommands::dumpText(const std::string &path) const
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The lines of the control, one after the other, are its whole text: each line's text ends
    // with the break that ends it. Taking the text at once needs no layout of it.
    const QByteArray bytes = m_editor.text();
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

bool EncodingCommands::ConvertDocument(VietEncoding target)
{
    if (target < 0)
        return false;
    if (target == m_state.CurrentEncoding) {
        showMessage(m_editor.window(), isVietEncoding(target)
                                           ? QStringLiteral("Current format is already %1").arg(nameOf(target))
                                           : QStringLiteral("Invalid format %1").arg(target));
        return false;
    }
    if (m_editor.textLength() == 0)
        return false;

    const BusyCursor busy;
    const Step step(*this);
    const TemporaryPair files;
    if (!files.made()) {
        showMessage(m_editor.window(), QStringLiteral("Can't create temp. file"));
        return false;
    }
    if (!dumpText(*files.dump)) {
        showMessage(m_editor.window(), QStringLiteral("Can't write to temp. file"));
        return false;
    }
    const int code = m_settings.encodingManager().ConvertFile(*files.dump, m_state.CurrentEncoding,
                                                              *files.result, target);
    if (code != 0) {
        showMessage(m_editor.window(), QStringLiteral("Conversion error %1").arg(code));
        return false;
    }
    QFile result(QString::fromStdString(*files.result));
    if (!result.open(QIODevice::ReadOnly)) {
        showMessage(m_editor.window(), QStringLiteral("Can't open input"));
        return false;
    }
    QByteArray converted = result.readAll();
    // The text ends with a line end; here a paragraph break (0D) is one as well.
    if (!converted.endsWith('\n') && !converted.endsWith('\r'))
        converted += '\n';
    replaceWholeText(converted);
    ApplyEncodingFont(target);
    m_state.CurrentEncoding = target;
    return true;
}

void EncodingCommands::replaceWholeText(const QByteArray &bytes)
{
    m_editor.setSelection(0, -1);
    m_editor.replaceSelection(std::string_view(bytes.constData(), std::size_t(bytes.size())), true);
    m_editor.setSelection(0, -1);
    m_editor.setSelectionCharFormat(m_editor.defaultCharFormat());
    m_editor.setSelection(0, 0);
}

void EncodingCommands::adoptDetected(VietEncoding result)
{
    // ConvertDocument reads its source encoding from here. For a text found to be ENC_VIQR this
    // holds ENC_VIQR during the conversion and ENC_QELWIN after it; if the conversion fails,
    // ENC_VIQR stays.
    m_state.CurrentEncoding = result;
    if (result == ENC_QELWIN || result == ENC_NONVIET)
        ApplyEncodingFont(result);
    else
        ConvertDocument(ENC_QELWIN);
}

bool EncodingCommands::adoptUnicodeText()
{
    const QByteArray sample = m_editor.textRange(0, kDetectLength);
    // The control holds no zero bytes, so its text can be UTF-8 but never UTF-16.
    const UnicodeDetection unicode = m_settings.encodingManager().DetectUnicodeText(
        sample.constData(), std::size_t(sample.size()), m_editor.textLength() <= kDetectLength);
    if (unicode.form != UnicodeForm::Utf8)
        return false;
    {
        const BusyCursor busy;
        const QByteArray bytes = m_editor.text();
        m_editor.setSelection(0, 0);
        const rt::UnicodeTextResult read = rt::readUtf8Text(
            std::string_view(bytes.constData(), std::size_t(bytes.size())).substr(unicode.markLength),
            m_editor.defaultCharFormat(), m_editor.selectionParaFormat(), rt::UnicodePlacement::WorkingEncoding);
        m_editor.setSelection(0, -1);
        m_editor.replaceSelection(read.document, true);
        m_editor.setSelection(0, 0);
        m_state.CurrentEncoding = ENC_QELWIN;
        m_state.SavedText.clear();
        m_state.StatusText = QStringLiteral("Your text encoding format was %1.")
                                 .arg(QLatin1String(unicodeFormName(unicode.form)));
        m_messageLine.showMessageText(m_state.StatusText);
        if (read.unheld.count > 0)
            m_messageLine.showMessageText(unheldInsertedMessage(qsizetype(read.unheld.count), read.unheld.first));
    }
    return true;
}

void EncodingCommands::OnAutoDetect()
{
    if (m_editor.textLength() == 0)
        return;
    const Step step(*this);
    if (adoptUnicodeText())
        return;
    const VietEncoding result = DetectDocument();
    m_state.SavedText.clear();
    m_messageLine.showMessageText(m_state.StatusText);
    if (result != ENC_NONVIET)
        m_state.SavedText = m_editor.text();
    adoptDetected(result);
}

bool EncodingCommands::canTryNextGuess() const
{
    return m_settings.encodingManager().MoreGuesses();
}

void EncodingCommands::OnNextGuess()
{
    const VietEncoding next = m_settings.encodingManager().NextGuess();
    if (next < 0 || m_state.SavedText.isEmpty())
        return;
    m_state.StatusText = QStringLiteral("The next guessed encoding format is %1.").arg(nameOf(next));
    m_messageLine.showMessageText(m_state.StatusText);
    const Step step(*this);
    replaceWholeText(m_state.SavedText);
    m_state.CurrentEncoding = next;
    if (next == ENC_QELWIN)
        ApplyEncodingFont(ENC_QELWIN);
    else
        ConvertDocument(ENC_QELWIN);
}

VietEncoding EncodingCommands::conversionTarget(int command)
{
    for (const ConversionCommand &row : kConversionCommands) {
        if (row.command == command)
            return row.target;
    }
    return ENC_NONVIET;
}

bool EncodingCommands::OnConvertCommand(int command)
{
    const VietEncoding target = conversionTarget(command);
    // False covers both a command that is not in the table and a conversion that was refused or
    // failed.
    return target != ENC_NONVIET && ConvertDocument(target);
}

void EncodingCommands::pasteFrom(QClipboard::Mode mode)
{
    if (const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode))
        paste(*data);
}

void EncodingCommands::paste(const QMimeData &data)
{
    const Step step(*this);
    const int before = m_editor.textLength();
    if (!m_settings.DetectOnPaste) {
        m_editor.pasteMimeData(data);
        return;
    }
    const bool unicode = insertPasted(data);
    if (m_editor.textLength() <= before)
        return;
    if (unicode) {
        // The pasted Vietnamese is in QEL-WINDOWS now, and the rest of a Non-Viet text reads alike.
        if (m_state.CurrentEncoding == ENC_NONVIET)
            m_state.CurrentEncoding = ENC_QELWIN;
        return;
    }
    const VietEncoding result = DetectDocument();
    m_state.SavedText = m_editor.text();
    adoptDetected(result);
}

bool EncodingCommands::insertPasted(const QMimeData &data)
{
    if (const std::optional<rt::RtfReadResult> read = m_editor.pastedRichText(data)) {
        m_editor.insertRichText(*read);
        return read->workingCharacters > 0;
    }
    if (m_editor.pasteLonePicture(data))
        return false;
    const std::optional<QString> text = RichEditControl::pastedText(data);
    if (!text)
        return false;
    if (const std::optional<std::string> bytes = windows1252Bytes(*text)) {
        const UnicodeDetection unicode
            = m_settings.encodingManager().DetectUnicodeText(bytes->data(), bytes->size(), true);
        if (unicode.form == UnicodeForm::Utf8) {
            m_editor.insertUnicodeText(QString::fromUtf8(bytes->data() + unicode.markLength,
                                                         qsizetype(bytes->size() - unicode.markLength)));
            return true;
        }
        const VietEncoding read = m_settings.encodingManager().DetectText(bytes->data(), bytes->size());
        if (isVietEncoding(read)) {
            m_editor.replaceSelection(*bytes, true);
            return false;
        }
        m_editor.insertUnicodeText(*text);
        return false;
    }
    m_editor.insertUnicodeText(*text);
    return true;
}

void EncodingCommands::OnSetCurrentFormat()
{
    // The dialog writes its choice straight into m_state, so its return value is not needed; the
    // text itself is not converted.
    SetEncodingFormatDialog dialog(m_state, m_settings.encodingManager(), m_editor.window());
    execDialog(dialog);
}

} // namespace quorvane
