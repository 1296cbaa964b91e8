// The frame as the program builds it (session, frame, view, document), shown, for bar tests.
#pragma once

#include "app/document/doctype.h"
#include "app/editorapp.h"
#include "app/editorsession.h"
#include "app/frame/mainframe.h"
#include "app/view/folivanview.h"
#include "tests/support/recordingmessageboxes.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane::test {

// A rich-text document's frame, shown at 900 x 500 pixels with the unit table loaded (inches
// unless a test chooses another unit), and its text set by setRtfBody.
class ShownFrame : public testing::Test {
protected:
    void SetUp() override
    {
        m_app.m_unitTable = LoadUnitTable();
        m_window.reset(m_session.windows().createFrame(m_app, DT_RTF));
        ASSERT_NE(frame(), nullptr);
        frame()->resize(900, 500);
        frame()->ActivateFrame(Qt::WindowNoState);
        frame()->formatBar()->show();
        frame()->rulerBar()->show();
        // Focus changes reach widgets only in the active window.
        frame()->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), frame());
    }

    CMainFrame *frame() const { return m_session.frame(); }
    CFolivanView *view() const { return m_session.view(); }
    // Replaces the text with `body` read as RTF (after a font table of 0 "QEL Helv" and
    // 1 "Times New Roman"), the caret at the start, and lets the bars follow.
    void setRtfBody(const std::string &body)
    {
        view()->streamIn(RichEditControl::StreamFormat::Rtf,
                         "{\\rtf1\\ansi{\\fonttbl{\\f0 QEL Helv;}{\\f1 Times New Roman;}}" + body + "}", false);
        view()->setSelection(0, 0);
        syncBars();
    }
    // What the frame does when the program goes idle.
    void syncBars() { frame()->commands().updateAll(); }
    // Saves `image` under `name` in the test's working folder, for a person to look at.
    static void keep(const QImage &image, const QString &name)
    {
        EXPECT_TRUE(image.save(name)) << name.toStdString();
    }
    // How many pixels of `area` in `image` are dark: something is drawn there.
    static int darkPixels(const QImage &image, const QRect &area)
    {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 96;
        }
        return dark;
    }

    RecordingMessageBoxes m_boxes;
    EditorSession m_session;
    CEditorApp m_app;
    std::unique_ptr<QMainWindow> m_window;
};

} // namespace quorvane::test
