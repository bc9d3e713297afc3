// The terminal's buffers over descriptors 0 and 1, and the run of a dialogue on them.
#include "terminal.hpp"

#include "descriptors.hpp"
#include "line_editor.hpp"
#include "terminal_streams.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace rovnice {
namespace {

// Writes all the bytes with `write`: 0, or the error number of the write that
// failed (EIO where the system wrote nothing without saying why).
int write_all(std::span<const char> bytes, long (*write)(const char* bytes, std::size_t size) = write_output)
{
    while (!bytes.empty()) {
        const long count = write(bytes.data(), bytes.size());
        if (count < 0) {
            return errno;
        }
        if (count == 0) {
            return EIO;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return 0;
}

} // namespace

std::optional<std::string_view> TerminalOutput::hand_over_prompt(std::size_t most)
{
    const std::string_view pending = buffered();
    const std::size_t line_start = pending.rfind('\n') + 1; // 0 where there is no line end
    const std::size_t written = pending.size() - std::min(most, pending.size() - line_start);
    // Cut by removing, which cannot fail, rather than by substr, which checks
    // its place and brings the standard library's error messages with it.
    std::string_view head = pending;
    head.remove_suffix(pending.size() - written);
    std::string_view tail = pending;
    tail.remove_prefix(written);
    hand_on(head);
    empty_buffer();
    if (write_error_ != 0) {
        return std::nullopt;
    }
    return tail;
}

void TerminalOutput::failed_elsewhere(int error)
{
    if (write_error_ == 0) {
        write_error_ = error;
    }
}

void TerminalOutput::hand_on(std::string_view bytes)
{
    // Once a write has failed, the output has failed for good: its error is
    // kept, and what comes after it is dropped.
    if (write_error_ == 0) {
        write_error_ = write_all(bytes);
    }
}

std::size_t TerminalInput::read_more(std::span<char> buffer)
{
    // Nothing more is read for output that cannot be written.
    long count = 0;
    if (editor_ != nullptr) {
        const std::optional<std::string_view> prompt = output_.hand_over_prompt(PROMPT_LIMIT);
        if (!prompt) {
            return 0;
        }
        count = editor_->read_line(*prompt, buffer);
        if (editor_->write_error() != 0) {
            output_.failed_elsewhere(editor_->write_error());
        }
    } else {
        output_.flush();
        if (output_.write_error() != 0) {
            return 0;
        }
        count = read_input(buffer.data(), buffer.size());
    }
    if (count < 0) {
        read_error_ = errno;
    }
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

namespace {

// The terminal's streams in place of the standard ones while it lives.
class Terminal {
  public:
    Terminal();
    ~Terminal() = default;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    Terminal(Terminal&&) = delete;
    Terminal& operator=(Terminal&&) = delete;

    // Flushes standard output and tells how the run went.
    [[nodiscard]] TerminalOutcome finish();

  private:
    TerminalOutput output_;
    TerminalInput input_{output_};
    std::optional<LineEditor> editor_;
    StandardStreams in_place_{input_, output_};
};

Terminal::Terminal()
{
    if (LineEditor::available()) {
        input_.edit_lines_with(editor_.emplace());
    }
#ifdef _WIN32
    // In text mode Windows would write every LF as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

TerminalOutcome Terminal::finish()
{
    output_.flush();
    return {.read_error = input_.read_error(), .write_error = output_.write_error()};
}

} // namespace

TerminalOutcome run_on_terminal(void (*dialogue)(void* context), void* context)
{
    Terminal terminal;
    dialogue(context);
    return terminal.finish();
}

void write_standard_error(std::string_view text)
{
    static_cast<void>(write_all(text, write_error_output));
}

} // namespace rovnice
