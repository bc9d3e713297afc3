// What the unit tests of every folder share: the doubles that no typed
// number gives, how many cases a property test draws in this build, and what
// a stream has left unread.
#pragma once

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <limits>
#include <string>

namespace rovnice {

inline constexpr double INFINITE = std::numeric_limits<double>::infinity();
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// A million cases natively; fewer where the build's tests run under an
// emulator, so that each of them stays within about a minute there.
inline constexpr int PROPERTY_DRAWS = ROVNICE_PROPERTY_DRAWS;

// What is left in a stream's buffer, all of it, NUL bytes included.
inline std::string unread(std::istream& stream)
{
    return {std::istreambuf_iterator<char>(stream.rdbuf()), std::istreambuf_iterator<char>()};
}

} // namespace rovnice
