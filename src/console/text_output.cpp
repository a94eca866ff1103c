#include "console/text_output.hpp"

namespace console {

void TextOutput::put(std::string_view text) {
    if (buffer_.size() + text.size() > capacity) {
        flush();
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
