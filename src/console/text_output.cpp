#include "console/text_output.hpp"

namespace console {

void TextOutput::put(std::string_view text) {
    if (buffer_.size() + text.size() > capacity) {
        flush();
    }
    // A piece larger than the buffer (a whole Word file) goes out as it is,
    // not copied once more.
    if (text.size() > capacity) {
        if (error_ == 0) {
            error_ = sink_.write(text.data(), text.size());
        }
        return;
    }
    buffer_ += text;
}

void TextOutput::flush() {
    if (error_ == 0 && !buffer_.empty()) {
        error_ = sink_.write(buffer_.data(), buffer_.size());
    }
    buffer_.clear();
}

}  // namespace console
