// Tests of the local mail store: a Maildir and an mbox in a temporary home folder.
#include "mail/core/headerrecord.h"
#include "mail/core/mailstore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qel::mail {
namespace {

namespace fs = std::filesystem;

class TemporaryHome {
public:
    TemporaryHome()
    {
        std::string pattern = (fs::temp_directory_path() / "quorvane-store-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TemporaryHome()
    {
        std::error_code error;
        fs::remove_all(path, error);
    }
    void write(const fs::path &file, const std::string &bytes, int age = 0)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(age));
    }
    std::string read(const fs::path &file) const
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path path;
};

std::vector<std::string> subjects(MailStore &store)
{
    std::vector<std::string> result;
    for (const StoredMessage &message : store.list())
        result.push_back(readHeaderRecord(message.headers).subject);
    return result;
}

TEST(MailStore, NothingFoundIsMissing)
{
    TemporaryHome home;
    EXPECT_EQ(MailStore::find(home.path.c_str(), nullptr), nullptr);
    EXPECT_EQ(MailStore::find(home.path.c_str(), (home.path / "absent").c_str()), nullptr);
    EXPECT_EQ(MailStore::find(nullptr, nullptr), nullptr);
}

TEST(MailStore, MaildirListsOldestFirstAndTrashesByRename)
{
    TemporaryHome home;
    const fs::path maildir = home.path / "Maildir";
    fs::create_directories(maildir / "tmp");
    home.write(maildir / "cur" / "200.b:2,S", "Subject: older\r\n\r\nread before\r\n", 5);
    home.write(maildir / "new" / "300.c", "Subject: newest\r\n\r\nbody\r\n", 1);
    home.write(maildir / "cur" / "100.a:2,ST", "Subject: trashed\r\n\r\n", 9);
    home.write(maildir / "new" / ".hidden", "Subject: hidden\r\n\r\n", 9);
    // The Maildir wins over the mbox.
    home.write(home.path / "mbox", "From x\nSubject: mbox\n\n");
    auto store = MailStore::find(home.path.c_str(), (home.path / "mbox").c_str());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(subjects(*store), (std::vector<std::string>{"older", "newest"}));

    const std::vector<StoredMessage> messages = store->list();
    EXPECT_EQ(messages[1].id, "300.c");
    EXPECT_EQ(*store->read(messages[1].id), "Subject: newest\r\n\r\nbody\r\n");
    ASSERT_TRUE(store->remove(messages[1].id));
    ASSERT_TRUE(store->remove(messages[0].id));
    EXPECT_TRUE(fs::exists(maildir / "cur" / "300.c:2,T"));
    EXPECT_TRUE(fs::exists(maildir / "cur" / "200.b:2,ST"));
    EXPECT_TRUE(subjects(*store).empty());
    EXPECT_FALSE(store->remove("gone"));
    EXPECT_FALSE(store->read("../x").has_value());
}

TEST(MailStore, MboxDeletesUnderTheLockThroughARename)
{
    TemporaryHome home;
    const fs::path mbox = home.path / "mail";
    const std::string one = "From a Mon Jan  1 10:00:00 2024\nSubject: one\n\nfirst\n\n";
    const std::string two = "From b Tue Jan  2 10:00:00 2024\nSubject: two\n\n>From second\n\n";
    const std::string three = "From c Wed Jan  3 10:00:00 2024\nSubject: three\n\nthird\n";
    home.write(mbox, one + two + three);
    fs::permissions(mbox, fs::perms::owner_read | fs::perms::owner_write);
    auto store = MailStore::find(nullptr, mbox.c_str());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(subjects(*store), (std::vector<std::string>{"one", "two", "three"}));
    const std::vector<StoredMessage> messages = store->list();
    EXPECT_EQ(*store->read(messages[1].id), "Subject: two\n\nFrom second\n");

    // Another program holds the lock: nothing changes.
    home.write(home.path / "mail.lock", "");
    EXPECT_FALSE(store->remove(messages[1].id));
    EXPECT_EQ(home.read(mbox), one + two + three);
    fs::remove(home.path / "mail.lock");

    ASSERT_TRUE(store->remove(messages[1].id));
    EXPECT_EQ(home.read(mbox), one + three);
    EXPECT_FALSE(fs::exists(home.path / "mail.lock"));
    EXPECT_EQ(fs::status(mbox).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Identifiers follow the contents, so the others are still found after the rewrite.
    EXPECT_EQ(*store->read(messages[2].id), "Subject: three\n\nthird\n");
    EXPECT_FALSE(store->remove(messages[1].id));
}

} // namespace
} // namespace qel::mail
