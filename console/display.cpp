// How an equation and its solution are written out.
#include "console.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <span>
#include <string_view>

namespace rovnice {
namespace {

// A double in the general notation with at most 6 significant digits that a
// stream uses by default (%g). to_chars makes the same characters on every
// platform, at a fraction of the cost of the stream's own formatting; a
// number written twice is formatted once. A NaN, which libraries write in
// ways of their own (nan, -nan, nan(ind)), is nan or -nan by its sign.
struct WrittenNumber {
    std::array<char, 32> text; // "-1.23457e-308" is as long as it gets
    std::size_t length;
};

WrittenNumber written(double value)
{
    constexpr int SIGNIFICANT_DIGITS = 6;
    // Whole numbers of at most 6 digits, the usual coefficients, are written
    // as their digits, which to_chars gives far more cheaply for an integer.
    constexpr double WHOLE_NUMBER_LIMIT = 1e6;
    WrittenNumber number{};
    if (std::isnan(value)) {
        const std::string_view name = std::signbit(value) ? "-nan" : "nan";
        number.length = name.copy(number.text.data(), number.text.size());
        return number;
    }
    std::span<char> free = number.text;
    char* end = nullptr;
    if (std::fabs(value) < WHOLE_NUMBER_LIMIT && value == std::trunc(value)) {
        if (std::signbit(value)) {
            free[0] = '-';
            free = free.subspan(1);
        }
        end = std::to_chars(free.data(), free.data() + free.size(), static_cast<std::int32_t>(std::fabs(value))).ptr;
    } else {
#if defined(__wasi__)
        // For the web page: libc++'s to_chars with a precision brings 104 KB
        // of tables into the program, two thirds of its data; the C library's
        // printf, there already, rounds exactly too and writes the same
        // characters: the WebAssembly build's tests check it against
        // to_chars on random doubles of every exponent.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the C library's %g, as said above
        const int length = std::snprintf(free.data(), free.size(), "%.*g", SIGNIFICANT_DIGITS, value);
        end = free.data() + length;
#else
        end =
            std::to_chars(free.data(), free.data() + free.size(), value, std::chars_format::general, SIGNIFICANT_DIGITS)
                .ptr;
#endif
    }
    number.length = static_cast<std::size_t>(end - number.text.data());
    return number;
}

std::ostream& operator<<(std::ostream& out, const WrittenNumber& number)
{
    return out.write(number.text.data(), static_cast<std::streamsize>(number.length));
}

// A coefficient after the first: zero and positive ones (−0 included) get an
// explicit plus, negative ones bring their own minus.
void write_term(std::ostream& out, double coefficient)
{
    if (coefficient >= 0.0) {
        out << '+';
    }
    out << written(coefficient);
}

} // namespace

void write_equation(std::ostream& out, const Equation& equation)
{
    out << written(equation.a) << "x^2";
    write_term(out, equation.b);
    out << 'x';
    write_term(out, equation.c);
    out << "=0";
}

void write_roots(std::ostream& out, Solution solution, std::string_view between)
{
    switch (solution.kind) {
    case SolutionKind::NoSolution:
    case SolutionKind::AllReals:
        break;
    case SolutionKind::Linear:
    case SolutionKind::DoubleRoot:
        out << written(solution.x1);
        break;
    case SolutionKind::TwoRealRoots:
        out << written(solution.x1) << between << written(solution.x2);
        break;
    case SolutionKind::ComplexRoots:
    default: {
        // The pair is always written real part plus, then minus, the positive imaginary part.
        const WrittenNumber real = written(solution.x1);
        const WrittenNumber imaginary = written(std::fabs(solution.x2));
        out << real << '+' << imaginary << 'i' << between << real << '-' << imaginary << 'i';
        break;
    }
    }
}

void print_equation(std::int32_t number, const Equation& equation)
{
    std::cout << "\nRovnice c. " << number << ": ";
    write_equation(std::cout, equation);
    std::cout << "\n\n";
}

void print_solution(Solution solution)
{
    switch (solution.kind) {
    case SolutionKind::NoSolution:
        std::cout << "Rovnice nema reseni.";
        break;
    case SolutionKind::AllReals:
        std::cout << "Resenim rovnice jsou vsechna realna cisla.";
        break;
    case SolutionKind::Linear:
        std::cout << "Jedna se o linerni rovnici. Ma reseni: ";
        break;
    case SolutionKind::TwoRealRoots:
        std::cout << "Jedna se o kvadratickou rovnici. Ma dva realne koreny ";
        break;
    case SolutionKind::DoubleRoot:
        std::cout << "Jedna se o kvadratickou rovnici. Ma jeden dvojnasobny realny koren ";
        break;
    case SolutionKind::ComplexRoots:
    default:
        std::cout << "Jedna se o kvadratickou rovnici. Ma dva komplexni koreny ";
        break;
    }
    write_roots(std::cout, solution, " a ");
    std::cout << '\n';
}

} // namespace rovnice
