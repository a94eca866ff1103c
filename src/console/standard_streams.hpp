#pragma once

// The console's connection to the process's standard input and output.

#include "console/console.hpp"

namespace console {

class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int fd) : fd_(fd) {}
    [[nodiscard]] bool ready() override;
    std::size_t read(char* into, std::size_t capacity) override;
    [[nodiscard]] int read_error() const override { return read_error_; }

private:
    int fd_;
    int read_error_ = 0;
};

class DescriptorSink final : public ByteSink {
public:
    // Where fd is a pipe, asks for a pipe buffer of preferred_pipe_size so
    // that whole output blocks pass at once; a refusal changes nothing.
    explicit DescriptorSink(int fd, std::size_t preferred_pipe_size = 0);
    int write(const char* bytes, std::size_t size) override;

private:
    int fd_;
};

// One line on standard error: "aufgabengenerator: Schreibfehler: <reason>".
void report_write_error(int error_number);

}  // namespace console
