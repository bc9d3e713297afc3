// The heading, the prompts and the order in which coefficients are stored.
#include "console.hpp"
#include "string_streams.hpp"

#include <gtest/gtest.h>

namespace rovnice {
namespace {

TEST(ReadEquations, WritesHeadingAndPromptsAndStoresCoefficientsInOrder)
{
    // Six distinct values, none of them the zero the array starts with.
    DialogueOnStrings streams("1\n-3\n2\n4 -5\n6\n");
    Equations equations{};

    read_equations(equations);

    EXPECT_EQ("Zadej 2 rovnic ve tvaru ax^2+bx+c=0 :\n"
              "Rovnice c.1:\na= b= c= "
              "Rovnice c.2:\na= b= c= ",
              streams.written());
    EXPECT_EQ(1.0, equations[0].a);
    EXPECT_EQ(-3.0, equations[0].b);
    EXPECT_EQ(2.0, equations[0].c);
    EXPECT_EQ(4.0, equations[1].a);
    EXPECT_EQ(-5.0, equations[1].b);
    EXPECT_EQ(6.0, equations[1].c);
}

TEST(ReadEquations, StopsAtTheEndOfInput)
{
    DialogueOnStrings streams("1\n-3\n");
    Equations equations{};

    read_equations(equations);

    EXPECT_TRUE(input_ended());
    EXPECT_EQ("Zadej 2 rovnic ve tvaru ax^2+bx+c=0 :\nRovnice c.1:\na= b= c= ", streams.written());
}

} // namespace
} // namespace rovnice
