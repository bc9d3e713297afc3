// Standard input and output through the system's own calls.
#include "descriptors.hpp"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace rovnice {
namespace {

constexpr int INPUT_DESCRIPTOR = 0;
constexpr int OUTPUT_DESCRIPTOR = 1;
constexpr int ERROR_DESCRIPTOR = 2;

#ifndef _WIN32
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
// A signal that interrupts the call or the wait is the call's result (EINTR).
template <typename Transfer>
long waiting(int descriptor, short ready_event, Transfer transfer)
{
    while (true) {
        const long count = transfer();
        if (count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            return count;
        }
        pollfd request{.fd = descriptor, .events = ready_event, .revents = 0};
        if (poll(&request, 1, -1) < 0) {
            return -1;
        }
    }
}
#endif

} // namespace

#ifdef _WIN32
long read_input(char* buffer, std::size_t size)
{
    return _read(INPUT_DESCRIPTOR, buffer, static_cast<unsigned int>(size));
}

long read_input_until_interrupted(char* buffer, std::size_t size)
{
    return read_input(buffer, size);
}

long write_output(const char* bytes, std::size_t size)
{
    return _write(OUTPUT_DESCRIPTOR, bytes, static_cast<unsigned int>(size));
}

long write_error_output(const char* bytes, std::size_t size)
{
    return _write(ERROR_DESCRIPTOR, bytes, static_cast<unsigned int>(size));
}
#else
long read_input_until_interrupted(char* buffer, std::size_t size)
{
    return waiting(INPUT_DESCRIPTOR, POLLIN, [=] { return read(INPUT_DESCRIPTOR, buffer, size); });
}

long read_input(char* buffer, std::size_t size)
{
    return uninterrupted([=] { return read_input_until_interrupted(buffer, size); });
}

long write_output(const char* bytes, std::size_t size)
{
    return uninterrupted(
        [=] { return waiting(OUTPUT_DESCRIPTOR, POLLOUT, [=] { return write(OUTPUT_DESCRIPTOR, bytes, size); }); });
}

long write_error_output(const char* bytes, std::size_t size)
{
    return uninterrupted(
        [=] { return waiting(ERROR_DESCRIPTOR, POLLOUT, [=] { return write(ERROR_DESCRIPTOR, bytes, size); }); });
}
#endif

} // namespace rovnice
