// What qelregsvr does: its command line, and loading a server to call its registration export.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

struct RegistrationRequest {
    QString file;
    bool silent = false;     // /s: report on standard error, not in a message box
    bool unregister = false; // /u: DllUnregisterServer instead of DllRegisterServer
};

// Reads "[/s] [/u] FILE" (options in either case, in any order); nothing when the line is not
// of that form.
std::optional<RegistrationRequest> parseRegistrationArguments(const QStringList &arguments);

// The usage text.
QString registrationUsage();

struct RegistrationResult {
    bool succeeded = false;
    QString message;
};

// Loads the server file (a relative name is taken from the current folder, never searched for)
// and calls its export; the message says what happened.
RegistrationResult runServerRegistration(const RegistrationRequest &request);

} // namespace quorvane
