#pragma once

// In-memory ends for the console, for tests that drive it without a process.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"

namespace testing_support {

// Hands out the given bytes in chunks of at most chunk_size, then end of
// input. When interactive, every read that would wait (the next chunk is
// "typed" only then) first records what the sink has shown so far.
class ScriptedSource final : public console::ByteSource {
public:
    explicit ScriptedSource(std::string_view input, std::size_t chunk_size = 4096,
                            bool interactive = false)
        : input_(input), chunk_size_(chunk_size), interactive_(interactive) {}

    bool ready() override { return !interactive_; }

    std::size_t read(char* into, std::size_t capacity) override {
        ++reads_;
        const std::size_t take = std::min({capacity, chunk_size_, input_.size() - position_});
        std::copy_n(input_.data() + position_, take, into);
        position_ += take;
        return take;
    }

    [[nodiscard]] std::size_t reads() const { return reads_; }
    [[nodiscard]] std::size_t consumed() const { return position_; }

private:
    std::string input_;
    std::size_t chunk_size_;
    bool interactive_;
    std::size_t position_ = 0;
    std::size_t reads_ = 0;
};

// Collects everything written; fails with ENOSPC once more than limit bytes
// would have been written, keeping only what fitted.
class StringSink final : public console::ByteSink {
public:
    explicit StringSink(std::size_t limit = std::string::npos) : limit_(limit) {}

    int write(const char* bytes, std::size_t size) override {
        ++writes_;
        const std::size_t room = limit_ - std::min(limit_, text_.size());
        text_.append(bytes, std::min(size, room));
        return size > room ? ENOSPC : 0;
    }

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] std::size_t writes() const { return writes_; }

private:
    std::size_t limit_;
    std::string text_;
    std::size_t writes_ = 0;
};

// The sink's text at the moment of each read that had to wait.
class WatchedSource final : public console::ByteSource {
public:
    WatchedSource(std::vector<std::string> lines, const StringSink& screen)
        : lines_(std::move(lines)), screen_(screen) {}

    bool ready() override { return false; }

    std::size_t read(char* into, std::size_t capacity) override {
        seen_at_wait_.push_back(screen_.text());
        if (next_ == lines_.size()) {
            return 0;
        }
        const std::string& line = lines_[next_++];
        const std::size_t take = std::min(capacity, line.size());
        std::copy_n(line.data(), take, into);
        return take;
    }

    [[nodiscard]] const std::vector<std::string>& seen_at_wait() const { return seen_at_wait_; }

private:
    std::vector<std::string> lines_;
    const StringSink& screen_;
    std::size_t next_ = 0;
    std::vector<std::string> seen_at_wait_;
};

}  // namespace testing_support
