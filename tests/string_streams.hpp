// Text streams over strings, and the standard streams put on them, so that
// the dialogue's functions can be driven and read back in-process. The
// buffers are a few bytes long, so that every read and write crosses the
// places where a buffer is refilled or handed on.
#pragma once

#include "text_streams.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace rovnice {

template <std::size_t Size>
struct SmallBuffer {
    std::array<char, Size> storage{};
};

// Gives `text` a few characters a refill, then its end; counts the refills.
class StringInput final : private SmallBuffer<7>, public TextInput {
  public:
    explicit StringInput(std::string text) : TextInput(storage), text_(std::move(text)) {}

    // What the reader has not taken, all of it, NUL bytes included; takes it.
    [[nodiscard]] std::string left_unread()
    {
        std::string left;
        for (int character = peek(); character != END; character = peek()) {
            left += static_cast<char>(character);
            advance();
        }
        return left;
    }

    // How many times the reader asked for more, the one that found the end included.
    [[nodiscard]] int refills() const { return refills_; }

  private:
    std::size_t read_more(std::span<char> buffer) override
    {
        ++refills_;
        const std::size_t count = std::min(buffer.size(), text_.size() - given_);
        std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(given_), count, buffer.begin());
        given_ += count;
        return count;
    }

    std::string text_;
    std::size_t given_ = 0;
    int refills_ = 0;
};

// Keeps what it is given, handed on five bytes at a time or as larger pieces.
class StringOutput final : private SmallBuffer<5>, public TextOutput {
  public:
    StringOutput() : TextOutput(storage) {}

    // Everything written so far.
    [[nodiscard]] std::string written()
    {
        flush();
        return text_;
    }

  private:
    void hand_on(std::string_view bytes) override { text_ += bytes; }

    std::string text_;
};

// The standard streams on strings for the life of the object.
class DialogueOnStrings {
  public:
    explicit DialogueOnStrings(std::string typed) : input_(std::move(typed)) {}

    [[nodiscard]] std::string written() { return output_.written(); }
    [[nodiscard]] std::string left_unread() { return input_.left_unread(); }

  private:
    StringInput input_;
    StringOutput output_;
    StandardStreams in_place_{input_, output_};
};

} // namespace rovnice
