// Files and folders for the qelconv tests: fixtures, temporary folders, iconv as a reference.
#include "testfiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace qelconv::test {

// Binary mode keeps every byte as it is. A file that cannot be opened throws, while an empty one
// gives an empty string.
std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path sample(const std::string &name)
{
    // The base folder is a macro set by the build, so the tests do not depend on the current
    // directory.
    return std::filesystem::path(QUORVANE_SAMPLES) / name;
}

std::filesystem::path fixture(const std::string &name)
{
    return std::filesystem::path(QUORVANE_TEST_DATA) / name;
}

// Goes through files and the shell's redirections, so the input may hold any bytes, nulls
// included.
std::string iconv(const std::string &from, const std::string &to, const std::string &input)
{
    const TempDir dir;
    writeFile(dir / "in", input);
    const std::string command = "iconv -f " + from + " -t " + to + " '" + (dir / "in").string()
        + "' > '" + (dir / "out").string() + "'";
    const int status = std::system(command.c_str());
    // system gives -1 if no child could be started, otherwise a wait status that has to be
    // decoded. A character that iconv cannot convert also ends in a nonzero exit and so throws.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("iconv failed: " + command);
    return readFile(dir / "out");
}

TempDir::TempDir()
{
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, which then
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "qelconv-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // A destructor must not throw, so the overloads that report through an error code are used and
    // the code is dropped.
    std::error_code ignored;
    // A test may have taken permissions from the folder; without the owner's rights its entries
    // could not be removed.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace qelconv::test
