// The terminal's buffers over descriptors 0 and 1.
#include "terminal.hpp"

#include <cerrno>
#include <iostream>
#include <span>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace rovnice {
namespace {

constexpr int INPUT_DESCRIPTOR = 0;
constexpr int OUTPUT_DESCRIPTOR = 1;

// Reads what standard input has, up to `size` bytes, waiting for at least one:
// the count, 0 at the end of input, or a negative number on an error. On
// Windows standard input stays in text mode, so CR LF arrives as LF and Ctrl-Z
// then Enter ends a console's input.
long read_input(char* buffer, std::size_t size);

// Writes some of `size` bytes, waiting for room for at least one: the count
// written, or a negative number on an error.
long write_output(const char* bytes, std::size_t size);

#ifdef _WIN32
long read_input(char* buffer, std::size_t size)
{
    return _read(INPUT_DESCRIPTOR, buffer, static_cast<unsigned int>(size));
}

long write_output(const char* bytes, std::size_t size)
{
    return _write(OUTPUT_DESCRIPTOR, bytes, static_cast<unsigned int>(size));
}
#else
// Makes a system call again when a signal interrupted it before it did anything.
template <typename SystemCall>
long uninterrupted(SystemCall call)
{
    while (true) {
        const long result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

// A descriptor that another program left non-blocking answers "try again"
// instead of waiting; poll waits for it instead. Anything else, the end of
// input and a hang-up included, is the call's own result.
template <typename Transfer>
long waiting(int descriptor, short ready_event, Transfer transfer)
{
    while (true) {
        const long count = uninterrupted(transfer);
        if (count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            return count;
        }
        pollfd request{.fd = descriptor, .events = ready_event, .revents = 0};
        if (uninterrupted([&request] { return poll(&request, 1, -1); }) < 0) {
            return -1;
        }
    }
}

long read_input(char* buffer, std::size_t size)
{
    return waiting(INPUT_DESCRIPTOR, POLLIN, [=] { return read(INPUT_DESCRIPTOR, buffer, size); });
}

long write_output(const char* bytes, std::size_t size)
{
    return waiting(OUTPUT_DESCRIPTOR, POLLOUT, [=] { return write(OUTPUT_DESCRIPTOR, bytes, size); });
}
#endif

// Writes all the bytes; false when the output can no longer be written.
bool write_all(std::span<const char> bytes)
{
    while (!bytes.empty()) {
        const long count = write_output(bytes.data(), bytes.size());
        if (count <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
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

int TerminalOutput::sync()
{
    failed_ = failed_ || !write_all({pbase(), pptr()});
    // What could not be written is dropped: the output has failed for good.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failed_ ? -1 : 0;
}

TerminalInput::int_type TerminalInput::underflow()
{
    // Nothing more is read for output that cannot be written.
    if (output_.pubsync() != 0) {
        return traits_type::eof();
    }
    const long count = read_input(buffer_.data(), buffer_.size());
    if (count < 0) {
        read_error_ = errno;
    }
    if (count <= 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_[0]);
}

Terminal::Terminal() : replaced_input_(std::cin.rdbuf(&input_)), replaced_output_(std::cout.rdbuf(&output_))
{
    std::cin.tie(nullptr);
#ifdef _WIN32
    // In text mode Windows would write every LF as CR LF.
    _setmode(OUTPUT_DESCRIPTOR, _O_BINARY);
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
    return {.written = !output_.failed(), .read_error = input_.read_error()};
}

} // namespace rovnice
