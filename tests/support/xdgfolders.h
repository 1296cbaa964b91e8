// Points $XDG_CONFIG_HOME and $XDG_DATA_HOME at fresh temporary folders for one test.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Gives a test its own configuration and data paths under one temporary root. The two subfolders
// are only named here, not created. The destructor puts the saved values back before the members,
// and with them the root folder, are destroyed.
class XdgFolders {
public:
    XdgFolders()
        : m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data().toLocal8Bit());
    }
    ~XdgFolders()
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
    }
    QString config() const { return m_root.path() + QStringLiteral("/config"); }
    QString data() const { return m_root.path() + QStringLiteral("/data"); }
    QString root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};
