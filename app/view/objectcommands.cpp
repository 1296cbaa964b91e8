// Insert Object and Paste Special on the editing view's rich-edit control.
#include "app/view/objectcommands.h"

#include "app/dialogs/pasteformatdialog.h"
#include "app/frame/commandmap.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "platform/picturefiles.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace quorvane {

ObjectCommands &ObjectCommands::registerCommands(CommandMap &commands, RichEditControl &control,
                                                 QWidget *dialogParent,
                                                 std::function<bool()> clipboardPastable)
{
    auto *objects = new ObjectCommands(control, dialogParent);
    const auto view = CommandRoute::View;
    commands.setHandler(ID_OLE_INSERT_NEW, view, objects, [objects] { objects->onInsertObject(); },
                        [&control](CommandState &state) { state.enable(!control.isReadOnly()); });
    commands.setHandler(ID_EDIT_PASTE_SPECIAL, view, objects, [objects] { objects->onPasteSpecial(); },
                        [&control, pastable = std::move(clipboardPastable)](CommandState &state) {
                            state.enable(!control.isReadOnly() && pastable());
                        });
    return *objects;
}

ObjectCommands::ObjectCommands(RichEditControl &control, QWidget *dialogParent)
    : QObject(&control), m_control(control), m_dialogParent(dialogParent)
{
}

void ObjectCommands::onInsertObject()
{
    QFileDialog dialog(m_dialogParent ? m_dialogParent.data() : m_control.window(), tr("Insert Object"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp)"), tr("All Files (*)")});
    if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    insertPictureFile(dialog.selectedFiles().first());
}

bool ObjectCommands::insertPictureFile(const QString &path)
{
    QWidget *parent = m_control.window();
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(parent, loadString(AFX_IDP_FAILED_IO_ERROR_READ).arg(shown));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showMessage(parent, loadString(AFX_IDP_FAILED_IO_ERROR_READ).arg(shown));
        return false;
    }
    PictureFiles::Error error = PictureFiles::Error::None;
    const std::optional<qel::rt::RtfPicture> picture
        = PictureFiles::fromFile(bytes, m_control.pictureWidthLimit(), error);
    if (!picture) {
        showMessage(parent, loadString(error == PictureFiles::Error::TooLarge ? IDS_PICTURE_TOO_LARGE
                                                                            : IDS_NOT_A_PICTURE)
                                .arg(shown));
        return false;
    }
    m_control.insertPicture(*picture);
    m_control.ensureCursorVisible();
    return true;
}

void ObjectCommands::onPasteSpecial()
{
    const QMimeData *source = QGuiApplication::clipboard()->mimeData();
    if (!source)
        return;
    const QList<RichEditControl::PasteFormat> formats = m_control.pasteFormats(*source);
    if (formats.isEmpty())
        return;
    PasteFormatDialog dialog(formats, m_dialogParent ? m_dialogParent.data() : m_control.window());
    if (execDialog(dialog) == QDialog::Accepted)
        m_control.pasteAs(*source, dialog.format());
}

} // namespace quorvane
