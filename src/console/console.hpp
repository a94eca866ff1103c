#pragma once

// The console: buffered text output with printf-style formats, and the two
// scanf-style reads the dialogue uses ("%c" and "%d"), over a byte source and
// a byte sink.
//
// Output stays in one large buffer and leaves it only when the buffer is
// full, when the program ends, or just before a read that would have to wait
// for the user, so that every prompt is visible before the program waits.
// Batch runs (input already there or at its end) never flush per prompt.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "console/format.hpp"

namespace console {

// An uninitialized buffer of bytes, as std::make_unique_for_overwrite gives
// (which not every standard library has).
[[nodiscard]] inline std::unique_ptr<char[]> byte_buffer(std::size_t size) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<char[]>(size);
#else
    return std::unique_ptr<char[]>(new char[size]);  // NOLINT(modernize-make-unique): no zeroing
#endif
}

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // True when read() would return at once (bytes, end of input or an error).
    [[nodiscard]] virtual bool ready() = 0;
    // Bytes read (> 0), or 0 at end of input or on an error.
    virtual std::size_t read(char* into, std::size_t capacity) = 0;
    // The system's error number of a failed read, or 0. The dialogue takes a
    // read error for the end of input; a reader of files reports it.
    [[nodiscard]] virtual int read_error() const { return 0; }
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all bytes; on failure returns the system's error number, else 0.
    virtual int write(const char* bytes, std::size_t size) = 0;
};

class Console {
public:
    static constexpr std::size_t default_output_capacity = std::size_t{1} << 20;
    static constexpr std::size_t default_input_capacity = std::size_t{1} << 16;

    Console(ByteSource& source, ByteSink& sink,
            std::size_t output_capacity = default_output_capacity,
            std::size_t input_capacity = default_input_capacity);

    template <FormatString F, typename... Args>
    void print(Args... args) {
        constexpr std::size_t needed = max_formatted_size<F>();
        static_assert(needed <= minimum_output_capacity, "format too long for the output buffer");
        if (output_capacity_ - output_size_ < needed) {
            flush();
        }
        char* const start = output_.get() + output_size_;
        output_size_ += static_cast<std::size_t>(format_to<F>(start, args...) - start);
    }

    // Prints a text without conversions.
    void put(PlainText plain) {
        if (output_capacity_ - output_size_ < plain.size) {
            flush();
        }
        std::memcpy(output_.get() + output_size_, plain.text, plain.size);
        output_size_ += plain.size;
    }

    // "%c": takes the next byte, whitespace included. At end of input the
    // variable keeps its value.
    void read_char(char& into);

    // "%d": skips whitespace, takes an optional sign and decimal digits. The
    // first byte that does not fit stays unread. Without a digit, or when the
    // number does not fit in 32 bits, the variable keeps its value; all
    // digits of an oversized number are consumed.
    void read_int(std::int32_t& into);

    // Writes out what is buffered. After a failed write nothing more is
    // written and every read finds end of input.
    void flush();

    [[nodiscard]] bool failed() const { return write_error_ != 0; }
    // The system's error number of the first failed write, or 0.
    [[nodiscard]] int write_error() const { return write_error_; }

    static constexpr std::size_t minimum_output_capacity = 4096;
    static_assert(PlainText::max_plain_text_size <= minimum_output_capacity);

private:
    // Makes at least one unread byte available unless the input has ended.
    bool fill();
    [[nodiscard]] bool has_byte() const { return input_pos_ < input_size_; }

    ByteSource& source_;
    ByteSink& sink_;
    std::unique_ptr<char[]> output_;
    std::size_t output_capacity_;
    std::size_t output_size_ = 0;
    std::unique_ptr<char[]> input_;
    std::size_t input_capacity_;
    std::size_t input_pos_ = 0;
    std::size_t input_size_ = 0;
    bool input_ended_ = false;
    int write_error_ = 0;
};

}  // namespace console
