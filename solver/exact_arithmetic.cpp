// Exact sums and products by splitting into halves, and the polynomial's
// exact value as an expansion of non-overlapping parts.
#include "exact_arithmetic.hpp"

#include <array>
#include <cstddef>

namespace rovnice {

ExactSum two_sum(double x, double y)
{
    const double sum = x + y;
    const double y_part = sum - x;
    // Works whichever of x and y is larger: y_part is what of y reached the sum, and the error
    // adds what each operand lost. For 1 and 2^−60, sum is 1, y_part 0 and error 2^−60.
    return {.value = sum, .error = (x - (sum - y_part)) + (y - y_part)};
}

ExactSum two_product(double x, double y)
{
    // Each factor split into halves of 26 bits, whose products are exact.
    constexpr double SPLITTER = 134217729.0; // 2^27 + 1
    const auto split = [](double value) {
        // The two subtractions round value's low bits away; what they drop is kept in error.
        const double scaled = SPLITTER * value;
        const double high = scaled - (scaled - value);
        return ExactSum{.value = high, .error = value - high};
    };
    const double product = x * y;
    const ExactSum x_halves = split(x);
    const ExactSum y_halves = split(y);
    // The order matters: the largest partial product cancels against product first, which keeps
    // the later steps exact.
    const double error = ((x_halves.value * y_halves.value - product) + x_halves.value * y_halves.error +
                          x_halves.error * y_halves.value) +
                         x_halves.error * y_halves.error;
    return {.value = product, .error = error};
}

Expansion polynomial_expansion(double a, double b, double c, double t)
{
    const ExactSum t_squared = two_product(t, t);
    const ExactSum high = two_product(a, t_squared.value);
    const ExactSum low = two_product(a, t_squared.error);
    const ExactSum linear = two_product(b, t);
    // a·t² gives four parts, since t² has its own error; b·t gives two and c one.
    const std::array<double, Expansion::PARTS> terms{high.value,   high.error,   low.value, low.error,
                                                     linear.value, linear.error, c};
    Expansion expansion;
    for (const double term : terms) {
        double carried = term;
        // Carries the term up from the smallest part, leaving each rounding error behind: 1, then
        // 2^−60, become 2^−60, 1.
        for (std::size_t i = 0; i < expansion.count; ++i) {
            const ExactSum sum = two_sum(carried, expansion.parts[i]);
            expansion.parts[i] = sum.error;
            carried = sum.value;
        }
        // Each term adds one part, even a zero, so seven terms exactly fill the array.
        expansion.parts[expansion.count++] = carried;
    }
    return expansion;
}

} // namespace rovnice
