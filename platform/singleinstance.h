// Finding the running instance that already shows a file, over the D-Bus session bus.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace quorvane {

// Each instance owns a name under "org.qel.Quorvane" and answers the open query for the path
// it is given. Lives on the GUI thread; answers are given from its event loop.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.qel.Quorvane.Instance")

public:
    // Answers whether this instance shows the document at the given canonical path.
    using ShowsDocument = std::function<bool(const QString &path)>;

    explicit SingleInstance(ShowsDocument showsDocument, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes this instance's name on the session bus; false when there is no bus.
    bool listen();

    // Asks every other instance whether it shows `path` (made absolute); the first that does
    // comes to the front and the answer is true. An empty path, no bus, or instances that do
    // not answer within `timeoutMs` give false.
    static bool findInstanceShowing(const QString &path, int timeoutMs = 500);

    // The form in which paths are compared: files on this system are told apart by exact name,
    // so symbolic links, "." and ".." are resolved but letter case is kept.
    static QString canonicalPath(const QString &path);

public slots:
    // The query as it arrives from the bus; emits activationRequested() when answering true.
    Q_SCRIPTABLE bool OpenMessage(const QString &path);

signals:
    // This instance answered that it shows the document: its window should come to the front.
    void activationRequested();

private:
    ShowsDocument m_showsDocument;
    QString m_serviceName;
};

} // namespace quorvane
