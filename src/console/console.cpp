#include "console/console.hpp"

#include <algorithm>

namespace console {
namespace {

// Whitespace as scanf sees it in the C locale.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Console::Console(ByteSource& source, ByteSink& sink, std::size_t output_capacity,
                 std::size_t input_capacity)
    : source_(source),
      sink_(sink),
      output_(byte_buffer(std::max(output_capacity, minimum_output_capacity))),
      output_capacity_(std::max(output_capacity, minimum_output_capacity)),
      input_(byte_buffer(std::max<std::size_t>(input_capacity, 1))),
      input_capacity_(std::max<std::size_t>(input_capacity, 1)) {}

void Console::flush() {
    if (output_size_ != 0 && write_error_ == 0) {
        write_error_ = sink_.write(output_.get(), output_size_);
    }
    output_size_ = 0;
}

bool Console::fill() {
    if (has_byte()) {
        return true;
    }
    if (input_ended_) {
        return false;
    }
    if (!source_.ready()) {
        // The user is about to be asked: show everything before waiting.
        flush();
    }
    if (failed()) {
        // Nobody can see a prompt any more; waiting for an answer would hang.
        input_ended_ = true;
        return false;
    }
    input_pos_ = 0;
    input_size_ = source_.read(input_.get(), input_capacity_);
    input_ended_ = input_size_ == 0;
    return !input_ended_;
}

void Console::read_char(char& into) {
    if (fill()) {
        into = input_[input_pos_++];
    }
}

void Console::read_int(std::int32_t& into) {
    while (fill() && is_space(input_[input_pos_])) {
        ++input_pos_;
    }
    if (!fill()) {
        return;
    }
    bool negative = false;
    if (input_[input_pos_] == '-' || input_[input_pos_] == '+') {
        negative = input_[input_pos_] == '-';
        ++input_pos_;
    }
    // Accumulate the magnitude toward the negative side, where the 32-bit
    // range is one larger; once out of range keep consuming digits only.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    bool any_digit = false;
    bool in_range = true;
    while (fill() && is_digit(input_[input_pos_])) {
        any_digit = true;
        if (in_range) {
            magnitude = magnitude * 10 + (input_[input_pos_] - '0');
            in_range = magnitude <= limit;
        }
        ++input_pos_;
    }
    if (!any_digit || !in_range) {
        return;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) {
        return;
    }
    into = static_cast<std::int32_t>(value);
}

}  // namespace console
