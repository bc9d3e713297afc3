// The text streams' buffers, the numbers they write, and the standard streams.
#include "text_streams.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace rovnice {
namespace {

// A double as %g writes it, into `text`, which has room for
// WRITTEN_NUMBER_LIMIT characters; returns the count.
std::size_t write_number(double value, std::span<char, WRITTEN_NUMBER_LIMIT> text)
{
    // Whole numbers of at most 6 digits, the usual coefficients, are written
    // as their digits, which to_chars gives far more cheaply for an integer.
    constexpr double WHOLE_NUMBER_LIMIT = 1e6;
    // Libraries write a NaN in ways of their own (nan, -nan, nan(ind)).
    if (std::isnan(value)) {
        const std::string_view name = std::signbit(value) ? "-nan" : "nan";
        return name.copy(text.data(), text.size());
    }
    std::span<char> free = text;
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
        // printf rounds exactly too and writes the same characters: the
        // WebAssembly build's tests check it against to_chars on random
        // doubles of every exponent. snprintf writes its terminating zero too.
        std::array<char, WRITTEN_NUMBER_LIMIT + 1> written{};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the C library's %g, as said above
        const int length = std::snprintf(written.data(), written.size(), "%.*g", WRITTEN_NUMBER_DIGITS, value);
        end = std::copy_n(written.data(), length, text.data());
#else
        end = std::to_chars(free.data(), free.data() + free.size(), value, std::chars_format::general,
                            WRITTEN_NUMBER_DIGITS)
                  .ptr;
#endif
    }
    return static_cast<std::size_t>(end - text.data());
}

// The standard streams where none are put in place.
class EndedInput final : public TextInput {
  public:
    constexpr EndedInput() : TextInput({}) {}

  private:
    std::size_t read_more(std::span<char> /*buffer*/) override { return 0; }
};

class DroppingOutput final : public TextOutput {
  public:
    constexpr DroppingOutput() : TextOutput({}) {}

  private:
    void hand_on(std::string_view /*bytes*/) override {}
};

// Which streams stand for standard input and output. The process has one of
// each, as it has one std::cin and std::cout, whose buffers a program may
// likewise replace: this is the one piece of state the dialogue shares.
struct InPlace {
    TextInput* input;
    TextOutput* output;
};

InPlace& in_place()
{
    static EndedInput ended_input;
    static DroppingOutput dropping_output;
    static InPlace streams{&ended_input, &dropping_output};
    return streams;
}

} // namespace

TextOutput& TextOutput::operator<<(std::string_view text)
{
    if (text.size() > buffer_.size() - used_) {
        flush();
        if (text.size() >= buffer_.size()) {
            hand_on(text);
            return *this;
        }
    }
    std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += text.size();
    return *this;
}

TextOutput& TextOutput::operator<<(char character)
{
    if (used_ == buffer_.size()) {
        flush();
        if (buffer_.empty()) {
            hand_on({&character, 1});
            return *this;
        }
    }
    buffer_[used_++] = character;
    return *this;
}

TextOutput& TextOutput::operator<<(double value)
{
    std::array<char, WRITTEN_NUMBER_LIMIT> text{};
    return *this << std::string_view(text.data(), write_number(value, text));
}

namespace {

// An integer's decimal digits, with a minus where it is negative.
template <typename Integer>
TextOutput& write_decimal(TextOutput& out, Integer value)
{
    std::array<char, 24> text{}; // "-9223372036854775808", "18446744073709551615"
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return out << std::string_view(text.data(), static_cast<std::size_t>(end - text.data()));
}

} // namespace

TextOutput& TextOutput::write_integer(long long value)
{
    return write_decimal(*this, value);
}

TextOutput& TextOutput::write_integer(unsigned long long value)
{
    return write_decimal(*this, value);
}

void TextOutput::flush()
{
    if (used_ > 0) {
        hand_on(buffered());
        used_ = 0;
    }
}

void FixedTextOutput::hand_on(std::string_view bytes)
{
    const std::size_t taken = std::min(bytes.size(), room_.size() - used_);
    std::copy_n(bytes.begin(), taken, room_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += taken;
    overflowed_ = overflowed_ || taken < bytes.size();
}

void TextInput::discard(std::size_t most, char delimiter)
{
    for (std::size_t taken = 0; taken < most; ++taken) {
        const int character = peek();
        if (character == END) {
            return;
        }
        advance();
        if (character == static_cast<unsigned char>(delimiter)) {
            return;
        }
    }
}

bool TextInput::refilled()
{
    if (ended_) {
        return false;
    }
    next_ = 0;
    end_ = read_more(buffer_);
    ended_ = end_ == 0;
    return !ended_;
}

TextInput& standard_input()
{
    return *in_place().input;
}

TextOutput& standard_output()
{
    return *in_place().output;
}

StandardStreams::StandardStreams(TextInput& input, TextOutput& output)
    : replaced_input_(in_place().input), replaced_output_(in_place().output)
{
    in_place() = {&input, &output};
}

StandardStreams::~StandardStreams()
{
    in_place() = {replaced_input_, replaced_output_};
}

} // namespace rovnice
