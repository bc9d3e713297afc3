// Fuzzes the number reader in-process (libFuzzer): whatever the text, it
// reads what the plain model of its rules reads (the grammar, then strtod),
// leaves the same text unread, and fails exactly where the stream says so.
#include "number_input.hpp"
#include "number_rules.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

// libFuzzer's entry point, named by libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) // NOLINT(*-identifier-naming)
{
    const std::string text(reinterpret_cast<const char*>(data), size); // NOLINT(*-reinterpret-cast)
    std::istringstream stream(text);
    double value = 0.0;
    const bool read = rovnice::extract_number(stream, value);
    const bool at_end = stream.eof();
    if (read == stream.fail()) {
        std::abort();
    }
    stream.clear();
    const rovnice::Outcome actual{read ? std::optional<double>(value) : std::nullopt, at_end,
                                  std::string(std::istreambuf_iterator<char>(stream), {})};
    if (!rovnice::same(rovnice::by_the_rules(text), actual)) {
        std::abort();
    }
    return 0;
}
