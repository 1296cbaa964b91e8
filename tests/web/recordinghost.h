// A web host for the tests: records messages and credential requests and answers from a script.
#pragma once

#include "web/core/webreader.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qel::web::test {

// Takes the place of the user while a WebReader works: it keeps the messages and the addresses
// asked about, and hands out queued credentials in order. A test fills answers and stopWaiting
// before the read and looks at the lists afterwards.
class RecordingHost final : public WebHost {
public:
    void showMessage(const std::string &text) override { messages.push_back(text); }
    std::optional<Credentials> askCredentials(const std::string &url) override
    {
        asked.push_back(url);
        if (answers.empty())
            return std::nullopt;
        // The pair is copied, so user and password outlive the pop_front below.
        auto [user, password] = answers.front();
        answers.pop_front();
        Credentials credentials;
        credentials.user = user;
        credentials.password = password;
        return credentials;
    }
    // The empty check comes first because calling an empty std::function throws; without a
    // callback the wait goes on.
    bool keepWaiting() override { return !stopWaiting || !stopWaiting(); }

    std::vector<std::string> messages;
    std::vector<std::string> asked;
    std::deque<std::pair<std::string, std::string>> answers;
    std::function<bool()> stopWaiting;
};

} // namespace qel::web::test
