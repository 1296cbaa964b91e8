// Runs the real qelconv program as a subprocess and collects what it did.
#include "qelconvprocess.h"

#include "testfiles.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace qelconv::test {

// Files carry the three streams, so a large output cannot block the child on a full pipe. The call
// waits for the child to end, and the results are read before the temporary folder goes out of
// scope.
ProcessResult runQelconv(const std::vector<std::string> &arguments, const RunOptions &options)
{
    const TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0777));
    // Written even when the input is empty, so the child meets end of file at once and does not
    // wait on the terminal of the tests.
    writeFile(dir / "stdin", options.input);
    const std::string outPath = options.outputPath.empty() ? (dir / "stdout").string()
                                                           : options.outputPath;
    const std::string errPath = (dir / "stderr").string();

    std::vector<std::string> argv{QELCONV_PATH};
    const bool dropPrivileges = options.unprivileged && ::geteuid() == 0;
    // The unprivileged user may not reach the build tree (a clone in a private folder): it runs
    // a copy of the program from this run's own folder.
    if (dropPrivileges) {
        const std::filesystem::path copy = dir / "qelconv";
        std::filesystem::copy_file(QELCONV_PATH, copy);
        std::filesystem::permissions(copy, std::filesystem::perms(0755));
        argv[0] = copy.string();
    }
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char *> pointers;
    // The pointers refer into argv's strings, so argv must not change from here until execv; the
    // loop needs references, not copies.
    for (std::string &argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Opened before the privileges are dropped, so the child can write to files its new user
        // could not open.
        const int in = ::open((dir / "stdin").c_str(), O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0
            || ::dup2(err, 2) < 0)
            ::_exit(126);
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (dropPrivileges && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProcessResult result;
    // A child killed by a signal gives 128 plus its number, as shells do: signal 11 becomes 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (options.outputPath.empty())
        result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

} // namespace qelconv::test
