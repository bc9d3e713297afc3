// The terminal's buffers over descriptors 0 and 1, and the run of a dialogue on them.
#include "terminal.hpp"

#include "descriptors.hpp"
#include "line_editor.hpp"
#include "terminal_streams.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <span>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace rovnice {
namespace {

// Writes all the bytes: 0, or the error number of the write that failed (EIO
// where the system wrote nothing without saying why).
int write_all(std::span<const char> bytes)
{
    while (!bytes.empty()) {
        const long count = write_output(bytes.data(), bytes.size());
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

TerminalOutput::TerminalOutput()
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TerminalOutput::int_type TerminalOutput::overflow(int_type character)
{
    if (sync() != 0) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        buffer_[0] = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

std::optional<std::string_view> TerminalOutput::hand_over_prompt(std::size_t most)
{
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t line_start = pending.rfind('\n') + 1; // 0 where there is no line end
    const std::size_t written = pending.size() - std::min(most, pending.size() - line_start);
    flush_bytes(pending.substr(0, written));
    if (write_error_ != 0) {
        return std::nullopt;
    }
    return pending.substr(written);
}

void TerminalOutput::failed_elsewhere(int error)
{
    if (write_error_ == 0) {
        write_error_ = error;
    }
}

int TerminalOutput::sync()
{
    flush_bytes({pbase(), static_cast<std::size_t>(pptr() - pbase())});
    return write_error_ != 0 ? -1 : 0;
}

void TerminalOutput::flush_bytes(std::string_view bytes)
{
    // Once a write has failed, the output has failed for good: its error is
    // kept, and what comes after it is dropped.
    if (write_error_ == 0) {
        write_error_ = write_all(bytes);
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TerminalInput::int_type TerminalInput::underflow()
{
    // Nothing more is read for output that cannot be written.
    long count = 0;
    if (editor_ != nullptr) {
        const std::optional<std::string_view> prompt = output_.hand_over_prompt(PROMPT_LIMIT);
        if (!prompt) {
            return traits_type::eof();
        }
        count = editor_->read_line(*prompt, buffer_);
        if (editor_->write_error() != 0) {
            output_.failed_elsewhere(editor_->write_error());
        }
    } else {
        if (output_.pubsync() != 0) {
            return traits_type::eof();
        }
        count = read_input(buffer_.data(), buffer_.size());
    }
    if (count < 0) {
        read_error_ = errno;
    }
    if (count <= 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_[0]);
}

namespace {

// Puts the terminal's buffers in place of the streams' own while it lives.
class Terminal {
  public:
    Terminal();
    ~Terminal();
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
    std::streambuf* replaced_input_;
    std::streambuf* replaced_output_;
};

Terminal::Terminal() : replaced_input_(std::cin.rdbuf(&input_)), replaced_output_(std::cout.rdbuf(&output_))
{
    std::cin.tie(nullptr);
    if (LineEditor::available()) {
        input_.edit_lines_with(editor_.emplace());
    }
#ifdef _WIN32
    // In text mode Windows would write every LF as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

Terminal::~Terminal()
{
    std::cin.tie(&std::cout);
    std::cin.rdbuf(replaced_input_);
    std::cout.rdbuf(replaced_output_);
}

TerminalOutcome Terminal::finish()
{
    std::cout.flush();
    return {.read_error = input_.read_error(), .write_error = output_.write_error()};
}

} // namespace

TerminalOutcome run_on_terminal(void (*dialogue)(void* context), void* context)
{
    Terminal terminal;
    dialogue(context);
    return terminal.finish();
}

} // namespace rovnice
