// The one QApplication the rich-edit tests need, made before the first test runs.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "richedit_tests";
        static char *argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
