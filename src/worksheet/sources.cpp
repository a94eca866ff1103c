#include "worksheet/sources.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "bank/reader.hpp"
#include "console/shown_text.hpp"
#include "console/standard_streams.hpp"
#include "curve/built_exercises.hpp"
#include "curve/family.hpp"
#include "curve/integral.hpp"
#include "curve/route.hpp"
#include "curve/tangent.hpp"
#include "document/formula.hpp"
#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "worksheet/messages.hpp"
#include "worksheet/selection.hpp"

namespace worksheet {

using console::shown;
namespace {

std::vector<std::string> input_names(const Options& options) {
    std::vector<std::string> names = options.inputs;
    if (names.empty()) {
        names.emplace_back("-");
    }
    return names;
}

// Reads every input into the selection; false after an error, which has
// been told.
bool read_inputs(const Options& options, OpenInputs& files, ExerciseReceiver& selection) {
    BankReader reader;
    const std::vector<std::string> names = input_names(options);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ReadOutcome outcome;
        if (!files[i]) {
            console::DescriptorSource input(console::standard_handle(console::STANDARD_INPUT));
            reader.read(input, standard_input_name, selection, outcome);
        } else {
            reader.read(files[i]->source(), shown(names[i]), selection, outcome);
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

// One warning for every position that repeats an exercise in another
// version: "für die Aufgaben 2, 5 und 7".
// "Aufgabe 2" or "die Aufgaben 1, 3 und 4", for positions from 0.
std::string positions_text(std::vector<std::size_t> positions) {
    std::sort(positions.begin(), positions.end());
    std::string list = positions.size() == 1 ? "Aufgabe " : "die Aufgaben ";
    for (std::size_t i = 0; i < positions.size(); ++i) {
        list += i == 0 ? "" : (i + 1 == positions.size() ? " und " : ", ");
        list += std::to_string(positions[i] + 1);
    }
    return list;
}

void tell_repeated_positions(const std::string& source, const std::vector<std::size_t>& positions) {
    const bool one = positions.size() == 1;
    tell("Warnung: " + source +
         " gibt es zu wenige verschiedene Funktionen derselben Art f\u00FCr " +
         positions_text(positions) + "; " + (one ? "sie wiederholt" : "sie wiederholen") +
         " sich in einer anderen Gruppe");
}

// Where a version could not take A's way through the discussion.
void tell_unequal_positions(const std::string& source, const std::vector<std::size_t>& positions) {
    tell("Warnung: " + source + " gibt es f\u00FCr " + positions_text(positions) +
         " keine weitere Funktion, die auf demselben Weg gel\u00F6st wird; dort rechnen die "
         "Gruppen verschieden");
}

void tell_choice(const std::string& source, const Choice& choice) {
    if (!choice.repeated.empty()) {
        tell_repeated_positions(source, choice.repeated);
    }
    if (!choice.unequal.empty()) {
        tell_unequal_positions(source, choice.unequal);
    }
}

// The hardest kind of number among results: whole, fractions, roots, or
// found only approximately; none where there is no result.
std::optional<curve::NumberKind> hardest_kind(const std::vector<curve::NumberKind>& kinds) {
    if (kinds.empty()) {
        return std::nullopt;
    }
    return *std::max_element(kinds.begin(), kinds.end());
}

std::string_view kind_words(std::optional<curve::NumberKind> kind) {
    if (!kind) {
        return "keine";
    }
    switch (*kind) {
        case curve::NumberKind::whole:
            return "ganzzahlig";
        case curve::NumberKind::fraction:
            return "mit Br\u00FCchen";
        case curve::NumberKind::root:
            return "mit Wurzeln";
        case curve::NumberKind::decimal:
            return "nur n\u00E4herungsweise";
    }
    return "";
}

// A teacher's own functions of one task are compared group by group, as the
// program's versions are chosen: where the zeros, the extreme or the
// inflection places are of another kind of number in one group than in
// another, she is told which ("Nullstellen in Gruppe A ganzzahlig, in
// Gruppe B mit Wurzeln"), for the parts asked.
void tell_unequal_own_functions(const Groups& groups, const Options& options) {
    if (groups.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < groups.front().size(); ++i) {
        const auto own_function = [&](const std::vector<SheetExercise>& group) {
            return i < group.size() && group[i].own && !group[i].givens.reconstruction;
        };
        if (!std::all_of(groups.begin(), groups.end(), own_function)) {
            continue;
        }
        const Parts parts = groups.front()[i].parts.value_or(options.parts);
        struct Aspect {
            std::string_view name;
            bool asked;
            std::vector<std::optional<curve::NumberKind>> kinds;
        };
        std::array<Aspect, 3> aspects = {{
            {"Nullstellen", parts.has(Part::zeros), {}},
            {"Extremstellen", parts.has(Part::extrema) || parts.has(Part::monotonicity), {}},
            {"Wendestellen", parts.has(Part::inflections) || parts.has(Part::curvature), {}},
        }};
        for (const std::vector<SheetExercise>& group : groups) {
            const curve::PolynomialDiscussion d = curve::discuss(*group[i].own);
            std::array<std::vector<curve::NumberKind>, 3> kinds;
            for (const curve::RealRoot& r : d.zeros.roots) {
                kinds[0].push_back(curve::kind_of(r));
            }
            for (const curve::CurvePoint& p : d.extrema) {
                kinds[1].push_back(curve::kind_of(p.x));
            }
            for (const curve::CurvePoint& p : d.inflections) {
                kinds[2].push_back(curve::kind_of(p.x));
            }
            for (std::size_t a = 0; a < aspects.size(); ++a) {
                aspects[a].kinds.push_back(hardest_kind(kinds[a]));
            }
        }
        std::string differences;
        for (const Aspect& aspect : aspects) {
            const auto& kinds = aspect.kinds;
            if (!aspect.asked || std::all_of(kinds.begin(), kinds.end(),
                                             [&](const auto& k) { return k == kinds[0]; })) {
                continue;
            }
            // Each kind once, with the groups that have it.
            std::string clause = std::string(aspect.name);
            for (std::size_t g = 0; g < kinds.size(); ++g) {
                if (std::find(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(g),
                              kinds[g]) != kinds.begin() + static_cast<std::ptrdiff_t>(g)) {
                    continue;
                }
                std::vector<std::string> names;
                for (std::size_t h = g; h < kinds.size(); ++h) {
                    if (kinds[h] == kinds[g]) {
                        names.push_back(group_name(h));
                    }
                }
                clause += g == 0 ? " in Gruppe " : ", in Gruppe ";
                for (std::size_t n = 0; n < names.size(); ++n) {
                    clause += (n == 0 ? "" : n + 1 == names.size() ? " und " : ", ") + names[n];
                }
                clause += " ";
                clause += kind_words(kinds[g]);
            }
            differences += (differences.empty() ? "" : "; ") + clause;
        }
        if (!differences.empty()) {
            tell("Warnung: Aufgabe " + std::to_string(i + 1) +
                 " ist nicht in jeder Gruppe gleich schwer: " + differences);
        }
    }
}

// A number to two significant digits, grouped as a teacher writes it:
// 79.000.000.000 for 7.9e10, 55 for 55.3.
std::string two_digits_grouped(double n) {
    int zeros = 0;
    while (n >= 100) {
        n /= 10;
        ++zeros;
    }
    std::string digits =
        std::to_string(std::lround(n)) + std::string(static_cast<std::size_t>(zeros), '0');
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ".");
    }
    return digits;
}

std::string duration_text(double seconds) {
    if (seconds < 90) {
        return two_digits_grouped(std::max(1.0, seconds)) + " Sekunden";
    }
    if (seconds < 5400) {
        return two_digits_grouped(seconds / 60) + " Minuten";
    }
    if (seconds < 172800) {
        return two_digits_grouped(seconds / 3600) + " Stunden";
    }
    if (seconds < 63072000) {
        return two_digits_grouped(seconds / 86400) + " Tage";
    }
    return two_digits_grouped(seconds / 31557600) + " Jahre";
}

// The progress of the walk over the family, by its outermost coefficient:
// the page's bar, and on a terminal a line on standard error rewritten in
// place, a few times a second, and removed at the end.
class WalkProgress {
public:
    WalkProgress(double lower, double upper)
        : lower_(lower),
          total_(upper - lower + 1.0),
          on_terminal_(console::standard_error_is_terminal()) {}
    ~WalkProgress() {
        if (shown_) {
            console::write_to_standard_error("\r" + std::string(line_width, ' ') + "\r");
        }
    }
    WalkProgress(const WalkProgress&) = delete;
    WalkProgress& operator=(const WalkProgress&) = delete;

    void at(double outermost) {
        if (outermost == last_) {
            return;
        }
        last_ = outermost;
        console::show_progress(outermost - lower_, total_);
        const auto now = std::chrono::steady_clock::now();
        if (!on_terminal_ || now - last_shown_ < std::chrono::milliseconds(250)) {
            return;
        }
        last_shown_ = now;
        shown_ = true;
        const auto percent = static_cast<int>(100.0 * (outermost - lower_) / total_);
        console::write_to_standard_error("\r" + std::string(program_name) +
                                         ": Polynome gepr\u00FCft: " + std::to_string(percent) +
                                         " %");
    }

private:
    static constexpr std::size_t line_width = 40;
    double lower_;
    double total_;
    bool on_terminal_;
    bool shown_ = false;
    double last_ = std::numeric_limits<double>::quiet_NaN();  // no row reported yet
    std::chrono::steady_clock::time_point last_shown_{};
};

// Before a walk that takes a while: how many polynomials, and about how
// long, at about 10^8 polynomials a second (half of what a two-core machine
// manages, for slower school computers).
void tell_walk_estimate(std::int32_t lower, std::int32_t upper) {
    constexpr double polynomials_per_second = 1e8;
    constexpr double worth_telling_seconds = 10;
    const double side = static_cast<double>(upper) - static_cast<double>(lower) + 1.0;
    const double polynomials = side * side * side;
    const double seconds = polynomials / polynomials_per_second;
    if (seconds < worth_telling_seconds) {
        return;
    }
    tell("zwischen " + std::to_string(lower) + " und " + std::to_string(upper) + " liegen etwa " +
         two_digits_grouped(polynomials) + " Polynome; das dauert etwa " + duration_text(seconds) +
         " (Strg+C bricht ab)");
}

// False, after telling so, where the source has no exercise of the kind
// asked for; a warning where it has fewer than asked for.
bool enough_exercises(const Options& options, const KindRule& kind, const std::string& source,
                      std::uint64_t seen) {
    const std::string of_kind = kind.any() ? " der gew\u00E4hlten Art" : "";
    if (seen == 0) {
        tell(source + " gibt es keine Aufgabe" + of_kind);
        return false;
    }
    if (!options.all && seen < options.count) {
        tell("Warnung: " + source + " gibt es nur " + std::to_string(seen) +
             (seen == 1 ? " Aufgabe" : " Aufgaben") + of_kind);
    }
    return true;
}

// Keeps the quartics' draws apart from the cubics'.
constexpr std::uint64_t quartic_stream = 0xD6E8FEB86659FD93ULL;

// `count` of the pool from `begin` to `end`, as places in the whole pool,
// for every version.
Choice choose_built(const std::vector<curve::BuiltExercise>& pool, std::size_t begin,
                    std::size_t end, std::uint64_t count, const Options& options,
                    const SelectionRule& rule, std::uint64_t seed,
                    Parts parts = Parts::standard()) {
    std::vector<Profile> profiles(end - begin);
    std::transform(pool.begin() + static_cast<std::ptrdiff_t>(begin),
                   pool.begin() + static_cast<std::ptrdiff_t>(end), profiles.begin(),
                   [](const curve::BuiltExercise& e) { return e.shape; });
    const VersionRule part_rule{[&](std::size_t i) { return traits_of(pool[begin + i].f, parts); }};
    const VersionRule* by_route = ruled_by_route(rule.count, options.groups) ? &part_rule : nullptr;
    Choice choice = rule.random ? choose_varied(profiles, count, options.groups, seed, by_route)
                                : choose_first(profiles, count, options.groups, by_route);
    for (std::vector<std::size_t>& version : choice.versions) {
        std::transform(version.begin(), version.end(), version.begin(),
                       [&](std::size_t place) { return place + begin; });
    }
    return choice;
}

// The built exercises of the degrees, each of the kind asked for.
std::vector<curve::BuiltExercise> built_pool(const std::vector<int>& degrees, curve::Values values,
                                             const KindRule& kind,
                                             std::vector<std::size_t>* degree_begins = nullptr) {
    std::vector<curve::BuiltExercise> pool;
    for (const int degree : degrees) {
        if (degree_begins != nullptr) {
            degree_begins->push_back(pool.size());
        }
        const std::vector<curve::BuiltExercise> built = curve::built_exercises(degree, values);
        std::copy_if(built.begin(), built.end(), std::back_inserter(pool),
                     [&](const curve::BuiltExercise& e) { return matches(kind, e.shape); });
    }
    if (degree_begins != nullptr) {
        degree_begins->push_back(pool.size());
    }
    return pool;
}

// The chosen places of the pool as exercises of each version.
std::vector<std::vector<SheetExercise>> built_groups(const std::vector<curve::BuiltExercise>& pool,
                                                     const Choice& choice) {
    std::vector<std::vector<SheetExercise>> groups;
    for (const std::vector<std::size_t>& places : choice.versions) {
        std::vector<SheetExercise> version(places.size());
        std::transform(places.begin(), places.end(), version.begin(), [&](std::size_t place) {
            return SheetExercise{{0, 0, 0}, 0, pool[place].f, {}};
        });
        groups.push_back(std::move(version));
    }
    return groups;
}

}  // namespace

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

// False after telling which input cannot be opened.
bool open_inputs(const Options& options, const std::string& hint, OpenInputs& files) {
    for (const std::string& name : input_names(options)) {
        if (name == "-") {
            files.emplace_back();
            continue;
        }
        files.push_back(std::make_unique<console::InputFile>(name));
        if (files.back()->open_error() != 0) {
            tell(shown(name) + ": " + reason(files.back()->open_error()) + hint);
            return false;
        }
    }
    return true;
}

// The rule of the choice; a start value drawn where none was given, and
// told, so that the sheet can be made again.
SelectionRule selection_rule(const Options& options) {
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
    return rule;
}

// The start value the program drew, where it drew one.
std::optional<std::uint64_t> drawn_seed(const Options& options, const SelectionRule& rule) {
    return rule.random && !options.seed ? std::optional(rule.seed) : std::nullopt;
}

// The sheet of exercises built from nice points: every one of the degrees
// asked for that is of the kind asked for, chosen as from any other source.
std::optional<Groups> built_source(const Options& options, const SelectionRule& rule,
                                   const KindRule& kind) {
    // The pool of each degree, one after the other.
    std::vector<std::size_t> degree_begins;
    const std::vector<curve::BuiltExercise> pool =
        built_pool(options.degrees, options.values, kind, &degree_begins);
    const std::string source =
        options.degrees.size() == 2
            ? std::string("unter den Funktionen 3. und 4. Grades")
            : "unter den Funktionen " + std::to_string(options.degrees[0]) + ". Grades";
    if (!enough_exercises(options, kind, source, pool.size())) {
        return std::nullopt;
    }
    const auto choose = [&](std::size_t begin, std::size_t end, std::uint64_t count,
                            std::uint64_t seed) {
        return choose_built(pool, begin, end, count, options, rule, seed, options.parts);
    };
    Choice choice;
    const std::size_t cubics = degree_begins[1];
    if (rule.all) {
        std::vector<std::size_t> every(pool.size());
        std::iota(every.begin(), every.end(), std::size_t{0});
        if (rule.random) {
            RandomSequence random(rule.seed);
            shuffle(every, random);
        }
        choice.versions.push_back(std::move(every));
    } else if (options.degrees.size() == 2 && rule.count >= 2 && cubics > 0 &&
               cubics < pool.size()) {
        // Both degrees, when both were asked for: the cubics first, half of
        // the exercises (rounded down), then the quartics.
        choice = choose(0, cubics, rule.count / 2, rule.seed);
        const Choice quartics =
            choose(cubics, pool.size(), rule.count - rule.count / 2, rule.seed ^ quartic_stream);
        const std::size_t before = choice.versions[0].size();
        for (std::size_t v = 0; v < choice.versions.size(); ++v) {
            choice.versions[v].insert(choice.versions[v].end(), quartics.versions[v].begin(),
                                      quartics.versions[v].end());
        }
        for (const std::size_t i : quartics.repeated) {
            choice.repeated.push_back(before + i);
        }
        for (const std::size_t i : quartics.unequal) {
            choice.unequal.push_back(before + i);
        }
    } else {
        choice = choose(0, pool.size(), rule.count, rule.seed);
    }
    tell_choice(source, choice);
    return built_groups(pool, choice);
}

// What a given says that the function does not keep: a zero that is
// none, a line that does not touch; empty where every given holds.
std::string wrong_given(const curve::RationalPolynomial& f, const solution::Givens& givens) {
    const curve::TangentGivens& g = givens.tangent;
    using document::plain_text;
    const std::string function = plain_text(solution::own_function_formula(f));
    if (g.zero && curve::sign(curve::value_at(f, *g.zero)) != 0) {
        return plain_text(solution::surd_formula(*g.zero)) +
               " ist keine Nullstelle von f(x) = " + function + " (schnittwinkel=\u2026)";
    }
    if (g.line_slope && g.line_intercept &&
        !curve::touching(f, *g.line_slope, *g.line_intercept).touches()) {
        curve::RationalPolynomial line;
        line.terms[0] = *g.line_intercept;
        line.terms[1] = *g.line_slope;
        return "die Gerade y = " + plain_text(solution::own_function_formula(line)) +
               " ber\u00FChrt den Graphen von f(x) = " + function +
               " nicht (beruehrung=\u2026); eine Tangente ber\u00FChrt ihn";
    }
    return "";
}

// A function found from the teacher's conditions: found first, then the
// parts asked of it, where some are.
Parts found_from_conditions(const std::optional<Parts>& asked) {
    Parts parts = Parts::reconstruction_standard();
    parts.add(asked.value_or(Parts{}));
    return parts;
}

// What a kind asks of its functions beyond the teacher's rule: a
// biquadratic one has four zeros, found by z = x² (and so the W- or M-form),
// unless she asks for another number.
KindRule rule_of_kind(TaskKind task_kind, KindRule rule) {
    constexpr int biquadratic_zeros = 4;
    if (task_kind == TaskKind::biquadratic && !rule.zeros) {
        rule.zeros = biquadratic_zeros;
    }
    return rule;
}

// The sheet chosen position by position (--aufgabe): the built exercises of
// each kind drawn together, so that no two positions of a kind share one,
// and at each position of an own function the next one of each group.
std::optional<Groups> tasks_source(const Options& options, const SelectionRule& rule,
                                   const KindRule& kind) {
    const std::vector<TaskChoice>& tasks = options.tasks;
    const auto versions = static_cast<std::size_t>(options.groups);
    std::vector<std::vector<SheetExercise>> groups(versions,
                                                   std::vector<SheetExercise>(tasks.size()));
    std::vector<bool> done(tasks.size(), false);
    for (std::size_t first = 0; first < tasks.size(); ++first) {
        const TaskKind task_kind = tasks[first].kind;
        if (done[first] || task_kind == TaskKind::own) {
            continue;
        }
        // The tasks of one kind, degree and counts draw together, so that
        // none repeats another; a task's counts come before the sheet's.
        const auto same_draw = [&](const TaskChoice& t) {
            return t.kind == task_kind && t.degree == tasks[first].degree &&
                   t.zeros == tasks[first].zeros && t.extrema == tasks[first].extrema &&
                   t.inflections == tasks[first].inflections;
        };
        std::vector<std::size_t> positions;
        for (std::size_t i = first; i < tasks.size(); ++i) {
            if (same_draw(tasks[i])) {
                positions.push_back(i);
                done[i] = true;
            }
        }
        KindRule counted = kind;
        counted.zeros = tasks[first].zeros ? tasks[first].zeros : kind.zeros;
        counted.extrema = tasks[first].extrema ? tasks[first].extrema : kind.extrema;
        counted.inflections =
            tasks[first].inflections ? tasks[first].inflections : kind.inflections;
        // Area tasks have functions of their own, built from whole zeros;
        // so have reconstructions, each degree its own.
        // Three whole zeros cannot have whole extreme points within the
        // bounds of the numbers; asked for whole values, the cubic with
        // three zeros is the textbook's, built from them.
        const std::vector<curve::BuiltExercise> built =
            task_kind == TaskKind::area ? curve::area_exercises()
            : task_kind == TaskKind::reconstruction
                ? curve::reconstruction_exercises(tasks[first].degree)
            : task_kind == TaskKind::three_zeros && options.values == curve::Values::whole
                ? curve::whole_zero_cubics()
                : built_pool(task_kind_degrees(task_kind), options.values,
                             rule_of_kind(task_kind, counted));
        // The first ones of the kind, in the pool's order from plain to rich:
        // where telling the kind is costly, enough of them for any sheet.
        std::vector<curve::BuiltExercise> pool;
        const std::size_t most = task_kind_pool_limit(task_kind);
        // (Every pool holds the counts asked, those not built by the rule
        // too; none a function an earlier draw of the kind with other
        // counts has taken.)
        const auto taken = [&](const curve::BuiltExercise& e) {
            return std::any_of(groups.begin(), groups.end(), [&](const auto& version) {
                return std::any_of(version.begin(), version.end(),
                                   [&](const SheetExercise& x) { return x.own && *x.own == e.f; });
            });
        };
        for (auto e = built.begin(); e != built.end() && pool.size() < most; ++e) {
            if (is_of_kind(task_kind, *e) && matches(rule_of_kind(task_kind, counted), e->shape) &&
                !taken(*e)) {
                pool.push_back(*e);
            }
        }
        const std::string source = task_kind_source(task_kind);
        if (pool.size() < positions.size() && !counted.zeros &&
            rule_of_kind(task_kind, counted).zeros) {
            // Whole extreme and inflection points leave a biquadratic
            // function no four zeros: then those with fewer, said so. (Only
            // tangent tasks have a limit, and no rule of zeros.)
            tell("Warnung: " + source + " mit vier Nullstellen gibt es mit diesen Werten " +
                 (pool.empty() ? std::string("keine") : "zu wenige") +
                 "; gew\u00E4hlt wird unter allen (etwa mit --werte=klassenarbeit gibt es sie)");
            const std::vector<curve::BuiltExercise> all =
                built_pool(task_kind_degrees(task_kind), options.values, counted);
            const std::vector<curve::BuiltExercise> with_four = pool;
            std::copy_if(all.begin(), all.end(), std::back_inserter(pool),
                         [&](const curve::BuiltExercise& e) {
                             return is_of_kind(task_kind, e) &&
                                    std::none_of(
                                        with_four.begin(), with_four.end(),
                                        [&](const curve::BuiltExercise& p) { return p.f == e.f; });
                         });
        }
        if (pool.size() < positions.size()) {
            std::string said = source + " gibt es ";
            said += pool.empty() ? std::string("keine Aufgabe")
                                 : "nur " + std::to_string(pool.size()) +
                                       (pool.size() == 1 ? " Aufgabe" : " Aufgaben");
            said += counted.any() ? " der gew\u00E4hlten Art" : "";
            if (positions.size() > 1) {
                said += ", gebraucht f\u00FCr " + std::to_string(positions.size()) +
                        " Aufgaben (--aufgabe=";
                said += task_kind_name(task_kind);
                said += ")";
            }
            tell(said);
            return std::nullopt;
        }
        // Each kind (and degree) draws from a stream of its own.
        const std::uint64_t seed =
            rule.seed ^ (quartic_stream * (static_cast<std::uint64_t>(task_kind) + 1 +
                                           static_cast<std::uint64_t>(tasks[first].degree) * 16));
        Parts asked;
        for (const std::size_t i : positions) {
            asked.add(tasks[i].parts.value_or(options.parts));
        }
        Choice choice =
            choose_built(pool, 0, pool.size(), positions.size(), options, rule, seed, asked);
        // The warnings name the positions on the sheet.
        const auto on_sheet = [&](std::size_t i) { return positions[i]; };
        std::transform(choice.repeated.begin(), choice.repeated.end(), choice.repeated.begin(),
                       on_sheet);
        std::transform(choice.unequal.begin(), choice.unequal.end(), choice.unequal.begin(),
                       on_sheet);
        tell_choice(source, choice);
        const std::vector<std::vector<SheetExercise>> chosen = built_groups(pool, choice);
        for (std::size_t v = 0; v < versions; ++v) {
            for (std::size_t j = 0; j < positions.size(); ++j) {
                groups[v][positions[j]] = chosen[v][j];
            }
        }
    }
    // The own functions of each group, in the order given.
    std::vector<std::size_t> next_own(versions, 0);
    std::vector<std::vector<const FunctionText*>> own(versions);
    for (std::size_t i = 0; i < options.functions.size(); ++i) {
        own[options.function_groups[i]].push_back(&options.functions[i]);
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        for (std::size_t v = 0; v < versions; ++v) {
            if (tasks[i].kind == TaskKind::own) {
                const FunctionText& f = *own[v][next_own[v]++];
                groups[v][i] =
                    SheetExercise{{0, 0, 0}, 0, f.polynomial, f.factored, f.typed, f.decimals};
                groups[v][i].givens = tasks[i].givens;
                const std::string wrong = wrong_given(f.polynomial, tasks[i].givens);
                if (!wrong.empty()) {
                    tell("Aufgabe " + std::to_string(i + 1) +
                         (versions > 1 ? ", Gruppe " + group_name(v) : std::string()) + ": " +
                         wrong);
                    return std::nullopt;
                }
                if (f.conditions) {
                    groups[v][i].givens.reconstruction = f.conditions;
                    groups[v][i].parts = found_from_conditions(
                        tasks[i].parts        ? tasks[i].parts
                        : options.parts_given ? std::optional<Parts>(options.parts)
                                              : std::nullopt);
                    continue;
                }
            }
            groups[v][i].parts = tasks[i].parts;
        }
    }
    tell_unequal_own_functions(groups, options);
    return groups;
}

std::optional<Groups> own_source(const Options& options) {
    // The teacher's own functions, in the order given, each in its group.
    Groups own(static_cast<std::size_t>(options.groups));
    for (std::size_t i = 0; i < options.functions.size(); ++i) {
        const FunctionText& f = options.functions[i];
        SheetExercise e{{0, 0, 0}, 0, f.polynomial, f.factored, f.typed, f.decimals};
        if (f.conditions) {
            e.givens.reconstruction = f.conditions;
            e.parts = found_from_conditions(
                options.parts_given ? std::optional<Parts>(options.parts) : std::nullopt);
        }
        own[options.function_groups[i]].push_back(std::move(e));
    }
    tell_unequal_own_functions(own, options);
    return own;
}

std::optional<Groups> family_or_bank_source(const Options& options, const SelectionRule& rule,
                                            const KindRule& kind, OpenInputs& inputs) {
    // A sheet at random takes its exercises from a sample of every
    // profile, which also gives the further versions; otherwise the
    // selection takes the first exercises (or all), and the store keeps
    // the first of every profile for further versions.
    const bool varied = rule.random && !rule.all;
    Selection selection(rule);
    // Exercises of every profile: enough for each position of each version.
    // (A count beyond any input is kept from overflowing, also where sizes
    // have 32 bits.)
    // Four times as many as the versions take, so that each finds one that
    // is solved on the same way as A's (for a sheet ruled so).
    constexpr std::uint64_t room_for_routes = 4;
    const auto per_profile = static_cast<std::size_t>(std::min<std::uint64_t>(
        std::min<std::uint64_t>(options.count, std::uint64_t{1} << 40) *
            static_cast<std::uint64_t>(options.groups) *
            (ruled_by_route(options.count, options.groups) ? room_for_routes : 1),
        std::numeric_limits<std::size_t>::max()));
    ProfileStore profiles(options.groups > 1 || varied ? per_profile : 0, rule.random, rule.seed);
    BothReceivers both(selection, profiles);
    ExerciseReceiver& chosen = varied               ? static_cast<ExerciseReceiver&>(profiles)
                               : options.groups > 1 ? static_cast<ExerciseReceiver&>(both)
                                                    : selection;
    KindFilter by_kind(kind, chosen);
    if (options.bounds) {
        // The family itself, in the generator's order: no bank to write or
        // to read.
        tell_walk_estimate(options.bounds->first, options.bounds->second);
        WalkProgress progress(options.bounds->first, options.bounds->second);
        curve::walk_family(options.bounds->first, options.bounds->second,
                           [&](const curve::Coefficients& k) {
                               progress.at(k.a);
                               by_kind.receive(k);
                               return true;
                           });
    } else if (!read_inputs(options, inputs, by_kind)) {
        return std::nullopt;
    }
    // Where the exercises come from, as the user knows it.
    const std::string source = options.bounds
                                   ? "zwischen " + std::to_string(options.bounds->first) + " und " +
                                         std::to_string(options.bounds->second)
                                   : std::string("in der Eingabe");
    if (!enough_exercises(options, kind, source, varied ? profiles.seen() : selection.seen())) {
        return std::nullopt;
    }
    Choice told;
    const std::vector<std::vector<curve::Coefficients>> groups =
        varied ? profiles.varied(options.count, options.groups, told.repeated, told.unequal)
               : profiles.versions(selection.take(), options.groups, told.repeated, told.unequal);
    tell_choice(source, told);
    return shifted(groups, options.shift_reach, rule.seed);
}

}  // namespace worksheet
