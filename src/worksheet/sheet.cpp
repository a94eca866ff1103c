#include "worksheet/sheet.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "curve/analysis.hpp"
#include "curve/polynomial_discussion.hpp"
#include "worksheet/graph.hpp"
#include "worksheet/notation.hpp"
#include "worksheet/own_function.hpp"
#include "worksheet/selection.hpp"
#include "worksheet/shown_text.hpp"
#include "worksheet/solution.hpp"
#include "worksheet/worked_solution.hpp"

namespace worksheet {
namespace {

constexpr std::string_view page_style = R"css(
@page { size: A4; margin: 15mm 18mm; }
html { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 11pt;
       color: #000; background: #fff; }
body { margin: 0 auto; max-width: 180mm; }
h1 { font-size: 17pt; margin: 0 0 3mm; }
h2 { font-size: 11.5pt; margin: 0 0 1mm; }
.kopf { display: flex; gap: 20mm; margin: 0 0 7mm; }
.kopf span { flex: 1; border-bottom: 0.6pt solid #000; padding-bottom: 1mm; }
.rahmen { margin: -4mm 0 5mm; }
.punkte { margin: 0.5mm 0 0 6mm; font-size: 9.5pt; }
h3 .punkte, h2 .punkte { margin: 0; font-weight: normal; }
/* The answer key's column of points, at the right of each step. */
.schritt { float: right; margin: 0 0 0 3mm; font-size: 9.5pt; white-space: nowrap; }
.bewertung { break-inside: avoid; page-break-inside: avoid; margin: 6mm 0 0; }
.noten { border-collapse: collapse; font-size: 9.5pt; }
.noten caption { text-align: left; font-weight: bold; margin: 0 0 1mm; }
.noten th, .noten td { border: 0.5pt solid #000; padding: 0.6mm 1.6mm; text-align: center; }
.auftrag { margin: 0 0 5mm; }
.funktion { font-size: 12.5pt; margin: 1mm 0 0 6mm; white-space: nowrap; }
.aufgabe { break-inside: avoid; page-break-inside: avoid; margin: 0 0 4.5mm; }
.aufgabe h2 { margin: 0; }
.gruppe { break-before: page; page-break-before: always; }
.loesungen { break-before: page; page-break-before: always; }
.loesungen.erste { break-before: auto; page-break-before: auto; }
/* A heading never ends a page: a version's first solution keeps its
   heading, a part its first lines. */
.anfang { break-inside: avoid; page-break-inside: avoid; }
h1, h2, h3 { break-after: avoid; page-break-after: avoid; }
.loesung { break-inside: avoid; page-break-inside: avoid; display: flex; gap: 5mm;
           align-items: flex-start; border-top: 0.5pt solid #999; padding: 3mm 0 2mm; }
.loesung .text { flex: 1; min-width: 0; }
.loesung .funktion { margin: 0 0 2mm; font-size: 12pt; }
.loesung h3 { font-size: 10.5pt; margin: 1.5mm 0 0.5mm; }
.loesung ul { margin: 0; padding-left: 5mm; }
.ableitungen { margin: 0; }
.intervall, .klammer { white-space: nowrap; }
.horner { border-collapse: collapse; margin: 1mm 0 1mm 2mm; }
.horner td { padding: 0.3mm 2mm; text-align: right; }
.horner td:first-child { border-right: 0.6pt solid #000; }
.horner .summe td { border-top: 0.6pt solid #000; }
@media screen { body { padding: 10mm 16px; } .loesungen, .gruppe { margin-top: 12mm;
                padding-top: 8mm; border-top: 2px dashed #888; }
                .loesungen.erste { margin-top: 0; padding-top: 0; border-top: none; }
                .formel { white-space: nowrap; }
                .aufgabe, .loesung .text { overflow-x: auto; } }
@media screen and (max-width: 600px) { .kopf { gap: 8mm; } .loesung { flex-direction: column; }
                                       svg.graph { width: 100%; } }
)css";

std::string point_text(std::string_view letter, const SheetPoint& p) {
    return std::string(letter) + "(" + coordinate_text(p.x) + "|" + coordinate_text(p.y) + ")";
}

// The results alone: in a class test's answer key each line weighs the same.
void append_zeros(std::string& out, const SheetSolution& s, StepWeights* w) {
    out += "<h3>Nullstellen</h3>\n<ul>\n";
    if (s.every_x_is_zero) {
        weigh_next_line(w, out, Part::zeros, 1);
        out += "<li>Jede Stelle ist eine Nullstelle: der Graph ist die x-Achse.</li>\n";
    }
    for (const SheetPoint& p : s.zeros) {
        // The origin is a zero of x² in f(x) = x²·(c·x² + b·x + a); the
        // others are roots of the factor.
        const double of_g = p.x - s.shift;
        weigh_next_line(w, out, Part::zeros, 1);
        out += "<li>N(" +
               (of_g == 0.0 ? coordinate_text(p.x) : zero_text(of_g, s.coefficients, s.shift)) +
               "|0)</li>\n";
    }
    out += "</ul>\n";
}

void append_extrema(std::string& out, const SheetSolution& s, StepWeights* w) {
    out += "<h3>Extrempunkte</h3>\n<ul>\n";
    if (s.extrema.empty()) {
        weigh_next_line(w, out, Part::extrema, 1);
        out += "<li>keine</li>\n";
    }
    for (const SheetPoint& p : s.extrema) {
        weigh_next_line(w, out, Part::extrema, 1);
        out += "<li>";
        switch (p.kind) {
            case PointKind::maximum:
                out += point_text("H", p) + ": Hochpunkt";
                break;
            case PointKind::minimum:
                out += point_text("T", p) + ": Tiefpunkt";
                break;
            default:
                out += point_text("S", p) + ": Sattelpunkt, kein Extrempunkt";
                break;
        }
        out += "</li>\n";
    }
    out += "</ul>\n";
}

void append_inflections(std::string& out, const SheetSolution& s, StepWeights* w) {
    out += "<h3>Wendepunkte</h3>\n<ul>\n";
    if (s.inflections.empty()) {
        weigh_next_line(w, out, Part::inflections, 1);
        out += "<li>keine</li>\n";
    }
    for (const SheetPoint& p : s.inflections) {
        weigh_next_line(w, out, Part::inflections, 1);
        out += "<li>" + point_text("W", p) + ": Wendepunkt</li>\n";
    }
    out += "</ul>\n";
}

std::string function_line(const SheetExercise& e) {
    if (e.own) {
        return "<p class=\"funktion\">f(x) = " + own_polynomial_text(*e.own) + "</p>\n";
    }
    const Polynomial f = e.shift == 0 ? polynomial_of(e.g) : shifted_polynomial(e.g, e.shift);
    return "<p class=\"funktion\">f(x) = " + polynomial_text(f) + "</p>\n";
}

// What makes the exercise equally hard as its versions: its shape.
curve::Shape shape_of_exercise(const SheetExercise& e) {
    if (e.own) {
        return curve::shape_of(curve::discuss(*e.own));
    }
    return profile_of(analyse_shifted_exactly(e.g, e.shift));
}

int exercise_points(const SheetContent& c, const curve::Shape& shape) {
    return std::accumulate(
        textbook_order.begin(), textbook_order.end(), 0, [&](int sum, Part part) {
            return sum + (c.parts.has(part) ? part_points(c.test, part, shape) : 0);
        });
}

std::string points_text(int points) {
    return std::to_string(points) + (points == 1 ? " Punkt" : " Punkte");
}

// Beside an exercise: the points of each part and their sum.
std::string exercise_points_line(const SheetContent& c, const curve::Shape& shape) {
    std::string line = "<p class=\"punkte\">";
    for (const Part part : textbook_order) {
        if (c.parts.has(part)) {
            line += std::string(part_heading(part)) + ": " +
                    std::to_string(part_points(c.test, part, shape)) + " P., ";
        }
    }
    return line + "zusammen " + points_text(exercise_points(c, shape)) + "</p>\n";
}

// Under a version's exercises: the total, a line for the points reached and
// the grade key.
std::string grading(const SheetContent& c, int total) {
    std::string key = "<div class=\"bewertung\">\n<p>Erreichte Punkte: ______ von " +
                      std::to_string(total) + " \u00B7 " +
                      (c.test.upper_school ? "Notenpunkte" : "Note") + ": ______</p>\n";
    key +=
        "<table class=\"noten\">\n<caption>Notenschl\u00FCssel</caption>\n<tr><th scope=\"row\">" +
        std::string(c.test.upper_school ? "Notenpunkte" : "Note") + "</th>";
    const std::vector<GradeRow> rows = grade_key(c.test, total);
    for (const GradeRow& row : rows) {
        key += "<td>" + row.grade + "</td>";
    }
    key += "</tr>\n<tr><th scope=\"row\">Punkte</th>";
    for (const GradeRow& row : rows) {
        key += "<td>" +
               (row.from == row.to ? std::to_string(row.from)
                                   : std::to_string(row.from) + "\u2013" + std::to_string(row.to)) +
               "</td>";
    }
    return key + "</tr>\n</table>\n</div>\n";
}

// The answer key: the points beside each part's heading of the solution.
// The parts follow the derivatives in the textbook's order; a heading may
// hold a formula's markup.
void add_points_to_headings(std::string& solution, const SheetContent& c,
                            const curve::Shape& shape) {
    std::size_t at = solution.find("<h3>");
    if (at != std::string::npos && solution.compare(at, 15, "<h3>Ableitungen") == 0) {
        at = solution.find("<h3>", at + 1);
    }
    for (const Part part : textbook_order) {
        if (!c.parts.has(part) || at == std::string::npos) {
            continue;
        }
        const std::size_t end = solution.find("</h3>", at);
        const std::string points = " <span class=\"punkte\">(" +
                                   std::to_string(part_points(c.test, part, shape)) + " P.)</span>";
        solution.insert(end, points);
        at = solution.find("<h3>", end + points.size());
    }
}

// The answer key: beside each step its share of the part's points.
void add_step_points(std::string& solution, const StepWeights& weights, const SheetContent& c,
                     const curve::Shape& shape) {
    std::vector<int> line_points;
    for (const Part part : textbook_order) {
        if (!c.parts.has(part)) {
            continue;
        }
        std::vector<int> part_weights;
        for (const StepWeight& step : weights) {
            if (step.part == part) {
                part_weights.push_back(step.weight);
            }
        }
        const std::vector<int> shares = share_out(part_points(c.test, part, shape), part_weights);
        std::size_t i = 0;
        for (const StepWeight& step : weights) {
            if (step.part == part) {
                line_points.resize(std::max(line_points.size(), step.line + 1), 0);
                line_points[step.line] += shares[i++];
            }
        }
    }
    std::string marked;
    marked.reserve(solution.size() + 40 * line_points.size());
    std::size_t line = 0;
    std::size_t copied = 0;
    for (std::size_t at = solution.find("<li>"); at != std::string::npos;
         at = solution.find("<li>", at + 1), ++line) {
        if (line < line_points.size() && line_points[line] > 0) {
            marked.append(solution, copied, at + 4 - copied);
            marked += "<span class=\"schritt\">" + std::to_string(line_points[line]) + " P.</span>";
            copied = at + 4;
        }
    }
    marked.append(solution, copied);
    solution = std::move(marked);
}

}  // namespace

void TextOutput::put(std::string_view text) {
    if (buffer_.size() + text.size() > capacity) {
        flush();
    }
    buffer_ += text;
}

void TextOutput::flush() {
    if (error_ == 0 && !buffer_.empty()) {
        error_ = sink_.write(buffer_.data(), buffer_.size());
    }
    buffer_.clear();
}

std::string html_escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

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

namespace {

// The results alone, one line each, for the parts beside the points.
void append_brief_part(std::string& out, const ExactAnalysis& exact, Part part, StepWeights* w) {
    weigh_next_line(w, out, part, 1);
    out += "<h3>" + std::string(part_heading(part)) + "</h3>\n<ul>\n<li>" +
           brief_result(exact, part) + "</li>\n</ul>\n";
}

void append_solution_text(std::string& out, const SheetExercise& exercise, const SheetContent& c,
                          SheetSolution& solution, StepWeights* w) {
    if (exercise.own) {
        const curve::PolynomialDiscussion d = curve::discuss(*exercise.own);
        append_own_solution(out, d, c.parts, c.style == SolutionStyle::brief, exercise.own_factored,
                            w);
        solution = own_sheet_solution(d);
        return;
    }
    // Brief or worked, every point is decided exactly and the same way, so
    // that a short sheet never leaves open what the full one decides.
    const ExactAnalysis exact = analyse_shifted_exactly(exercise.g, exercise.shift);
    solution = sheet_solution(exact);
    if (c.style == SolutionStyle::worked) {
        append_worked_solution(out, exact, c.parts, w);
        return;
    }
    for (const Part part : textbook_order) {
        if (!c.parts.has(part)) {
            continue;
        }
        if (part == Part::zeros) {
            append_zeros(out, solution, w);
        } else if (part == Part::extrema) {
            append_extrema(out, solution, w);
        } else if (part == Part::inflections) {
            append_inflections(out, solution, w);
        } else {
            append_brief_part(out, exact, part, w);
        }
    }
}

}  // namespace

void write_sheet(TextOutput& out, const SheetContent& content) {
    // The title is the user's text: isolated, so that a right-to-left one,
    // or one with an unclosed direction override, leaves the rest of the
    // heading (" – Gruppe A") as it is.
    const std::string title = html_escaped(content.title);
    const std::string heading = "<bdi>" + title + "</bdi>";
    const bool named_groups = content.groups.size() > 1;
    const auto group_heading = [&](std::string_view first, std::size_t g) {
        return std::string(first) + (named_groups ? " \u2013 Gruppe " + group_name(g) : "");
    };
    // The sheet runs no script and loads nothing: its own policy says so to
    // every browser that opens it, wherever it was saved.
    out.put(
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<meta "
        "http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
        "'unsafe-inline'; img-src data:; form-action 'none'; base-uri 'none'\">\n<title>");
    out.put(title);
    out.put("</title>\n<style>");
    out.put(graph_style());
    out.put(page_style);  // last: its rules for small screens win
    out.put("</style>\n</head>\n<body>\n<main>\n");

    const std::string task = task_sentence(content.parts);
    std::string piece;
    const bool exercises_too = content.half != SheetHalf::solutions;
    const bool solutions_too = content.half != SheetHalf::exercises;
    for (std::size_t g = 0; exercises_too && g < content.groups.size(); ++g) {
        piece = g == 0 ? "<section class=\"aufgaben\">\n" : "<section class=\"aufgaben gruppe\">\n";
        piece += "<h1>" + group_heading(heading, g) + "</h1>\n";
        piece +=
            content.test.on
                ? "<p "
                  "class=\"kopf\"><span>Name:</span><span>Klasse:</span><span>Datum:</span></p>\n"
                : "<p class=\"kopf\"><span>Name:</span><span>Datum:</span></p>\n";
        if (content.test.minutes || !content.test.aids.empty()) {
            piece += "<p class=\"rahmen\">";
            if (content.test.minutes) {
                piece += "Bearbeitungszeit: " + std::to_string(*content.test.minutes) + " Minuten";
            }
            if (!content.test.aids.empty()) {
                piece += std::string(content.test.minutes ? " \u00B7 " : "") +
                         "Hilfsmittel: " + html_escaped(content.test.aids);
            }
            piece += "</p>\n";
        }
        piece += "<p class=\"auftrag\">" + task + "</p>\n";
        out.put(piece);
        const std::vector<SheetExercise>& exercises = content.groups[g];
        int total = 0;
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            piece = "<div class=\"aufgabe\">\n<h2>Aufgabe " + std::to_string(i + 1) + "</h2>\n";
            piece += function_line(exercises[i]);
            if (content.test.on) {
                const curve::Shape shape = shape_of_exercise(exercises[i]);
                piece += exercise_points_line(content, shape);
                total += exercise_points(content, shape);
            }
            piece += "</div>\n";
            out.put(piece);
        }
        if (content.test.on) {
            out.put(grading(content, total));
        }
        out.put("</section>\n");
    }
    std::size_t graphs = 0;
    for (std::size_t g = 0; solutions_too && g < content.groups.size(); ++g) {
        // Alone, the solutions begin the sheet: no page before them.
        const bool first = g == 0 && !exercises_too;
        out.put(std::string(first ? "<section class=\"loesungen erste\">\n"
                                  : "<section class=\"loesungen\">\n") +
                "<div class=\"anfang\">\n<h1>" + group_heading("L\u00F6sungen", g) + "</h1>\n");
        const std::vector<SheetExercise>& exercises = content.groups[g];
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            std::optional<curve::Shape> shape;
            if (content.test.on) {
                shape = shape_of_exercise(exercises[i]);
            }
            piece = "<div class=\"loesung\">\n<div class=\"text\">\n<h2>Aufgabe " +
                    std::to_string(i + 1) +
                    (shape ? " <span class=\"punkte\">(" +
                                 points_text(exercise_points(content, *shape)) + ")</span>"
                           : std::string()) +
                    "</h2>\n";
            piece += function_line(exercises[i]);
            SheetSolution solution;
            std::string text;
            StepWeights weights;
            append_solution_text(text, exercises[i], content, solution, shape ? &weights : nullptr);
            if (shape) {
                add_step_points(text, weights, content, *shape);
                add_points_to_headings(text, content, *shape);
            }
            piece += text;
            piece += "</div>\n";
            append_graph_svg(piece, solution, ++graphs);
            piece += i == 0 ? "</div>\n</div>\n" : "</div>\n";  // the first closes .anfang
            out.put(piece);
        }
        out.put(exercises.empty() ? "</div>\n</section>\n" : "</section>\n");
    }
    out.put("</main>\n</body>\n</html>\n");
    out.flush();
}

namespace {

// Counts what would be written, writing nothing.
class CountingSink final : public console::ByteSink {
public:
    int write(const char* /*bytes*/, std::size_t size) override {
        bytes += size;
        return 0;
    }
    std::uint64_t bytes = 0;
};

}  // namespace

std::uint64_t sheet_bytes(const SheetContent& content) {
    CountingSink counter;
    TextOutput out(counter);
    write_sheet(out, content);
    out.flush();
    return counter.bytes;
}

std::uint64_t estimated_sheet_bytes(const SheetContent& content, std::size_t sampled) {
    SheetContent frame{content.title, {}, content.style, content.parts, content.half, content.test};
    SheetContent sample = frame;
    std::uint64_t exercises = 0;
    std::uint64_t sampled_exercises = 0;
    for (const std::vector<SheetExercise>& group : content.groups) {
        frame.groups.emplace_back();
        std::vector<SheetExercise>& chosen = sample.groups.emplace_back();
        const std::size_t step =
            std::max<std::size_t>(1, group.size() / std::max<std::size_t>(sampled, 1));
        for (std::size_t i = step / 2; i < group.size(); i += step) {
            chosen.push_back(group[i]);
        }
        exercises += group.size();
        sampled_exercises += chosen.size();
    }
    const std::uint64_t empty = sheet_bytes(frame);
    if (sampled_exercises == 0) {
        return empty;
    }
    const std::uint64_t with_sample = sheet_bytes(sample);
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

}  // namespace worksheet
