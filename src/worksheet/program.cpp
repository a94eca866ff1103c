#include "worksheet/program.hpp"

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "console/files.hpp"
#include "console/standard_streams.hpp"
#include "curve/family.hpp"
#include "worksheet/bank_reader.hpp"
#include "worksheet/options.hpp"
#include "worksheet/selection.hpp"
#include "worksheet/sheet.hpp"
#include "worksheet/shown_text.hpp"

#ifndef AUFGABEN_VERSION
#define AUFGABEN_VERSION "unbekannt"
#endif

namespace worksheet {
namespace {

constexpr std::string_view program_name = "aufgabenblatt";
constexpr std::string_view standard_input_name = "Standardeingabe";
constexpr std::string_view standard_output_name = "Standardausgabe";

constexpr std::string_view usage =
    "Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n"
    "\u201Eaufgabenblatt --hilfe\u201C zeigt alle Optionen.\n";

constexpr std::string_view help =
    "Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n"
    "Macht aus den Aufgaben des Aufgabengenerators ein druckfertiges Arbeitsblatt\n"
    "(eine HTML-Seite mit den Aufgaben und, nach einem Seitenumbruch, den L\u00F6sungen\n"
    "mit Graphen). Ohne DATEI, und wo DATEI - ist, wird die Standardeingabe gelesen.\n"
    "Jede Aufgabe wird nachgerechnet; eine ver\u00E4nderte oder besch\u00E4digte Aufgabe ist\n"
    "ein Fehler, und dann wird nichts geschrieben.\n"
    "\n"
    "  -n, --anzahl N        N Aufgaben auf das Blatt (Vorgabe: 12)\n"
    "      --alle            alle Aufgaben der Eingabe\n"
    "      --zufall[=START]  die Aufgaben zuf\u00E4llig w\u00E4hlen und mischen; derselbe\n"
    "                        Startwert ergibt dasselbe Blatt (ohne Startwert wird\n"
    "                        einer gezogen und auf der Standardfehlerausgabe genannt)\n"
    "      --grenzen=U,O     die Aufgaben selbst bestimmen, f\u00FCr Koeffizienten von U\n"
    "                        bis O, wie der Aufgabengenerator sie mit diesen Grenzen\n"
    "                        schreibt, statt eine Eingabe zu lesen\n"
    "  -o, --ausgabe DATEI   in DATEI schreiben statt auf die Standardausgabe\n"
    "      --titel TEXT      die \u00DCberschrift (Vorgabe: Kurvendiskussion)\n"
    "      --kurz            nur die Punkte als L\u00F6sung, ohne den L\u00F6sungsweg\n"
    "      --nullstellen=N   nur Aufgaben mit genau N verschiedenen Nullstellen\n"
    "      --extrempunkte=N  nur Aufgaben mit genau N Hoch- und Tiefpunkten\n"
    "      --wendepunkte=N   nur Aufgaben mit genau N Wendepunkten (Sattelpunkte\n"
    "                        mitgez\u00E4hlt); die Auswahl nach Art kommt vor -n\n"
    "                        und --zufall\n"
    "      --teile=LISTE     was zu untersuchen ist, durch Kommas getrennt:\n"
    "                        symmetrie, unendlich, nullstellen, extrempunkte,\n"
    "                        wendepunkte, monotonie, kruemmung oder alle (Vorgabe:\n"
    "                        nullstellen,extrempunkte,wendepunkte)\n"
    "      --gruppen=N       N gleich schwere Fassungen (Gruppe A, B, \u2026) f\u00FCr eine\n"
    "                        Klassenarbeit, N von 2 bis 6\n"
    "      --verschieben[=H] jede Funktion um h nach links oder rechts verschieben,\n"
    "                        f(x) = g(x \u2212 h), h zuf\u00E4llig von \u2212H bis H ohne 0\n"
    "                        (Vorgabe: 3, h\u00F6chstens 20); gel\u00F6st wird dann mit\n"
    "                        Raten einer Nullstelle und dem Horner-Schema\n"
    "  -h, --hilfe, --help   diese Hilfe zeigen\n"
    "      --version         die Version zeigen\n"
    "\n"
    "Beispiel:\n"
    "  printf 'j\\n-3\\n3\\n' | aufgabengenerator | aufgabenblatt -n 8 --zufall > blatt.html\n"
    "\n"
    "R\u00FCckgabewert: 0 bei Erfolg, 1 bei Fehlern der Ein- oder Ausgabe, 2 bei einem\n"
    "falschen Aufruf.\n";

void tell(std::string_view message) {
    std::string line;
    line.reserve(program_name.size() + message.size() + 3);
    line += program_name;
    line += ": ";
    line += message;
    line += '\n';
    console::write_to_standard_error(line);
}

std::string reason(int error) { return console::error_text(error); }

int write_text(std::string_view text) {
    console::DescriptorSink out(console::standard_handle(console::STANDARD_OUTPUT));
    const int error = out.write(text.data(), text.size());
    if (error != 0) {
        tell(std::string(standard_output_name) + ": " + reason(error));
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

std::vector<std::string> input_names(const Options& options) {
    std::vector<std::string> names = options.inputs;
    if (names.empty()) {
        names.emplace_back("-");
    }
    return names;
}

// An output that is also an input would be destroyed while it is read, or
// replaced by a sheet of itself; false after telling so.
bool output_is_no_input(const Options& options) {
    if (options.output.empty() || options.output == "-") {
        return true;
    }
    const std::optional<console::FileIdentity> output = console::identity_of(options.output);
    if (!output) {
        return true;
    }
    for (const std::string& name : input_names(options)) {
        const std::optional<console::FileIdentity> input =
            name == "-" ? console::identity_of(console::standard_handle(console::STANDARD_INPUT))
                        : console::identity_of(name);
        if (input == output) {
            tell(shown(options.output) + ": die Ausgabedatei ist zugleich eine Eingabe (" +
                 (name == "-" ? std::string(standard_input_name) : shown(name)) +
                 "); es wird nichts gelesen und nichts geschrieben");
            return false;
        }
    }
    return true;
}

// Reads every input into the selection; false after an error, which has
// been told.
bool read_inputs(const Options& options, ExerciseReceiver& selection) {
    BankReader reader;
    for (const std::string& name : input_names(options)) {
        ReadOutcome outcome;
        if (name == "-") {
            console::DescriptorSource input(console::standard_handle(console::STANDARD_INPUT));
            reader.read(input, standard_input_name, selection, outcome);
        } else {
            const std::string shown_name = shown(name);
            console::InputFile file(name);
            if (file.open_error() != 0) {
                tell(shown_name + ": " + reason(file.open_error()));
                return false;
            }
            reader.read(file.source(), shown_name, selection, outcome);
        }
        for (const std::string& warning : outcome.warnings) {
            tell(warning);
        }
        if (!outcome.error.empty()) {
            tell(outcome.error);
            return false;
        }
    }
    return true;
}

// Each exercise shifted sideways by h from −reach..reach without 0, drawn
// from the start value (a fixed one without --zufall), version by version.
std::vector<std::vector<SheetExercise>> shifted(
    const std::vector<std::vector<curve::Coefficients>>& groups, int reach, std::uint64_t seed) {
    constexpr std::uint64_t shift_stream = 0xD1B54A32D192ED03ULL;
    RandomSequence draws(seed ^ shift_stream);
    std::vector<std::vector<SheetExercise>> exercises;
    for (const std::vector<curve::Coefficients>& group : groups) {
        std::vector<SheetExercise> version;
        for (const curve::Coefficients& g : group) {
            int shift = 0;
            if (reach > 0) {
                const auto drawn =
                    static_cast<int>(draws.below(2 * static_cast<std::uint64_t>(reach)));
                shift = drawn < reach ? drawn - reach : drawn - reach + 1;
            }
            version.push_back({g, shift});
        }
        exercises.push_back(std::move(version));
    }
    return exercises;
}

SolutionStyle style_of(const Options& options) {
    return options.brief ? SolutionStyle::brief : SolutionStyle::worked;
}

int write_output(const Options& options, const std::vector<std::vector<SheetExercise>>& groups) {
    const std::string title = utf8_from_argument(options.title);
    const SheetContent content{title, groups, style_of(options), options.parts};
    if (options.output.empty() || options.output == "-") {
        console::DescriptorSink sink(console::standard_handle(console::STANDARD_OUTPUT));
        TextOutput out(sink);
        write_sheet(out, content);
        if (out.error() != 0) {
            tell(std::string(standard_output_name) + ": " + reason(out.error()));
            return EXIT_FAILED;
        }
        return EXIT_DONE;
    }
    console::ReplacingOutput file(options.output);
    if (file.open_error() != 0) {
        tell(shown(options.output) + ": " + reason(file.open_error()));
        return EXIT_FAILED;
    }
    TextOutput out(file.sink());
    write_sheet(out, content);
    int error = out.error();
    if (error == 0) {
        error = file.commit();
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
        return write_text(help);
    }
    if (options.version) {
        return write_text(std::string(program_name) + " " + AUFGABEN_VERSION + "\n");
    }

    SelectionRule rule;
    rule.all = options.all;
    rule.count = options.count;
    rule.random = options.random;
    if (options.random) {
        if (options.seed) {
            rule.seed = *options.seed;
        } else {
            std::random_device entropy;
            rule.seed = (std::uint64_t{entropy()} << 32U) | entropy();
            const std::string seed = std::to_string(rule.seed);
            tell("Startwert " + seed + " (mit --zufall=" + seed +
                 " entsteht dieses Blatt noch einmal)");
        }
    }
    Selection selection(rule);
    // For further versions, exercises of every profile: enough for each
    // position of each version.
    // (A count beyond any input is kept from overflowing, also where sizes
    // have 32 bits.)
    const auto per_profile = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::min<std::uint64_t>(options.count, std::uint64_t{1} << 40) *
                                    static_cast<std::uint64_t>(options.groups),
                                std::numeric_limits<std::size_t>::max()));
    ProfileStore profiles(options.groups > 1 ? per_profile : 0, rule.random, rule.seed);
    BothReceivers both(selection, profiles);
    const KindRule kind{options.zeros, options.extrema, options.inflections};
    KindFilter by_kind(kind, options.groups > 1 ? static_cast<ExerciseReceiver&>(both) : selection);
    if (options.bounds) {
        // The family itself, in the generator's order: no bank to write or
        // to read.
        console::WalkProgress progress(options.bounds->first, options.bounds->second);
        curve::walk_family(options.bounds->first, options.bounds->second,
                           [&](const curve::Coefficients& k) {
                               progress.at(k.a);
                               by_kind.receive(k);
                               return true;
                           });
    } else if (!output_is_no_input(options) || !read_inputs(options, by_kind)) {
        return EXIT_FAILED;
    }
    const std::string of_kind = kind.any() ? " der gew\u00E4hlten Art" : "";
    if (selection.seen() == 0) {
        tell("die Eingabe enth\u00E4lt keine Aufgabe" + of_kind);
        return EXIT_FAILED;
    }
    if (!options.all && selection.seen() < options.count) {
        tell("Warnung: die Eingabe enth\u00E4lt nur " + std::to_string(selection.seen()) +
             (selection.seen() == 1 ? " Aufgabe" : " Aufgaben") + of_kind);
    }
    std::vector<std::size_t> repeated;
    const std::vector<std::vector<curve::Coefficients>> groups =
        profiles.versions(selection.take(), options.groups, repeated);
    for (const std::size_t position : repeated) {
        tell("Warnung: f\u00FCr Aufgabe " + std::to_string(position + 1) +
             " hat die Eingabe zu wenige verschiedene Funktionen derselben Art; sie wiederholt "
             "sich in einer anderen Gruppe");
    }
    return write_output(options, shifted(groups, options.shift_reach, rule.seed));
}

}  // namespace worksheet
