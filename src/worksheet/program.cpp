#include "worksheet/program.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "bank/reader.hpp"
#include "console/files.hpp"
#include "console/shown_text.hpp"
#include "console/standard_streams.hpp"
#include "curve/built_exercises.hpp"
#include "curve/family.hpp"
#include "curve/route.hpp"
#include "document/writers/writers.hpp"
#include "solution/wording_de.hpp"
#include "worksheet/help.hpp"
#include "worksheet/messages.hpp"
#include "worksheet/options.hpp"
#include "worksheet/selection.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/sources.hpp"

#ifndef AUFGABEN_VERSION
#define AUFGABEN_VERSION "unbekannt"
#endif

namespace worksheet {

using console::shown;
namespace {

// The largest sheet written without a warning: browsers open larger pages
// only slowly, or not at all on a school computer or a tablet.
constexpr std::uint64_t comfortable_sheet_bytes = 100'000'000;

constexpr std::string_view usage =
    "Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n"
    "\u201Eaufgabenblatt --hilfe\u201C zeigt alle Optionen.\n";

int write_text(std::string_view text) {
    console::DescriptorSink out(console::standard_handle(console::STANDARD_OUTPUT));
    const int error = out.write(text.data(), text.size());
    if (error != 0) {
        tell(std::string(standard_output_name) + ": " + reason(error));
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

SolutionStyle style_of(const Options& options) {
    return options.brief ? SolutionStyle::brief : SolutionStyle::worked;
}

// A sheet of fewer exercises cannot reach the size below: none takes more
// than about 50 kB, even with every part and the largest coefficients.
constexpr std::uint64_t exercises_always_small = 2000;

// False where the sheet would be larger than a browser, Word or a TeX
// engine opens comfortably: told as a warning, or, where the program runs
// inside a page, as an error.
bool size_is_comfortable(const SheetContent& content, document::Format format) {
    const std::uint64_t exercises =
        std::accumulate(content.groups.begin(), content.groups.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const std::vector<SheetExercise>& group) {
                            return sum + group.size();
                        });
    if (exercises < exercises_always_small) {
        return true;
    }
    // Estimated at once, so that a huge sheet is told before it is written;
    // counted exactly (which takes as long as writing it, about a second for
    // 100 MB of HTML) wherever the estimate is not far from the limit, so that
    // a sheet of uneven exercises cannot slip through.
    std::uint64_t bytes = estimated_sheet_bytes(content, format);
    if (bytes > comfortable_sheet_bytes / 10 && bytes < comfortable_sheet_bytes * 2) {
        bytes = sheet_bytes(content, format);
    }
    if (bytes <= comfortable_sheet_bytes) {
        return true;
    }
    const std::string size = std::to_string((bytes + 500000) / 1000000) + " MB";
    if (console::inside_a_page) {
        tell("das Blatt w\u00FCrde etwa " + size + " gro\u00DF, mehr als " +
             std::string(format == document::Format::html ? "ein Browser" : "ein Programm") +
             " gut \u00F6ffnet (" + std::to_string(comfortable_sheet_bytes / 1000000) +
             " MB); bitte weniger Aufgaben w\u00E4hlen");
        return false;
    }
    tell("Warnung: das Blatt wird etwa " + size + " gro\u00DF; " +
         std::string(format == document::Format::html   ? "ein Browser"
                     : format == document::Format::docx ? "ein Textprogramm"
                                                        : "ein TeX-Programm") +
         " \u00F6ffnet mehr als " + std::to_string(comfortable_sheet_bytes / 1000000) +
         " MB nur schwer. Mit -n N entsteht ein Blatt aus N Aufgaben.");
    return true;
}

// The output file named by -o, opened (as a new file beside it) before any
// work; false after telling why it cannot be.
bool open_output(const Options& options, std::optional<console::ReplacingOutput>& file) {
    const bool to_standard_output = options.output.empty() || options.output == "-";
    if (to_standard_output && options.format && document::entry_of(*options.format).binary &&
        console::standard_output_is_terminal()) {
        // A zip archive shown as characters helps no one and may upset the
        // terminal.
        tell(
            "eine Word-Datei wird nicht auf das Terminal geschrieben; mit -o DATEI.docx "
            "entsteht sie als Datei");
        return false;
    }
    if (!to_standard_output) {
        file.emplace(options.output);
        if (file->open_error() != 0) {
            // The sheet is written as a new file beside the old one: where
            // that fails, the folder is named, not the file, which may be
            // writable itself.
            tell(file->failed_folder().empty()
                     ? shown(options.output) + ": " + reason(file->open_error())
                     : shown(file->failed_folder()) + ": " + reason(file->open_error()) +
                           " (der Ordner von " + shown(options.output) + ")");
            return false;
        }
    }
    return true;
}

// An argument as a POSIX shell reads it back: as it is where it holds only
// signs no shell gives a meaning, otherwise in single quotes.
std::string shell_word(std::string_view argument) {
    const bool plain =
        !argument.empty() && argument.find_first_not_of(
                                 "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 "0123456789_-=,./:+@%") == std::string_view::npos;
    if (plain) {
        return std::string(argument);
    }
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A sheet of the generator's walk (--grenzen) or of a bank it wrote.
bool walked_or_read_sheet(const Options& options) {
    return options.functions.empty() && options.tasks.empty() && options.degrees.empty();
}

// A sheet of the bank on standard input, named by no input file.
bool reads_standard_input(const Options& options) {
    return walked_or_read_sheet(options) && !options.bounds && options.inputs.empty();
}

// The command that makes the same sheet again: the arguments as given, a
// start value drawn at random named.
std::string remake_command(const Options& options, std::optional<std::uint64_t> drawn_seed) {
    std::string command(program_name);
    for (const std::string& argument : options.arguments) {
        const bool bare_random = argument == "--zufall";
        command +=
            " " + shell_word(bare_random && drawn_seed ? "--zufall=" + std::to_string(*drawn_seed)
                                                       : utf8_from_argument(argument));
    }
    return command;
}

void write_in_format(TextOutput& out, const SheetContent& content, document::Format format) {
    const std::unique_ptr<document::Writer> writer = document::make_writer(format);
    write_document(out, content, *writer);
}

// Writes the sheet to standard output, or into the output file opened
// before the work began.
// The teacher, never the students' sheet, learns where a test holds more
// points than its time allows at the usual rate.
void tell_if_too_long(const SheetContent& content) {
    if (!content.test.on || !content.test.minutes) {
        return;
    }
    const int points = test_points(content);
    const int minutes = *content.test.minutes;
    if (points > points_in_time(minutes)) {
        // Counted as the test counts: "34 Punkte" or "34 BE".
        const ClassTest& test = content.test;
        tell("Warnung: die Klassenarbeit hat " + points_long(test, points) + "; in " +
             std::to_string(minutes) + " Minuten sind bei etwa " +
             std::to_string(minutes_per_two_points) + " Minuten f\u00FCr " + points_long(test, 2) +
             " nur etwa " + points_long(test, points_in_time(minutes)) + " zu schaffen");
    }
}

int write_output(const Options& options, console::ReplacingOutput* file,
                 const std::vector<std::vector<SheetExercise>>& groups,
                 std::optional<std::uint64_t> drawn_seed = std::nullopt) {
    const std::string title = utf8_from_argument(options.title);
    SheetContent content{title,         groups,       style_of(options),
                         options.parts, options.half, options.class_test};
    content.remake = remake_command(options, drawn_seed);
    if (reads_standard_input(options)) {
        // The exercises of a pipe are gone once read: the command reads
        // them again from standard input, and says so.
        content.remake += " -";
        content.remake_note = solution::wording::remake_from_standard_input;
    }
    content.formula = options.formula;
    content.division = options.division;
    const document::Format format = options.format.value_or(document::default_format);
    if (!size_is_comfortable(content, format)) {
        return EXIT_FAILED;
    }
    tell_if_too_long(content);
    if (file == nullptr) {
        console::DescriptorSink sink(console::standard_handle(console::STANDARD_OUTPUT));
        TextOutput out(sink);
        write_in_format(out, content, format);
        if (out.error() != 0) {
            tell(std::string(standard_output_name) + ": " + reason(out.error()));
            return EXIT_FAILED;
        }
        return EXIT_DONE;
    }
    TextOutput out(file->sink());
    write_in_format(out, content, format);
    int error = out.error();
    if (error == 0) {
        error = file->commit();
    }
    if (error != 0) {
        tell(shown(options.output) + ": " + reason(error));
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

}  // namespace

int run_worksheet(const std::vector<std::string>& arguments) {
    const CommandLine command_line = parse_command_line(arguments);
    if (!command_line.error.empty()) {
        tell(command_line.error);
        console::write_to_standard_error(usage);
        return EXIT_USAGE;
    }
    const Options& options = command_line.options;
    if (options.help) {
        return write_text(help_text());
    }
    if (options.version) {
        return write_text(std::string(program_name) + " " + AUFGABEN_VERSION + "\n");
    }

    const SelectionRule rule = selection_rule(options);
    const KindRule kind{options.zeros, options.extrema, options.inflections};
    const bool walked_or_read = walked_or_read_sheet(options);
    // Every output and input is checked before the work starts: a wrong
    // name is told at once, not after a long walk.
    OpenInputs inputs;
    if (walked_or_read && !options.bounds &&
        (!output_is_no_input(options) || !open_inputs(options, command_line.hint, inputs))) {
        return EXIT_FAILED;
    }
    std::optional<console::ReplacingOutput> file;
    if (!open_output(options, file)) {
        return EXIT_FAILED;
    }
    const std::optional<Groups> groups = !options.tasks.empty() ? tasks_source(options, rule, kind)
                                         : !options.functions.empty() ? own_source(options)
                                         : !options.degrees.empty()
                                             ? built_source(options, rule, kind)
                                             : family_or_bank_source(options, rule, kind, inputs);
    if (!groups) {
        // Built exercises depend on the command line alone: where too few
        // are of the kind asked, the command line asks for what cannot be.
        if (!options.tasks.empty() || !options.degrees.empty()) {
            console::write_to_standard_error(usage);
            return EXIT_USAGE;
        }
        return EXIT_FAILED;
    }
    // Own functions alone draw nothing.
    const bool own_alone = !options.functions.empty() && options.tasks.empty();
    return write_output(options, file ? &*file : nullptr, *groups,
                        own_alone ? std::nullopt : drawn_seed(options, rule));
}

}  // namespace worksheet
