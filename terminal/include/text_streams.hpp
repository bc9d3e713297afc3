// The small buffered text streams the dialogue reads and writes: a writer of
// text, characters, decimal integers and numbers as %g writes them, and a
// reader of characters; and the standard input and output they stand for.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace rovnice {

// The significant digits a double is written with, at most (%g), and the
// longest text it is written as: "-1.23457e-308".
inline constexpr int WRITTEN_NUMBER_DIGITS = 6;
inline constexpr std::size_t WRITTEN_NUMBER_LIMIT = 13;

// Text gathered in a buffer and handed on when the buffer has no room for
// more or is flushed, a piece larger than the buffer at once, as LLVM's
// raw_ostream does: a kind of output says where the pieces go.
class TextOutput {
  public:
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;
    TextOutput(TextOutput&&) = delete;
    TextOutput& operator=(TextOutput&&) = delete;

    TextOutput& operator<<(std::string_view text);
    TextOutput& operator<<(const char* text) { return *this << std::string_view(text); }
    TextOutput& operator<<(char character);

    // An integer in plain decimal.
    template <std::integral Integer>
    requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>) TextOutput& operator<<(Integer value)
    {
        if constexpr (std::is_signed_v<Integer>) {
            return write_integer(static_cast<long long>(value));
        } else {
            return write_integer(static_cast<unsigned long long>(value));
        }
    }

    // A double in the general notation with at most 6 significant digits
    // (%g): 2, -0.5, 0.333333, 1e+20, -0, inf; a NaN is nan or -nan by its
    // sign, on every platform.
    TextOutput& operator<<(double value);

    // Hands on what the buffer holds.
    void flush();

  protected:
    constexpr explicit TextOutput(std::span<char> buffer) : buffer_(buffer) {}
    ~TextOutput() = default;

    // What the buffer holds, not yet handed on.
    [[nodiscard]] std::string_view buffered() const { return {buffer_.data(), used_}; }
    // Empties the buffer, once its bytes have gone where they go.
    void empty_buffer() { used_ = 0; }

  private:
    // Takes `bytes`, which the buffer holds or which are larger than it.
    virtual void hand_on(std::string_view bytes) = 0;

    TextOutput& write_integer(long long value);
    TextOutput& write_integer(unsigned long long value);

    std::span<char> buffer_;
    std::size_t used_ = 0;
};

// Characters read ahead into a buffer, which a kind of input refills when the
// reader has taken them all. Once a refill finds the end of input, the input
// stays at its end: nothing more is read.
class TextInput {
  public:
    // What peek() gives at the end of input.
    static constexpr int END = -1;

    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;
    TextInput(TextInput&&) = delete;
    TextInput& operator=(TextInput&&) = delete;

    // The character at the reading place as an unsigned char, reading more
    // where the buffer is used up, or END.
    [[nodiscard]] int peek()
    {
        if (next_ == end_ && !refilled()) {
            return END;
        }
        return static_cast<unsigned char>(buffer_[next_]);
    }

    // Takes the character that peek() gives, which is not END, and looks at
    // nothing after it.
    void advance() { ++next_; }

    // Takes characters up to and including `delimiter`, at most `most` of
    // them, fewer at the end of input; it looks at none beyond the last it takes.
    void discard(std::size_t most, char delimiter);

    // Whether the input has come to its end: peek() gives END.
    [[nodiscard]] bool at_end() const { return ended_ && next_ == end_; }

    // A read that wanted more than the input has says so here, for good.
    void fall_short() { fell_short_ = true; }
    [[nodiscard]] bool fell_short() const { return fell_short_; }

  protected:
    constexpr explicit TextInput(std::span<char> buffer) : buffer_(buffer) {}
    ~TextInput() = default;

  private:
    // Puts what comes next into `buffer`: the count, 0 at the end of input.
    virtual std::size_t read_more(std::span<char> buffer) = 0;

    bool refilled();

    std::span<char> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool fell_short_ = false;
};

// Output into a fixed room, which takes what fits and tells whether all did.
class FixedTextOutput final : public TextOutput {
  public:
    explicit FixedTextOutput(std::span<char> room) : TextOutput({}), room_(room) {}

    // What was written, as far as the room took it.
    [[nodiscard]] std::string_view text() const { return {room_.data(), used_}; }
    [[nodiscard]] bool overflowed() const { return overflowed_; }

  private:
    void hand_on(std::string_view bytes) override;

    std::span<char> room_;
    std::size_t used_ = 0;
    bool overflowed_ = false;
};

// The standard input and output of the dialogue: those put in place by the
// innermost StandardStreams alive (the terminal's, or a test's), or else an
// input at its end and an output that drops what it is given.
[[nodiscard]] TextInput& standard_input();
[[nodiscard]] TextOutput& standard_output();

// Puts an input and an output in place of the standard ones for its life.
class StandardStreams {
  public:
    StandardStreams(TextInput& input, TextOutput& output);
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    StandardStreams(StandardStreams&&) = delete;
    StandardStreams& operator=(StandardStreams&&) = delete;

  private:
    TextInput* replaced_input_;
    TextOutput* replaced_output_;
};

} // namespace rovnice
