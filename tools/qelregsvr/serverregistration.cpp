// Loading a plug-in server and calling its registration export.
#include "tools/qelregsvr/serverregistration.h"

#include "snapin/comtypes.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace quorvane {

std::optional<RegistrationRequest> parseRegistrationArguments(const QStringList &arguments)
{
    RegistrationRequest request;
    for (const QString &argument : arguments) {
        if (argument.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0)
            request.silent = true;
        else if (argument.compare(QLatin1String("/u"), Qt::CaseInsensitive) == 0)
            request.unregister = true;
        else if (request.file.isEmpty() && !argument.isEmpty())
            request.file = argument;
        else
            return std::nullopt;
    }
    if (request.file.isEmpty())
        return std::nullopt;
    return request;
}

QString registrationUsage()
{
    return QStringLiteral("Usage: qelregsvr [/s] [/u] FILE\n"
                          "Registers the plug-in server FILE (calls its DllRegisterServer).\n"
                          "  /u  unregister it instead (calls its DllUnregisterServer)\n"
                          "  /s  silent: report on standard error instead of in a message box");
}

RegistrationResult runServerRegistration(const RegistrationRequest &request)
{
    // An absolute path, so that the loader takes this file and the server records where it is.
    const QString path = QFileInfo(request.file).absoluteFilePath();
    const char *exportName = request.unregister ? com::kDllUnregisterServer : com::kDllRegisterServer;
    void *server = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!server)
        return {false, QStringLiteral("%1 cannot be loaded: %2").arg(path, QString::fromLocal8Bit(dlerror()))};
    auto entry = reinterpret_cast<com::DllRegisterServerFunction>(dlsym(server, exportName));
    if (!entry)
        return {false, QStringLiteral("%1 is not a plug-in server: it has no %2.").arg(path, QLatin1String(exportName))};
    const com::HRESULT hr = entry();
    if (com::FAILED(hr)) {
        return {false, QStringLiteral("%1: %2 failed with error 0x%3.")
                           .arg(path, QLatin1String(exportName))
                           .arg(quint32(hr), 8, 16, QLatin1Char('0'))};
    }
    return {true, (request.unregister ? QStringLiteral("Unregistered the plug-in server %1.")
                                      : QStringLiteral("Registered the plug-in server %1."))
                      .arg(path)};
}

} // namespace quorvane
