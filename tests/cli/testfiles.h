// Files and folders for the qelconv tests: fixtures, temporary folders, iconv as a reference.
#pragma once

#include <filesystem>
#include <string>

namespace qelconv::test {

std::string readFile(const std::filesystem::path &path);
void writeFile(const std::filesystem::path &path, const std::string &bytes);

// A file of the checked-in samples ("vietnamese.viscii.txt") or of this folder.
std::filesystem::path sample(const std::string &name);
std::filesystem::path fixture(const std::string &name);

// The bytes glibc's iconv makes of `input` (an independent reference for VISCII and TCVN).
std::string iconv(const std::string &from, const std::string &to, const std::string &input);

// A new empty folder, removed with everything in it at the end of its scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace qelconv::test
