// Any byte string, read as a sequence of "%c" and "%d" reads, must give the
// same values as a deliberately plain model of the reading rules, whatever
// chunks the input arrives in.
//
// Input layout: byte 0 chooses the sequence of reads (its bits, repeated),
// byte 1 the chunk size of the source, the rest is what is typed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "support/memory_console.hpp"

namespace {

class ReadModel {
public:
    explicit ReadModel(std::string_view input) : input_(input) {}

    void read_char(char& into) {
        if (position_ < input_.size()) {
            into = input_[position_++];
        }
    }

    void read_int(std::int32_t& into) {
        const std::string_view whitespace(" \t\n\v\f\r");
        while (position_ < input_.size() &&
               whitespace.find(input_[position_]) != std::string_view::npos) {
            ++position_;
        }
        bool negative = false;
        if (position_ < input_.size() && (input_[position_] == '+' || input_[position_] == '-')) {
            negative = input_[position_] == '-';
            ++position_;
        }
        std::string digits;
        while (position_ < input_.size() && input_[position_] >= '0' && input_[position_] <= '9') {
            digits += input_[position_++];
        }
        if (digits.empty()) {
            return;
        }
        // Compare as text: strip leading zeros, then the length and the
        // digits decide whether the number fits in 32 bits.
        const std::size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        const std::string limit = negative ? "2147483648" : "2147483647";
        if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) {
            return;
        }
        const long long magnitude = std::stoll(digits);
        into = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    }

private:
    std::string_view input_;
    std::size_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const unsigned read_pattern = data[0];
    const std::size_t chunk = std::size_t{1} + data[1] % 16;
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);

    testing_support::ScriptedSource source(typed, chunk);
    testing_support::StringSink sink;
    console::Console io(source, sink, console::Console::minimum_output_capacity, 1 + data[1] / 16);
    ReadModel model(typed);

    char console_char = '#';
    char model_char = '#';
    std::int32_t console_int = 777;
    std::int32_t model_int = 777;
    // A few more reads than bytes, so that reads at the end of input are
    // exercised too.
    for (std::size_t i = 0; i < typed.size() + 3; ++i) {
        if (((read_pattern >> (i % 8)) & 1U) != 0) {
            io.read_int(console_int);
            model.read_int(model_int);
        } else {
            io.read_char(console_char);
            model.read_char(model_char);
        }
        if (console_char != model_char || console_int != model_int) {
            std::abort();
        }
    }
    if (source.consumed() > typed.size()) {
        std::abort();
    }
    return 0;
}
