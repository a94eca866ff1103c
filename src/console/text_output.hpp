#pragma once

// Buffered text output that keeps the first write error and then writes
// nothing more, so that no error is lost among later ones and a full disk
// is told once.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace console {

// Buffered text output that keeps the first write error and then writes
// nothing more.
class TextOutput {
public:
    explicit TextOutput(ByteSink& sink) : sink_(sink) { buffer_.reserve(capacity); }

    void put(std::string_view text);
    void flush();
    // The system's error number of the first failed write, or 0.
    [[nodiscard]] int error() const { return error_; }

private:
    static constexpr std::size_t capacity = std::size_t{1} << 16;
    ByteSink& sink_;
    std::string buffer_;
    int error_ = 0;
};

}  // namespace console
