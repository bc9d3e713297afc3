// Exact sums and products by splitting into halves, and the polynomial's
// exact sign as an expansion of non-overlapping parts.
#include "exact_arithmetic.hpp"

#include <array>
#include <cstddef>

namespace rovnice {

ExactSum two_sum(double x, double y)
{
    const double sum = x + y;
    const double y_part = sum - x;
    return {.value = sum, .error = (x - (sum - y_part)) + (y - y_part)};
}

ExactSum two_product(double x, double y)
{
    // Each factor split into halves of 26 bits, whose products are exact.
    constexpr double SPLITTER = 134217729.0; // 2^27 + 1
    const auto split = [](double value) {
        const double scaled = SPLITTER * value;
        const double high = scaled - (scaled - value);
        return ExactSum{.value = high, .error = value - high};
    };
    const double product = x * y;
    const ExactSum x_halves = split(x);
    const ExactSum y_halves = split(y);
    const double error = ((x_halves.value * y_halves.value - product) + x_halves.value * y_halves.error +
                          x_halves.error * y_halves.value) +
                         x_halves.error * y_halves.error;
    return {.value = product, .error = error};
}

// Its seven exact parts are summed into an expansion of non-overlapping parts
// from the smallest, whose largest non-zero part has the sign of the whole.
int polynomial_sign(double a, double b, double c, double t)
{
    const ExactSum t_squared = two_product(t, t);
    const ExactSum high = two_product(a, t_squared.value);
    const ExactSum low = two_product(a, t_squared.error);
    const ExactSum linear = two_product(b, t);
    constexpr std::size_t PARTS = 7;
    const std::array<double, PARTS> terms{high.value, high.error, low.value, low.error, linear.value, linear.error, c};
    std::array<double, PARTS> expansion{};
    std::size_t count = 0;
    for (const double term : terms) {
        double carried = term;
        for (std::size_t i = 0; i < count; ++i) {
            const ExactSum sum = two_sum(carried, expansion[i]);
            expansion[i] = sum.error;
            carried = sum.value;
        }
        expansion[count++] = carried;
    }
    for (std::size_t i = count; i-- > 0;) {
        if (expansion[i] != 0.0) {
            return expansion[i] > 0.0 ? 1 : -1;
        }
    }
    return 0;
}

} // namespace rovnice
