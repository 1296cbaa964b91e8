#include <gtest/gtest.h>
TEST(MailReaderPlaceholder, Nothing) {}
