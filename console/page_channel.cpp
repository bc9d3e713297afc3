// The page channel of the WebAssembly build: two functions that the page
// gives the program as the import module "rovnice".
#include "page_channel.hpp"

#include "console.hpp"
#include "page_record.hpp"

#include "text_streams.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

// The solved equations, as RECORD_FIELDS doubles each, `count` doubles in all,
// and their texts as the dialogue writes them, `length` bytes of ASCII: a
// line an equation, its text, a tab and its roots' texts, a tab between two.
extern "C" __attribute__((import_module("rovnice"), import_name("solved"))) void
rovnice_page_solved(const double* numbers, std::int32_t count, const char* texts, std::int32_t length);
// The number (1 to EQUATION_COUNT) of the equation the browse shows.
extern "C" __attribute__((import_module("rovnice"), import_name("shown"))) void rovnice_page_shown(std::int32_t number);

namespace rovnice {

void tell_page_solved(const Equations& equations, const Solutions& solutions)
{
    std::array<double, RECORD_FIELDS * EQUATION_COUNT> numbers{};
    for (std::size_t index = 0; index < EQUATION_COUNT; ++index) {
        const auto record =
            std::bit_cast<std::array<double, RECORD_FIELDS>>(page_record(equations[index], solutions[index]));
        std::copy(record.begin(), record.end(), numbers.begin() + static_cast<std::ptrdiff_t>(index * RECORD_FIELDS));
    }
    // Room for the texts of every equation, whatever their numbers.
    std::array<char, EQUATION_COUNT * PAGE_TEXTS_LIMIT> room{};
    FixedTextOutput texts(room);
    for (std::size_t index = 0; index < EQUATION_COUNT; ++index) {
        write_page_texts(texts, equations[index], solutions[index]);
    }
    rovnice_page_solved(numbers.data(), static_cast<std::int32_t>(numbers.size()), texts.text().data(),
                        static_cast<std::int32_t>(texts.text().size()));
}

void tell_page_shown(std::int32_t number)
{
    rovnice_page_shown(number);
}

} // namespace rovnice
