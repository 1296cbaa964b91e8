// Keeping the windows painted while a transfer blocks the GUI thread.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvane {

// Lives for one read of pages. Each keepWaiting() lets paint, timer and other posted events
// through but no input, and no socket notifier (so no other program's request reaches the
// program mid-read). A request to close a window meanwhile is held back: the read is abandoned
// and the window closed once this goes. GUI thread only.
class TransferGuard : public QObject {
    Q_OBJECT

public:
    TransferGuard() = default;
    ~TransferGuard() override;

    // False once a window asked to close.
    bool keepWaiting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_closing;
};

} // namespace quorvane
