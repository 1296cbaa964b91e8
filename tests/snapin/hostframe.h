// A main frame with an editing view over a fresh application object, as start-up makes them,
// for the tests of the snap-in host; plug-in servers are registered into the test's own folders.
#pragma once

#include "app/editorapp.h"
#include "app/frame/mainframe.h"
#include "app/view/folivanview.h"
#include "tests/support/xdgfolders.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane::test {

class HostFrame : public ::testing::Test {
protected:
    // Makes the frame, which finds the snap-ins registered so far, and puts a view in it.
    void createFrame()
    {
        m_frame = std::make_unique<CMainFrame>(m_app);
        ASSERT_TRUE(m_frame->Create());
        m_view = new CFolivanView;
        m_frame->setView(m_view);
    }

    static QList<int> commandsOf(const QList<QAction *> &actions)
    {
        QList<int> ids;
        for (const QAction *action : actions)
            ids << action->data().toInt();
        return ids;
    }
    static QStringList textsOf(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (const QAction *action : actions)
            texts << action->text();
        return texts;
    }
    // The Tools item of command `id`; the test fails without one.
    QAction *toolsItem(int id) const
    {
        if (QMenu *tools = m_frame->toolsMenu()) {
            for (QAction *action : tools->actions()) {
                if (action->data().toInt() == id)
                    return action;
            }
        }
        ADD_FAILURE() << "no Tools item " << id;
        return nullptr;
    }
    // Types `text` into the view, one key at a time.
    void type(const QString &text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(m_view, &press);
        }
    }

    XdgFolders m_folders;
    CEditorApp m_app;
    std::unique_ptr<CMainFrame> m_frame;
    CFolivanView *m_view = nullptr;
};

} // namespace quorvane::test
