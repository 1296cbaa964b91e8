// What the web tests share: servers on the loopback interface (stopped by their process id),
// private folders and the sample text.
#pragma once

#include <string>
#include <vector>

namespace qel::web::test {

// A server program started with `arguments`, reading its port from the line "... port N" it
// prints once it listens. Stopped (SIGTERM, then waited for) when this goes.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string> &arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    // "http://127.0.0.1:PORT" (or https).
    std::string origin(const char *scheme = "http") const;

    // `python3 -m http.server` serving `folder`.
    static std::vector<std::string> fileServer(const std::string &folder);
    // The scripted server, logging request heads to `log`; HTTPS with a certificate and key.
    static std::vector<std::string> scriptedServer(const std::string &log, const std::string &certificate = {},
                                                   const std::string &key = {});

private:
    int m_pid = -1;
    int m_port = 0;
};

// A private folder that is removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::string &path() const { return m_path; }
    // Writes `bytes` to `name` in the folder (subfolders made as needed) and returns its path.
    std::string write(const std::string &name, const std::string &bytes) const;

private:
    std::string m_path;
};

// The two servers a test suite of the web reader reads from: python's http.server over a folder
// of pages the suite gives, and the scripted server, which logs each request head to log().
// Proxies named by the environment are cleared first: loopback requests go straight out.
class LoopbackServers {
public:
    explicit LoopbackServers(const std::vector<std::pair<std::string, std::string>> &pages);

    bool running() const { return files.running() && scripted.running(); }
    // Addresses on the file server and on the scripted server.
    std::string page(const std::string &path) const { return files.origin() + path; }
    std::string script(const std::string &path) const { return scripted.origin() + path; }
    std::string log() const { return logs.path() + "/requests.log"; }

    TemporaryFolder pages;
    TemporaryFolder logs;
    ServerProcess files;
    ServerProcess scripted;
};

// Clears the proxy variables of the environment.
void clearProxies();

// The lines of the checked-in sample text in `encoding` ("vniwin", "utf8"...).
std::vector<std::string> sampleLines(const char *encoding);

// The text of a file, empty when it cannot be read.
std::string readFile(const std::string &path);

// A self-signed certificate for 127.0.0.1 made with openssl in `folder`: true when
// `folder`/cert.pem and `folder`/key.pem exist afterwards.
bool makeCertificate(const std::string &folder);

} // namespace qel::web::test
