#include "worksheet/options.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "console/shown_text.hpp"
#include "curve/polynomial_discussion.hpp"
#include "text/utf8.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/typed_function.hpp"

namespace worksheet {

using console::in_quotes;
using console::shown_value_length;
namespace {

// GNU-style options, parsed here rather than by the C library's getopt so
// that every system accepts the same command lines and names a wrong option
// the same way, as it was typed.
enum class Id : unsigned char {
    count,
    all,
    random,
    output,
    title,
    help,
    version,
    brief,
    zeros,
    extrema,
    inflections,
    parts,
    groups,
    shift,
    function,
    degrees,
    values,
    half,
    class_test,
    minutes,
    aids,
    points,
    shares,
    upper_school,
    units,
    format,
    formula,
    task,
    bounds,  // the last: it sizes the table of values given
};

enum class Value : unsigned char { none, required, optional };

struct KnownOption {
    std::string_view name;
    char letter;  // '\0': long only
    Value value;
    Id id;
};

constexpr std::array<KnownOption, 30> known_options = {{
    {"anzahl", 'n', Value::required, Id::count},
    {"alle", '\0', Value::none, Id::all},
    {"zufall", '\0', Value::optional, Id::random},
    {"ausgabe", 'o', Value::required, Id::output},
    {"titel", '\0', Value::required, Id::title},
    {"hilfe", 'h', Value::none, Id::help},
    {"help", 'h', Value::none, Id::help},
    {"version", '\0', Value::none, Id::version},
    {"kurz", '\0', Value::none, Id::brief},
    {"nullstellen", '\0', Value::required, Id::zeros},
    {"extrempunkte", '\0', Value::required, Id::extrema},
    {"wendepunkte", '\0', Value::required, Id::inflections},
    {"teile", '\0', Value::required, Id::parts},
    {"gruppen", '\0', Value::required, Id::groups},
    {"verschieben", '\0', Value::optional, Id::shift},
    {"grenzen", '\0', Value::required, Id::bounds},
    {"funktion", '\0', Value::required, Id::function},
    {"grad", '\0', Value::required, Id::degrees},
    {"werte", '\0', Value::required, Id::values},
    {"nur", '\0', Value::required, Id::half},
    {"klassenarbeit", '\0', Value::none, Id::class_test},
    {"zeit", '\0', Value::required, Id::minutes},
    {"hilfsmittel", '\0', Value::required, Id::aids},
    {"punkte", '\0', Value::required, Id::points},
    {"notenschluessel", '\0', Value::required, Id::shares},
    {"notenpunkte", '\0', Value::none, Id::upper_school},
    {"be", '\0', Value::none, Id::units},
    {"format", '\0', Value::required, Id::format},
    {"formel", '\0', Value::required, Id::formula},
    {"aufgabe", '\0', Value::required, Id::task},
}};

std::string_view name_of(document::Format format) { return document::entry_of(format).name; }

// "html, latex oder docx".
std::string format_names() {
    std::string names;
    for (std::size_t i = 0; i < document::formats.size(); ++i) {
        names += i == 0 ? "" : (i + 1 == document::formats.size() ? " oder " : ", ");
        names += document::formats[i].name;
    }
    return names;
}

// The values of --werte, as written and as meant.
constexpr std::array<std::pair<std::string_view, curve::Values>, 3> value_names = {{
    {"ganz", curve::Values::whole},
    {"klassenarbeit", curve::Values::class_test},
    {"wurzeln", curve::Values::roots},
}};

// At most 3 zeros, 3 extreme and 2 inflection points exist; a larger count
// up to this is allowed and simply matches nothing.
constexpr std::uint64_t largest_kind_count = 1000;

struct Number {
    std::optional<std::uint64_t> value;
    bool too_large = false;
};

Number parse_unsigned(std::string_view text) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ptr != end) {
        return {};
    }
    if (result.ec == std::errc::result_out_of_range) {
        return {std::nullopt, true};
    }
    if (result.ec != std::errc()) {
        return {};
    }
    return {value, false};
}

// "U,O": two whole numbers within 32 bits, the lower first.
std::string bounds_error(std::string_view text,
                         std::optional<std::pair<std::int32_t, std::int32_t>>& bounds) {
    std::string wanted = "ung\u00FCltige Grenzen " + in_quotes(text, shown_value_length) +
                         ": erwartet werden zwei ganze Zahlen mit Komma, etwa "
                         "--grenzen=-5,5";
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return wanted;
    }
    std::array<std::int32_t, 2> values{};
    const std::array<std::string_view, 2> parts = {text.substr(0, comma), text.substr(comma + 1)};
    for (std::size_t i = 0; i < 2; ++i) {
        const char* const end = parts[i].data() + parts[i].size();
        const auto result = std::from_chars(parts[i].data(), end, values[i]);
        if (parts[i].empty() || result.ptr != end) {
            return wanted;
        }
        if (result.ec == std::errc::result_out_of_range) {
            return "ung\u00FCltige Grenzen " + in_quotes(text, shown_value_length) + ": " +
                   in_quotes(parts[i], shown_value_length) +
                   " liegt nicht zwischen \u22122147483648 und 2147483647";
        }
        if (result.ec != std::errc()) {
            return wanted;
        }
    }
    if (values[0] > values[1]) {
        return "ung\u00FCltige Grenzen " + in_quotes(text, shown_value_length) +
               ": die untere Grenze ist gr\u00F6\u00DFer als die obere";
    }
    bounds = std::pair{values[0], values[1]};
    return {};
}

// "3", "4", "3,4" or "4,3": the degrees, ascending; empty when wrong.
std::vector<int> parse_degrees(std::string_view text) {
    if (text == "3" || text == "4") {
        return {text[0] - '0'};
    }
    if (text == "3,4" || text == "4,3") {
        return {3, 4};
    }
    return {};
}

// Built exercises are a source of their own: a bank, the bounds or own
// functions cannot be mixed in, and they are not shifted.
std::string built_conflict(const Options& o) {
    if (o.degrees.empty()) {
        return o.values_given && o.tasks.empty() ? "--werte gilt nur mit --grad oder --aufgabe"
                                                 : "";
    }
    if (o.bounds) {
        return "--grad und --grenzen schlie\u00DFen einander aus";
    }
    if (!o.inputs.empty()) {
        return "--grad und Eingabedateien schlie\u00DFen einander aus";
    }
    if (!o.functions.empty()) {
        return "--grad und --funktion schlie\u00DFen einander aus";
    }
    if (o.shift_reach > 0) {
        return "--grad und --verschieben schlie\u00DFen einander aus: die Funktionen 3. und "
               "4. Grades sind schon vollst\u00E4ndig";
    }
    return {};
}

// How many groups the own functions name: 1 without "B:" and the like.
std::size_t own_groups(const Options& o) {
    std::size_t most = 0;
    for (const std::size_t g : o.function_groups) {
        most = std::max(most, g);
    }
    return most + 1;
}

// Own functions for groups: each group from A to the last one named with as
// many functions as A, and --gruppen, where given, as many groups.
std::string own_groups_conflict(const Options& o) {
    const std::size_t groups = own_groups(o);
    if (groups == 1) {
        return {};
    }
    if (o.groups > 1 && static_cast<std::size_t>(o.groups) != groups) {
        return "--gruppen=" + std::to_string(o.groups) + ", aber eigene Funktionen f\u00FCr " +
               std::to_string(groups) + " Gruppen (A bis " + group_name(groups - 1) + ")";
    }
    std::vector<std::size_t> counts(groups, 0);
    for (const std::size_t g : o.function_groups) {
        ++counts[g];
    }
    for (std::size_t g = 1; g < groups; ++g) {
        if (counts[g] != counts[0]) {
            const auto functions = [](std::size_t n) {
                return std::to_string(n) + (n == 1 ? " eigene Funktion" : " eigene Funktionen");
            };
            return "Gruppe " + group_name(g) + " hat " + functions(counts[g]) + ", Gruppe A " +
                   functions(counts[0]) +
                   ": jede Gruppe braucht gleich viele (--funktion=" + group_name(g) + ":\u2026)";
        }
    }
    return {};
}

// The parts any exercise asks: the sheet's, or those chosen for positions.
Parts asked_parts(const Options& o) {
    if (o.tasks.empty()) {
        return o.parts;
    }
    Parts asked;
    for (const TaskChoice& task : o.tasks) {
        asked.add(task.parts.value_or(o.parts));
    }
    return asked;
}

// Positions chosen one by one are built exercises and own functions: no
// bank, no bounds, and nothing that chooses the count or changes them.
std::string tasks_conflict(const Options& o) {
    const std::array<std::pair<bool, std::string_view>, 6> excluded = {{
        {o.bounds.has_value(), "--grenzen"},
        {!o.inputs.empty(), "Eingabedateien"},
        {!o.degrees.empty(), "--grad"},
        {o.count_given, "--anzahl"},
        {o.all, "--alle"},
        {o.shift_reach > 0, "--verschieben"},
    }};
    for (const auto& [given, name] : excluded) {
        if (given) {
            return "--aufgabe und " + std::string(name) +
                   " schlie\u00DFen einander aus: jede --aufgabe ist eine Aufgabe des Blatts, "
                   "mit ihrem Grad (--aufgabe=3 oder --aufgabe=4) oder ihrer Form";
        }
    }
    const auto own_tasks = static_cast<std::size_t>(
        std::count_if(o.tasks.begin(), o.tasks.end(),
                      [](const TaskChoice& t) { return t.kind == TaskKind::own; }));
    const auto own_of_a = static_cast<std::size_t>(
        std::count(o.function_groups.begin(), o.function_groups.end(), std::size_t{0}));
    if (own_tasks != own_of_a) {
        const auto times = [](std::size_t n) {
            return n == 0   ? std::string("keinmal")
                   : n == 1 ? std::string("einmal")
                            : std::to_string(n) + "-mal";
        };
        return "es gibt " + std::to_string(own_of_a) +
               (own_of_a == 1 ? " eigene Funktion" : " eigene Funktionen") +
               " je Gruppe (--funktion), aber " + times(own_tasks) +
               " --aufgabe=eigene: jede eigene Funktion kommt an die Stelle einer "
               "--aufgabe=eigene";
    }
    if (o.groups > 1 && own_tasks > 0 && own_groups(o) == 1) {
        return "--gruppen braucht f\u00FCr eigene Funktionen die Funktionen jeder Gruppe, etwa "
               "--funktion=\"x^3 - 3x\" --funktion=\"B:x^3 - 12x\" (ohne Buchstaben: Gruppe A)";
    }
    return {};
}

// Own functions are the whole sheet: what chooses or changes exercises
// has nothing to work on.
std::string own_functions_conflict(const Options& o) {
    if (o.bounds) {
        return "--funktion und --grenzen schlie\u00DFen einander aus";
    }
    if (!o.inputs.empty()) {
        return "--funktion und Eingabedateien schlie\u00DFen einander aus";
    }
    const std::array<std::pair<bool, std::string_view>, 7> choosing = {{
        {o.count_given, "--anzahl"},
        {o.all, "--alle"},
        {o.random, "--zufall"},
        {o.zeros.has_value(), "--nullstellen"},
        {o.extrema.has_value(), "--extrempunkte"},
        {o.inflections.has_value(), "--wendepunkte"},
        {o.shift_reach > 0, "--verschieben"},
    }};
    for (const auto& [given, name] : choosing) {
        if (given) {
            return std::string(name) +
                   " gilt nicht f\u00FCr eigene Funktionen: mit --funktion kommt jede genannte "
                   "Funktion in der genannten Reihenfolge auf das Blatt";
        }
    }
    if (o.groups > 1 && own_groups(o) == 1) {
        return "--gruppen braucht f\u00FCr eigene Funktionen die Funktionen jeder Gruppe, etwa "
               "--funktion=\"x^3 - 3x\" --funktion=\"B:x^3 - 12x\" (ohne Buchstaben: Gruppe A)";
    }
    return {};
}

// --punkte for a part the sheet does not ask, or a test of 0 points.
std::string points_conflict(const Options& o, Parts named) {
    const Parts asked = asked_parts(o);
    const auto unasked = std::find_if(textbook_order.begin(), textbook_order.end(), [&](Part part) {
        return named.has(part) && !asked.has(part);
    });
    if (unasked != textbook_order.end()) {
        return "--punkte nennt " + std::string(part_heading(*unasked)) +
               ", danach fragt das Blatt nicht (--teile)";
    }
    const auto& points = o.class_test.points;
    const bool nothing = std::all_of(textbook_order.begin(), textbook_order.end(), [&](Part part) {
        const std::optional<int>& given = points[static_cast<std::size_t>(part)];
        return !asked.has(part) || (given && *given == 0);
    });
    if (nothing) {
        return "mit --punkte h\u00E4tte die Klassenarbeit 0 Punkte";
    }
    return {};
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// One option with its value, as found on the command line.
struct Found {
    const KnownOption* known = nullptr;
    std::string written;  // the option as typed: "--anz", "-n"
    std::optional<std::string> value;
};

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine run() {
        bool options_end = false;
        for (next_ = 1; next_ < arguments_.size() && line_.error.empty();) {
            const std::size_t first = next_;
            output_at_ = std::string::npos;
            const std::string& word = arguments_[next_++];
            // The option just before, where its value could have been given.
            const std::string option_before = std::exchange(after_optional_value_, "");
            if (options_end || word == "-" || !word.starts_with('-')) {
                operand(word, option_before);
            } else if (word == "--") {
                options_end = true;
            } else if (word.starts_with("--")) {
                long_option(word);
            } else {
                short_options(word);
            }
            keep_for_remaking(first, word);
        }
        const Options& o = line_.options;
        if (line_.error.empty() && o.all && o.count_given) {
            line_.error = "--alle und --anzahl schlie\u00DFen einander aus";
        }
        if (line_.error.empty()) {
            line_.error = built_conflict(o);
        }
        if (line_.error.empty() && o.class_test_details && !o.class_test.on) {
            line_.error =
                "--zeit, --hilfsmittel, --punkte, --notenschluessel, --notenpunkte und --be "
                "gelten nur mit --klassenarbeit";
        }
        if (line_.error.empty()) {
            line_.error = points_conflict(o, points_named_);
        }
        if (line_.error.empty() && o.class_test.upper_school && shares_given_) {
            line_.error = "--notenschluessel und --notenpunkte schlie\u00DFen einander aus";
        }
        if (line_.error.empty() && o.bounds && !o.inputs.empty()) {
            line_.error = "--grenzen und Eingabedateien schlie\u00DFen einander aus" + line_.hint;
        }
        if (line_.error.empty() && !o.tasks.empty()) {
            line_.error = tasks_conflict(o);
            if (line_.error.empty()) {
                line_.options.count = o.tasks.size();
            }
        }
        if (line_.error.empty() && !o.functions.empty() && o.tasks.empty()) {
            line_.error = own_functions_conflict(o);
        }
        if (line_.error.empty() && !o.functions.empty()) {
            line_.error = own_groups_conflict(o);
            if (line_.error.empty()) {
                line_.options.groups = static_cast<int>(own_groups(o));
            }
        }
        if (line_.error.empty() && o.all && o.groups > 1) {
            line_.error =
                "--alle und --gruppen schlie\u00DFen einander aus: jede Gruppe braucht andere "
                "Aufgaben";
        }
        if (line_.error.empty()) {
            settle_format();
        }
        return line_;
    }

private:
    // The words just read, for the command that makes the sheet again: all
    // but the output file's name, which names where a sheet went, not what
    // it holds (and a path of the teacher's machine has no place in it).
    void keep_for_remaking(std::size_t first, const std::string& word) {
        std::vector<std::string>& kept = line_.options.arguments;
        if (output_at_ == std::string::npos) {
            kept.insert(kept.end(), arguments_.begin() + static_cast<std::ptrdiff_t>(first),
                        arguments_.begin() + static_cast<std::ptrdiff_t>(next_));
        } else if (output_at_ > 1) {
            kept.push_back(word.substr(0, output_at_));  // the short options before -o
        }
    }

    // The format: as given, else as the output file's name ends, else HTML.
    // A name whose ending asks for another format than the one given is an
    // error, not a file that the program meant to open it cannot read.
    void settle_format() {
        Options& o = line_.options;
        const std::optional<document::Format> by_name =
            o.output.empty() || o.output == "-" ? std::nullopt : document::format_of_file(o.output);
        if (o.format && by_name && *o.format != *by_name) {
            line_.error = "--format=" + std::string(name_of(*o.format)) + " passt nicht zu " +
                          in_quotes(o.output, shown_value_length) + " (" +
                          std::string(name_of(*by_name)) + ")";
            return;
        }
        if (!o.format) {
            o.format = by_name.value_or(document::default_format);
        }
    }

    void operand(const std::string& word, const std::string& option_before) {
        if (word.empty()) {
            line_.error = "ein leerer Dateiname ist keine Eingabe";
            return;
        }
        const bool digits = word.find_first_not_of("0123456789") == std::string::npos;
        if (digits && !option_before.empty() && line_.hint.empty()) {
            line_.hint = " (gemeint war wohl " +
                         in_quotes(option_before + "=" + word, shown_value_length) +
                         ": der Wert dieser Option folgt nach \u201E=\u201C, nicht nach einem "
                         "Leerzeichen)";
        }
        line_.options.inputs.push_back(word);
    }

    void long_option(const std::string& word) {
        const std::size_t equals = word.find('=');
        const std::string written = word.substr(0, equals);
        const std::string_view name = std::string_view(written).substr(2);
        const KnownOption* match = nullptr;
        std::vector<const KnownOption*> candidates;
        for (const KnownOption& known : known_options) {
            if (known.name == name) {
                match = &known;
                break;
            }
            if (!name.empty() && known.name.starts_with(name)) {
                candidates.push_back(&known);
            }
        }
        if (match == nullptr && !candidates.empty()) {
            // Asking for help is never an error: an abbreviation that the
            // help shares with another option ("--h", "--hilf" beside
            // "--hilfsmittel") is the help.
            const auto help =
                std::find_if(candidates.begin(), candidates.end(),
                             [](const KnownOption* known) { return known->id == Id::help; });
            if (help != candidates.end()) {
                candidates = {*help};
            }
            const bool one_option = std::all_of(
                candidates.begin(), candidates.end(),
                [&](const KnownOption* known) { return known->id == candidates[0]->id; });
            if (!one_option) {
                std::string names;
                for (const KnownOption* known : candidates) {
                    names +=
                        (names.empty() ? "" : ", ") + in_quotes("--" + std::string(known->name));
                }
                line_.error = "die Option " + in_quotes(written, shown_value_length) +
                              " ist mehrdeutig; m\u00F6glich sind " + names;
                return;
            }
            match = candidates[0];
        }
        if (match == nullptr) {
            line_.error = "unbekannte Option " + in_quotes(written, shown_value_length);
            return;
        }
        Found found{match, written, std::nullopt};
        if (match->id == Id::output) {
            output_at_ = 0;
        }
        if (equals != std::string::npos) {
            if (match->value == Value::none) {
                line_.error =
                    "die Option " + in_quotes(written, shown_value_length) + " nimmt keinen Wert";
                return;
            }
            found.value = word.substr(equals + 1);
        } else if (match->value == Value::optional) {
            after_optional_value_ = "--" + std::string(match->name);
        } else if (match->value == Value::required) {
            if (next_ == arguments_.size()) {
                line_.error =
                    "die Option " + in_quotes(written, shown_value_length) + " braucht einen Wert";
                return;
            }
            found.value = arguments_[next_++];
        }
        apply(found);
    }

    void short_options(const std::string& word) {
        for (std::size_t at = 1; at < word.size() && line_.error.empty(); ++at) {
            const char letter = word[at];
            const auto known = std::find_if(
                known_options.begin(), known_options.end(), [&](const KnownOption& option) {
                    return option.letter != '\0' && option.letter == letter;
                });
            if (known == known_options.end()) {
                // The whole character, where the letter begins one.
                const std::size_t length = std::max<std::size_t>(
                    1, text::utf8_sequence(std::string_view(word).substr(at)).length);
                line_.error = "unbekannte Option " +
                              in_quotes("-" + word.substr(at, length), shown_value_length);
                return;
            }
            Found found{&*known, std::string("-") + letter, std::nullopt};
            if (known->id == Id::output) {
                output_at_ = at;
            }
            if (known->value == Value::required) {
                if (at + 1 < word.size()) {
                    found.value = word.substr(at + 1);
                } else if (next_ < arguments_.size()) {
                    found.value = arguments_[next_++];
                } else {
                    line_.error = "die Option " + in_quotes(found.written, shown_value_length) +
                                  " braucht einen Wert";
                    return;
                }
                apply(found);
                return;
            }
            apply(found);
        }
    }

    void apply(const Found& found) {
        Options& o = line_.options;
        const std::string value = found.value.value_or("");
        switch (found.known->id) {
            case Id::count: {
                const Number count = parse_unsigned(value);
                if (count.too_large) {
                    line_.error = "ung\u00FCltige Anzahl " + in_quotes(value, shown_value_length) +
                                  ": zu gro\u00DF, h\u00F6chstens " +
                                  std::to_string(std::numeric_limits<std::uint64_t>::max());
                } else if (!count.value || *count.value == 0) {
                    line_.error = "ung\u00FCltige Anzahl " + in_quotes(value, shown_value_length) +
                                  ": erwartet wird eine ganze Zahl ab 1";
                } else if (given_once(found, std::to_string(*count.value))) {
                    o.count = *count.value;
                    o.count_given = true;
                }
                break;
            }
            case Id::all:
                o.all = true;
                break;
            case Id::random:
                o.random = true;
                if (found.value) {
                    const Number seed = parse_unsigned(value);
                    if (seed.too_large) {
                        line_.error = "ung\u00FCltiger Startwert " +
                                      in_quotes(value, shown_value_length) +
                                      ": zu gro\u00DF, h\u00F6chstens " +
                                      std::to_string(std::numeric_limits<std::uint64_t>::max());
                    } else if (!seed.value) {
                        line_.error = "ung\u00FCltiger Startwert " +
                                      in_quotes(value, shown_value_length) +
                                      ": erwartet wird eine ganze Zahl ab 0";
                    }
                    o.seed = seed.value;
                }
                if (line_.error.empty()) {
                    given_once(found, o.seed ? std::to_string(*o.seed) : "ohne Startwert");
                }
                break;
            case Id::output:
                if (value.empty()) {
                    line_.error = "die Option " + in_quotes(found.written, shown_value_length) +
                                  " braucht einen Dateinamen, nicht einen leeren Text";
                } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
                    o.output = value;
                }
                break;
            case Id::title:
                if (is_blank(value)) {
                    line_.error = "der Titel " + in_quotes(value, shown_value_length) + " ist leer";
                } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
                    o.title = value;
                }
                break;
            case Id::help:
                o.help = true;
                break;
            case Id::version:
                o.version = true;
                break;
            case Id::brief:
                o.brief = true;
                break;
            case Id::zeros:
                kind_count(found, value, o.zeros);
                break;
            case Id::extrema:
                kind_count(found, value, o.extrema);
                break;
            case Id::inflections:
                kind_count(found, value, o.inflections);
                break;
            case Id::parts: {
                const PartsChoice choice = parse_parts(value);
                if (!choice.parts) {
                    line_.error = choice.error;
                } else if (given_once(found, task_sentence(*choice.parts),
                                      in_quotes(value, shown_value_length))) {
                    o.parts = *choice.parts;
                    o.parts_given = true;
                }
                break;
            }
            case Id::function: {
                // Repeatable: each one an exercise, of group A or of the
                // group its letter names ("B:x^3 - 3x").
                std::size_t group = 0;
                std::string_view text = value;
                if (text.size() > 2 && text[1] == ':' && text[0] >= 'A' &&
                    text[0] < static_cast<char>('A' + most_groups)) {
                    group = static_cast<std::size_t>(text[0] - 'A');
                    text.remove_prefix(2);
                }
                FunctionText parsed = parse_function(text);
                if (!parsed.error.empty()) {
                    line_.error = "ung\u00FCltige Funktion " +
                                  in_quotes(value, shown_value_length) + " (die " +
                                  std::to_string(o.functions.size() + 1) +
                                  ". mit --funktion): " + parsed.error;
                } else {
                    o.functions.push_back(parsed);
                    o.function_groups.push_back(group);
                }
                break;
            }
            case Id::task: {
                // Repeatable: the next position of the sheet.
                const TaskChoiceParse parsed = parse_task_choice(value);
                if (!parsed.choice) {
                    line_.error = "ung\u00FCltige Aufgabe " + in_quotes(value, shown_value_length) +
                                  " (die " + std::to_string(o.tasks.size() + 1) +
                                  ". mit --aufgabe): " + parsed.error;
                } else {
                    o.tasks.push_back(*parsed.choice);
                }
                break;
            }
            case Id::degrees: {
                const std::vector<int> degrees = parse_degrees(value);
                if (degrees.empty()) {
                    line_.error = "ung\u00FCltiger Grad " + in_quotes(value, shown_value_length) +
                                  ": erwartet wird 3, 4 oder 3,4";
                } else if (given_once(found, degrees.size() == 2 ? "3,4" : value)) {
                    o.degrees = degrees;
                }
                break;
            }
            case Id::values: {
                const auto named =
                    std::find_if(value_names.begin(), value_names.end(),
                                 [&](const auto& name) { return name.first == value; });
                if (named == value_names.end()) {
                    line_.error = "ung\u00FCltige Werte " + in_quotes(value, shown_value_length) +
                                  ": erwartet wird ganz, klassenarbeit oder wurzeln";
                } else if (given_once(found, value)) {
                    o.values = named->second;
                    o.values_given = true;
                }
                break;
            }
            case Id::format: {
                const std::optional<document::Format> known = document::format_named(value);
                if (!known) {
                    line_.error = "ung\u00FCltiger Wert " + in_quotes(value, shown_value_length) +
                                  " f\u00FCr " + in_quotes(found.written, shown_value_length) +
                                  ": erwartet wird " + format_names();
                } else if (given_once(found, std::string(name_of(*known)),
                                      in_quotes(value, shown_value_length))) {
                    o.format = *known;
                }
                break;
            }
            case Id::formula: {
                const std::optional<QuadraticFormula> formula =
                    value == "abc"  ? std::optional(QuadraticFormula::abc)
                    : value == "pq" ? std::optional(QuadraticFormula::pq)
                                    : std::nullopt;
                if (!formula) {
                    line_.error = "ung\u00FCltige Formel " + in_quotes(value, shown_value_length) +
                                  ": erwartet wird abc oder pq";
                } else if (given_once(found, value)) {
                    o.formula = *formula;
                }
                break;
            }
            case Id::half: {
                const std::optional<SheetHalf> half =
                    value == "aufgaben" ? std::optional(SheetHalf::exercises)
                    : value == "loesungen" || value == "l\u00F6sungen"
                        ? std::optional(SheetHalf::solutions)
                        : std::nullopt;
                if (!half) {
                    line_.error = "ung\u00FCltiger Wert " + in_quotes(value, shown_value_length) +
                                  " f\u00FCr " + in_quotes(found.written, shown_value_length) +
                                  ": erwartet wird aufgaben oder loesungen";
                } else if (given_once(found,
                                      half == SheetHalf::exercises ? "aufgaben" : "loesungen",
                                      in_quotes(value, shown_value_length))) {
                    o.half = *half;
                }
                break;
            }
            case Id::class_test:
                o.class_test.on = true;
                break;
            case Id::upper_school:
                o.class_test.upper_school = true;
                o.class_test_details = true;
                break;
            case Id::units:
                o.class_test.units = true;
                o.class_test_details = true;
                break;
            case Id::minutes: {
                const Number minutes = parse_unsigned(value);
                if (!minutes.value || *minutes.value < 1 || *minutes.value > 600) {
                    line_.error = "ung\u00FCltige Zeit " + in_quotes(value, shown_value_length) +
                                  ": erwartet werden Minuten, eine ganze Zahl von 1 bis 600";
                } else if (given_once(found, std::to_string(*minutes.value))) {
                    o.class_test.minutes = static_cast<int>(*minutes.value);
                    o.class_test_details = true;
                }
                break;
            }
            case Id::aids:
                if (is_blank(value)) {
                    line_.error =
                        "die Hilfsmittel " + in_quotes(value, shown_value_length) + " sind leer";
                } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
                    o.class_test.aids = utf8_from_argument(value);
                    o.class_test_details = true;
                }
                break;
            case Id::points: {
                const PointsChoice points = parse_points(value);
                if (!points.error.empty()) {
                    line_.error = points.error;
                } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
                    o.class_test.points = points.points;
                    points_named_ = points.named;
                    o.class_test_details = true;
                }
                break;
            }
            case Id::shares: {
                const SharesChoice shares = parse_shares(value);
                if (!shares.shares) {
                    line_.error = shares.error;
                } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
                    o.class_test.shares = *shares.shares;
                    o.class_test_details = true;
                    shares_given_ = true;
                }
                break;
            }
            case Id::bounds: {
                std::optional<std::pair<std::int32_t, std::int32_t>> bounds;
                line_.error = bounds_error(value, bounds);
                if (bounds && given_once(found, std::to_string(bounds->first) + "," +
                                                    std::to_string(bounds->second))) {
                    o.bounds = bounds;
                }
                break;
            }
            case Id::shift: {
                const Number reach =
                    found.value ? parse_unsigned(value) : Number{default_shift_reach, false};
                if (!reach.value || *reach.value < 1 || *reach.value > largest_shift_reach) {
                    line_.error = "ung\u00FCltige Verschiebung " +
                                  in_quotes(value, shown_value_length) +
                                  ": erwartet wird eine ganze Zahl von 1 bis " +
                                  std::to_string(largest_shift_reach);
                } else if (given_once(found, std::to_string(*reach.value))) {
                    o.shift_reach = static_cast<int>(*reach.value);
                }
                break;
            }
            case Id::groups: {
                const Number groups = parse_unsigned(value);
                if (!groups.value || *groups.value < 2 || *groups.value > most_groups) {
                    line_.error = "ung\u00FCltige Anzahl von Gruppen " +
                                  in_quotes(value, shown_value_length) +
                                  ": erwartet wird eine ganze Zahl von 2 bis " +
                                  std::to_string(most_groups);
                } else if (given_once(found, std::to_string(*groups.value))) {
                    o.groups = static_cast<int>(*groups.value);
                }
                break;
            }
        }
    }

    void kind_count(const Found& found, const std::string& value, std::optional<int>& field) {
        const Number count = parse_unsigned(value);
        const std::string what = "ung\u00FCltige Anzahl " + in_quotes(value, shown_value_length) +
                                 " f\u00FCr " + in_quotes(found.written, shown_value_length) + ": ";
        if (count.too_large || (count.value && *count.value > largest_kind_count)) {
            line_.error =
                what + "zu gro\u00DF, h\u00F6chstens " + std::to_string(largest_kind_count);
            return;
        }
        if (!count.value) {
            line_.error = what + "erwartet wird eine ganze Zahl ab 0";
            return;
        }
        if (given_once(found, std::to_string(*count.value))) {
            field = static_cast<int>(*count.value);
        }
    }

    // One rule for every option with a value that is given twice: the same
    // value again is fine, another one is a contradiction, named with both.
    // `value` is the value as the option understands it; `shown_value` how
    // a message names it (the value itself where empty).
    bool given_once(const Found& found, const std::string& value,
                    const std::string& shown_value = {}) {
        std::optional<Given>& before = given_[static_cast<std::size_t>(found.known->id)];
        const std::string& shown_now = shown_value.empty() ? value : shown_value;
        if (before && before->first != value) {
            line_.error = "die Option " + in_quotes("--" + std::string(found.known->name)) +
                          " steht zweimal mit verschiedenen Werten (" + before->second + " und " +
                          shown_now + ")";
            return false;
        }
        before.emplace(value, shown_now);
        return true;
    }

    // A value given, as the option understands it and as a message shows it.
    using Given = std::pair<std::string, std::string>;

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 1;
    // Where the output option began in the word just read: 0 for a long
    // one, its place in a cluster of short ones; npos where there was none.
    std::size_t output_at_ = std::string::npos;
    CommandLine line_;
    std::string after_optional_value_;  // an optional-valued option just read without "="
    bool shares_given_ = false;
    Parts points_named_;  // the parts --punkte names by themselves
    std::array<std::optional<Given>, static_cast<std::size_t>(Id::bounds) + 1> given_{};
};

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    return Parser(arguments).run();
}

}  // namespace worksheet
