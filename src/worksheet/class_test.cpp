/*
 * Handles the points and grades of a class test: it reads the typed points and grade shares,
 * spreads a part's points over its solution steps, and turns a total into a table of grades. The
 * parsers return either a choice or an error text in German for the user. Values left open in a
 * ClassTest fall back to defaults when they are asked for. All calculations use whole numbers, and
 * the rounding is arranged so that shares add up to the given points and grade ranges join without
 * gaps.
 */
#include "worksheet/class_test.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include "console/shown_text.hpp"
#include "document/document.hpp"
#include "solution/wording_de.hpp"

namespace worksheet {

namespace wording = solution::wording;

using console::in_quotes;
using console::shown_value_length;
namespace {

// The 15-point scale of the upper school: the lowest share for 15, 14, …, 1.
constexpr std::array<int, 15> upper_school_shares = {95, 90, 85, 80, 75, 70, 65, 60,
                                                     55, 50, 45, 40, 33, 27, 20};

std::optional<int> small_number(std::string_view text, int largest) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: for "4x" parsing stops before the x, and the text is
    // refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        value < 0 || value > largest) {
        return std::nullopt;
    }
    return value;
}

// The smallest whole number of points that is at least share % of total.
int points_for_share(int total, int share) { return (total * share + 99) / 100; }

}  // namespace

int part_points(const ClassTest& test, Part part) {
    const auto index = static_cast<std::size_t>(part);
    return test.points[index].value_or(default_points[index]);
}

// Derivatives earn points of their own only if a chosen part needs them and reconstruction is not
// among the parts; otherwise the result is 0, even if a value was typed.
int derivative_points(const ClassTest& test, Parts parts) {
    if (!parts.needs_derivatives() || parts.has(Part::reconstruction)) {
        return 0;
    }
    return test.derivative_points.value_or(default_derivative_points);
}

std::string points_short(const ClassTest& test, int points) {
    return document::phrase_words(test.units ? wording::units_short : wording::points_short,
                                  {std::to_string(points)});
}

std::string points_long(const ClassTest& test, int points) {
    // Units have one wording for every count; points have a singular of their own for exactly 1.
    const std::string_view pattern = test.units    ? wording::units_short
                                     : points == 1 ? wording::point_long
                                                   : wording::points_long;
    return document::phrase_words(pattern, {std::to_string(points)});
}

std::string points_word(const ClassTest& test) {
    return std::string(test.units ? wording::units_word : wording::points_word);
}

PointsChoice parse_points(std::string_view typed) {
    const std::string wanted =
        ": erwartet wird etwa nullstellen:4,extrempunkte:6 (Teil und Punkte von 0 bis 100)";
    PointsChoice choice;
    // The bound includes the end of the text, so an empty text or a trailing comma still gives one
    // empty item, which is refused for its missing value. After the last item, at lies one past
    // the end and the loop stops.
    for (std::size_t at = 0; at <= typed.size();) {
        const std::size_t comma = std::min(typed.find(',', at), typed.size());
        const std::string_view item = typed.substr(at, comma - at);
        const std::size_t colon = item.find(':');
        const std::string_view name =
            colon == std::string_view::npos ? item : item.substr(0, colon);
        const bool derivatives = name == derivatives_name;
        PartsChoice part;
        if (derivatives) {
            // Derivatives are no Part, so they get an empty set: it passes the check for a valid
            // name, and the loop over the parts then assigns nothing.
            part.parts = Parts{};
        } else {
            part = parse_parts(name);
        }
        const std::optional<int> value = colon == std::string_view::npos
                                             ? std::nullopt
                                             : small_number(item.substr(colon + 1), 100);
        if (!part.parts || !value) {
            choice.error = "ung\u00FCltige Punkte " + in_quotes(item, shown_value_length) + wanted;
            return choice;
        }
        for (const Part p : textbook_order) {
            if (!part.parts->has(p)) {
                continue;
            }
            std::optional<int>& points = choice.points[static_cast<std::size_t>(p)];
            // Repeating a part with the same value is accepted; nullstellen:4,nullstellen:5 is an
            // error, so the order of the items never decides.
            if (points && *points != *value) {
                choice.error = "in --punkte steht " + std::string(part_heading(p)) +
                               " zweimal mit verschiedenen Punkten (" + std::to_string(*points) +
                               " und " + std::to_string(*value) + ")";
                return choice;
            }
            points = *value;
            // Parts reached through "alle" get their points but do not count as named by the user.
            if (name != "alle") {
                choice.named.add(p);
            }
        }
        if (derivatives || name == "alle") {
            if (choice.derivatives && *choice.derivatives != *value) {
                choice.error = "in --punkte steht " + std::string(wording::derivatives_heading) +
                               " zweimal mit verschiedenen Punkten (" +
                               std::to_string(*choice.derivatives) + " und " +
                               std::to_string(*value) + ")";
                return choice;
            }
            choice.derivatives = *value;
            choice.derivatives_named = choice.derivatives_named || derivatives;
        }
        at = comma + 1;
    }
    return choice;
}

// Accepts exactly five strictly falling numbers from 1 to 100.
SharesChoice parse_shares(std::string_view typed) {
    const std::string wrong = "ung\u00FCltiger Notenschl\u00FCssel " +
                              in_quotes(typed, shown_value_length) +
                              ": erwartet werden f\u00FCnf fallende Prozentzahlen f\u00FCr "
                              "die Noten 1 bis 5, etwa 87,73,59,45,18";
    std::array<int, 5> shares{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const std::size_t comma = std::min(typed.find(',', at), typed.size());
        const std::optional<int> value = small_number(typed.substr(at, comma - at), 100);
        const bool last = i + 1 == shares.size();
        // The text has to end at the fifth number and not before: 87,73 fails at the second
        // number, and a sixth number fails at the fifth. This also keeps at within the text for
        // the next round.
        if (!value || (i > 0 && *value >= shares[i - 1]) || (last != (comma == typed.size())) ||
            *value == 0) {
            return {std::nullopt, wrong};
        }
        shares[i] = *value;
        at = comma + 1;
    }
    return {shares, {}};
}

// Splits points in proportion to the weights, with a sum of exactly points unless there are no
// weights. Five points over weights 1, 2, 2, 1 first give 0, 1, 1, 0; the two steps of weight 1
// have the larger remainder and get one each; the last point is too few for the pair of weight 2
// and goes to the first step: 2, 1, 1, 1.
std::vector<int> share_out(int points, const std::vector<int>& weights) {
    std::vector<int> shares(weights.size(), 0);
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (weights.empty()) {
        return shares;
    }
    // Without any weight there is no proportion, and the division below would be by zero, so the
    // last step takes everything.
    if (total == 0) {
        shares.back() = points;
        return shares;
    }
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Rounded down, so the rest is smaller than the number of steps and the final loop cannot
        // run past the end.
        shares[i] = points * weights[i] / total;
        given += shares[i];
    }
    // Steps of equal weight (two extreme points, two intervals) get the
    // rest together or not at all: the groups with the largest remainders
    // first, each where the rest suffices for all its steps.
    const auto remainder = [&](std::size_t i) { return points * weights[i] % total; };
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return remainder(x) > remainder(y); });
    std::vector<bool> served(weights.size(), false);
    for (const std::size_t first : order) {
        if (served[first] || remainder(first) == 0) {
            continue;
        }
        std::vector<std::size_t> group;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] == weights[first]) {
                group.push_back(i);
            }
        }
        const auto size = static_cast<int>(group.size());
        for (const std::size_t i : group) {
            served[i] = true;
            // The amount given is updated after the loop, so that every step of the group gets the
            // same answer.
            shares[i] += points - given >= size ? 1 : 0;
        }
        given += points - given >= size ? size : 0;
    }
    // What is left: first to the last step where it earns nothing yet (a
    // part's result, "Nullstellen: …", is what a student is marked by),
    // then one by one from the first step (the equation, the condition),
    // which no other step equals.
    if (given < points && shares.back() == 0) {
        ++shares.back();
        ++given;
    }
    for (std::size_t i = 0; given < points; ++i) {
        ++shares[i];
        ++given;
    }
    return shares;
}

// Rows run from the best grade down and cover every number of points from the total to 0. Out of
// 10 points, the shares 87, 73, 59, 45, 18 start the grades at 9, 8, 6, 5 and 2, and grade 6 takes
// 0 and 1.
std::vector<GradeRow> grade_key(const ClassTest& test, int total) {
    std::vector<GradeRow> rows;
    int above = total + 1;  // the lowest points of the grade before
    const auto add = [&](std::string grade, int from) {
        // With a small total, neighbouring grades can start at the same points; the better one
        // keeps them and the other gets no row. Out of 4 points, 95 % down to 80 % all need 4, so
        // 15 is followed directly by 11.
        if (from < above) {
            rows.push_back({std::move(grade), from, above - 1});
            above = from;
        }
    };
    if (test.upper_school) {
        for (std::size_t i = 0; i < upper_school_shares.size(); ++i) {
            add(std::to_string(15 - i), points_for_share(total, upper_school_shares[i]));
        }
        add("0", 0);
        return rows;
    }
    for (std::size_t i = 0; i < test.shares.size(); ++i) {
        add(std::to_string(i + 1), points_for_share(total, test.shares[i]));
    }
    add("6", 0);
    return rows;
}

}  // namespace worksheet
