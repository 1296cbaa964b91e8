// Lets a test running as root check the file system as an ordinary user would see it.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

namespace quorvane::test {

// For its lifetime the process's effective user is "nobody" (65534) when it runs as root, so
// that permission bits hold for it; an ordinary user stays who it is.
class ActingAsNobody {
public:
    static constexpr uid_t kNobody = 65534;

    ActingAsNobody() : m_switched(::geteuid() == 0)
    {
        if (m_switched) {
            EXPECT_EQ(::seteuid(kNobody), 0);
        }
    }
    ~ActingAsNobody()
    {
        if (m_switched) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

private:
    bool m_switched;
};

} // namespace quorvane::test
