// Fuzzes the number reader in-process (libFuzzer): whatever the text, it
// reads what the plain model of its rules reads (the grammar, then strtod),
// and leaves the same text unread, taking the text a few characters a refill.
#include "number_input.hpp"
#include "number_rules.hpp"
#include "string_streams.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// libFuzzer's entry point, named by libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) // NOLINT(*-identifier-naming)
{
    const std::string text(reinterpret_cast<const char*>(data), size); // NOLINT(*-reinterpret-cast)
    rovnice::StringInput input(text);
    double value = 0.0;
    const bool read = rovnice::extract_number(input, value);
    const bool at_end = input.at_end();
    const rovnice::Outcome actual{read ? std::optional<double>(value) : std::nullopt, at_end, input.left_unread()};
    if (!rovnice::same(rovnice::by_the_rules(text), actual)) {
        std::abort();
    }
    return 0;
}
