/*
 * Builds the sheet's data: lines out of words and formulas, blocks out of lines, and steps out of
 * blocks. Content added to a line goes through the Line methods, which drop empty words and join
 * neighbouring formulas, so phrase() and += keep to the same rules. StepList holds weights back
 * until the next step takes them, and collect_weights later reads them out of the finished blocks.
 */
#include "document/document.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace document {

Line& Line::text(std::string_view words) {
    if (!words.empty()) {
        pieces.push_back(Inline{false, false, std::string(words), {}, false});
    }
    return *this;
}

Line& Line::isolated(std::string_view outside_text) {
    pieces.push_back(Inline{false, true, std::string(outside_text), {}, false});
    return *this;
}

Line& Line::code(std::string_view command) {
    pieces.push_back(Inline{false, true, std::string(command), {}, true});
    return *this;
}

Line& Line::math(Formula formula) {
    if (formula.empty()) {
        return *this;
    }
    // A formula that follows a formula goes on as one.
    if (!pieces.empty() && pieces.back().is_formula) {
        pieces.back().formula += formula;
    } else {
        pieces.push_back(Inline{true, false, {}, std::move(formula), false});
    }
    return *this;
}

// Replays each piece through the methods above instead of copying it, so that a formula at the
// start of `more` joins one at the end of this line.
Line& Line::operator+=(const Line& more) {
    for (const Inline& piece : more.pieces) {
        if (piece.is_formula) {
            math(piece.formula);
        } else if (piece.code) {
            code(piece.text);
        } else if (piece.isolated) {
            isolated(piece.text);
        } else {
            text(piece.text);
        }
    }
    return *this;
}

Line text(std::string_view words) { return Line{}.text(words); }

// Words gather in `pending` and become a piece only when a line or formula interrupts them or the
// pattern ends. With x and y as formulas, "a {1}{2}" gives two pieces: the words "a " and one
// joined formula.
Line phrase(std::string_view pattern, std::initializer_list<Place> places) {
    Line line;
    std::string pending;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Exactly one digit from 1 to 9 between braces counts; "{0}" and "{12}" stay ordinary
        // words.
        const bool place = pattern[at] == '{' && at + 2 < pattern.size() &&
                           pattern[at + 1] >= '1' && pattern[at + 1] <= '9' &&
                           pattern[at + 2] == '}';
        if (!place) {
            pending += pattern[at];
            continue;
        }
        const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
        // Moves to the closing brace; the loop's own step then passes it.
        at += 2;
        if (index >= places.size()) {
            pending += pattern.substr(at - 2, 3);  // shown, not lost: a place without a filling
            continue;
        }
        const Place& filled = *(places.begin() + static_cast<std::ptrdiff_t>(index));
        if (!filled.is_line) {
            pending += filled.words;
            continue;
        }
        // The words before the filling must go in first to keep the order; text() ignores them if
        // there are none.
        line.text(pending);
        pending.clear();
        line += filled.line;
    }
    line.text(pending);
    return line;
}

std::string phrase_words(std::string_view pattern, std::initializer_list<Place> places) {
    std::string pending;
    for (const Inline& piece : phrase(pattern, places).pieces) {
        pending += piece.is_formula ? plain_text(piece.formula) : piece.text;
    }
    return pending;
}
Line math(Formula formula) { return Line{}.math(std::move(formula)); }

std::string plain_text(const Line& line) {
    std::string out;
    for (const Inline& piece : line.pieces) {
        out += piece.is_formula ? plain_text(piece.formula) : piece.text;
    }
    return out;
}

Block heading(int level, Line line, int group) {
    Block b;
    b.kind = Block::Kind::heading;
    b.level = level;
    b.group = group;
    b.lines.push_back(std::move(line));
    return b;
}

Block paragraph(std::vector<Line> lines, Role role) {
    Block b;
    b.kind = Block::Kind::paragraph;
    b.role = role;
    b.lines = std::move(lines);
    return b;
}

Block table(std::vector<std::vector<Line>> rows, Role role) {
    Block b;
    b.kind = Block::Kind::table;
    b.role = role;
    b.rows = std::move(rows);
    return b;
}

// The reference returned holds only until the next add, which may move the steps in memory.
Step& StepList::add(Line line) {
    Step step;
    step.content.push_back(paragraph({std::move(line)}));
    // Taking the weights also empties the store, so none counts again for a later step.
    step.weights = std::exchange(next_weights_, {});
    steps_.push_back(std::move(step));
    return steps_.back();
}

// Moves the steps out, so it can be called only on a list that is given up, as with std::move.
Block StepList::block() && {
    Block b;
    b.kind = Block::Kind::steps;
    b.steps = std::move(steps_);
    return b;
}

void append(Step& step, Line line) { step.content.push_back(paragraph({std::move(line)})); }

void append(Step& step, Block block) { step.content.push_back(std::move(block)); }

// The count runs on from the caller's `steps_seen`, so several calls can share one numbering. A
// step containing one nested step, followed by another step, gives 0, 1 and 2 when started at 0.
void collect_weights(const std::vector<Block>& blocks, std::vector<WeightedStep>& weights,
                     std::size_t& steps_seen) {
    for (const Block& b : blocks) {
        for (const Step& s : b.steps) {
            std::transform(s.weights.begin(), s.weights.end(), std::back_inserter(weights),
                           [&](const Step::Weight& w) {
                               return WeightedStep{steps_seen, w};
                           });
            // Counted after the step's own weights and before its content: the step does not
            // precede itself, but it does precede its nested steps.
            ++steps_seen;
            collect_weights(s.content, weights, steps_seen);
        }
    }
}

}  // namespace document
