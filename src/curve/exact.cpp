/*
 * Finds the zeros, extreme points and inflection points of a polynomial by integer arithmetic and
 * counts them by kind. The coefficients become a polynomial and its derivatives; the roots of the
 * derivatives become candidates, which the next derivative or a sign change decides before they go
 * into sorted lists without duplicates. Polynomials of the family split off a power of x and need
 * the quadratic formula alone, while shifted ones first have whole roots guessed and divided off.
 * The derivatives must be filled in before any candidate is decided, since the deciding steps read
 * them from the shared analysis. An overflow in the checked helpers travels upwards as an empty
 * optional. A separate short cut derives the same counts from signs and perfect squares.
 */
#include "curve/exact.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "curve/analysis.hpp"

namespace curve::exact {
namespace {

// The builtin reports a product that does not fit instead of running into signed overflow, which
// is undefined in C++. Callers pass the empty result on.
std::optional<Integer> times(Integer x, Integer y) {
    Integer product = 0;
    if (__builtin_mul_overflow(x, y, &product)) {
        return std::nullopt;
    }
    return product;
}

std::optional<Integer> plus(Integer x, Integer y) {
    Integer sum = 0;
    if (__builtin_add_overflow(x, y, &sum)) {
        return std::nullopt;
    }
    return sum;
}

// The result of make_fraction is dereferenced untested, so the denominator must not be 0.
// solve_exactly keeps to this: it passes q after ruling out q = 0, or 2p with p ≠ 0.
Root rational_root(Integer numerator, Integer denominator) {
    Root root;
    root.value = *make_fraction(numerator, denominator);
    root.approximate = to_double(root.value);
    return root;
}

}  // namespace

namespace {

Integer magnitude(Integer v) { return v < 0 ? -v : v; }

// Euclid's algorithm on the magnitudes: 12 and −18 go through (18, 12), (12, 6) and (6, 0) to 6.
// With one argument 0 the result is the magnitude of the other.
Integer greatest_common_divisor(Integer a, Integer b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Integer rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

}  // namespace

std::optional<Fraction> make_fraction(Integer numerator, Integer denominator) {
    if (denominator == 0) {
        return std::nullopt;
    }
    // The sign moves to the numerator, because less() multiplies crosswise and sign() looks at the
    // numerator alone; both need a positive denominator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // 6/−4 has become −6/4 here and leaves as −3/2; 0/5 has the common divisor 5 and leaves as
    // 0/1. Since equal numbers get equal fields, the defaulted == compares values, on which
    // dropping duplicate candidates and zeros relies.
    const Integer common = greatest_common_divisor(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    return Fraction{numerator, denominator};
}

// x < y exactly when x.numerator · y.denominator < y.numerator · x.denominator, as both
// denominators are positive. If one of the products does not fit, the comparison falls back to
// doubles.
bool less(const Fraction& x, const Fraction& y) {
    const auto left = times(x.numerator, y.denominator);
    const auto right = times(y.numerator, x.denominator);
    if (left && right) {
        return *left < *right;
    }
    return to_double(x) < to_double(y);
}

double to_double(const Fraction& x) {
    return static_cast<double>(static_cast<long double>(x.numerator) /
                               static_cast<long double>(x.denominator));
}

std::optional<Integer> exact_square_root(Integer v) {
    if (v < 0) {
        return std::nullopt;
    }
    // The floating-point root is a first guess that may be off by rounding. The two loops move it
    // to the largest whole number whose square is at most v, and the integer comparison after them
    // decides: 50 leads to 7, and 49 ≠ 50 gives an empty result.
    auto root = static_cast<Integer>(std::sqrt(static_cast<long double>(v)));
    while (root > 0 && root * root > v) {
        --root;
    }
    while ((root + 1) * (root + 1) <= v) {
        ++root;
    }
    if (root * root != v) {
        return std::nullopt;
    }
    return root;
}

// Handles the degenerate cases first, so that the division by 2p below is reached with p ≠ 0
// alone. Callers may therefore pass a linear or constant equation with leading zeros.
Equation solve_exactly(Integer p, Integer q, Integer r) {
    Equation e;
    e.p = p;
    e.q = q;
    e.r = r;
    if (p == 0) {
        if (q == 0) {
            // Without x in the equation either every x solves it or none does. count stays 0 in
            // both cases, so every_x is what tells them apart.
            e.every_x = r == 0;
            return e;
        }
        e.roots[0] = rational_root(-r, q);
        e.count = 1;
        return e;
    }
    // The coefficients come from 32-bit ones times at most 12: the
    // discriminant stays far below 2^127.
    e.discriminant = q * q - 4 * p * r;
    if (e.discriminant < 0) {
        return e;
    }
    if (e.discriminant == 0) {
        // Both signs of the formula give the same root, which is stored once because count means
        // distinct roots: x² − 2x + 1 gives 2/2 = 1.
        e.roots[0] = rational_root(-q, 2 * p);
        e.count = 1;
        return e;
    }
    e.count = 2;
    // A perfect square makes both roots fractions: 2x² − 3x − 2 has D = 25 and the roots (3 − 5)/4
    // = −1/2 and (3 + 5)/4 = 2.
    if (const auto root_of_d = exact_square_root(e.discriminant)) {
        e.roots[0] = rational_root(-q - *root_of_d, 2 * p);
        e.roots[1] = rational_root(-q + *root_of_d, 2 * p);
    } else {
        // An irrational root is held as the sign before √D and an approximation; its value field
        // keeps the default and must not be read.
        const long double s = std::sqrt(static_cast<long double>(e.discriminant));
        for (int i = 0; i < 2; ++i) {
            Root& root = e.roots[static_cast<std::size_t>(i)];
            root.rational = false;
            root.plus_root = i == 1;
            root.approximate =
                static_cast<double>((static_cast<long double>(-q) + (root.plus_root ? s : -s)) /
                                    (2.0L * static_cast<long double>(p)));
        }
    }
    // For p < 0 dividing by 2p turns the order round: −x² + 1 yields 1 first, then −1. The exact
    // comparison is there for rational roots so close that their doubles coincide. plus_root moves
    // along with its root.
    if (e.roots[1].approximate < e.roots[0].approximate ||
        (e.roots[0].rational && e.roots[1].rational && less(e.roots[1].value, e.roots[0].value))) {
        std::swap(e.roots[0], e.roots[1]);
    }
    return e;
}

// The coefficient a belongs to x², not to the highest power, and the conversion to integers would
// drop a fractional part, so the coefficients have to be whole.
Polynomial polynomial_of(const curve::Coefficients& k) {
    Polynomial f;
    f.terms[2] = static_cast<std::int64_t>(k.a);
    f.terms[3] = static_cast<std::int64_t>(k.b);
    f.terms[4] = static_cast<std::int64_t>(k.c);
    return f;
}

Polynomial shifted_polynomial(const curve::Coefficients& g, Integer h) {
    // (x − h)^n = Σ C(n, k)·x^k·(−h)^(n−k); the terms stay below 2^60 for
    // 32-bit coefficients and |h| ≤ 2^5.
    constexpr std::array<std::array<Integer, 5>, 5> binomial = {{
        {1, 0, 0, 0, 0},
        {1, 1, 0, 0, 0},
        {1, 2, 1, 0, 0},
        {1, 3, 3, 1, 0},
        {1, 4, 6, 4, 1},
    }};
    const Polynomial gp = polynomial_of(g);
    Polynomial f;
    for (std::size_t n = 0; n < gp.terms.size(); ++n) {
        Integer power_of_minus_h = 1;  // (−h)^(n−k), built from k = n down
        // k is unsigned, so the loop tests before it decrements; k >= 0 would hold forever. For x²
        // and h = 3 it adds 1 at x², 2·(−3) = −6 at x and 9 at the constant, which is (x − 3)².
        for (std::size_t k = n + 1; k-- > 0;) {
            f.terms[k] += gp.terms[n] * binomial[n][k] * power_of_minus_h;
            power_of_minus_h *= -h;
        }
    }
    return f;
}

// Each carried sum is a coefficient of the quotient one power lower, and the last one is the
// remainder. Dividing x² − 5x + 6 by x − 2 carries 1, then −5 + 2 = −3, then 6 − 6 = 0: the
// quotient is x − 3.
std::optional<Division> divide_by_root(const Polynomial& p, Integer root) {
    Division d;
    const int degree = p.degree();
    Integer carried = 0;
    for (int k = degree; k >= 0; --k) {
        const auto product = times(carried, root);
        const auto sum =
            product ? plus(p.terms[static_cast<std::size_t>(k)], *product) : std::nullopt;
        if (!sum) {
            return std::nullopt;
        }
        carried = *sum;
        if (k > 0) {
            d.quotient.terms[static_cast<std::size_t>(k - 1)] = carried;
        }
    }
    d.remainder = carried;
    return d;
}

std::optional<Integer> guessed_root(const Polynomial& p) {
    if (p.degree() < 1) {
        return std::nullopt;
    }
    // With whole coefficients a whole root other than 0 divides the constant term, so trying its
    // divisors with both signs is enough. A constant term of 0 has to be taken out first, as every
    // number divides it.
    const Integer constant = p.terms[0];
    if (constant == 0) {
        return Integer{0};
    }
    // A trial division that overflows counts as no root, and the search goes on with the next
    // divisor.
    const auto is_root = [&](Integer d) {
        const auto division = divide_by_root(p, d);
        return division && division->remainder == 0;
    };
    // Small divisors first, as a student tries them; each one's partner
    // constant / d is kept for after the square root.
    const Integer size = magnitude(constant);
    std::vector<Integer> partners;
    // Stopping at the square root still reaches all divisors, because each larger one is the
    // partner of a smaller one. The work grows with the square root of the constant term.
    for (Integer d = 1; d * d <= size; ++d) {
        if (size % d != 0) {
            continue;
        }
        for (const Integer candidate : {d, -d}) {
            if (is_root(candidate)) {
                return candidate;
            }
        }
        // For a square such as 9 the divisor 3 is its own partner and has just been tried.
        if (d * d != size) {
            partners.push_back(size / d);
        }
    }
    // Partners were stored from large to small, so reading them backwards continues in rising
    // order: for 12 the first loop tries 1, 2, 3 and stores 12, 6, 4, and this one tries 4, 6, 12.
    for (auto partner = partners.rbegin(); partner != partners.rend(); ++partner) {
        for (const Integer candidate : {*partner, -*partner}) {
            if (is_root(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

Factoring factor_by_guessing(const Polynomial& p) {
    Factoring f;
    Polynomial current = p;
    // Each round lowers the degree by one. x³ − 6x² + 11x − 6 has the root 1, which leaves x² − 5x
    // + 6, and the formula finds 2 and 3.
    while (current.degree() > 2) {
        const std::optional<Integer> root = guessed_root(current);
        const auto division = root ? divide_by_root(current, *root) : std::nullopt;
        // Without a root, or with the steps array full, what is left is handed back unsolved. rest
        // then holds no solution, so readers must check remaining_solved first.
        if (!division || f.step_count == static_cast<int>(f.steps.size())) {
            f.remaining = current;
            f.remaining_solved = false;
            return f;
        }
        f.steps[static_cast<std::size_t>(f.step_count++)] = {*root, current, division->quotient};
        current = division->quotient;
    }
    f.remaining = current;
    // The remainder may also be linear or constant, which solve_exactly accepts. A root already
    // divided off can turn up here again when it is a multiple one.
    f.rest = solve_exactly(current.terms[2], current.terms[1], current.terms[0]);
    return f;
}

Polynomial derivative(const Polynomial& f) {
    Polynomial d;
    for (std::size_t k = 1; k < f.terms.size(); ++k) {
        d.terms[k - 1] = static_cast<Integer>(k) * f.terms[k];
    }
    return d;
}

// Putting all terms over the common denominator d⁴ leaves a sum of whole numbers and a single
// reduction at the end.
std::optional<Fraction> value_at(const Polynomial& p, const Fraction& x) {
    // Σ t_k·n^k·d^(4−k) / d^4 for x = n/d.
    Integer sum = 0;
    for (std::size_t k = 0; k < p.terms.size(); ++k) {
        std::optional<Integer> term = p.terms[k];
        // The numerator is multiplied in k times and the denominator 4 − k times. For x = 1/2 the
        // x² term gets 1·1·2·2 = 4, which over 2⁴ = 16 is 1/4.
        for (std::size_t i = 0; i < 4 && term; ++i) {
            term = times(*term, i < k ? x.numerator : x.denominator);
        }
        const auto added = term ? plus(sum, *term) : std::nullopt;
        if (!added) {
            return std::nullopt;
        }
        sum = *added;
    }
    Integer denominator = 1;
    for (int i = 0; i < 4; ++i) {
        const auto next = times(denominator, x.denominator);
        if (!next) {
            return std::nullopt;
        }
        denominator = *next;
    }
    return make_fraction(sum, denominator);
}

// The overflow checks apply to the products before reduction, so the result can be empty even
// where the reduced sum would fit.
std::optional<Fraction> add(const Fraction& x, const Fraction& y) {
    const auto a = times(x.numerator, y.denominator);
    const auto b = times(y.numerator, x.denominator);
    const auto d = times(x.denominator, y.denominator);
    if (!a || !b || !d) {
        return std::nullopt;
    }
    const auto n = plus(*a, *b);
    return n ? make_fraction(*n, *d) : std::nullopt;
}

namespace {

// An empty value gives 0 as well, so decide_extrema and decide_inflections go on to the
// sign-change test after an overflow just as they do for a derivative of 0.
int sign(const std::optional<Fraction>& v) {
    if (!v) {
        return 0;
    }
    return v->numerator > 0 ? 1 : (v->numerator < 0 ? -1 : 0);
}

// A rational step to each side of x that stays clear of the other roots:
// half the distance to the nearest, at most 1/2.
Fraction step_clear_of(double x, const std::vector<double>& roots) {
    // Starting at 1 is what limits the step to 1/2. x itself is among the roots and is skipped
    // below, or the distance would be 0.
    double nearest = 1.0;
    for (const double other : roots) {
        if (other != x) {
            nearest = std::min(nearest, std::abs(other - x));
        }
    }
    // Halving gives powers of two, which a double represents exactly. If the nearest root is 0.3
    // away, the step must not exceed 0.15, so 1/2 and 1/4 are refused and 1/8 is taken. The bound
    // of 2^60 ends the loop for roots extremely close together.
    Integer denominator = 2;
    while (1.0 / static_cast<double>(denominator) > nearest / 2.0 &&
           denominator < (Integer{1} << 60)) {
        denominator *= 2;
    }
    return Fraction{1, denominator};
}

// Fills the sign-change test of a candidate: before is the derivative whose
// sign changes or not (f′ or f″), its roots the places to keep clear of.
void test_sign_change(Candidate& c, const Polynomial& before, const std::vector<double>& roots) {
    c.test = Test::sign_change;
    const Fraction step = step_clear_of(to_double(c.x), roots);
    // If adding the step overflows, the test place falls back to the candidate itself.
    c.left = add(c.x, Fraction{-step.numerator, step.denominator}).value_or(c.x);
    c.right = add(c.x, step).value_or(c.x);
    c.left_value = value_at(before, c.left);
    c.right_value = value_at(before, c.right);
}

void add_candidate(auto& list, int& count, const Candidate& candidate) {
    // The first entry for a place stays and later ones are dropped. Zero arrives twice when a = 0,
    // once as the origin and once as a root of the bracket of f′.
    for (int i = 0; i < count; ++i) {
        if (list[static_cast<std::size_t>(i)].x == candidate.x) {
            return;
        }
    }
    // The origin and two roots, or two roots: the list always has room.
    if (static_cast<std::size_t>(count) >= list.size()) {
        return;
    }
    // Insertion from the end: larger entries move up one place until the new one fits, which keeps
    // the list ascending whatever order the candidates come in.
    std::size_t at = static_cast<std::size_t>(count++);
    for (; at > 0 && less(candidate.x, list[at - 1].x); --at) {
        list[at] = list[at - 1];
    }
    list[at] = candidate;
}

// Irrational roots are included although they do not become candidates: the derivative changes
// sign there too, so a test place beyond one would give a misleading sign.
std::vector<double> approximate_roots(const Equation& e, bool with_origin) {
    std::vector<double> roots;
    if (with_origin) {
        roots.push_back(0.0);
    }
    for (int i = 0; i < e.count; ++i) {
        roots.push_back(e.roots[static_cast<std::size_t>(i)].approximate);
    }
    return roots;
}

// Decides each root x of f′ by f″, or by the sign change of f′ where f″ is
// 0; roots are all roots of f′, for keeping the test places clear of them.
void decide_extrema(ExactAnalysis& e, const std::vector<Fraction>& xs,
                    const std::vector<double>& roots) {
    for (const Fraction& x : xs) {
        Candidate candidate;
        candidate.x = x;
        candidate.y = value_at(e.f, x);
        candidate.next = value_at(e.f2, x);
        const int second = sign(candidate.next);
        if (second != 0) {
            candidate.verdict = second < 0 ? Verdict::maximum : Verdict::minimum;
        } else {
            // For f = x³ at 0, f″ is 0 and f′ = 3x² is 3/4 at both −1/2 and 1/2: equal signs, a
            // saddle point. With a change of sign, a positive slope on the left means a maximum.
            test_sign_change(candidate, e.f1, roots);
            const int left = sign(candidate.left_value);
            const int right = sign(candidate.right_value);
            candidate.verdict =
                left == right ? Verdict::saddle : (left > 0 ? Verdict::maximum : Verdict::minimum);
        }
        add_candidate(e.extremum_candidates, e.extremum_candidate_count, candidate);
    }
}

// Inflection candidates: the roots of f″, decided by f‴ or the sign change
// of f″.
void decide_inflections(ExactAnalysis& e) {
    // Stored in the analysis as well as used here. For a cubic the leading argument is 0 and the
    // equation is solved as a linear one.
    e.second = solve_exactly(e.f2.terms[2], e.f2.terms[1], e.f2.terms[0]);
    const std::vector<double> f2_roots = approximate_roots(e.second, false);
    for (int i = 0; i < e.second.count; ++i) {
        const Root& root = e.second.roots[static_cast<std::size_t>(i)];
        // A candidate holds its place as a fraction, so irrational roots of f″ are not listed and
        // do not enter the counts. family_shape repeats this rule by asking for a perfect square.
        if (!root.rational) {
            continue;
        }
        Candidate candidate;
        candidate.x = root.value;
        candidate.y = value_at(e.f, root.value);
        candidate.next = value_at(e.f3, root.value);
        if (sign(candidate.next) != 0) {
            candidate.verdict = Verdict::inflection;
        } else {
            test_sign_change(candidate, e.f2, f2_roots);
            // For f = x⁴ at 0, f‴ is 0 and f″ = 12x² is 3 at both −1/2 and 1/2, so the curve does
            // not change its bend.
            candidate.verdict = sign(candidate.left_value) == sign(candidate.right_value)
                                    ? Verdict::no_inflection
                                    : Verdict::inflection;
        }
        add_candidate(e.inflection_candidates, e.inflection_candidate_count, candidate);
    }
}

// Every real root of a factoring: the guessed ones, then those of the rest.
void roots_of(const Factoring& f, std::vector<Fraction>& rational, std::vector<double>& all) {
    // Multiple roots are appended as often as they were divided off. The callers remove the
    // repeats, by std::unique for the zeros and by add_candidate for the extrema.
    for (int i = 0; i < f.step_count; ++i) {
        const Integer root = f.steps[static_cast<std::size_t>(i)].root;
        rational.push_back(Fraction{root, 1});
        all.push_back(static_cast<double>(root));
    }
    for (int i = 0; f.remaining_solved && i < f.rest.count; ++i) {
        const Root& root = f.rest.roots[static_cast<std::size_t>(i)];
        if (root.rational) {
            rational.push_back(root.value);
        }
        all.push_back(root.rational ? to_double(root.value) : root.approximate);
    }
}

}  // namespace

int ExactAnalysis::extreme_points() const {
    int count = 0;
    for (int i = 0; i < extremum_candidate_count; ++i) {
        const Verdict v = extremum_candidates[static_cast<std::size_t>(i)].verdict;
        count += v == Verdict::maximum || v == Verdict::minimum ? 1 : 0;
    }
    return count;
}

int ExactAnalysis::inflection_points() const {
    int count = 0;
    for (int i = 0; i < inflection_candidate_count; ++i) {
        count += inflection_candidates[static_cast<std::size_t>(i)].verdict == Verdict::inflection
                     ? 1
                     : 0;
    }
    return count;
}

ExactAnalysis analyse_exactly(const curve::Coefficients& k) {
    ExactAnalysis e;
    e.coefficients = k;
    e.f = polynomial_of(k);
    e.f1 = derivative(e.f);
    e.f2 = derivative(e.f1);
    e.f3 = derivative(e.f2);
    const Integer a = e.f.terms[2];
    const Integer b = e.f.terms[3];
    const Integer c = e.f.terms[4];
    e.zero_polynomial = a == 0 && b == 0 && c == 0;
    if (e.zero_polynomial) {
        // Where every x is a zero there is nothing to count: all counts and lists keep their
        // defaults.
        return e;
    }

    // Zeros: the highest power of x that divides f, then the rest.
    e.zero_power = a != 0 ? 2 : (b != 0 ? 3 : 4);
    if (e.zero_power == 2) {
        e.rest = solve_exactly(c, b, a);
    } else if (e.zero_power == 3) {
        e.rest = solve_exactly(0, c, b);
    } else {
        e.rest = solve_exactly(0, 0, c);
    }
    // The 1 is the origin, which is never a root of the rest. For a = 2, b = −3, c = 1 the rest is
    // x² − 3x + 2 with the roots 1 and 2, so there are three zeros.
    e.zeros = 1 + e.rest.count;

    // Extremum candidates: x = 0 and the roots of the bracket of f′.
    e.critical = solve_exactly(4 * c, 3 * b, 2 * a);
    // f′ has the factor x whatever the bracket is, so 0 is a candidate even if the bracket has no
    // real root.
    std::vector<Fraction> xs{Fraction{0, 1}};
    for (int i = 0; i < e.critical.count; ++i) {
        const Root& root = e.critical.roots[static_cast<std::size_t>(i)];
        if (root.rational) {
            xs.push_back(root.value);
        }
    }
    decide_extrema(e, xs, approximate_roots(e.critical, true));
    decide_inflections(e);
    return e;
}

Shape shape_of(const ExactAnalysis& e) {
    Shape s;
    s.degree = std::max(e.f.degree(), 0);
    s.zeros = e.zeros;
    for (int i = 0; i < e.extremum_candidate_count; ++i) {
        const Verdict v = e.extremum_candidates[static_cast<std::size_t>(i)].verdict;
        s.maxima += v == Verdict::maximum ? 1 : 0;
        s.minima += v == Verdict::minimum ? 1 : 0;
        s.saddles += v == Verdict::saddle ? 1 : 0;
    }
    s.inflections = e.inflection_points();
    return s;
}

Shape family_shape(const curve::Coefficients& k) {
    // Within ±2^15 no step of the analysis overflows, so that it decides as
    // the reasoning below does. Beyond, and where it tests the sign change
    // at a double root of f′ besides 0, the analysis itself answers.
    constexpr double reasoned = 32768.0;
    const Polynomial f = polynomial_of(k);
    const Integer a = f.terms[2];
    const Integer b = f.terms[3];
    const Integer c = f.terms[4];
    const Integer critical_discriminant = 9 * b * b - 32 * a * c;  // of 4c·x² + 3b·x + 2a
    // The last condition picks out the double root −3b/(8c) of the bracket, which is not 0 when b
    // ≠ 0.
    if (!(std::abs(k.a) <= reasoned && std::abs(k.b) <= reasoned && std::abs(k.c) <= reasoned) ||
        (a == 0 && b == 0 && c == 0) || (c != 0 && critical_discriminant == 0 && b != 0)) {
        return shape_of(analyse_exactly(k));
    }
    Shape s;
    // One extreme point at x = 0 decided by f″(0) = 2a, or at a root of f′
    // of odd order with the sign of the leading coefficient there.
    const auto one_extremum = [&s](Integer decisive) { (decisive < 0 ? s.maxima : s.minima) += 1; };
    if (c != 0) {
        s.degree = 4;
        // f = x²·(c·x² + b·x + a): 0 and the distinct roots of the bracket.
        const Integer discriminant = b * b - 4 * a * c;
        // With a = 0 the bracket itself has the root 0, which coincides with the origin and adds
        // no zero; just −b/c can be new.
        s.zeros = a == 0 ? (b != 0 ? 2 : 1) : (discriminant < 0 ? 1 : (discriminant == 0 ? 2 : 3));
        // f′ = x·(4c·x² + 3b·x + 2a); only rational roots are candidates.
        if (critical_discriminant == 0) {  // b = a = 0: f′ = 4c·x³
            one_extremum(c);
        } else if (critical_discriminant > 0 && exact_square_root(critical_discriminant)) {
            if (a == 0) {  // f′ = x²·(4c·x + 3b): a saddle point at 0
                s.saddles = 1;
                one_extremum(c);
            } else {  // three simple roots: f″ alternates, positive at the largest for c > 0
                // For a = −2, b = 0, c = 1 the discriminant is 64 and the bracket 4x² − 4 has the
                // roots ±1: a maximum at 0 between two minima.
                s.maxima = c > 0 ? 1 : 2;
                s.minima = 3 - s.maxima;
            }
        } else {  // 0 alone; a ≠ 0 here
            // Reached when the bracket has no rational roots. a = 0 cannot get here, since the
            // discriminant would be 9b², which is 0 or a square.
            one_extremum(a);
        }
        // f″ = 12c·x² + 6b·x + 2a: two rational roots of sign change, or none.
        const Integer second_discriminant = 36 * b * b - 96 * a * c;
        // A discriminant of 0 means a double root, where f″ keeps its sign. With b = 0 and c = 1,
        // a = −6 gives 576 = 24² and two inflection points, while a = −2 gives 192, no square, and
        // none are counted.
        s.inflections = second_discriminant > 0 && exact_square_root(second_discriminant) ? 2 : 0;
    } else if (b != 0) {
        s.degree = 3;
        s.zeros = a != 0 ? 2 : 1;
        if (a == 0) {  // f′ = 3b·x²
            s.saddles = 1;
        } else {  // f″(0) = 2a and f″(−2a/3b) = −2a
            s.maxima = 1;
            s.minima = 1;
        }
        // f″ is linear here and changes sign at its one root; for a = 0 that is the saddle point,
        // which counts as an inflection point too.
        s.inflections = 1;
    } else {
        s.degree = 2;
        s.zeros = 1;
        one_extremum(a);
    }
    return s;
}

ExactAnalysis analyse_shifted_exactly(const curve::Coefficients& g, Integer h) {
    // Unshifted and zero polynomials keep the simpler route, so shift stays 0 and the two
    // factorings stay unused for them.
    if (h == 0 || (g.a == 0 && g.b == 0 && g.c == 0)) {
        return analyse_exactly(g);
    }
    ExactAnalysis e;
    e.coefficients = g;
    e.shift = h;
    e.f = shifted_polynomial(g, h);
    e.f1 = derivative(e.f);
    e.f2 = derivative(e.f1);
    e.f3 = derivative(e.f2);

    e.zero_factoring = factor_by_guessing(e.f);
    std::vector<Fraction> zeros;
    std::vector<double> ignored;
    roots_of(e.zero_factoring, zeros, ignored);
    // std::unique removes neighbours alone, so equal zeros must be sorted together first. (x − 2)³
    // yields 2 from the guess and 2 from the formula, and one zero remains.
    std::sort(zeros.begin(), zeros.end(), less);
    zeros.erase(std::unique(zeros.begin(), zeros.end()), zeros.end());
    int irrational = 0;
    // Irrational roots come from the one quadratic at the end, where they are two different
    // numbers, and they cannot equal a rational zero. They can be added without a check for
    // repeats.
    for (int i = 0; e.zero_factoring.remaining_solved && i < e.zero_factoring.rest.count; ++i) {
        irrational += e.zero_factoring.rest.roots[static_cast<std::size_t>(i)].rational ? 0 : 1;
    }
    e.zeros = static_cast<int>(zeros.size()) + irrational;

    // A shift generally removes the factor x from f′, so the origin is not added by hand as in
    // analyse_exactly; all candidates come from the factoring.
    e.critical_factoring = factor_by_guessing(e.f1);
    std::vector<Fraction> xs;
    std::vector<double> roots;
    roots_of(e.critical_factoring, xs, roots);
    decide_extrema(e, xs, roots);
    decide_inflections(e);
    return e;
}

}  // namespace curve::exact
