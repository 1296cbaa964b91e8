// The choice box: icon, message and a row of caller-named buttons.
#include "app/dialogs/choicebox.h"

#include "app/editorapp.h"
#include "app/frame/contexthelp.h"
#include "platform/dialogrunner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quorvane {

namespace {

constexpr int kFirstButtonId = 10;
constexpr int kFontPixelHeight = 10;

QStyle::StandardPixmap standardIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question:
    case MessageIcon::None:
        break;
    }
    return QStyle::SP_MessageBoxQuestion;
}

} // namespace

CChoiceBox::CChoiceBox(const QString &text, const QString &caption, const QString &buttons,
                       MessageIcon icon, int defaultButton, int cancelButton,
                       const QList<int> &helpIds, QWidget *parent)
    : QDialog(parent)
    , m_cancel(cancelButton)
    , m_choice(cancelButton)
    , m_helpIds(helpIds)
{
    setWindowTitle(caption);
    QFont font = CEditorApp::instance() ? CEditorApp::instance()->m_guiFontDesc
                                        : QApplication::font();
    font.setPixelSize(kFontPixelHeight);
    font.setWeight(QFont::Normal);
    setFont(font);

    auto *message = new QLabel(text);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    auto *top = new QHBoxLayout;
    if (icon != MessageIcon::None) {
        auto *picture = new QLabel;
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        picture->setPixmap(style()->standardIcon(standardIcon(icon)).pixmap(side, side));
        top->addWidget(picture, 0, Qt::AlignTop);
    }
    top->addWidget(message, 1);

    auto *row = new QHBoxLayout;
    row->addStretch();
    const QStringList captions = buttons.split(QLatin1Char('\n'));
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions[i]);
        button->setObjectName(QStringLiteral("button%1").arg(kFirstButtonId + i));
        button->setDefault(i == defaultButton);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        row->addWidget(button);
    }
    row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);

    if (!helpIds.isEmpty()) {
        ContextHelpTable help;
        for (int i = 0; i < helpIds.size(); ++i)
            help.append({QStringLiteral("button%1").arg(kFirstButtonId + i), helpIds[i]});
        new CContextHelp(this, help);
    }
}

void CChoiceBox::choose(int index)
{
    m_choice = index;
    done(index == m_cancel ? QDialog::Rejected : QDialog::Accepted);
}

void CChoiceBox::reject()
{
    if (m_cancel != kNoCancel)
        choose(m_cancel);
}

int CChoiceBox::ask()
{
    execDialog(*this);
    return m_choice;
}

} // namespace quorvane
