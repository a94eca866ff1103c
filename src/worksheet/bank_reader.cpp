/*
 * Reads a bank of exercises and accepts an exercise only if its whole text is what the program
 * itself would print. Input is split into lines in one large buffer and handed to a Pass, which
 * skips the known dialogue lines and starts an exercise at a polynomial line. From there the
 * solution is computed and printed into memory, and the following lines are compared with it one
 * by one. An exercise goes to the receiver after its last line has matched; the first mismatch
 * ends the reading with an error, while input that merely stops early gives a warning.
 */
#include "worksheet/bank_reader.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include "report/solution_report.hpp"

namespace worksheet {
namespace {

using namespace std::string_view_literals;

// Must stay larger than longest_line: up to that many bytes are kept between reads, and a read
// with no room left would return 0 and pass for the end of the input.
constexpr std::size_t input_capacity = std::size_t{1} << 20;
// No line the generator writes comes near this; a longer one is no bank.
constexpr std::size_t longest_line = 4096;

// Decides both where an exercise begins and whether a cut-off last line was going to be one.
constexpr std::string_view polynomial_prefix = "Die Parabel: f(x) = ";

// The generator's lines around its exercises, which a sheet leaves out.
constexpr std::array<std::string_view, 8> dialogue_lines = {
    "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)"sv,
    "Dieses Programm berechnet die Extrempunkte und die Wendepunkte"sv,
    "FAST alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen"sv,
    "Wollen Sie die Grenzen aendern (j/n)?"sv,
    "untere Grenze eingeben"sv,
    "obere Grenze eingeben"sv,
    "Weitere Aufgabe mit Loesung: Bitte Taste druecken"sv,
    "Bitte Programm beenden mit ENTER"sv,
};

// Takes a decimal integer (optional minus sign) from the front of text.
std::optional<std::int64_t> take_integer(std::string_view& text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Fails on missing digits and on values beyond 64 bits, and then leaves the text as it was.
    if (result.ec != std::errc() || result.ptr == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(result.ptr - text.data()));
    return value;
}

// Removes the expected text only if it is there, so after a failure the caller can try another
// pattern on the same view.
bool take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

bool is_int32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// "d.h. liegen zwischen den Grenzen %d und %d" and "Anzahl Aufgaben = %d".
bool is_numbered_dialogue_line(std::string_view line) {
    if (take(line, "d.h. liegen zwischen den Grenzen ")) {
        return take_integer(line) && take(line, " und ") && take_integer(line) && line.empty();
    }
    if (take(line, "Anzahl Aufgaben = ")) {
        return take_integer(line) && line.empty();
    }
    return false;
}

bool is_dialogue_line(std::string_view line) {
    // Blank lines between exercises are skipped like dialogue.
    if (line.empty()) {
        return true;
    }
    for (const std::string_view known : dialogue_lines) {
        if (line == known) {
            return true;
        }
    }
    return is_numbered_dialogue_line(line);
}

// The beginning of a dialogue line, as left by a transcript cut off within
// it.
bool is_start_of_dialogue_line(std::string_view line) {
    for (const std::string_view known :
         {dialogue_lines[0], dialogue_lines[1], dialogue_lines[2], dialogue_lines[3],
          dialogue_lines[4], dialogue_lines[5], dialogue_lines[6], dialogue_lines[7],
          "d.h. liegen zwischen den Grenzen "sv, "Anzahl Aufgaben = "sv}) {
        // Accepts a piece of a known line or the whole of it. The two entries ending in a space
        // are followed by numbers, so there the line may also be longer, as in "Anzahl Aufgaben =
        // 1"; what follows the space is not checked.
        if (known.starts_with(line) || (line.starts_with(known) && known.ends_with(' '))) {
            return true;
        }
    }
    return false;
}

// The coefficients of a polynomial line, which must then read exactly as
// the generator prints them (checked by the caller).
std::optional<curve::Coefficients> parse_polynomial_line(std::string_view line) {
    if (!take(line, polynomial_prefix)) {
        return std::nullopt;
    }
    const auto a = take_integer(line);
    if (!a || !take(line, "*x*x + ")) {
        return std::nullopt;
    }
    const auto b = take_integer(line);
    if (!b || !take(line, "*x*x*x + ")) {
        return std::nullopt;
    }
    const auto c = take_integer(line);
    if (!c || !take(line, "*x*x*x*x") || !line.empty()) {
        return std::nullopt;
    }
    // The numbers are read with 64 bits and limited to 32 here; each of them is then exact as a
    // double.
    if (!is_int32(*a) || !is_int32(*b) || !is_int32(*c)) {
        return std::nullopt;
    }
    return curve::Coefficients{static_cast<double>(*a), static_cast<double>(*b),
                               static_cast<double>(*c)};
}

// Collects the text of one exercise as the generator prints it.
class TextSink final : public console::ByteSink {
public:
    // Clearing between exercises normally keeps this storage, so that it can serve the next one.
    TextSink() { text_.reserve(4096); }
    int write(const char* bytes, std::size_t size) override {
        text_.append(bytes, size);
        return 0;
    }
    void clear() { text_.clear(); }
    // The view is good until the next write or clear; a Pass holds on to it for as long as it
    // compares an exercise.
    [[nodiscard]] std::string_view text() const { return text_; }

private:
    std::string text_;
};

// Stands in as the input of the console that prints expected solutions; its read reports 0 bytes.
class NoInput final : public console::ByteSource {
public:
    bool ready() override { return true; }
    std::size_t read(char* /*into*/, std::size_t /*capacity*/) override { return 0; }
};

}  // namespace

// Every byte gives valid UTF-8, so quoted input can go into a message whatever it contains.
// Control characters, those from 0x7F to 0x9F included, become U+FFFD.
std::string utf8_from_latin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            text += "\uFFFD";
        } else if (code < 0x80) {
            text += byte;
        } else {
            // Codes from 0xA0 take two bytes, the upper two bits in the first and the lower six in
            // the second: 0xFC becomes C3 BC.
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

    // Records the message under the current line number but stops nothing; the callers return
    // right after it.
    void fail(std::string message) { outcome_.error = where(line_number_) + std::move(message); }

    // Advanced by BankReader::read before it hands over a line, so the first line is 1 and
    // messages name the line being handled.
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
    // The line of the polynomial, which messages about a later line of the same exercise refer to.
    std::uint64_t exercise_line_ = 0;
    curve::Coefficients current_{};
    // The part of the printed solution not yet matched. It points into the text of expected_sink,
    // which must not change while inside_ is true.
    std::string_view expected_rest_;
};

std::string quoted(std::string_view latin1) {
    return "\u201E" + utf8_from_latin1(latin1) + "\u201C";
}

}  // namespace

// Kept by the reader across calls, so the buffer and the console are set up once. The console is
// declared last because it is constructed from the two members before it.
struct BankReader::State {
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(input_capacity);
    NoInput no_input;
    TextSink expected_sink;
    // Small: one exercise's text is far below the minimum capacity.
    console::Console renderer{no_input, expected_sink, console::Console::minimum_output_capacity,
                              1};
};

namespace {

bool Pass::line(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);  // a bank saved with Windows line ends
    }
    // Comes first because inside an exercise every line has to match the expected text, even one
    // that looks like dialogue or like the start of another exercise.
    if (inside_) {
        return continue_exercise(text);
    }
    if (text.starts_with(polynomial_prefix)) {
        return begin_exercise(text);
    }
    if (!is_dialogue_line(text)) {
        fail("diese Zeile stammt nicht vom Aufgabengenerator: " + quoted(text));
        return false;
    }
    return true;
}

bool Pass::begin_exercise(std::string_view text) {
    const std::optional<curve::Coefficients> k = parse_polynomial_line(text);
    if (!k) {
        fail("keine Funktion des Aufgabengenerators: " + quoted(text));
        return false;
    }
    const curve::ExerciseAnalysis analysis = curve::analyse_exercise(*k);
    if (!curve::is_nice_exercise(analysis)) {
        fail(quoted(text) +
             " ist keine Aufgabe des Aufgabengenerators: nicht alle Extrem- und Wendepunkte "
             "sind ganzzahlig");
        return false;
    }
    // The order matters: the old text is cleared, the solution printed, and the console flushed,
    // since the text may still sit in its output buffer. Only then is the view taken, as a later
    // write could move the text.
    state_.expected_sink.clear();
    report::print_solution(state_.renderer, analysis);
    state_.renderer.flush();
    expected_rest_ = state_.expected_sink.text();
    // The state is complete before continue_exercise runs on the same line, because the comparison
    // there reads the expected text and the line numbers.
    inside_ = true;
    exercise_line_ = line_number_;
    current_ = *k;
    // The line itself must read exactly as the generator prints it (no
    // leading zeros, no "-0").
    return continue_exercise(text);
}

bool Pass::continue_exercise(std::string_view text) {
    // Relies on the printed solution ending with a line feed: the search finds the end of each
    // expected line, and end + 1 below steps over it.
    const std::size_t end = expected_rest_.find('\n');
    const std::string_view expected = expected_rest_.substr(0, end);
    if (text != expected) {
        // A mismatch in the first line means the function is written differently from how it is
        // printed, so it is reported as no function and not as a wrong solution.
        if (line_number_ == exercise_line_) {
            fail("keine Funktion des Aufgabengenerators: " + quoted(text));
        } else {
            fail("die L\u00F6sung der Aufgabe aus Zeile " + std::to_string(exercise_line_) +
                 " stimmt nicht: erwartet " + quoted(expected) + ", gefunden " + quoted(text));
        }
        return false;
    }
    expected_rest_.remove_prefix(end + 1);
    // Nothing is left to match, so the exercise is counted and delivered; before this point the
    // receiver has heard nothing of it.
    if (expected_rest_.empty()) {
        inside_ = false;
        ++outcome_.exercises;
        receiver_.receive(current_);
    }
    return true;
}

// An unfinished line inside an exercise is not compared, so even a correct last line without its
// line feed leads to the warning and the exercise is left out.
void Pass::end(std::string_view partial) {
    if (!partial.empty() && !inside_) {
        // A short piece can fit both kinds of line: "Die" begins the polynomial line and also a
        // dialogue line. It counts as a cut-off exercise, so the user is warned.
        if (partial.starts_with(polynomial_prefix) || polynomial_prefix.starts_with(partial)) {
            inside_ = true;
            exercise_line_ = line_number_;
        } else if (!is_start_of_dialogue_line(partial)) {
            fail("diese Zeile stammt nicht vom Aufgabengenerator: " + quoted(partial));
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
// Defined after State, because destroying what the pointer owns needs the complete type.
BankReader::~BankReader() = default;

// Stops at the first error, which it leaves in outcome.error; exercises delivered before it stay
// delivered. The buffer belongs to the reader, so one reader handles one input at a time.
void BankReader::read(console::ByteSource& source, std::string_view name,
                      ExerciseReceiver& receiver, ReadOutcome& outcome) {
    char* const buffer = state_->buffer.get();
    Pass pass(*state_, name, receiver, outcome);
    std::size_t begin = 0;  // the unhandled bytes are buffer[begin, end)
    std::size_t end = 0;
    for (;;) {
        // Every complete line in the buffer.
        for (;;) {
            const auto* newline =
                static_cast<const char*>(std::memchr(buffer + begin, '\n', end - begin));
            if (newline == nullptr) {
                break;
            }
            ++pass.line_number_;
            const auto length = static_cast<std::size_t>(newline - (buffer + begin));
            if (!pass.line({buffer + begin, length})) {
                return;
            }
            begin += length + 1;
        }
        // Measures just the unfinished rest, since the complete lines are already handled. Without
        // this limit, input lacking line feeds could fill the buffer.
        if (end - begin > longest_line) {
            ++pass.line_number_;
            pass.fail("diese Zeile stammt nicht vom Aufgabengenerator: sie ist l\u00E4nger als " +
                      std::to_string(longest_line) + " Zeichen");
            return;
        }
        // Keep the start of an unfinished line and read on behind it.
        std::memmove(buffer, buffer + begin, end - begin);
        // The rest now lies at the front, and the new bytes are read in directly behind it.
        end -= begin;
        begin = 0;
        const std::size_t got = source.read(buffer + end, input_capacity - end);
        if (got == 0) {
            // A result of 0 means the end or a failure. A failure is reported without a line
            // number and skips pass.end, so it adds no warning about a cut-off exercise.
            if (const int error = source.read_error(); error != 0) {
                outcome.error = std::string(name) + ": " + std::strerror(error);
                return;
            }
            // An unfinished last line gets a number of its own; otherwise the warning names the
            // last complete line.
            if (end != 0) {
                ++pass.line_number_;
            }
            pass.end({buffer, end});
            return;
        }
        end += got;
    }
}

}  // namespace worksheet
