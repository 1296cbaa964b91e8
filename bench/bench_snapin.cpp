// One keystroke in a 1 MB document in the main frame, offscreen: with the three tools of
// libgrenwick.so (registered by qelregsvr, AutoReplace with a list of 200 words) and without
// tools; and the broadcast alone. The tools' cost per keystroke is the difference. Target: under
// 50 µs added per keystroke.
#include "app/editorapp.h"
#include "app/frame/mainframe.h"
#include "app/view/folivanview.h"
#include "bench/benchdocuments.h"
#include "bench/offscreenapplication.h"
#include "grenwick/replacementlist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace quorvane;

constexpr std::size_t kDocumentSize = 1024 * 1024;
constexpr int kListedWords = 200;

// The program's folders: one without any registered server, one with libgrenwick.so and a list.
struct Folders {
    Folders()
    {
        QDir().mkpath(empty());
        QDir().mkpath(tools());
        QProcess registration;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), tools());
        registration.setProcessEnvironment(environment);
        registration.start(QStringLiteral(QUORVANE_QELREGSVR), {QStringLiteral("/s"), QStringLiteral(QUORVANE_GRENWICK)});
        if (!registration.waitForFinished(60000) || registration.exitCode() != 0)
            std::fprintf(stderr, "qelregsvr failed: %s\n", registration.readAllStandardError().constData());
        grenwick::ReplacementList list;
        for (int i = 0; i < kListedWords; ++i) {
            const std::string number = std::to_string(i);
            list.words.push_back(std::string("w").append(number));
            list.replacements.push_back(std::string("word ").append(number));
        }
        QFile file(tools() + QStringLiteral("/quorvane.acf"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::fromStdString(grenwick::writeReplacementList(list)));
    }
    QString empty() const { return root.path() + QStringLiteral("/empty"); }
    QString tools() const { return root.path() + QStringLiteral("/tools"); }

    QTemporaryDir root;
};

const Folders &folders()
{
    bench::ensureOffscreenApplication();
    static const Folders made;
    return made;
}

// The frame with its view over 1 MB of text, the caret at the end behind a word and a blank;
// made with the data folder `data`, so with or without the tools.
class Editor {
public:
    explicit Editor(const QString &data)
    {
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        m_frame = std::make_unique<CMainFrame>(m_app);
        m_frame->Create();
        m_view = new CFolivanView;
        m_frame->setView(m_view);
        // Paragraphs of three sentences, as a letter or an article has them.
        std::string text;
        for (int sentence = 0; text.size() < kDocumentSize; ++sentence)
            text.append(bench::kSentence).append(sentence % 3 == 2 ? "\r\n" : "");
        m_view->streamIn(RichEditControl::StreamFormat::Text, text, false);
        m_view->setSelection(m_view->textLength(), m_view->textLength());
    }

    void key(int key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_view, &press);
    }
    CMainFrame &frame() { return *m_frame; }

private:
    CEditorApp m_app;
    std::unique_ptr<CMainFrame> m_frame;
    CFolivanView *m_view = nullptr;
};

// Each iteration is one keystroke: a blank after the last word (AutoReplace looks the word up
// and finds nothing), then Backspace, by turns.
void keystroke(benchmark::State &state, bool tools)
{
    const Folders &f = folders();
    Editor editor(tools ? f.tools() : f.empty());
    if (tools && editor.frame().snapInCount() != 3)
        state.SkipWithError("the tools were not found");
    bool blank = true;
    for (auto _ : state) {
        if (blank)
            editor.key(Qt::Key_Space, QStringLiteral(" "));
        else
            editor.key(Qt::Key_Backspace, QString());
        blank = !blank;
    }
}

void BM_KeystrokeWithoutTools(benchmark::State &state)
{
    keystroke(state, false);
}

void BM_KeystrokeWithTheThreeTools(benchmark::State &state)
{
    keystroke(state, true);
}

// The broadcast alone: every tool's OnDocChange with the caret behind a blank.
void BM_BroadcastToTheThreeTools(benchmark::State &state)
{
    Editor editor(folders().tools());
    editor.key(Qt::Key_Space, QStringLiteral(" "));
    for (auto _ : state)
        editor.frame().BroadcastDocChange(CSnapInFrame::kDocChangeCode);
}

BENCHMARK(BM_KeystrokeWithoutTools)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeWithTheThreeTools)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BroadcastToTheThreeTools)->Unit(benchmark::kMicrosecond);

} // namespace
