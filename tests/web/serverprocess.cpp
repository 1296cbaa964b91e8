// What the web tests share: servers on the loopback interface, folders, the sample text.
#include "serverprocess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs helper programs as child processes that inherit this environment, which is why the proxy
// variables are cleared before the servers start. ServerProcess reads a server's port from a pipe
// on its output and ends the child with a signal and a wait. LoopbackServers joins two of them
// with two temporary folders. A start that fails leaves the port at 0, which running() reports as
// false.
extern char **environ;

namespace qel::web::test {

ServerProcess::ServerProcess(const std::vector<std::string> &arguments)
{
    int pipeEnds[2];
    // The members keep their defaults here, so running() is false and the destructor has nothing
    // to stop.
    if (::pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // http.server writes its request log to the error output, which would otherwise mix with the
    // test output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // returns.
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // posix_spawn does not search PATH, so the first argument has to be a path to the program.
    const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The write end is closed next: while the parent held it open, a server that died without
    // printing would leave the read loop waiting for an end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        // After a failed spawn the stored id is unspecified; -1 keeps the destructor from
        // signalling some other process.
        m_pid = -1;
        ::close(pipeEnds[0]);
        return;
    }
    // The first line the server prints ends in "port N" (http.server adds more after it).
    std::string line;
    char c = 0;
    // Blocks until a full line has arrived. It also stops when the output closes, and then the
    // port is normally still 0.
    while (line.find('\n') == std::string::npos && ::read(pipeEnds[0], &c, 1) == 1)
        line += c;
    ::close(pipeEnds[0]);
    const std::size_t at = line.find(" port ");
    // The 6 skips " port " itself, and atoi stops at the first non-digit: "port 8000 (http" gives
    // 8000.
    if (at != std::string::npos)
        m_port = std::atoi(line.c_str() + at + 6);
}

ServerProcess::~ServerProcess()
{
    // The test matters because kill(-1) would signal every process this user may signal. The wait
    // after it collects the child, so no zombie stays.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

std::string ServerProcess::origin(const char *scheme) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port);
}

std::vector<std::string> ServerProcess::fileServer(const std::string &folder)
{
    // Port 0 lets the system choose a free one, and -u sends the line with the port through the
    // pipe without buffering.
    return {QUORVANE_PYTHON3, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder};
}

std::vector<std::string> ServerProcess::scriptedServer(const std::string &log, const std::string &certificate,
                                                       const std::string &key)
{
    std::vector<std::string> arguments{QUORVANE_PYTHON3, "-u", QUORVANE_WEB_TEST_DATA "/scriptedserver.py", log};
    // The key counts just together with a certificate; without one the server gets the log path
    // alone.
    if (!certificate.empty()) {
        arguments.push_back(certificate);
        arguments.push_back(key);
    }
    return arguments;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qelweb-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the path is stored after the call; on failure
    // it stays empty.
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code is used because a destructor must not throw.
    std::error_code error;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, error);
}

std::string TemporaryFolder::write(const std::string &name, const std::string &bytes) const
{
    const std::filesystem::path path = std::filesystem::path(m_path) / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

void clearProxies()
{
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(name);
}

namespace {

// The folder of pages, written before the file server starts over it.
const TemporaryFolder &withPages(const TemporaryFolder &folder,
                                 const std::vector<std::pair<std::string, std::string>> &pages)
{
    clearProxies();
    for (const auto &[name, bytes] : pages)
        folder.write(name, bytes);
    return folder;
}

} // namespace

// The members are built in the order they are declared in the class: both folders, then the
// servers that use them. They go in reverse, so the servers stop before their folders are removed.
LoopbackServers::LoopbackServers(const std::vector<std::pair<std::string, std::string>> &pageFiles)
    : files(ServerProcess::fileServer(withPages(pages, pageFiles).path()))
    , scripted(ServerProcess::scriptedServer(logs.path() + "/requests.log"))
{
}

std::vector<std::string> sampleLines(const char *encoding)
{
    std::ifstream file(std::string(QUORVANE_SAMPLES "/vietnamese.") + encoding + ".txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool makeCertificate(const std::string &folder)
{
    const std::string cert = folder + "/cert.pem";
    const std::string key = folder + "/key.pem";
    const std::vector<std::string> arguments{QUORVANE_OPENSSL, "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                             "-days", "1", "-subj", "/CN=127.0.0.1",
                                             "-addext", "subjectAltName=IP:127.0.0.1",
                                             "-keyout", key, "-out", cert};
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // Stays -1 when openssl cannot be started, so the result is false even if older files lie in
    // the folder.
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status == 0 && std::filesystem::exists(cert) && std::filesystem::exists(key);
}

} // namespace qel::web::test
