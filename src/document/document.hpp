#pragma once

// The sheet as data: lines of words and formulas, lists of steps, tables
// and headings. It holds no format: each writer knows how its format sets
// a list or a formula, and the words are given to it, never chosen by it.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/formula.hpp"

namespace document {

// Words or a formula, within a line.
struct Inline {
    bool is_formula = false;
    bool isolated = false;  // text from outside (a title), of its own direction
    std::string text;       // UTF-8 words, as they are to be read
    Formula formula;
    bool code = false;  // a command to be typed as it stands, sign for sign
};

// A line of text: words and formulas side by side.
struct Line {
    std::vector<Inline> pieces;

    Line& text(std::string_view words);
    Line& isolated(std::string_view outside_text);
    // A command line, isolated, to be set so that a copy of it runs.
    Line& code(std::string_view command);
    Line& math(Formula formula);
    Line& operator+=(const Line& more);
    [[nodiscard]] bool empty() const { return pieces.empty(); }
};

[[nodiscard]] Line text(std::string_view words);
[[nodiscard]] Line math(Formula formula);
// A line as plain text, its formulas as plain_text sets them: for messages.
[[nodiscard]] std::string plain_text(const Line& line);

// A place of a phrase: words, which join the words around them, or a
// formula or line of its own. Made implicitly, so that a phrase's places are
// written as they are: {formula, "words"}.
struct Place {
    // cppcheck-suppress noExplicitConstructor
    Place(std::string_view text) : words(text) {}  // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Place(const std::string& text) : words(text) {}  // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Place(const char* text) : words(text) {}  // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Place(Formula formula) : line(math(std::move(formula))), is_line(true) {}  // NOLINT
    // cppcheck-suppress noExplicitConstructor
    Place(Line filling) : line(std::move(filling)), is_line(true) {}  // NOLINT
    std::string words;
    Line line;
    bool is_line = false;
};

// A whole phrase with numbered places, "Polynomdivision durch {1} mit dem
// Horner-Schema:", filled in: {1} is the first place, up to {9}.
[[nodiscard]] Line phrase(std::string_view pattern, std::initializer_list<Place> places = {});
// The words of a phrase whose places are words.
[[nodiscard]] std::string phrase_words(std::string_view pattern,
                                       std::initializer_list<Place> places = {});

// What a block is for; a writer may set each role apart.
enum class Role : unsigned char {
    plain,
    derivatives,  // the derivatives, one per line
    horner,       // a Horner scheme: its last row holds the sums
    system,       // a linear system: each row a name, a left side and "= value",
                  // aligned at the equals signs, without lines
};

struct Block;

// A step of a list: its lines, tables and lists in order, and what the
// step weighs in a class test's answer key (where it earns points).
struct Step {
    std::vector<Block> content;
    struct Weight {
        int group = 0;  // which part of the solution the weight counts for
        int weight = 0;
    };
    std::vector<Weight> weights;
    Line points;  // its share of the points, "2 P.", where it has one
    // What a marker accepts besides at this step (another route, a rounding,
    // a follow-on error): an answer key puts it into the step's content.
    Line accepted;
};

struct Block {
    enum class Kind : unsigned char { heading, paragraph, steps, table };
    Kind kind = Kind::paragraph;
    Role role = Role::plain;
    int level = 3;                        // a heading's level
    int group = -1;                       // a heading's part of the solution, where it has one
    Line points;                          // beside a heading: its points, "(4 P.)"
    std::vector<Line> lines;              // heading (one), paragraph (each a line)
    std::vector<Step> steps;              // steps
    std::vector<std::vector<Line>> rows;  // table: rows of cells
};

[[nodiscard]] Block heading(int level, Line line, int group = -1);
[[nodiscard]] Block paragraph(std::vector<Line> lines, Role role = Role::plain);
[[nodiscard]] Block table(std::vector<std::vector<Line>> rows, Role role = Role::plain);

// A list of steps, filled one step after another.
class StepList {
public:
    // A new step, beginning with the line; it carries the weights noted
    // since the step before it.
    Step& add(Line line);
    // The weight of the next step added.
    void weigh_next(int group, int weight) { next_weights_.push_back(Step::Weight{group, weight}); }
    [[nodiscard]] bool empty() const { return steps_.empty(); }
    [[nodiscard]] Block block() &&;

private:
    std::vector<Step> steps_;
    std::vector<Step::Weight> next_weights_;
};

// Adds to a step after what it holds: a line that goes on where the last
// one ended (after a table: below it), a table, a list.
void append(Step& step, Line line);
void append(Step& step, Block block);

// Every weight of the blocks with the number of steps that come before its
// step, nested ones counted, in reading order.
struct WeightedStep {
    std::size_t steps_before = 0;
    Step::Weight weight;
};
void collect_weights(const std::vector<Block>& blocks, std::vector<WeightedStep>& weights,
                     std::size_t& steps_seen);

// Each step in reading order, nested ones counted: f(step).
template <typename Visit>
void for_each_step(std::vector<Block>& blocks, Visit visit) {
    for (Block& b : blocks) {
        for (Step& s : b.steps) {
            visit(s);
            for_each_step(s.content, visit);
        }
    }
}

}  // namespace document
