/*
 * Turns the program's arguments into a CommandLine with either settled options or a German error
 * text. Parser hands itself to read_command_line() as the receiver of options and operands, and
 * option() picks a handler by the option's id. A typical handler checks its value, asks
 * given_once() about an earlier use, and then stores it. Rules between several options wait until
 * everything is read: run() tests them one after another, each only while the error is empty, so
 * the first one found stays. On the way it derives the count, the groups and the format from what
 * was given.
 */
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
#include "worksheet/command_line.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/typed_conditions.hpp"
#include "worksheet/typed_function.hpp"

namespace worksheet {

using console::in_quotes;
using console::shown_value_length;
namespace {

// The options, each with its id (synonyms share one).
enum class Id : std::size_t {
    // The values run from 0 without gaps and serve as indexes into handlers and given_. A new id
    // goes before count_of_ids, and its handler goes to the same place in the table at the end.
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
    bounds,
    conditions,
    division,
    count_of_ids,  // the number of options: it sizes the tables below
};

// A scoped enumeration does not convert by itself, and the tables and array sizes need a plain
// index.
constexpr std::size_t id(Id i) { return static_cast<std::size_t>(i); }

// The rows do not follow the order of the ids (grenzen stands before funktion), since each carries
// its own. There are 32 rows for 31 ids because hilfe and help share one, and so also share a
// handler.
constexpr std::array<OptionSyntax, 32> option_syntax = {{
    {id(Id::count), "anzahl", 'n', OptionValue::required},
    {id(Id::all), "alle", '\0', OptionValue::none},
    {id(Id::random), "zufall", '\0', OptionValue::optional},
    {id(Id::output), "ausgabe", 'o', OptionValue::required, false, true},
    {id(Id::title), "titel", '\0', OptionValue::required},
    {id(Id::help), "hilfe", 'h', OptionValue::none, true},
    {id(Id::help), "help", 'h', OptionValue::none, true},
    {id(Id::version), "version", '\0', OptionValue::none},
    {id(Id::brief), "kurz", '\0', OptionValue::none},
    {id(Id::zeros), "nullstellen", '\0', OptionValue::required},
    {id(Id::extrema), "extrempunkte", '\0', OptionValue::required},
    {id(Id::inflections), "wendepunkte", '\0', OptionValue::required},
    {id(Id::parts), "teile", '\0', OptionValue::required},
    {id(Id::groups), "gruppen", '\0', OptionValue::required},
    {id(Id::shift), "verschieben", '\0', OptionValue::optional},
    {id(Id::bounds), "grenzen", '\0', OptionValue::required},
    {id(Id::function), "funktion", '\0', OptionValue::required},
    {id(Id::degrees), "grad", '\0', OptionValue::required},
    {id(Id::values), "werte", '\0', OptionValue::required},
    {id(Id::half), "nur", '\0', OptionValue::required},
    {id(Id::class_test), "klassenarbeit", '\0', OptionValue::none},
    {id(Id::minutes), "zeit", '\0', OptionValue::required},
    {id(Id::aids), "hilfsmittel", '\0', OptionValue::required},
    {id(Id::points), "punkte", '\0', OptionValue::required},
    {id(Id::shares), "notenschluessel", '\0', OptionValue::required},
    {id(Id::upper_school), "notenpunkte", '\0', OptionValue::none},
    {id(Id::units), "be", '\0', OptionValue::none},
    {id(Id::format), "format", '\0', OptionValue::required},
    {id(Id::formula), "formel", '\0', OptionValue::required},
    {id(Id::task), "aufgabe", '\0', OptionValue::required},
    {id(Id::conditions), "steckbrief", '\0', OptionValue::required},
    {id(Id::division), "division", '\0', OptionValue::required},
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

// Has three outcomes: a value; no value but too_large, for digits that do not fit into 64 bits;
// and neither, for a text that is no whole number.
struct Number {
    std::optional<std::uint64_t> value;
    bool too_large = false;
};

// How a whole number of an option is checked, and a wrong one named:
// "ungültige Anzahl „0“: erwartet wird eine ganze Zahl ab 1", "… zu groß,
// höchstens 1000"; or, with a lead, "ungültige Zeit „0“: erwartet werden
// Minuten, eine ganze Zahl von 1 bis 600".
struct NumberRule {
    std::string_view subject;
    bool names_option = false;  // "ungültige Anzahl „9999“ für „--nullstellen“"
    // Both ends belong to the allowed range.
    std::uint64_t low = 0;
    std::uint64_t high = std::numeric_limits<std::uint64_t>::max();
    std::string_view range_lead;  // "wird", "werden Minuten,"; empty: "ab" low
};

// Accepts digits only, from the first character to the last: std::from_chars skips no blanks and
// takes no sign for an unsigned type, so " 5", "+5" and "-5" all come back as no number. Leading
// zeros are fine, "08" gives 8.
Number parse_unsigned(std::string_view text) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Comes before the test for overflow, so that only digits alone can be too large: "12a" stops
    // at the a and is no number, and neither is a very long run of digits with a letter behind it.
    // The empty text needs its own test, because there the end is reached at once.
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
    // Made up front because several checks below return it: for a missing comma, an empty part, or
    // characters that do not belong to a number.
    std::string wanted = "ung\u00FCltige Grenzen " + in_quotes(text, shown_value_length) +
                         ": erwartet werden zwei ganze Zahlen mit Komma, etwa "
                         "--grenzen=-5,5";
    // Splits at the first comma. In "1,2,3" the second part is "2,3", where reading stops before
    // the end, so the text is refused.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return wanted;
    }
    std::array<std::int32_t, 2> values{};
    const std::array<std::string_view, 2> parts = {text.substr(0, comma), text.substr(comma + 1)};
    for (std::size_t i = 0; i < 2; ++i) {
        const char* const end = parts[i].data() + parts[i].size();
        // Reads a signed 32-bit number: "-5" is fine, "+5" is not. As in parse_unsigned(), foreign
        // characters are dealt with before overflow, so the message about the range appears only
        // for a whole number such as 3000000000.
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
    // Equal ends pass: "3,3" is a range of one value.
    if (values[0] > values[1]) {
        return "ung\u00FCltige Grenzen " + in_quotes(text, shown_value_length) +
               ": die untere Grenze ist gr\u00F6\u00DFer als die obere";
    }
    // bounds is written only here, after every check, so a caller can tell success by it as well
    // as by the empty text.
    bounds = std::pair{values[0], values[1]};
    return {};
}

// "3", "4", "3,4" or "4,3": the degrees, ascending; empty when wrong.
std::vector<int> parse_degrees(std::string_view text) {
    if (text == "3" || text == "4") {
        // The text is a single digit here, so '4' - '0' gives 4.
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
    // Without --grad only --werte is left to check: it needs --grad or at least one --aufgabe to
    // apply to. Everything below holds for a given --grad.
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
    // Groups are numbered from 0 for A, and the highest number decides: functions for A and C have
    // 0 and 2, which makes 3 groups although none is for B. own_groups_conflict() finds that gap.
    // An empty list gives 1.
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
    // A single group has nothing to be compared with. --gruppen beside functions that are all for
    // A is refused earlier, in tasks_conflict() or own_functions_conflict().
    if (groups == 1) {
        return {};
    }
    // --gruppen takes no value below 2, so every value given passes the test for more than 1. It
    // may repeat the number that the letters give, but not contradict it.
    if (o.groups > 1 && static_cast<std::size_t>(o.groups) != groups) {
        return "--gruppen=" + std::to_string(o.groups) + ", aber eigene Funktionen f\u00FCr " +
               std::to_string(groups) + " Gruppen (A bis " + group_name(groups - 1) + ")";
    }
    // One counter for each group; own_groups() is the highest number plus one, so every g is a
    // valid index. Functions for A, A and B count 2 and 1, and the message then names B with 1 and
    // A with 2.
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
    // Serves the checks on --punkte, which look at the sheet as a whole. With --aufgabe the parts
    // of all positions are united, and a position without a list of its own brings in the sheet's
    // parts.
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
    // run() calls this only when there is at least one --aufgabe. The rows are tested from the
    // top, so with several clashing options the message names the one that stands first here.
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
    // The kinds of point choose among built exercises; with own ones alone
    // they would choose nothing.
    if (own_tasks == o.tasks.size()) {
        // Reached only when every position is an own function. A single built position gives these
        // three options something to choose from, and they pass.
        for (const auto& [given, name] : std::array<std::pair<bool, std::string_view>, 3>{{
                 {o.zeros.has_value(), "--nullstellen"},
                 {o.extrema.has_value(), "--extrempunkte"},
                 {o.inflections.has_value(), "--wendepunkte"},
             }}) {
            if (given) {
                return std::string(name) +
                       " gilt nicht f\u00FCr eigene Funktionen: es w\u00E4hlt unter den "
                       "gebauten Aufgaben (etwa --aufgabe=3), und jede --aufgabe=eigene ist die "
                       "n\u00E4chste genannte Funktion";
            }
        }
    }
    // Only A's functions are counted, because every group fills the same positions. One
    // --aufgabe=eigene with one function for A and one for B compares 1 with 1 here; whether B has
    // as many as A is left to own_groups_conflict(), which runs later.
    const auto own_of_a = static_cast<std::size_t>(
        std::count(o.function_groups.begin(), o.function_groups.end(), std::size_t{0}));
    // Catches both directions: a position without a function and a function without a position,
    // also when all positions are of other kinds.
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
    // With own positions on the sheet and all functions belonging to A, a second group would have
    // none to put there.
    if (o.groups > 1 && own_tasks > 0 && own_groups(o) == 1) {
        return "--gruppen braucht f\u00FCr eigene Funktionen die Funktionen jeder Gruppe, etwa "
               "--funktion=\"x^3 - 3x\" --funktion=\"B:x^3 - 12x\" (ohne Buchstaben: Gruppe A)";
    }
    return {};
}

// Own functions are the whole sheet: what chooses or changes exercises
// has nothing to work on.
std::string own_functions_conflict(const Options& o) {
    // run() calls this only without --aufgabe; otherwise tasks_conflict() decides. --grad needs no
    // test here, as built_conflict() has already refused it beside own functions.
    if (o.bounds) {
        return "--funktion und --grenzen schlie\u00DFen einander aus";
    }
    if (!o.inputs.empty()) {
        return "--funktion und Eingabedateien schlie\u00DFen einander aus";
    }
    // --zufall is refused here but not in tasks_conflict(): own functions alone come in the order
    // given, which leaves nothing to draw.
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
std::string points_conflict(const Options& o, Parts named, bool derivatives_named) {
    // Points and parts are compared only after everything is read, since --teile or --aufgabe may
    // stand behind --punkte on the command line.
    const Parts asked = asked_parts(o);
    if (derivatives_named && !asked.needs_derivatives()) {
        return "--punkte nennt die Ableitungen, die das Blatt nicht braucht: sie geh\u00F6ren zu "
               "Extrem- und Wendepunkten, Monotonie, Kr\u00FCmmung und Tangenten (--teile)";
    }
    // Goes through textbook_order, so of several parts that are not asked the message names the
    // first in that order, not the first one typed.
    const auto unasked = std::find_if(textbook_order.begin(), textbook_order.end(), [&](Part part) {
        return named.has(part) && !asked.has(part);
    });
    if (unasked != textbook_order.end()) {
        return "--punkte nennt " + std::string(part_heading(*unasked)) +
               ", danach fragt das Blatt nicht (--teile)";
    }
    const auto& points = o.class_test.points;
    // One asked part without a number from --punkte, or with one other than 0, is enough to make
    // this false. The numbers are found by the value of the part's enumerator.
    const bool nothing = std::all_of(textbook_order.begin(), textbook_order.end(), [&](Part part) {
        const std::optional<int>& given = points[static_cast<std::size_t>(part)];
        return !asked.has(part) || (given && *given == 0);
    });
    if (nothing) {
        return "mit --punkte h\u00E4tte die Klassenarbeit 0 Punkte";
    }
    return {};
}

// An empty text counts as blank too, since there is no character to find. Only these six ASCII
// characters are treated as blanks.
bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

class Parser final : public CommandLineReceiver {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine run() {
        const std::string error =
            read_command_line(arguments_, option_syntax, *this, line_.options.arguments);
        // A text set by a handler or by operand() is kept; the result of read_command_line()
        // counts only when there is none.
        if (line_.error.empty()) {
            line_.error = error;
        }
        // A reference, not a copy: later checks see the count and the groups that run() itself
        // stores on the way.
        const Options& o = line_.options;
        if (line_.error.empty() && o.all && o.count_given) {
            line_.error = "--alle und --anzahl schlie\u00DFen einander aus";
        }
        if (line_.error.empty()) {
            line_.error = built_conflict(o);
        }
        // The details are only noted while reading and judged here, so --zeit may stand before
        // --klassenarbeit.
        if (line_.error.empty() && o.class_test_details && !o.class_test.on) {
            line_.error =
                "--zeit, --hilfsmittel, --punkte, --notenschluessel, --notenpunkte und --be "
                "gelten nur mit --klassenarbeit";
        }
        if (line_.error.empty()) {
            line_.error = points_conflict(o, points_named_, derivatives_named_);
        }
        if (line_.error.empty() && o.class_test.upper_school && shares_given_) {
            line_.error = "--notenschluessel und --notenpunkte schlie\u00DFen einander aus";
        }
        // The hint explains where an unexpected input may come from: if the 7 of "--zufall 7" has
        // arrived as a file name, the message also proposes "--zufall=7".
        if (line_.error.empty() && o.bounds && !o.inputs.empty()) {
            line_.error = "--grenzen und Eingabedateien schlie\u00DFen einander aus" + line_.hint;
        }
        if (line_.error.empty() && !o.tasks.empty()) {
            line_.error = tasks_conflict(o);
            if (line_.error.empty()) {
                // Each --aufgabe is one exercise, so three of them make the count 3. --anzahl
                // beside them has just been refused, so no number given by the user is
                // overwritten.
                line_.options.count = o.tasks.size();
            }
        }
        // With --aufgabe the own functions only fill some of the positions, and these exclusions
        // would be too strict: --zufall, for one, is allowed there.
        if (line_.error.empty() && !o.functions.empty() && o.tasks.empty()) {
            line_.error = own_functions_conflict(o);
        }
        if (line_.error.empty() && !o.functions.empty()) {
            line_.error = own_groups_conflict(o);
            if (line_.error.empty()) {
                // The letters decide: functions for A and B make two groups even without
                // --gruppen. The field can be overwritten because a --gruppen that disagrees has
                // been refused by the checks before this.
                line_.options.groups = static_cast<int>(own_groups(o));
            }
        }
        if (line_.error.empty() && o.all && o.groups > 1) {
            line_.error =
                "--alle und --gruppen schlie\u00DFen einander aus: jede Gruppe braucht andere "
                "Aufgaben";
        }
        // Comes last because it may add to the arguments kept for repeating the command, and does
        // so only for a line that has passed the checks above.
        if (line_.error.empty()) {
            settle_format();
        }
        return line_;
    }

    // A missing value reaches the handler as an empty string, so one that must tell the two apart,
    // like on_random() or on_shift(), looks at found.value. The string is a temporary that ends
    // with the call, and handlers copy what they keep.
    void option(const OptionFound& found) override {
        (this->*handlers[found.option->id])(found, found.value.value_or(""));
    }

    void operand(const std::string& word, const std::string& option_before) override {
        if (word.empty()) {
            line_.error = "ein leerer Dateiname ist keine Eingabe";
            return;
        }
        // A file may be named with digits alone, but right after an option such a word may well be
        // its value, typed after a blank. With option_before "--zufall" and the word "7" the hint
        // proposes "--zufall=7". Only the first hint is kept, and the word still becomes an input.
        const bool digits = word.find_first_not_of("0123456789") == std::string::npos;
        if (digits && !option_before.empty() && line_.hint.empty()) {
            line_.hint = " (gemeint war wohl " +
                         in_quotes(option_before + "=" + word, shown_value_length) +
                         ": der Wert dieser Option folgt nach \u201E=\u201C, nicht nach einem "
                         "Leerzeichen)";
        }
        line_.options.inputs.push_back(word);
    }

    // There is no separate flag, so an error set without any words would pass as success.
    [[nodiscard]] bool failed() const override { return !line_.error.empty(); }

private:
    using Handler = void (Parser::*)(const OptionFound&, const std::string&);
    // Indexed by the id. Too many entries stop the build, but missing ones at the end would
    // silently become null pointers, so every new id needs its handler at the matching place.
    static const std::array<Handler, id(Id::count_of_ids)> handlers;

    // The format: as given, else as the output file's name ends, else HTML.
    // A name whose ending asks for another format than the one given is an
    // error, not a file that the program meant to open it cannot read.
    void settle_format() {
        Options& o = line_.options;
        // Without an output name, or with "-" for standard output, there is no ending to go by.
        const std::optional<document::Format> by_name =
            o.output.empty() || o.output == "-" ? std::nullopt : document::format_of_file(o.output);
        // Both may be given as long as they agree. Where the name yields no format, by_name is
        // empty and any --format fits.
        if (o.format && by_name && *o.format != *by_name) {
            line_.error = "--format=" + std::string(name_of(*o.format)) + " passt nicht zu " +
                          in_quotes(o.output, shown_value_length) + " (" +
                          std::string(name_of(*by_name)) + ")";
            return;
        }
        if (!o.format) {
            // The ending decides, and where it yields nothing, the default. With this, format has
            // a value on every command line that is accepted.
            o.format = by_name.value_or(document::default_format);
            // The command that makes the sheet again leaves out the file's
            // name, and with it the format it gave.
            if (by_name && *by_name != document::default_format) {
                o.arguments.push_back("--format=" + std::string(name_of(*by_name)));
            }
        }
    }

    void on_count(const OptionFound& found, const std::string& value) {
        const std::optional<std::uint64_t> count = checked(
            found, value,
            {"ung\u00FCltige Anzahl", false, 1, std::numeric_limits<std::uint64_t>::max(), ""});
        // The number is remembered as std::to_string writes it, so "-n 08 --anzahl=8" is the same
        // value twice and no contradiction. given_once() is asked only after the value has passed,
        // so a refused one is not remembered.
        if (count && given_once(found, std::to_string(*count))) {
            line_.options.count = *count;
            line_.options.count_given = true;
        }
    }

    // Setting a flag twice changes nothing, so this and the other options without a value do
    // without given_once().
    void on_all(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        o.all = true;
    }

    void on_random(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        o.random = true;
        if (found.value) {
            o.seed = checked(found, value,
                             {"ung\u00FCltiger Startwert", false, 0,
                              std::numeric_limits<std::uint64_t>::max(), ""});
        }
        // checked() also returns nothing for a wrong value, and without this test that case could
        // be remembered as "ohne Startwert". The result of given_once() needs no look here: a
        // contradiction sets the error, and the command line fails by that.
        if (line_.error.empty()) {
            given_once(found, o.seed ? std::to_string(*o.seed) : "ohne Startwert");
        }
    }

    void on_output(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // Refused here because settle_format() reads an empty output as no file named.
        if (value.empty()) {
            line_.error = "die Option " + in_quotes(found.written, shown_value_length) +
                          " braucht einen Dateinamen, nicht einen leeren Text";
        } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
            o.output = value;
        }
    }

    void on_title(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        if (is_blank(value)) {
            line_.error = "der Titel " + in_quotes(value, shown_value_length) + " ist leer";
        } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
            o.title = value;
        }
    }

    void on_help(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        o.help = true;
    }

    void on_version(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        o.version = true;
    }

    void on_brief(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        o.brief = true;
    }

    void on_zeros(const OptionFound& found, const std::string& value) {
        kind_count(found, value, line_.options.zeros);
    }

    void on_extrema(const OptionFound& found, const std::string& value) {
        kind_count(found, value, line_.options.extrema);
    }

    void on_inflections(const OptionFound& found, const std::string& value) {
        kind_count(found, value, line_.options.inflections);
    }

    void on_parts(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // The tests run in a fixed order: a list that cannot be read, a part that is allowed only
        // as a kind of task, values after "=", and last the comparison with an earlier --teile.
        // That comparison goes by the sentence the parts lead to, not by how the list was typed.
        const PartsChoice choice = parse_parts(value);
        if (!choice.parts) {
            line_.error = choice.error;
        } else if (choice.parts->has(Part::reconstruction)) {
            line_.error = std::string(reconstruction_is_a_kind);
        } else if (choice.given) {
            line_.error =
                "Vorgaben nach \u201E=\u201C stehen bei der einzelnen Aufgabe, etwa "
                "--aufgabe=eigene:tangente=2; --teile nennt nur die Teile";
        } else if (given_once(found, task_sentence(*choice.parts),
                              in_quotes(value, shown_value_length))) {
            o.parts = *choice.parts;
            o.parts_given = true;
        }
    }

    void on_function(const OptionFound& /*found*/, const std::string& value) {
        // No given_once() here: each use adds a further function. The lambda passes on
        // first_place, which tells where in the typed value the text begins.
        add_own(value, "--funktion", [](std::string_view text, std::size_t first_place) {
            return parse_function(text, first_place);
        });
    }

    // A function found from properties of its graph: an own function,
    // which the sheet states by them.
    void on_conditions(const OptionFound& /*found*/, const std::string& value) {
        // parse_conditions() takes the text alone; the lambda drops the place only to fit the call
        // in add_own().
        add_own(value, "--steckbrief", [](std::string_view text, std::size_t /*first_place*/) {
            return parse_conditions(text);
        });
    }

    // Repeatable: each one an exercise, of group A or of the group its
    // letter names ("B:x^3 - 3x").
    template <typename Read>
    void add_own(const std::string& value, std::string_view option, Read read) {
        Options& o = line_.options;
        std::size_t group = 0;
        std::string_view text = value;
        std::size_t first_place = 1;
        // With 6 groups this is 'A' + 5, the letter F.
        const char last_group = static_cast<char>('A' + most_groups - 1);
        FunctionText parsed;
        // A capital letter followed by a colon names a group; anything else already belongs to the
        // text. "B:x^3 - 12x" gives group 1, the text "x^3 - 12x" and first_place 3, the place of
        // that x in the value as typed.
        if (text.size() >= 2 && text[1] == ':' && text[0] >= 'A' && text[0] <= 'Z') {
            if (text[0] > last_group) {
                parsed.error = "eine Gruppe " + in_quotes(text.substr(0, 1)) +
                               " gibt es nicht, die Gruppen hei\u00DFen A bis " + last_group;
            }
            group = static_cast<std::size_t>(text[0] - 'A');
            text.remove_prefix(2);
            first_place = 3;
        }
        // After a letter beyond the last group the text is not read at all, so the message about
        // the group is the one reported.
        if (parsed.error.empty()) {
            parsed = read(text, first_place);
        }
        if (!parsed.error.empty()) {
            line_.error = (option == "--funktion" ? "ung\u00FCltige Funktion "
                                                  : "ung\u00FCltiger Steckbrief ") +
                          in_quotes(value, shown_value_length) + " (die " +
                          std::to_string(o.functions.size() + 1) + ". mit " + std::string(option) +
                          "): " + parsed.error;
        } else {
            // The two lists grow together: the group at one place belongs to the function at the
            // same place. A refused function is added to neither.
            o.functions.push_back(parsed);
            o.function_groups.push_back(group);
        }
    }

    void on_task(const OptionFound& /*found*/, const std::string& value) {
        Options& o = line_.options;
        // Repeatable: the next position of the sheet.
        const TaskChoiceParse parsed = parse_task_choice(value);
        // Only accepted tasks are stored, so the size plus one is the position of the refused one:
        // after two good ones the message says "die 3. mit --aufgabe".
        if (!parsed.choice) {
            line_.error = "ung\u00FCltige Aufgabe " + in_quotes(value, shown_value_length) +
                          " (die " + std::to_string(o.tasks.size() + 1) +
                          ". mit --aufgabe): " + parsed.error;
        } else {
            o.tasks.push_back(*parsed.choice);
        }
    }

    void on_degrees(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // An empty list means a wrong text. Both "4,3" and "3,4" are remembered as "3,4", so
        // giving one after the other is no contradiction.
        const std::vector<int> degrees = parse_degrees(value);
        if (degrees.empty()) {
            line_.error = "ung\u00FCltiger Grad " + in_quotes(value, shown_value_length) +
                          ": erwartet wird 3, 4 oder 3,4";
        } else if (given_once(found, degrees.size() == 2 ? "3,4" : value)) {
            o.degrees = degrees;
        }
    }

    void on_values(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        const auto named = std::find_if(value_names.begin(), value_names.end(),
                                        [&](const auto& name) { return name.first == value; });
        if (named == value_names.end()) {
            line_.error = "ung\u00FCltige Werte " + in_quotes(value, shown_value_length) +
                          ": erwartet wird ganz, klassenarbeit oder wurzeln";
        } else if (given_once(found, value)) {
            o.values = named->second;
            // Lets built_conflict() tell a chosen value from the one the options start with.
            o.values_given = true;
        }
    }

    void on_format(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // Two uses are compared by the name of the format found, while messages show the text as
        // typed.
        const std::optional<document::Format> known = document::format_named(value);
        if (!known) {
            line_.error = "ung\u00FCltiger Wert " + in_quotes(value, shown_value_length) +
                          " f\u00FCr " + in_quotes(found.written, shown_value_length) +
                          ": erwartet wird " + format_names();
        } else if (given_once(found, std::string(name_of(*known)),
                              in_quotes(value, shown_value_length))) {
            o.format = *known;
        }
    }

    void on_formula(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // Wrapping the value in an optional gives it a common type with std::nullopt, and an empty
        // result then means an unknown word. on_division() and on_half() work the same way.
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
    }

    void on_division(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        const std::optional<Division> division = value == "horner" ? std::optional(Division::horner)
                                                 : value == "polynomdivision"
                                                     ? std::optional(Division::long_division)
                                                     : std::nullopt;
        if (!division) {
            line_.error = "ung\u00FCltige Division " + in_quotes(value, shown_value_length) +
                          ": erwartet wird horner oder polynomdivision";
        } else if (given_once(found, value)) {
            o.division = *division;
        }
    }

    void on_half(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // The solutions can be written with oe or with ö in UTF-8. Both are remembered as
        // "loesungen", so using one after the other is no contradiction.
        const std::optional<SheetHalf> half =
            value == "aufgaben"                                ? std::optional(SheetHalf::exercises)
            : value == "loesungen" || value == "l\u00F6sungen" ? std::optional(SheetHalf::solutions)
                                                               : std::nullopt;
        if (!half) {
            line_.error = "ung\u00FCltiger Wert " + in_quotes(value, shown_value_length) +
                          " f\u00FCr " + in_quotes(found.written, shown_value_length) +
                          ": erwartet wird aufgaben oder loesungen";
        } else if (given_once(found, half == SheetHalf::exercises ? "aufgaben" : "loesungen",
                              in_quotes(value, shown_value_length))) {
            o.half = *half;
        }
    }

    void on_class_test(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        // Only this option turns the class test on. Details such as --zeit set class_test_details
        // instead, and run() refuses them when this one is missing.
        o.class_test.on = true;
    }

    void on_upper_school(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        o.class_test.upper_school = true;
        o.class_test_details = true;
    }

    void on_units(const OptionFound& /*found*/, const std::string& /*value*/) {
        Options& o = line_.options;
        o.class_test.units = true;
        o.class_test_details = true;
    }

    void on_minutes(const OptionFound& found, const std::string& value) {
        const std::optional<std::uint64_t> minutes =
            checked(found, value, {"ung\u00FCltige Zeit", false, 1, 600, "werden Minuten,"});
        if (minutes && given_once(found, std::to_string(*minutes))) {
            // The value lies between 1 and 600 here, so the cast loses nothing.
            line_.options.class_test.minutes = static_cast<int>(*minutes);
            line_.options.class_test_details = true;
        }
    }

    void on_aids(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        if (is_blank(value)) {
            line_.error = "die Hilfsmittel " + in_quotes(value, shown_value_length) + " sind leer";
        } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
            // Two uses are compared as typed; what is stored has gone through
            // utf8_from_argument().
            o.class_test.aids = utf8_from_argument(value);
            o.class_test_details = true;
        }
    }

    void on_points(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        // Lists are compared as typed, so the same points in another order count as a different
        // value.
        const PointsChoice points = parse_points(value);
        if (!points.error.empty()) {
            line_.error = points.error;
        } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
            o.class_test.points = points.points;
            o.class_test.derivative_points = points.derivatives;
            // Kept outside the options for points_conflict(), which runs once the parts of the
            // whole sheet are known.
            points_named_ = points.named;
            derivatives_named_ = points.derivatives_named;
            o.class_test_details = true;
        }
    }

    void on_shares(const OptionFound& found, const std::string& value) {
        Options& o = line_.options;
        const SharesChoice shares = parse_shares(value);
        if (!shares.shares) {
            line_.error = shares.error;
        } else if (given_once(found, value, in_quotes(value, shown_value_length))) {
            o.class_test.shares = *shares.shares;
            o.class_test_details = true;
            // The shares have values from the start, so this note is how run() learns that they
            // were chosen, which rules out --notenpunkte.
            shares_given_ = true;
        }
    }

    void on_bounds(const OptionFound& found, const std::string& value) {
        std::optional<std::pair<std::int32_t, std::int32_t>> bounds;
        // bounds is filled only when the text is right, so testing it is enough below. The pair is
        // remembered as numbers: "-05,5" and "-5,5" agree.
        line_.error = bounds_error(value, bounds);
        if (bounds && given_once(found, std::to_string(bounds->first) + "," +
                                            std::to_string(bounds->second))) {
            line_.options.bounds = bounds;
        }
    }

    void on_shift(const OptionFound& found, const std::string& value) {
        // Without a value the default reach is remembered, so --verschieben and the same option
        // with that number written out agree. A typed reach starts at 1, which is why the conflict
        // checks can ask for a shift_reach above 0.
        const std::optional<std::uint64_t> reach =
            found.value ? checked(found, value,
                                  {"ung\u00FCltige Verschiebung", false, 1,
                                   static_cast<std::uint64_t>(largest_shift_reach), "wird"})
                        : std::optional<std::uint64_t>(default_shift_reach);
        if (reach && given_once(found, std::to_string(*reach))) {
            line_.options.shift_reach = static_cast<int>(*reach);
        }
    }

    void on_groups(const OptionFound& found, const std::string& value) {
        // The accepted numbers start at 2, and the conflict checks rely on this when they ask for
        // groups above 1.
        const std::optional<std::uint64_t> groups =
            checked(found, value,
                    {"ung\u00FCltige Anzahl von Gruppen", false, 2,
                     static_cast<std::uint64_t>(most_groups), "wird"});
        if (groups && given_once(found, std::to_string(*groups))) {
            line_.options.groups = static_cast<int>(*groups);
        }
    }

    // One rule for every whole number of an option: the number, or empty
    // after naming what is wrong with it.
    std::optional<std::uint64_t> checked(const OptionFound& found, const std::string& value,
                                         const NumberRule& rule) {
        const Number number = parse_unsigned(value);
        // Both ends of the rule are allowed values. A number is returned only from here; every
        // other way through sets line_.error and returns nothing, so callers need no message of
        // their own.
        if (number.value && *number.value >= rule.low && *number.value <= rule.high) {
            return number.value;
        }
        std::string wrong = std::string(rule.subject) + " " + in_quotes(value, shown_value_length);
        if (rule.names_option) {
            wrong += " f\u00FCr " + in_quotes(found.written, shown_value_length);
        }
        // A rule with a lead names both ends whatever was wrong with the text; for --zeit that is
        // "eine ganze Zahl von 1 bis 600".
        if (!rule.range_lead.empty()) {
            line_.error = wrong + ": erwartet " + std::string(rule.range_lead) +
                          " eine ganze Zahl von " + std::to_string(rule.low) + " bis " +
                          std::to_string(rule.high);
        } else if (number.too_large || number.value) {
            line_.error = wrong + ": zu gro\u00DF, h\u00F6chstens " + std::to_string(rule.high);
        } else {
            line_.error = wrong + ": erwartet wird eine ganze Zahl ab " + std::to_string(rule.low);
        }
        return std::nullopt;
    }

    void kind_count(const OptionFound& found, const std::string& value, std::optional<int>& field) {
        // 0 is a real request, for exercises without such points, and differs from an empty field,
        // which asks for nothing. The upper limit of 1000 keeps the cast to int exact.
        const std::optional<std::uint64_t> count =
            checked(found, value, {"ung\u00FCltige Anzahl", true, 0, largest_kind_count, ""});
        if (count && given_once(found, std::to_string(*count))) {
            field = static_cast<int>(*count);
        }
    }

    // One rule for every option with a value that is given twice: the same
    // value again is fine, another one is a contradiction, named with both.
    // `value` is the value as the option understands it; `shown_value` how
    // a message names it (the value itself where empty).
    bool given_once(const OptionFound& found, const std::string& value,
                    const std::string& shown_value = {}) {
        // The slot goes by the id, so the short and the long form of an option share it: "-n 8
        // --anzahl=9" is found to be a contradiction.
        std::optional<Given>& before = given_[static_cast<std::size_t>(found.option->id)];
        const std::string& shown_now = shown_value.empty() ? value : shown_value;
        if (before && before->first != value) {
            // Names the long form from the table, even where the short one was typed, and shows
            // the earlier value before the new one.
            line_.error = "die Option " + in_quotes("--" + std::string(found.option->name)) +
                          " steht zweimal mit verschiedenen Werten (" + before->second + " und " +
                          shown_now + ")";
            return false;
        }
        // A repeat gets here only with an equal value, so just the text shown in messages can
        // change, to the newer spelling.
        before.emplace(value, shown_now);
        return true;
    }

    // A value given, as the option understands it and as a message shows it.
    using Given = std::pair<std::string, std::string>;

    // A reference, so the vector has to outlive the parser.
    const std::vector<std::string>& arguments_;
    CommandLine line_;
    bool shares_given_ = false;
    Parts points_named_;  // the parts --punkte names by themselves
    bool derivatives_named_ = false;
    // One slot for each id, empty until given_once() has accepted a value for it.
    std::array<std::optional<Given>, id(Id::count_of_ids)> given_{};
};

// Each option's handler, in the order of the ids.
const std::array<Parser::Handler, id(Id::count_of_ids)> Parser::handlers = {
    &Parser::on_count,  &Parser::on_all,        &Parser::on_random,      &Parser::on_output,
    &Parser::on_title,  &Parser::on_help,       &Parser::on_version,     &Parser::on_brief,
    &Parser::on_zeros,  &Parser::on_extrema,    &Parser::on_inflections, &Parser::on_parts,
    &Parser::on_groups, &Parser::on_shift,      &Parser::on_function,    &Parser::on_degrees,
    &Parser::on_values, &Parser::on_half,       &Parser::on_class_test,  &Parser::on_minutes,
    &Parser::on_aids,   &Parser::on_points,     &Parser::on_shares,      &Parser::on_upper_school,
    &Parser::on_units,  &Parser::on_format,     &Parser::on_formula,     &Parser::on_task,
    &Parser::on_bounds, &Parser::on_conditions, &Parser::on_division,
};

}  // namespace

// The parser lives only for this one expression; run() returns its result by value, so nothing in
// it refers back to the parser.
CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    return Parser(arguments).run();
}

}  // namespace worksheet
