// The one QApplication the rich-edit tests need, made before the first test and gone before exit.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override { m_application = std::make_unique<QApplication>(m_argc, m_argv); }
    // Qt's own process-wide objects go at exit; the application must go before them.
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "richedit_tests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
