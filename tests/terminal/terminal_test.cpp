// The terminal's buffers over the real descriptors 0 and 1, each case with
// them redirected: to a pipe, to /dev/full, or closed. The run puts its
// streams in place of the standard ones only while the dialogue runs.
#include "terminal.hpp"
#include "terminal_streams.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Descriptors are redirected where the system has dup2 and /dev/full.
#if !defined(_WIN32) && !defined(__wasi__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rovnice {
namespace {

TEST(Terminal, PutsItsStreamsInPlaceWhileTheDialogueRunsAndTheOnesBeforeBack)
{
    TextInput* const input = &standard_input();
    TextOutput* const output = &standard_output();
    std::array<const void*, 2> seen{};
    auto dialogue = [&seen] { seen = {&standard_input(), &standard_output()}; };
    static_cast<void>(run_on_terminal(dialogue));
    EXPECT_NE(input, seen[0]);
    EXPECT_NE(output, seen[1]);
    EXPECT_EQ(input, &standard_input());
    EXPECT_EQ(output, &standard_output());
}

#if !defined(_WIN32) && !defined(__wasi__)

// Puts another file on a descriptor (nothing where `path` is empty: the
// descriptor is closed) and gives the old one back when it goes.
class Redirected {
  public:
    Redirected(int descriptor, const std::string& path, int flags) : descriptor_(descriptor), saved_(dup(descriptor))
    {
        if (path.empty()) {
            close(descriptor);
        } else {
            const int file = open(path.c_str(), flags); // NOLINT(cppcoreguidelines-pro-type-vararg)
            dup2(file, descriptor);
            close(file);
        }
    }
    explicit Redirected(int descriptor, int file) : descriptor_(descriptor), saved_(dup(descriptor))
    {
        dup2(file, descriptor);
    }
    ~Redirected()
    {
        dup2(saved_, descriptor_);
        close(saved_);
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;
    Redirected(Redirected&&) = delete;
    Redirected& operator=(Redirected&&) = delete;

  private:
    int descriptor_;
    int saved_;
};

// Descriptor 1 on a pipe, and what was written to it once it is closed.
class CapturedOutput {
  public:
    CapturedOutput()
    {
        EXPECT_EQ(0, pipe(ends_.data()));
        redirected_.emplace(1, ends_[1]);
        close(ends_[1]);
    }
    ~CapturedOutput() { close(ends_[0]); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    CapturedOutput(CapturedOutput&&) = delete;
    CapturedOutput& operator=(CapturedOutput&&) = delete;

    std::string written()
    {
        redirected_.reset();
        std::string bytes;
        std::array<char, 256> chunk{};
        for (long count = 0; (count = read(ends_[0], chunk.data(), chunk.size())) > 0;) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

  private:
    std::array<int, 2> ends_{};
    std::optional<Redirected> redirected_;
};

TEST(Terminal, TellsTheErrorOfAClosedInput)
{
    CapturedOutput captured;
    const Redirected input(0, "", 0);
    auto dialogue = [] {
        standard_output() << "a= ";
        EXPECT_EQ(TextInput::END, standard_input().peek());
    };
    const TerminalOutcome outcome = run_on_terminal(dialogue);
    EXPECT_EQ(EBADF, outcome.read_error);
    EXPECT_EQ(0, outcome.write_error);
    EXPECT_EQ("a= ", captured.written());
}

TEST(Terminal, TellsTheErrorOfAFullOutput)
{
    const Redirected output(1, "/dev/full", O_WRONLY);
    auto dialogue = [] { standard_output() << "a= "; };
    const TerminalOutcome outcome = run_on_terminal(dialogue);
    EXPECT_EQ(0, outcome.read_error);
    EXPECT_EQ(ENOSPC, outcome.write_error);
}

TEST(TerminalOutput, KeepsTheFirstWriteErrorAndDropsWhatComesAfter)
{
    CapturedOutput captured;
    TerminalOutput output;
    {
        const Redirected full(1, "/dev/full", O_WRONLY);
        output << "lost";
        output.flush();
        EXPECT_EQ(ENOSPC, output.write_error());
    }
    // The descriptor can be written again; the output has failed for good.
    output << "dropped";
    output.flush();
    EXPECT_EQ(ENOSPC, output.write_error());
    EXPECT_EQ(std::nullopt, output.hand_over_prompt(255));
    EXPECT_EQ("", captured.written());
}

struct PromptCase {
    std::string name;
    std::string pending; // what the output holds
    std::size_t most;    // how much of the last line the editor may draw
    std::string written; // what is written before the editor draws the rest
    std::string prompt;
};

std::ostream& operator<<(std::ostream& out, const PromptCase& row)
{
    return out << row.name;
}

class HandOverPrompt : public testing::TestWithParam<PromptCase> {};

TEST_P(HandOverPrompt, WritesAllButTheLastCharactersOfTheLastLine)
{
    const PromptCase& row = GetParam();
    CapturedOutput captured;
    TerminalOutput output;
    output << row.pending;
    const std::optional<std::string_view> prompt = output.hand_over_prompt(row.most);
    ASSERT_TRUE(prompt.has_value());
    EXPECT_EQ(row.prompt, *prompt);
    EXPECT_EQ(row.written, captured.written());
}

INSTANTIATE_TEST_SUITE_P(Terminal, HandOverPrompt,
                         testing::Values(PromptCase{"last_line_whole", "Rovnice c.1:\na= ", 255, "Rovnice c.1:\n",
                                                    "a= "},
                                         PromptCase{"last_line_cut", "Rovnice c.1:\na= ", 2, "Rovnice c.1:\na", "= "},
                                         PromptCase{"no_line_end", "b= ", 255, "", "b= "},
                                         PromptCase{"no_line_end_cut", "abcdef", 4, "ab", "cdef"},
                                         PromptCase{"ends_with_line_end", "i= 1\n", 255, "i= 1\n", ""},
                                         PromptCase{"nothing", "", 255, "", ""}),
                         testing::PrintToStringParamName());

TEST(TerminalInput, TellsTheErrorOfAReadAndEndsTheInput)
{
    // The pipe first: it would take the lowest descriptor, the closed 0.
    CapturedOutput captured;
    const Redirected closed(0, "", 0);
    TerminalOutput output;
    TerminalInput input(output);
    output << "a= ";
    EXPECT_EQ(TextInput::END, input.peek());
    EXPECT_EQ(EBADF, input.read_error());
    // The prompt was flushed before the read.
    EXPECT_EQ("a= ", captured.written());
}

TEST(TerminalInput, ReadsNothingForOutputThatCannotBeWritten)
{
    std::array<int, 2> ends{};
    ASSERT_EQ(0, pipe(ends.data()));
    ASSERT_EQ(2, write(ends[1], "1\n", 2));
    const Redirected typed(0, ends[0]);
    const Redirected full(1, "/dev/full", O_WRONLY);
    TerminalOutput output;
    TerminalInput input(output);
    output << "a= ";
    EXPECT_EQ(TextInput::END, input.peek());
    EXPECT_EQ(0, input.read_error());
    EXPECT_EQ(ENOSPC, output.write_error());
    // What was typed is still there, unread.
    close(ends[1]);
    std::array<char, 4> left{};
    EXPECT_EQ(2, read(ends[0], left.data(), left.size()));
    EXPECT_EQ("1\n", std::string_view(left.data(), 2));
    close(ends[0]);
}

#endif

} // namespace
} // namespace rovnice
