// The terminal's text streams: standard input and output through buffers of
// their own, read from descriptor 0 and written to descriptor 1 with the
// system's own calls. The terminal's own, and its tests'.
#pragma once

#include "text_streams.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace rovnice {

class LineEditor;

inline constexpr std::size_t TERMINAL_BUFFER_SIZE = 65536;

// A stream's buffer, as a base of its own so that it exists before the
// stream that is given it.
struct TerminalBuffer {
    std::array<char, TERMINAL_BUFFER_SIZE> storage{};
};

// Writes everything or fails. A failed write drops what is in the buffer and
// its error is remembered; what is written after it is dropped too.
class TerminalOutput final : private TerminalBuffer, public TextOutput {
  public:
    TerminalOutput() : TextOutput(storage) {}

    // The error number of the write that failed, or 0.
    [[nodiscard]] int write_error() const { return write_error_; }

    // Takes a write to the same descriptor that failed elsewhere (the line
    // editor's) as its own, where none of its own has failed.
    void failed_elsewhere(int error);

    // Writes all but the last `most` characters of the unfinished last line,
    // and gives those instead, for a line editor to draw as its prompt; they
    // stay valid until the next output. Nothing where a write fails.
    [[nodiscard]] std::optional<std::string_view> hand_over_prompt(std::size_t most);

  private:
    void hand_on(std::string_view bytes) override;

    int write_error_ = 0;
};

// This is where standard output is flushed: the input buffer refills only once
// it is empty, that is when the program is about to wait for the person, and
// each refill first flushes the output it is given, so every prompt is on the
// screen whenever the program waits, while answers already typed or piped are
// taken without a write in between. A refill whose flush fails ends the input;
// so does a read error, which is remembered. A descriptor left non-blocking is
// waited on. With a line editor, each refill is a line the person edited,
// its prompt being the output's unfinished last line.
class TerminalInput final : private TerminalBuffer, public TextInput {
  public:
    explicit TerminalInput(TerminalOutput& output) : TextInput(storage), output_(output) {}

    // Reads every line from here on through `editor`.
    void edit_lines_with(LineEditor& editor) { editor_ = &editor; }

    // The error number of a read that failed, or 0.
    [[nodiscard]] int read_error() const { return read_error_; }

  private:
    std::size_t read_more(std::span<char> buffer) override;

    TerminalOutput& output_;
    LineEditor* editor_ = nullptr;
    int read_error_ = 0;
};

} // namespace rovnice
