#include "bank/reader.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

#include "bank/exercise_text.hpp"
#include "bank/lines.hpp"
#include "console/shown_text.hpp"
#include "console/standard_streams.hpp"
#include "text/utf8.hpp"

namespace bank {
namespace {

constexpr std::size_t input_capacity = std::size_t{1} << 17;
// No line the generator writes comes near this; a longer one is no bank.
constexpr std::size_t longest_line = 4096;

constexpr std::string_view polynomial_prefix = lines::prefix_of(lines::polynomial_line);
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// The numbered dialogue lines, up to their first number.
constexpr std::string_view bounds_prefix = lines::prefix_of(lines::bounds_line);
constexpr std::string_view count_prefix = lines::prefix_of(lines::count_line);
constexpr std::string_view pause_lines{lines::pause, sizeof lines::pause - 1};

// The generator's lines around its exercises, which a sheet leaves out.
constexpr std::array<std::string_view, 8> dialogue_lines = {
    lines::line_of(lines::pause),  // the most frequent first
    lines::line_of(lines::banner),         lines::line_of(lines::purpose),
    lines::line_of(lines::promise),        lines::line_of(lines::change_question),
    lines::line_of(lines::lower_question), lines::line_of(lines::upper_question),
    lines::line_of(lines::closing),
};

// Takes a whole number in 32 bits (optional minus sign, decimal digits)
// from the front of [at, end).
std::optional<std::int64_t> take_int32(const char*& at, const char* end) {
    const bool negative = at != end && *at == '-';
    const char* digit = negative ? at + 1 : at;
    const char* const first_digit = digit;
    std::int64_t value = 0;
    // Eleven digits exceed 32 bits; stop there so that value cannot overflow.
    while (digit != end && digit - first_digit < 11 && *digit >= '0' && *digit <= '9') {
        value = value * 10 + (*digit - '0');
        ++digit;
    }
    if (negative) {
        value = -value;
    }
    if (digit == first_digit || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    at = digit;
    return value;
}

// Takes an optional minus sign and at least one decimal digit.
bool take_number(std::string_view& text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t first_digit = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    if (at == first_digit) {
        return false;
    }
    text.remove_prefix(at);
    return true;
}

bool take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

// "d.h. liegen zwischen den Grenzen %d und %d" and "Anzahl Aufgaben = %d".
bool is_numbered_dialogue_line(std::string_view line) {
    if (take(line, bounds_prefix)) {
        return take_number(line) && take(line, " und ") && take_number(line) && line.empty();
    }
    if (take(line, count_prefix)) {
        return take_number(line) && line.empty();
    }
    return false;
}

// The lines after which the generator waits for an answer.
bool is_question(std::string_view line) {
    return line == dialogue_lines[4] || line == dialogue_lines[5] || line == dialogue_lines[6] ||
           line == dialogue_lines[7];
}

bool is_dialogue_line(std::string_view line) {
    if (line.empty()) {
        return true;
    }
    return std::any_of(dialogue_lines.begin(), dialogue_lines.end(),
                       [&](std::string_view known) { return line == known; }) ||
           is_numbered_dialogue_line(line);
}

bool begins_like_dialogue_line(std::string_view line) {
    return std::any_of(dialogue_lines.begin(), dialogue_lines.end(),
                       [&](std::string_view known) { return line.starts_with(known); }) ||
           line.starts_with(bounds_prefix) || line.starts_with(count_prefix);
}

// The beginning of a dialogue line, as left by a transcript cut off within
// it.
bool is_start_of_dialogue_line(std::string_view line) {
    for (const std::string_view known :
         {dialogue_lines[0], dialogue_lines[1], dialogue_lines[2], dialogue_lines[3],
          dialogue_lines[4], dialogue_lines[5], dialogue_lines[6], dialogue_lines[7], bounds_prefix,
          count_prefix}) {
        if (known.starts_with(line) || (line.starts_with(known) && known.ends_with(' '))) {
            return true;
        }
    }
    return false;
}

// The coefficients of a polynomial line. Only the numbers are taken here:
// the caller then requires the whole line to read exactly as the generator
// prints it for them, which checks the text between them.
std::optional<curve::Coefficients> parse_polynomial_line(std::string_view line) {
    constexpr std::size_t after_a = std::string_view("*x*x + ").size();
    constexpr std::size_t after_b = std::string_view("*x*x*x + ").size();
    const char* const end = line.data() + line.size();
    const char* at = line.data() + polynomial_prefix.size();
    const auto a = take_int32(at, end);
    if (!a || end - at < static_cast<std::ptrdiff_t>(after_a)) {
        return std::nullopt;
    }
    at += after_a;
    const auto b = take_int32(at, end);
    if (!b || end - at < static_cast<std::ptrdiff_t>(after_b)) {
        return std::nullopt;
    }
    at += after_b;
    const auto c = take_int32(at, end);
    if (!c) {
        return std::nullopt;
    }
    return curve::Coefficients{static_cast<double>(*a), static_cast<double>(*b),
                               static_cast<double>(*c)};
}

// Holds the text of one exercise as the generator prints it. The console
// hands over its whole buffer in one write when flushed, and leaves it
// untouched until it prints again, so the text is looked at where it is.
class TextView final : public console::ByteSink {
public:
    int write(const char* bytes, std::size_t size) override {
        text_ = {bytes, size};
        return 0;
    }
    [[nodiscard]] std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

class NoInput final : public console::ByteSource {
public:
    bool ready() override { return true; }
    std::size_t read(char* /*into*/, std::size_t /*capacity*/) override { return 0; }
};

}  // namespace

std::string utf8_from_latin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

namespace {

// One pass over one input: the lines, and the exercise being read with its
// expected text and how far the input matched it.
class Pass {
public:
    Pass(BankReader::State& state, std::string_view name, ExerciseReceiver& receiver,
         ReadOutcome& outcome)
        : state_(state), name_(name), receiver_(receiver), outcome_(outcome) {}

    // Handles one line without its line end; false after an error.
    bool line(std::string_view text);

    // The input ended; `partial` is a last line without its line end.
    void end(std::string_view partial);

    void fail(std::string message) { outcome_.error = where(line_number_) + std::move(message); }

    // Where the rest of an exercise follows byte for byte as expected (the
    // usual case), takes it at once instead of line by line; returns the
    // bytes taken.
    std::size_t take_rest_of_exercise(std::string_view following);

    std::uint64_t line_number_ = 0;

private:
    [[nodiscard]] std::string where(std::uint64_t line) const {
        return std::string(name_) + ":" + std::to_string(line) + ": ";
    }

    bool begin_exercise(std::string_view text);
    bool continue_exercise(std::string_view text);

    BankReader::State& state_;
    std::string_view name_;
    ExerciseReceiver& receiver_;
    ReadOutcome& outcome_;
    bool inside_ = false;
    bool echo_may_follow_ = false;  // the next line may be a typed answer
    bool after_pause_ = false;      // the last line was the pause line
    std::uint64_t exercise_line_ = 0;
    curve::Coefficients current_{};
    std::string_view expected_rest_;
    std::uint64_t expected_lines_ = 0;  // in expected_rest_
};

// A line of the input in a message: cut to what a reader takes in, and
// nothing in it that a terminal would act on.
constexpr std::size_t longest_quote = 100;

std::string in_quotes(std::string_view latin1) {
    return console::in_quotes(utf8_from_latin1(latin1), longest_quote);
}

}  // namespace

struct BankReader::State {
    std::unique_ptr<char[]> buffer = console::byte_buffer(input_capacity);
    std::string carry = std::string(longest_line + 1, '\0');
    std::string latin1_line;  // a line converted from UTF-8
    NoInput no_input;
    TextView expected_text;
    // Small: one exercise's text is far below the minimum capacity.
    console::Console renderer{no_input, expected_text, console::Console::minimum_output_capacity,
                              1};
};

namespace {

// The generator writes Latin-1; a bank converted to UTF-8 (by iconv, or an
// editor) reads as the same bank. A line that is valid UTF-8 of Latin-1
// characters only is taken back to Latin-1; any other line is left as it is.
std::string_view as_latin1(std::string_view text, std::string& scratch) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        return text;
    }
    scratch.clear();
    for (std::string_view rest = text; !rest.empty();) {
        const text::Utf8Sequence sequence = text::utf8_sequence(rest);
        if (sequence.length == 0 || sequence.code > 0xFF) {
            return text;
        }
        scratch += static_cast<char>(static_cast<unsigned char>(sequence.code));
        rest.remove_prefix(sequence.length);
    }
    return scratch;
}

bool Pass::line(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);  // a bank saved with Windows line ends
    }
    if (line_number_ == 1 && text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    text = as_latin1(text, state_.latin1_line);
    // Neither the generator nor a terminal's echo of an answer has a NUL
    // byte: such a line is refused where it stands, not taken as an answer.
    if (text.find('\0') != std::string_view::npos) {
        fail("diese Zeile stammt nicht vom Aufgabengenerator: " + in_quotes(text));
        return false;
    }
    if (inside_) {
        return continue_exercise(text);
    }
    const bool echo_allowed = echo_may_follow_;
    echo_may_follow_ = false;
    if (text.starts_with(polynomial_prefix)) {
        after_pause_ = false;
        return begin_exercise(text);
    }
    if (is_dialogue_line(text)) {
        // A terminal shows what was typed on the line after a question, or
        // after the blank line of a pause.
        echo_may_follow_ = is_question(text) || (text.empty() && after_pause_);
        after_pause_ = text == dialogue_lines[0];
        return true;
    }
    // A line that begins like one of the generator's own is an edited one,
    // not an answer.
    if (echo_allowed && !begins_like_dialogue_line(text)) {
        after_pause_ = false;
        return true;  // the answer, as a terminal echoed it
    }
    fail("diese Zeile stammt nicht vom Aufgabengenerator: " + in_quotes(text));
    return false;
}

bool Pass::begin_exercise(std::string_view text) {
    const std::optional<curve::Coefficients> k = parse_polynomial_line(text);
    if (!k) {
        fail("keine Funktion des Aufgabengenerators: " + in_quotes(text));
        return false;
    }
    const curve::ExerciseAnalysis analysis = curve::analyse_exercise(*k);
    if (!curve::is_nice_exercise(analysis)) {
        fail(in_quotes(text) +
             " ist keine Aufgabe des Aufgabengenerators: nicht alle Extrem- und Wendepunkte "
             "sind ganzzahlig");
        return false;
    }
    bank::print_solution(state_.renderer, analysis);
    state_.renderer.flush();
    expected_rest_ = state_.expected_text.text();
    expected_lines_ = static_cast<std::uint64_t>(bank::solution_line_count(analysis));
    inside_ = true;
    exercise_line_ = line_number_;
    current_ = *k;
    // The line itself must read exactly as the generator prints it (no
    // leading zeros, no "-0").
    return continue_exercise(text);
}

bool Pass::continue_exercise(std::string_view text) {
    const std::size_t end = expected_rest_.find('\n');
    const std::string_view expected = expected_rest_.substr(0, end);
    if (text != expected) {
        if (line_number_ == exercise_line_) {
            fail("keine Funktion des Aufgabengenerators: " + in_quotes(text));
        } else {
            fail("die L\u00F6sung der Aufgabe aus Zeile " + std::to_string(exercise_line_) +
                 " stimmt nicht: erwartet " + in_quotes(expected) + ", gefunden " +
                 in_quotes(text));
        }
        return false;
    }
    expected_rest_.remove_prefix(end + 1);
    --expected_lines_;
    if (expected_rest_.empty()) {
        inside_ = false;
        ++outcome_.exercises;
        receiver_.receive(current_);
    }
    return true;
}

std::size_t Pass::take_rest_of_exercise(std::string_view following) {
    if (!inside_ || !following.starts_with(expected_rest_)) {
        return 0;
    }
    std::size_t taken = expected_rest_.size();
    line_number_ += expected_lines_;
    expected_rest_ = {};
    inside_ = false;
    ++outcome_.exercises;
    receiver_.receive(current_);
    // The pause that follows each exercise in the generator's output.
    if (following.substr(taken).starts_with(pause_lines)) {
        taken += pause_lines.size();
        line_number_ += 2;
        // As the pause line and its blank line read one by one leave it.
        echo_may_follow_ = true;
        after_pause_ = false;
    }
    return taken;
}

void Pass::end(std::string_view partial) {
    if (line_number_ == 1 && partial.starts_with(byte_order_mark)) {
        partial.remove_prefix(byte_order_mark.size());
    }
    partial = as_latin1(partial, state_.latin1_line);
    if (!partial.empty() && !inside_) {
        if (partial.starts_with(polynomial_prefix) || polynomial_prefix.starts_with(partial)) {
            inside_ = true;
            exercise_line_ = line_number_;
        } else if (!is_start_of_dialogue_line(partial)) {
            fail("diese Zeile stammt nicht vom Aufgabengenerator: " + in_quotes(partial));
            return;
        }
    }
    if (inside_) {
        outcome_.warnings.push_back(
            where(line_number_) + "Warnung: die Eingabe endet mitten in der Aufgabe aus Zeile " +
            std::to_string(exercise_line_) + "; diese Aufgabe wird ausgelassen");
        inside_ = false;
    }
}

}  // namespace

BankReader::BankReader() : state_(std::make_unique<State>()) {}
BankReader::~BankReader() = default;

void BankReader::read(console::ByteSource& source, std::string_view name,
                      ExerciseReceiver& receiver, ReadOutcome& outcome) {
    char* const buffer = state_->buffer.get();
    std::string& carry = state_->carry;  // the start of a line the last chunk cut off
    carry.clear();
    Pass pass(*state_, name, receiver, outcome);
    const auto too_long = [&] {
        ++pass.line_number_;
        pass.fail("diese Zeile stammt nicht vom Aufgabengenerator: sie ist l\u00E4nger als " +
                  std::to_string(longest_line) + " Zeichen");
    };
    for (;;) {
        const std::string_view chunk{buffer, source.read(buffer, input_capacity)};
        if (chunk.empty()) {
            if (const int error = source.read_error(); error != 0) {
                outcome.error = std::string(name) + ": " + console::error_text(error);
                return;
            }
            if (!carry.empty()) {
                ++pass.line_number_;
            }
            pass.end(carry);
            return;
        }
        std::size_t begin = 0;
        if (!carry.empty()) {
            const std::size_t newline = chunk.find('\n');
            carry.append(chunk.substr(0, newline));
            if (carry.size() > longest_line) {
                too_long();
                return;
            }
            if (newline == std::string_view::npos) {
                continue;
            }
            ++pass.line_number_;
            if (!pass.line(carry)) {
                return;
            }
            carry.clear();
            begin = newline + 1;
            begin += pass.take_rest_of_exercise(chunk.substr(begin));
        }
        for (;;) {
            const auto* newline = static_cast<const char*>(
                std::memchr(chunk.data() + begin, '\n', chunk.size() - begin));
            if (newline == nullptr) {
                break;
            }
            const auto length = static_cast<std::size_t>(newline - (chunk.data() + begin));
            if (length > longest_line) {
                too_long();
                return;
            }
            ++pass.line_number_;
            if (!pass.line(chunk.substr(begin, length))) {
                return;
            }
            begin += length + 1;
            begin += pass.take_rest_of_exercise(chunk.substr(begin));
        }
        if (chunk.size() - begin > longest_line) {
            too_long();
            return;
        }
        carry.assign(chunk.substr(begin));
    }
}

}  // namespace bank
