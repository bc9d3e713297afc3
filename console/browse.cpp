// The browse loop: equation numbers typed by the person, and what is shown for them.
#include "console.hpp"

#include <limits>

namespace rovnice {

std::optional<std::int32_t> equation_number(double typed)
{
    // Converting a double whose truncation does not fit the integer is undefined,
    // so the range is checked on the double first. Both bounds are exact doubles.
    constexpr double below_min = static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1.0;
    constexpr double above_max = static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0;
    if (!(typed > below_min && typed < above_max)) {
        return std::nullopt;
    }
    const auto number = static_cast<std::int32_t>(typed);
    if (number < 1 || number > static_cast<std::int32_t>(EQUATION_COUNT)) {
        return std::nullopt;
    }
    return number;
}

void browse_equations(const Equations& equations, const Solutions& solutions, ShownEquation shown)
{
    TextOutput& out = standard_output();
    char answer = 'a';
    while (is_yes(answer)) {
        out << "Zadej cislo rovnice, kterou chces vypsat:\n";
        const double typed = read_number("i");
        if (input_ended()) {
            return;
        }
        const std::optional<std::int32_t> number = equation_number(typed);
        if (!number) {
            out << "Nezadal jsi cislo mezi 1 a " << EQUATION_COUNT << ". Zkus to znovu.\n";
            continue;
        }
        const auto index = static_cast<std::size_t>(*number - 1);
        print_equation(*number, equations[index]);
        if (shown != nullptr) {
            shown(*number);
        }

        out << "Chces vypsat reseni rovnice? (a/n): ";
        answer = read_answer();
        if (input_ended()) {
            return;
        }
        if (is_yes(answer)) {
            out << '\n';
            print_solution(solutions[index]);
            out << '\n';
        }

        out << "Chces vypsat dalsi rovnici? (a/n): ";
        answer = read_answer(); // at the end of input '\0', which ends the loop
    }
}

} // namespace rovnice
