// Points std::cin and std::cout at string streams for the life of the object,
// so the dialogue's functions can be driven and read back in-process.
#pragma once

#include "test_support.hpp"

#include <iostream>
#include <sstream>
#include <string>

namespace rovnice {

class RedirectedStreams {
  public:
    explicit RedirectedStreams(const std::string& typed)
        : input_(typed), saved_input_(std::cin.rdbuf(input_.rdbuf())), saved_output_(std::cout.rdbuf(output_.rdbuf()))
    {
        std::cin.clear();
    }

    RedirectedStreams(const RedirectedStreams&) = delete;
    RedirectedStreams& operator=(const RedirectedStreams&) = delete;
    RedirectedStreams(RedirectedStreams&&) = delete;
    RedirectedStreams& operator=(RedirectedStreams&&) = delete;

    ~RedirectedStreams()
    {
        std::cin.rdbuf(saved_input_);
        std::cout.rdbuf(saved_output_);
        std::cin.clear();
        std::cout.clear();
    }

    [[nodiscard]] std::string written() const { return output_.str(); }

    // What the dialogue has not read yet.
    [[nodiscard]] std::string left_unread() { return unread(input_); }

  private:
    std::istringstream input_;
    std::ostringstream output_;
    std::streambuf* saved_input_;
    std::streambuf* saved_output_;
};

} // namespace rovnice
