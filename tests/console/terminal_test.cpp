// The terminal takes the place of the standard streams' buffers only while it lives.
#include "terminal.hpp"

#include <gtest/gtest.h>

#include <iostream>

namespace rovnice {
namespace {

TEST(Terminal, ReplacesTheStreamsBuffersWhileItLives)
{
    std::streambuf* const input = std::cin.rdbuf();
    std::streambuf* const output = std::cout.rdbuf();
    {
        Terminal terminal;
        EXPECT_NE(input, std::cin.rdbuf());
        EXPECT_NE(output, std::cout.rdbuf());
        EXPECT_EQ(nullptr, std::cin.tie());
        const TerminalOutcome outcome = terminal.finish();
        EXPECT_EQ(0, outcome.read_error);
        EXPECT_EQ(0, outcome.write_error);
    }
    EXPECT_EQ(input, std::cin.rdbuf());
    EXPECT_EQ(output, std::cout.rdbuf());
    EXPECT_EQ(&std::cout, std::cin.tie());
}

} // namespace
} // namespace rovnice
