#include "curve/discussion.hpp"

#include <algorithm>
#include <vector>

namespace curve::exact {

Symmetry symmetry_of(const Polynomial& f) {
    bool even = false;
    bool odd = false;
    for (std::size_t k = 0; k < f.terms.size(); ++k) {
        if (f.terms[k] != 0) {
            (k % 2 == 0 ? even : odd) = true;
        }
    }
    if (even && odd) {
        return Symmetry::neither;
    }
    if (even) {
        return Symmetry::y_axis;
    }
    return odd ? Symmetry::origin : Symmetry::both;
}

Limits limits_of(const Polynomial& f) {
    Limits limits;
    for (std::size_t k = f.terms.size(); k-- > 0;) {
        if (f.terms[k] != 0) {
            limits.degree = static_cast<int>(k);
            limits.leading = f.terms[k];
            const int sign = f.terms[k] > 0 ? 1 : -1;
            limits.at_plus_infinity = sign;
            limits.at_minus_infinity = k % 2 == 0 ? sign : -sign;
            return limits;
        }
    }
    return limits;
}

namespace {

// A place a teacher would test between left and right (either may be
// infinite): one step beside a finite border, the next whole number inside
// a wide interval, the middle of a narrow one.
std::optional<Fraction> place_between(const std::optional<Fraction>& left,
                                      const std::optional<Fraction>& right) {
    if (!left && !right) {
        return Fraction{0, 1};
    }
    if (!left) {
        return add(*right, Fraction{-1, 1});
    }
    if (!right) {
        return add(*left, Fraction{1, 1});
    }
    // The whole number just above left: floor(left) + 1.
    Integer floor = left->numerator / left->denominator;
    if (left->numerator < 0 && left->numerator % left->denominator != 0) {
        --floor;
    }
    const Fraction whole{floor + 1, 1};
    if (less(whole, *right)) {
        return whole;
    }
    const auto twice = add(*left, *right);
    if (!twice) {
        return std::nullopt;
    }
    return make_fraction(twice->numerator, 2 * twice->denominator);
}

int sign_of(const std::optional<Fraction>& v) {
    if (!v) {
        return 0;
    }
    return v->numerator > 0 ? 1 : (v->numerator < 0 ? -1 : 0);
}

// roots: every rational root of the derivative, ascending; borders: those
// where it changes its sign.
SignIntervals intervals_of(const Polynomial& derivative, const std::vector<Fraction>& roots,
                           const std::vector<Fraction>& borders, bool exact) {
    SignIntervals result;
    result.exact = exact;
    result.derivative_is_zero = std::all_of(derivative.terms.begin(), derivative.terms.end(),
                                            [](Integer t) { return t == 0; });
    if (!exact || result.derivative_is_zero) {
        return result;
    }
    for (std::size_t i = 0; i <= borders.size(); ++i) {
        SignInterval& interval = result.intervals[static_cast<std::size_t>(result.count++)];
        if (i > 0) {
            interval.left = borders[i - 1];
        }
        if (i < borders.size()) {
            interval.right = borders[i];
        }
        // Tested left of the first root inside, as in a sign table, so that
        // the place is no root itself.
        std::optional<Fraction> gap_right = interval.right;
        const auto inside = std::find_if(roots.begin(), roots.end(), [&](const Fraction& root) {
            return (!interval.left || less(*interval.left, root)) &&
                   (!interval.right || less(root, *interval.right));
        });
        if (inside != roots.end()) {
            gap_right = *inside;
        }
        const std::optional<Fraction> test = place_between(interval.left, gap_right);
        interval.test = test.value_or(Fraction{});
        interval.value = test ? value_at(derivative, *test) : std::nullopt;
        interval.sign = sign_of(interval.value);
    }
    return result;
}

bool all_rational(const Equation& e) {
    return std::all_of(e.roots.begin(), e.roots.begin() + e.count,
                       [](const Root& r) { return r.rational; });
}

// Whether every real root of f′ is known exactly: for a shifted exercise
// the guessed ones and those of the quadratic left.
bool critical_roots_exact(const ExactAnalysis& e) {
    if (e.shift == 0) {
        return all_rational(e.critical);
    }
    return e.critical_factoring.remaining_solved && all_rational(e.critical_factoring.rest);
}

// The candidates as roots of the derivative, and as borders where `splits`
// says the derivative changes its sign there.
template <std::size_t N, typename Splits>
SignIntervals intervals_between(const Polynomial& derivative, const std::array<Candidate, N>& list,
                                int count, Splits splits, bool exact) {
    std::vector<Fraction> roots;
    std::vector<Fraction> borders;
    for (int i = 0; i < count; ++i) {
        const Candidate& c = list[static_cast<std::size_t>(i)];
        roots.push_back(c.x);
        if (splits(c.verdict)) {
            borders.push_back(c.x);
        }
    }
    return intervals_of(derivative, roots, borders, exact);
}

}  // namespace

SignIntervals monotonic_intervals(const ExactAnalysis& e) {
    return intervals_between(
        e.f1, e.extremum_candidates, e.extremum_candidate_count,
        [](Verdict v) { return v == Verdict::maximum || v == Verdict::minimum; },
        critical_roots_exact(e));
}

SignIntervals curvature_intervals(const ExactAnalysis& e) {
    return intervals_between(
        e.f2, e.inflection_candidates, e.inflection_candidate_count,
        [](Verdict v) { return v == Verdict::inflection; }, all_rational(e.second));
}

}  // namespace curve::exact
