// The number reader's rules as a plain model that uses no stream, the outcome
// of a read, and how two outcomes compare: shared by the reader's unit tests
// and its fuzzer.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace rovnice {

struct Outcome {
    std::optional<double> value; // empty when the read failed
    bool at_end = false;
    std::string left;
};

// The rules, as a model that uses no stream: after blanks and line ends, an
// optional sign, digits with at most one point, and, after a digit, 'e' or 'E'
// with an optional sign and digits; every character that fits is taken, and the
// first that does not stays. Taken text that is a whole number is converted by
// the C library (in the "C" locale, which the tests never leave), correctly
// rounded; beyond the largest double it is refused.
inline Outcome by_the_rules(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) {
        return {{}, true, ""};
    }
    const std::size_t start = at;
    const auto take_sign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
    };
    const auto take_digits = [&] {
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at - first;
    };
    take_sign();
    std::size_t mantissa_digits = take_digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa_digits += take_digits();
    }
    bool whole = mantissa_digits > 0;
    if (whole && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        take_sign();
        whole = take_digits() > 0;
    }
    Outcome outcome{{}, at == text.size(), text.substr(at)};
    if (whole) {
        const double value = std::strtod(text.substr(start, at - start).c_str(), nullptr);
        if (!std::isinf(value)) {
            outcome.value = value;
        }
    }
    return outcome;
}

inline std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Bits rather than values, so that +0 and −0 differ.
inline bool same(const Outcome& expected, const Outcome& actual)
{
    return expected.value.has_value() == actual.value.has_value() &&
           (!expected.value || bits(*expected.value) == bits(*actual.value)) && expected.at_end == actual.at_end &&
           expected.left == actual.left;
}

} // namespace rovnice
