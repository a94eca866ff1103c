/*
 * Turns the words after the program's name into a sequence of calls on the receiver, and stops at
 * the first error found here or reported there. One Reader makes one pass: run() takes a word,
 * decides by its leading dashes whether it is an operand, a long option or a cluster of short
 * ones, and the handler may consume a further word as the value by advancing next_. After the
 * handler returns, the words it used are copied to the kept list, unless file_at_ marks an option
 * whose value names a file. The option table supplies the syntax, while the receiver gives the
 * options their meaning.
 */
#include "worksheet/command_line.hpp"

#include <algorithm>
#include <utility>

#include "console/shown_text.hpp"
#include "text/utf8.hpp"

namespace worksheet {
namespace {

using console::in_quotes;
using console::shown_value_length;

// Holds references and a view, so the arguments, the option table, the receiver and the kept list
// must outlive it. The kept list must not be the argument vector itself, since words are inserted
// into one while iterators into the other are in use.
class Reader {
public:
    Reader(const std::vector<std::string>& arguments, std::span<const OptionSyntax> options,
           CommandLineReceiver& receiver, std::vector<std::string>& kept)
        : arguments_(arguments), options_(options), receiver_(receiver), kept_(kept) {}

    std::string run() {
        bool options_end = false;
        for (next_ = 1; next_ < arguments_.size() && ok();) {
            const std::size_t first = next_;
            file_at_ = std::string::npos;
            // The name is taken out and cleared in one step, so it reaches the word directly after
            // the option and no later one.
            const std::string& word = arguments_[next_++];
            // The option just before, where its value could have been given.
            const std::string option_before = std::exchange(after_optional_value_, "");
            if (options_end || word == "-" || !word.starts_with('-')) {
                receiver_.operand(word, option_before);
            } else if (word == "--") {
                options_end = true;
            } else if (word.starts_with("--")) {
                long_option(word);
            } else {
                short_options(word);
            }
            // By now next_ stands behind a value the handler took, so "--anzahl 12" is kept as
            // both of its words.
            keep_for_remaking(first, word);
        }
        return error_;
    }

private:
    [[nodiscard]] bool ok() const { return error_.empty() && !receiver_.failed(); }

    // The words just read, for the command that makes the sheet again: all
    // but an option's file name, which names where a sheet went, not what
    // it holds (and a path of the teacher's machine has no place in it).
    void keep_for_remaking(std::size_t first, const std::string& word) {
        if (file_at_ == std::string::npos) {
            kept_.insert(kept_.end(), arguments_.begin() + static_cast<std::ptrdiff_t>(first),
                         arguments_.begin() + static_cast<std::ptrdiff_t>(next_));
        } else if (file_at_ > 1) {
            // With "-ao blatt.html", where a takes no value and o names a file, file_at_ is 2 and
            // "-a" is kept. At place 1 nothing but the dash would remain, so nothing is kept.
            kept_.push_back(word.substr(0, file_at_));  // the short options before it
        }
    }

    // Finds the option in two stages: an exact name wins at once, even where it also begins longer
    // names; otherwise the names beginning with the typed text are collected and must come down to
    // one option. Without "=", find gives npos and substr takes the whole word.
    void long_option(const std::string& word) {
        const std::size_t equals = word.find('=');
        const std::string written = word.substr(0, equals);
        const std::string_view name = std::string_view(written).substr(2);
        const OptionSyntax* match = nullptr;
        std::vector<const OptionSyntax*> candidates;
        for (const OptionSyntax& known : options_) {
            if (known.name == name) {
                match = &known;
                break;
            }
            // An empty name, as in "--=x", would be the beginning of all names, so it is not
            // treated as an abbreviation.
            if (!name.empty() && known.name.starts_with(name)) {
                candidates.push_back(&known);
            }
        }
        if (match == nullptr && !candidates.empty()) {
            const auto winner =
                std::find_if(candidates.begin(), candidates.end(),
                             [](const OptionSyntax* known) { return known->wins_abbreviations; });
            if (winner != candidates.end()) {
                candidates = {*winner};
            }
            // Names of one option (synonyms) are no ambiguity.
            const auto same = [&](const OptionSyntax* known) {
                return known->id == candidates[0]->id;
            };
            if (!std::all_of(candidates.begin(), candidates.end(), same)) {
                std::string names;
                for (const OptionSyntax* known : candidates) {
                    names +=
                        (names.empty() ? "" : ", ") + in_quotes("--" + std::string(known->name));
                }
                error_ = "die Option " + in_quotes(written, shown_value_length) +
                         " ist mehrdeutig; m\u00F6glich sind " + names;
                return;
            }
            match = candidates[0];
        }
        if (match == nullptr) {
            error_ = "unbekannte Option " + in_quotes(written, shown_value_length);
            return;
        }
        OptionFound found{match, written, std::nullopt};
        if (match->names_a_file) {
            file_at_ = 0;
        }
        // The first "=" divides the word: "--a=b=c" has the value "b=c", and "--a=" has an empty
        // value, which differs from having none.
        if (equals != std::string::npos) {
            if (match->value == OptionValue::none) {
                error_ =
                    "die Option " + in_quotes(written, shown_value_length) + " nimmt keinen Wert";
                return;
            }
            found.value = word.substr(equals + 1);
        } else if (match->value == OptionValue::optional) {
            // The next word is not consumed here. It is read as a word of its own, and if it is an
            // operand the receiver learns which option stood before it, by its full name.
            after_optional_value_ = "--" + std::string(match->name);
        } else if (match->value == OptionValue::required) {
            if (next_ == arguments_.size()) {
                error_ =
                    "die Option " + in_quotes(written, shown_value_length) + " braucht einen Wert";
                return;
            }
            // The next word is the value whatever it looks like, even if it begins with a dash.
            found.value = arguments_[next_++];
        }
        receiver_.option(found);
    }

    // Reads letter by letter until one requires a value. That one takes the rest of the word, so
    // "-n12" gives "12", or else the next word, and ends the cluster. ok() is asked again before
    // each letter, so a failure the receiver reports stops the rest.
    void short_options(const std::string& word) {
        for (std::size_t at = 1; at < word.size() && ok(); ++at) {
            const char letter = word[at];
            const auto known =
                std::find_if(options_.begin(), options_.end(), [&](const OptionSyntax& option) {
                    // Long-only options carry '\0' as their letter and must not match a zero byte
                    // in the typed word.
                    return option.letter != '\0' && option.letter == letter;
                });
            if (known == options_.end()) {
                // The whole character, where the letter begins one.
                const std::size_t length = std::max<std::size_t>(
                    1, text::utf8_sequence(std::string_view(word).substr(at)).length);
                error_ = "unbekannte Option " +
                         in_quotes("-" + word.substr(at, length), shown_value_length);
                return;
            }
            OptionFound found{&*known, std::string("-") + letter, std::nullopt};
            if (known->names_a_file) {
                file_at_ = at;
            }
            if (known->value == OptionValue::required) {
                if (at + 1 < word.size()) {
                    found.value = word.substr(at + 1);
                } else if (next_ < arguments_.size()) {
                    found.value = arguments_[next_++];
                } else {
                    error_ = "die Option " + in_quotes(found.written, shown_value_length) +
                             " braucht einen Wert";
                    return;
                }
                receiver_.option(found);
                return;
            }
            receiver_.option(found);
        }
    }

    const std::vector<std::string>& arguments_;
    std::span<const OptionSyntax> options_;
    CommandLineReceiver& receiver_;
    std::vector<std::string>& kept_;
    std::size_t next_ = 1;
    // Where an option naming a file began in the word just read: 0 for a
    // long one, its place in a cluster of short ones; npos where there was
    // none.
    std::size_t file_at_ = std::string::npos;
    std::string after_optional_value_;  // an optional-valued option just read without "="
    std::string error_;
};

}  // namespace

// An empty result does not yet mean success: where the receiver stopped the reading, its failed()
// says so and the text stays empty. Words are appended to kept without clearing it first.
std::string read_command_line(const std::vector<std::string>& arguments,
                              std::span<const OptionSyntax> options, CommandLineReceiver& receiver,
                              std::vector<std::string>& kept) {
    return Reader(arguments, options, receiver, kept).run();
}

}  // namespace worksheet
