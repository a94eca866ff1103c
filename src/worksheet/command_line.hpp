#pragma once

// GNU-style command-line syntax, knowing no option of its own: long options
// ("--anzahl=12", "--anzahl 12", abbreviated "--anz"), clusters of short
// ones ("-n12", "-no blatt.html"), "--" before operands, "-" as an operand.
// It is parsed here rather than by the C library's getopt so that every
// system accepts the same command lines and names a wrong option the same
// way, as it was typed.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace worksheet {

enum class OptionValue : unsigned char { none, required, optional };

struct OptionSyntax {
    std::size_t id = 0;     // which option, for the receiver; synonyms share it
    std::string_view name;  // long, without "--"
    char letter = '\0';     // short; '\0': long only
    OptionValue value = OptionValue::none;
    // An abbreviation it shares with others means it ("--h" is the help).
    bool wins_abbreviations = false;
    // Its value names a file: left out of the words kept for remaking.
    bool names_a_file = false;
};

// One option with its value, as found.
struct OptionFound {
    const OptionSyntax* option = nullptr;
    std::string written;  // as typed: "--anz", "-n"
    std::optional<std::string> value;
};

// What the words are handed to, in order. An error it reports (failed())
// ends the reading.
class CommandLineReceiver {
public:
    virtual ~CommandLineReceiver() = default;
    virtual void option(const OptionFound& found) = 0;
    // An operand; `option_before`, where the word follows an option whose
    // value may only follow after "=", names that option.
    virtual void operand(const std::string& word, const std::string& option_before) = 0;
    [[nodiscard]] virtual bool failed() const = 0;
};

// Reads the arguments after the program's name. Returns the German message
// of a wrong option, or an empty text; `kept` receives the words that make
// the same command again, a file's name left out.
[[nodiscard]] std::string read_command_line(const std::vector<std::string>& arguments,
                                            std::span<const OptionSyntax> options,
                                            CommandLineReceiver& receiver,
                                            std::vector<std::string>& kept);

}  // namespace worksheet
