#pragma once

#include <gtest/gtest.h>
#include <string>

// Expects statement to throw an exception of type exception whose what() is exactly message:
// the text the user is shown, written out in the test.
#define EXPECT_THROW_MSG(statement, exception, message)                                            \
    do {                                                                                           \
        bool thrown_ = false;                                                                      \
        std::string what_;                                                                         \
        try {                                                                                      \
            statement;                                                                             \
        } catch (const exception& error_) {                                                        \
            thrown_ = true;                                                                        \
            what_ = error_.what();                                                                 \
        }                                                                                          \
        EXPECT_TRUE(thrown_) << #statement " throws no " #exception;                               \
        if (thrown_) {                                                                             \
            EXPECT_EQ(what_, std::string(message)) << #statement;                                  \
        }                                                                                          \
    } while (false)

namespace bottles {} // namespace bottles
