#include "worksheet/sheet.hpp"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

#include "console/shown_text.hpp"
#include "curve/analysis.hpp"
#include "curve/polynomial_discussion.hpp"
#include "document/writers/html.hpp"
#include "document/writers/writers.hpp"
#include "solution/curve_discussion.hpp"
#include "solution/graph.hpp"
#include "solution/numbers.hpp"
#include "solution/own_function.hpp"
#include "solution/points.hpp"
#include "solution/task_parts.hpp"
#include "solution/wording_de.hpp"
#include "text/utf8.hpp"
#include "worksheet/selection.hpp"

namespace worksheet {

namespace wording = solution::wording;

using solution::graph_of;
using solution::MarkedPoints;
using solution::note_weights;
using solution::own_function_formula;
using solution::own_sheet_solution;
using solution::SheetSolution;
using solution::StepWeight;
using solution::StepWeights;
using solution::subtask_letter;
using text::valid_utf8;
namespace {

using document::Line;
using document::math;
using document::StepList;
using document::text;

// The function the sheet shows, with rational coefficients: a teacher's
// own, or the generator's g shifted by its shift.
curve::RationalPolynomial function_of(const SheetExercise& exercise) {
    if (exercise.own) {
        return *exercise.own;
    }
    return exact_polynomial(exercise.shift == 0 ? polynomial_of(exercise.g)
                                                : shifted_polynomial(exercise.g, exercise.shift));
}

// The function as the teacher typed it, where she did; in the solutions
// followed by the polynomial they work with, where that reads otherwise:
// "f(x) = (x − 1)²(x + 2) = x³ − 3x + 2".
Line function_line(const SheetExercise& e, bool expanded_too) {
    document::Formula polynomial = own_function_formula(function_of(e));
    if (e.own_decimals) {
        solution::fractions_as_decimals(polynomial);
    }
    if (e.own_typed.empty()) {
        return math(math("f(x) =") + polynomial);
    }
    document::Formula f = math("f(x) =") + e.own_typed;
    if (expanded_too && e.own_typed != polynomial) {
        f += document::relation("=") + polynomial;
    }
    return math(f);
}

// The parts asked of an exercise: its own where the teacher chose them for
// its position, else the sheet's.
Parts parts_of(const SheetContent& c, const SheetExercise& e) { return e.parts.value_or(c.parts); }

// The function's line, or where a part asks for the function itself, the
// properties it is found from.
Line stated_function(const SheetExercise& e, Parts parts, bool expanded_too) {
    if (parts.has(Part::reconstruction)) {
        const curve::PolynomialDiscussion d = curve::discuss(function_of(e));
        if (const std::optional<Line> statement =
                solution::statement_with_givens(parts, solution::completed(d, e.givens))) {
            return *statement;
        }
    }
    return function_line(e, expanded_too);
}

// Whether the exercises ask different parts, or parts with givens of their
// own, so that one task sentence cannot say what each asks.
bool parts_vary(const SheetContent& c) {
    return c.parts.any_with_givens() ||
           std::any_of(c.groups.begin(), c.groups.end(), [&](const std::vector<SheetExercise>& g) {
               return std::any_of(g.begin(), g.end(), [&](const SheetExercise& e) {
                   return parts_of(c, e) != c.parts || parts_of(c, e).any_with_givens();
               });
           });
}

// The givens of an exercise's parts: the teacher's, the rest chosen.
solution::Givens givens_of(const SheetExercise& e, const curve::PolynomialDiscussion& d) {
    return solution::completed(d, e.givens);
}

// The same for every exercise that asks these parts: the points never
// depend on the function.
int exercise_points(const SheetContent& c, Parts parts) {
    return std::accumulate(textbook_order.begin(), textbook_order.end(),
                           derivative_points(c.test, parts), [&](int sum, Part part) {
                               return sum + (parts.has(part) ? part_points(c.test, part) : 0);
                           });
}

// Under an exercise: each part asked as a sub-task with its operator, in a
// class test with its points, "a) Berechnen Sie die Nullstellen von f. (4 P.)".
std::vector<Line> subtask_lines(const SheetContent& c, const SheetExercise& e, Parts parts) {
    std::vector<Line> lines;
    std::optional<curve::PolynomialDiscussion> d;
    if (parts.any_with_givens()) {
        d = curve::discuss(function_of(e));
    }
    if (c.test.on && derivative_points(c.test, parts) > 0) {
        Line l = text(subtask_letter(lines.size()) + " ");
        l.text(wording::derivatives_subtask);
        l += document::phrase(wording::in_brackets,
                              {points_short(c.test, derivative_points(c.test, parts))});
        lines.push_back(std::move(l));
    }
    for (const Part part : textbook_order) {
        if (parts.has(part)) {
            Line l = text(subtask_letter(lines.size()) + " ");
            l += solution::is_discussion_part(part)
                     ? part_subtask_line(part)
                     : solution::subtask_with_givens(part, *d, givens_of(e, *d));
            if (c.test.on) {
                l += document::phrase(wording::in_brackets,
                                      {points_short(c.test, part_points(c.test, part))});
            }
            lines.push_back(std::move(l));
        }
    }
    return lines;
}

// Beside an exercise: the sum of its points.
Line exercise_points_line(const SheetContent& c, Parts parts) {
    return document::phrase(wording::points_together,
                            {points_long(c.test, exercise_points(c, parts))});
}

// Under a version's exercises: the total, a line for the points reached and
// the grade key.
document::GradeKey grading(const SheetContent& c, int total) {
    const std::string_view grade =
        c.test.upper_school ? wording::upper_school_grade_word : wording::grade_word;
    document::GradeKey key;
    key.reached = document::phrase(wording::points_reached,
                                   {points_word(c.test), std::to_string(total), grade});
    key.caption = text(wording::grade_key_caption);
    key.grade_label = text(grade);
    key.points_label = text(points_word(c.test));
    for (const GradeRow& row : grade_key(c.test, total)) {
        key.columns.push_back({row.grade, row.from == row.to
                                              ? std::to_string(row.from)
                                              : document::phrase_words(wording::points_range,
                                                                       {std::to_string(row.from),
                                                                        std::to_string(row.to)})});
    }
    return key;
}

// Each part's heading lettered as its sub-task on the students' sheet.
void letter_parts(std::vector<document::Block>& solution) {
    std::size_t subtask = 0;
    for (document::Block& b : solution) {
        if (b.kind == document::Block::Kind::heading && b.group >= 0) {
            Line lettered = text(subtask_letter(subtask++) + " ");
            lettered += b.lines.front();
            b.lines.front() = std::move(lettered);
        }
    }
}

// The answer key: the points beside each part's heading of the solution,
// and beside each step its share of the part's points.
void add_points(std::vector<document::Block>& solution, const SheetContent& c, Parts parts) {
    // The points of a heading's group: a part's, or the derivatives'.
    const auto group_points = [&](int group) {
        return group == solution::derivatives_group ? derivative_points(c.test, parts)
                                                    : part_points(c.test, static_cast<Part>(group));
    };
    for (document::Block& b : solution) {
        if (b.kind == document::Block::Kind::heading && b.group >= 0) {
            b.points = document::phrase(wording::points_in_brackets,
                                        {points_short(c.test, group_points(b.group))});
        }
    }
    StepWeights weights;
    note_weights(solution, &weights);
    std::vector<int> step_points;
    std::vector<int> groups = {solution::derivatives_group};
    for (const Part part : textbook_order) {
        if (parts.has(part)) {
            groups.push_back(static_cast<int>(part));
        }
    }
    for (const int group : groups) {
        const auto in_group = [&](const StepWeight& step) {
            return static_cast<int>(step.part) == group;
        };
        std::vector<int> group_weights;
        for (const StepWeight& step : weights) {
            if (in_group(step)) {
                group_weights.push_back(step.weight);
            }
        }
        const std::vector<int> shares = share_out(group_points(group), group_weights);
        std::size_t i = 0;
        for (const StepWeight& step : weights) {
            if (in_group(step)) {
                step_points.resize(std::max(step_points.size(), step.line + 1), 0);
                step_points[step.line] += shares[i++];
            }
        }
    }
    std::size_t step = 0;
    document::for_each_step(solution, [&](document::Step& s) {
        if (step < step_points.size() && step_points[step] > 0) {
            s.points = text(points_short(c.test, step_points[step]));
        }
        ++step;
    });
    // What a marker accepts besides, a line of its own under the step (of
    // no points: counted after them).
    document::for_each_step(solution, [](document::Step& s) {
        if (!s.accepted.empty()) {
            document::StepList note;
            note.add(std::move(s.accepted));
            s.content.push_back(std::move(note).block());
            s.accepted = {};
        }
    });
}

}  // namespace

// Replacing single bytes cannot split a character after valid_utf8, because the bytes of a
// multi-byte character are all 0x80 or above and do not match the test. A tab or a line break
// becomes one space.
std::string utf8_from_argument(std::string_view bytes) {
    std::string text = valid_utf8(bytes);
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) {
            c = ' ';
        }
    }
    return text;
}

std::string group_name(std::size_t i) { return std::string(1, static_cast<char>('A' + i)); }

int test_points(const SheetContent& content) {
    if (!content.test.on) {
        return 0;
    }
    int most = 0;
    for (const std::vector<SheetExercise>& group : content.groups) {
        most = std::max(
            most,
            std::accumulate(group.begin(), group.end(), 0, [&](int sum, const SheetExercise& e) {
                return sum + exercise_points(content, parts_of(content, e));
            }));
    }
    return most;
}

namespace {

// The graph marks the points the parts ask for: the extreme points also for
// the monotonicity, the inflection points for the curvature and their
// tangents, the zeros for the angle there.
MarkedPoints marked_points(Parts parts) {
    // The function found from its properties shows its points.
    const bool found = parts.has(Part::reconstruction);
    return {found || parts.has(Part::zeros) || parts.has(Part::x_axis_angle),
            found || parts.has(Part::extrema) || parts.has(Part::monotonicity),
            found || parts.has(Part::inflections) || parts.has(Part::curvature) ||
                parts.has(Part::inflection_tangent),
            parts.has(Part::y_intercept)};
}

// What the graph is drawn from.
SheetSolution sheet_solution(const SheetExercise& exercise, const curve::PolynomialDiscussion& d) {
    SheetSolution solution = own_sheet_solution(d);
    if (!exercise.own) {
        // The curve is drawn as g(x − shift), as the generator computes it.
        solution.own = false;
        solution.coefficients = exercise.g;
        solution.shift = exercise.shift;
    }
    return solution;
}

// For a sketch on the students' sheet: a grid to a scale, the same for the
// task in every group, with neither the curve nor a point.
std::optional<document::Graph> empty_grid(const std::vector<std::vector<SheetExercise>>& groups,
                                          std::size_t position) {
    std::vector<SheetSolution> versions;
    for (const std::vector<SheetExercise>& group : groups) {
        if (position < group.size()) {
            const SheetExercise& exercise = group[position];
            versions.push_back(sheet_solution(exercise, curve::discuss(function_of(exercise))));
        }
    }
    return solution::sketch_grid(versions);
}

// In a class test the derivatives are a sub-task of their own, the first:
// under their heading, one step that earns their points, in the brief key
// too.
void derivatives_as_subtask(std::vector<document::Block>& blocks,
                            const curve::PolynomialDiscussion& d) {
    const auto heading = std::find_if(blocks.begin(), blocks.end(), [](const document::Block& b) {
        return b.kind == document::Block::Kind::paragraph && b.role == document::Role::derivatives;
    });
    if (heading != blocks.end()) {
        blocks.erase(heading - 1, heading + 1);  // their heading and the derivatives
    }
    Line all;
    for (const Line& l : solution::derivative_lines(d)) {
        if (!all.empty()) {
            all.text(wording::list_between);
        }
        all += l;
    }
    document::StepList steps;
    steps.weigh_next(solution::derivatives_group, 1);
    steps.add(std::move(all));
    blocks.insert(blocks.begin(), {document::heading(3, text(wording::derivatives_heading),
                                                     solution::derivatives_group),
                                   std::move(steps).block()});
}

// Every function, the generator's or a teacher's own, brief or worked, is
// solved by the same exact discussion and written by the same steps, so
// that a short sheet never leaves open what the full one decides.
std::vector<document::Block> solution_blocks(const SheetExercise& exercise, const SheetContent& c,
                                             SheetSolution& solution) {
    const curve::PolynomialDiscussion d = curve::discuss(function_of(exercise));
    solution = sheet_solution(exercise, d);
    std::vector<document::Block> blocks = worked_solution(
        d, parts_of(c, exercise), c.style == SolutionStyle::brief, exercise.own_factored,
        solution::SolvingMethods{c.formula, c.division}, givens_of(exercise, d));
    if (c.test.on && derivative_points(c.test, parts_of(c, exercise)) > 0) {
        derivatives_as_subtask(blocks, d);
    }
    if (exercise.own_decimals) {
        solution::fractions_as_decimals(blocks);
    }
    return blocks;
}

// The graph of the key: the curve with its points, and the lines and points
// of the parts with givens asked.
std::optional<document::Graph> key_graph(const SheetExercise& exercise, SheetSolution& solution,
                                         Parts parts) {
    if (!parts.any_with_givens()) {
        return graph_of(solution, marked_points(parts));
    }
    const curve::PolynomialDiscussion d = curve::discuss(function_of(exercise));
    const solution::PartDrawing drawing =
        solution::drawing_with_givens(parts, d, givens_of(exercise, d));
    // Each place once, so that the few kept are the ones that matter; the
    // points of the discussion (the zeros at an area's borders among them)
    // are held already.
    const auto hold = [&](double x, double y) {
        const auto in = [&](const auto& list) {
            return std::any_of(list.begin(), list.end(),
                               [&](const solution::SheetPoint& p) { return p.x == x && p.y == y; });
        };
        const bool known = in(solution.inside) || in(solution.zeros) || in(solution.extrema) ||
                           in(solution.inflections);
        if (!known && solution.inside.count < solution.inside.points.size()) {
            solution.inside.points[solution.inside.count++] = {x, y};
        }
    };
    for (const document::GraphMark& p : drawing.points) {
        hold(p.x, p.y);
    }
    // The shaded pieces' outer borders, on the curve, inside the window (the
    // zeros and intersections between them are held already).
    if (!drawing.shaded.empty()) {
        using Piece = solution::ShadedPiece;
        const double from =
            std::min_element(drawing.shaded.begin(), drawing.shaded.end(),
                             [](const Piece& a, const Piece& b) { return a.from < b.from; })
                ->from;
        const double to =
            std::max_element(drawing.shaded.begin(), drawing.shaded.end(),
                             [](const Piece& a, const Piece& b) { return a.to < b.to; })
                ->to;
        hold(from, solution::value_of(solution, from));
        hold(to, solution::value_of(solution, to));
    }
    std::optional<document::Graph> graph = graph_of(solution, marked_points(parts));
    if (graph) {
        for (std::size_t i = 0; i < drawing.points.size(); ++i) {
            document::GraphMark mark = drawing.points[i];
            if (drawing.on_curve[i]) {
                // Where the curve is drawn, computed as its vertices are.
                mark.y = solution::value_of(solution, mark.x);
            }
            // A point the discussion marks already shares its mark: "N, B(0|0)".
            const auto same_place = std::find_if(
                graph->marks.begin(), graph->marks.end(),
                [&](const document::GraphMark& m) { return m.x == mark.x && m.y == mark.y; });
            const std::size_t bracket = mark.label.find('(');
            const std::size_t shared_bracket =
                same_place == graph->marks.end() ? std::string::npos : same_place->label.find('(');
            if (bracket != std::string::npos && shared_bracket != std::string::npos) {
                same_place->label.insert(shared_bracket, std::string(wording::letters_between) +
                                                             mark.label.substr(0, bracket));
                continue;
            }
            graph->marks.push_back(std::move(mark));
        }
        solution::add_lines(*graph, drawing.lines);
        solution::add_curves_and_areas(*graph, drawing,
                                       [&](double x) { return solution::value_of(solution, x); });
    }
    return graph;
}

}  // namespace

namespace {

// A sheet written piece by piece as it is made: the head, then each
// section's beginning, its tasks one by one and its end.
class SheetAssembly {
public:
    SheetAssembly(TextOutput& out, const SheetContent& content, document::Writer& writer)
        : out_(out),
          content_(content),
          writer_(writer),
          // Where the exercises ask different parts, each says its own as
          // sub-tasks, as in a class test.
          lettered_(content.test.on || parts_vary(content)) {}

    void write() {
        const bool exercises_too = content_.half != SheetHalf::solutions;
        const bool solutions_too = content_.half != SheetHalf::exercises;
        write_head(exercises_too, solutions_too);
        for (std::size_t g = 0; exercises_too && g < content_.groups.size(); ++g) {
            write_exercises(g);
        }
        for (std::size_t g = 0; solutions_too && g < content_.groups.size(); ++g) {
            write_solutions(g, exercises_too);
        }
        piece_.clear();
        writer_.end(piece_);
        out_.put(piece_);
        out_.flush();
    }

private:
    // " – Gruppe B", where there are groups.
    [[nodiscard]] std::string group_suffix(std::size_t g) const {
        return content_.groups.size() > 1
                   ? document::phrase_words(wording::group_suffix, {group_name(g)})
                   : std::string();
    }

    // " – Erwartungshorizont – Gruppe B".
    [[nodiscard]] std::string key_suffix(std::size_t g) const {
        const std::string_view key_name =
            content_.test.on ? wording::answer_key_name : wording::solutions_name;
        return document::phrase_words(wording::solutions_suffix, {key_name, group_suffix(g)});
    }

    void write_head(bool exercises_too, bool solutions_too) {
        document::Head head;
        head.title = content_.title;
        head.remake = content_.remake.empty() || content_.remake_note.empty()
                          ? content_.remake
                          : content_.remake + " " + std::string(content_.remake_note);
        head.remake_label = wording::remake_label;
        head.language = wording::language;
        head.page_number_words = wording::page_number_words;
        head.page_count_words = wording::page_count_words;
        // The foot of every printed page: the title, the group and, for the
        // solutions, what they are; the number beside it.
        for (std::size_t g = 0; exercises_too && g < content_.groups.size(); ++g) {
            head.page_feet.push_back(std::string(content_.title) + group_suffix(g));
        }
        for (std::size_t g = 0; solutions_too && g < content_.groups.size(); ++g) {
            head.page_feet.push_back(std::string(content_.title) + key_suffix(g));
        }
        piece_.clear();
        writer_.begin(piece_, head);
        out_.put(piece_);
    }

    void begin(const document::Section& section) {
        piece_.clear();
        writer_.begin_section(piece_, section);
        out_.put(piece_);
    }

    void task(const document::Section& section, const document::Task& t) {
        piece_.clear();
        writer_.task(piece_, section, t);
        out_.put(piece_);
    }

    void end(const document::Section& section) {
        piece_.clear();
        writer_.end_section(piece_, section);
        out_.put(piece_);
    }

    // The students' sheet of version g: its header, the task, every
    // exercise with its sub-tasks, and in a class test the grade key.
    void write_exercises(std::size_t g) {
        const ClassTest& test = content_.test;
        document::Section section;
        section.kind = document::Section::Kind::exercises;
        section.new_page = g > 0;
        section.heading = Line{}.isolated(content_.title).text(group_suffix(g));
        if (test.on) {
            section.fields.assign(wording::test_fields.begin(), wording::test_fields.end());
        } else {
            section.fields.assign(wording::sheet_fields.begin(), wording::sheet_fields.end());
        }
        if (test.minutes) {
            section.frame.text(
                document::phrase_words(wording::working_time, {std::to_string(*test.minutes)}));
        }
        if (!test.aids.empty()) {
            section.frame.text(std::string(test.minutes ? wording::frame_between : "") +
                               document::phrase_words(wording::aids, {test.aids}));
        }
        section.task =
            text(lettered_ ? std::string(wording::subtasks_task) : task_sentence(content_.parts));
        begin(section);
        const std::vector<SheetExercise>& exercises = content_.groups[g];
        int total = 0;
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            document::Task t;
            t.heading = document::phrase(wording::exercise_heading, {std::to_string(i + 1)});
            const Parts parts = parts_of(content_, exercises[i]);
            t.function = stated_function(exercises[i], parts, false);
            if (lettered_) {
                t.subtasks = subtask_lines(content_, exercises[i], parts);
            }
            if (test.on) {
                t.points = exercise_points_line(content_, parts);
                total += exercise_points(content_, parts);
            }
            if (parts.has(Part::sketch)) {
                t.graph = empty_grid(content_.groups, i);
            }
            task(section, t);
        }
        if (test.on) {
            section.grading = grading(content_, total);
        }
        end(section);
    }

    // The solutions of version g, headed so that a colleague marks by them:
    // the test's title, what they are, the group, and the command that
    // makes the same test again; in a class test with every step's points.
    void write_solutions(std::size_t g, bool after_exercises) {
        document::Section section;
        section.kind = document::Section::Kind::solutions;
        // Alone, the solutions begin the sheet: no page before them.
        section.new_page = g > 0 || after_exercises;
        section.heading = Line{}.isolated(content_.title).text(key_suffix(g));
        if (!content_.remake.empty()) {
            section.frame.text(std::string(wording::remake_label) + " ").code(content_.remake);
            if (!content_.remake_note.empty()) {
                section.frame.text(" " + std::string(content_.remake_note));
            }
        }
        const std::vector<SheetExercise>& exercises = content_.groups[g];
        if (content_.test.on) {
            section.task =
                document::phrase(wording::follow_on_errors, {points_word(content_.test)});
            // Where a kind of part with givens is asked, the rule for it too.
            const auto asked = [&](bool (*of_kind)(Part)) {
                return std::any_of(exercises.begin(), exercises.end(), [&](const SheetExercise& e) {
                    const Parts parts = parts_of(content_, e);
                    return std::any_of(textbook_order.begin(), textbook_order.end(),
                                       [&](Part part) { return of_kind(part) && parts.has(part); });
                });
            };
            if (asked(solution::is_tangent_part)) {
                section.task += document::phrase(wording::tangent_follow_on_errors,
                                                 {points_word(content_.test)});
            }
            if (asked(solution::is_integral_part)) {
                section.task +=
                    document::phrase(wording::area_follow_on_errors, {points_word(content_.test)});
            }
            if (asked([](Part part) { return part == Part::reconstruction; })) {
                section.task += document::phrase(wording::reconstruction_follow_on_errors,
                                                 {points_word(content_.test)});
            }
        }
        begin(section);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            document::Task t;
            t.heading = document::phrase(wording::exercise_heading, {std::to_string(i + 1)});
            const Parts parts = parts_of(content_, exercises[i]);
            t.function = stated_function(exercises[i], parts, true);
            SheetSolution solution;
            t.solution = solution_blocks(exercises[i], content_, solution);
            t.worked = content_.style == SolutionStyle::worked;
            if (lettered_) {
                letter_parts(t.solution);
            }
            if (content_.test.on) {
                t.heading_points = document::phrase(
                    wording::points_in_brackets,
                    {points_long(content_.test, exercise_points(content_, parts))});
                add_points(t.solution, content_, parts);
            }
            t.graph = key_graph(exercises[i], solution, parts);
            if (!t.graph) {
                t.solution.push_back(document::paragraph({text(wording::graph_out_of_reach)}));
            }
            task(section, t);
        }
        end(section);
    }

    TextOutput& out_;
    const SheetContent& content_;
    document::Writer& writer_;
    bool lettered_;
    std::string piece_;
};

}  // namespace

void write_document(TextOutput& out, const SheetContent& content, document::Writer& writer) {
    SheetAssembly(out, content, writer).write();
}

void write_sheet(TextOutput& out, const SheetContent& content) {
    document::html::SheetWriter writer;
    write_document(out, content, writer);
}

namespace {

// Counts what would be written, writing nothing.
class CountingSink final : public console::ByteSink {
public:
    // Returning 0 reports success; any other value would be kept by TextOutput as an error and
    // stop the count.
    int write(const char* /*bytes*/, std::size_t size) override {
        bytes += size;
        return 0;
    }
    std::uint64_t bytes = 0;
};

}  // namespace

std::uint64_t sheet_bytes(const SheetContent& content, document::Format format) {
    CountingSink counter;
    TextOutput out(counter);
    const std::unique_ptr<document::Writer> writer = document::make_writer(format);
    write_document(out, content, *writer);
    out.flush();
    return counter.bytes;
}

std::uint64_t estimated_sheet_bytes(const SheetContent& content, document::Format format,
                                    std::size_t sampled) {
    SheetContent frame{content.title, {}, content.style, content.parts, content.half, content.test};
    frame.formula = content.formula;
    frame.division = content.division;
    SheetContent sample = frame;
    std::uint64_t exercises = 0;
    std::uint64_t sampled_exercises = 0;
    for (const std::vector<SheetExercise>& group : content.groups) {
        frame.groups.emplace_back();
        std::vector<SheetExercise>& chosen = sample.groups.emplace_back();
        const std::size_t step =
            std::max<std::size_t>(1, group.size() / std::max<std::size_t>(sampled, 1));
        // One exercise of each stretch of `step`, at a place that moves from
        // stretch to stretch, so that a sheet whose exercises alternate in
        // size is not sampled at its small ones only.
        for (std::size_t stretch = 0; stretch * step < group.size(); ++stretch) {
            const std::size_t i = stretch * step + (stretch * 2654435761U + step / 2) % step;
            if (i < group.size()) {
                chosen.push_back(group[i]);
            }
        }
        exercises += group.size();
        sampled_exercises += chosen.size();
    }
    const std::uint64_t empty = sheet_bytes(frame, format);
    if (sampled_exercises == 0) {
        return empty;
    }
    const std::uint64_t with_sample = sheet_bytes(sample, format);
    const long double per_exercise =
        static_cast<long double>(with_sample - empty) / static_cast<long double>(sampled_exercises);
    return empty + static_cast<std::uint64_t>(per_exercise * static_cast<long double>(exercises));
}

void write_sheet(TextOutput& out, std::string_view title,
                 const std::vector<curve::Coefficients>& exercises, SolutionStyle style) {
    std::vector<SheetExercise> unshifted(exercises.size());
    std::transform(exercises.begin(), exercises.end(), unshifted.begin(),
                   [](const curve::Coefficients& k) {
                       return SheetExercise{k, 0};
                   });
    write_sheet(out, SheetContent{title, {unshifted}, style, Parts::standard()});
}

SheetSolution graph_solution(const SheetExercise& exercise) {
    return sheet_solution(exercise, curve::discuss(function_of(exercise)));
}

}  // namespace worksheet
