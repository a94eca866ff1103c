#include "curve/equation.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace curve {
namespace {

std::vector<std::uint64_t> positive_divisors(std::uint64_t n) {
    std::vector<std::uint64_t> small;
    std::vector<std::uint64_t> large;
    for (std::uint64_t d = 1; d * d <= n; ++d) {
        if (n % d == 0) {
            small.push_back(d);
            if (d != n / d) {
                large.push_back(n / d);
            }
        }
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

// p times the least common multiple of its denominators: whole coefficients
// with the same roots.
std::vector<BigInteger> whole_multiple(const RationalPolynomial& p) {
    const BigInteger common = std::accumulate(
        p.terms.begin(), p.terms.end(), BigInteger(1), [](const BigInteger& m, const Rational& t) {
            return BigInteger(m / greatest_common_divisor(m, t.denominator) * t.denominator);
        });
    std::vector<BigInteger> whole(p.terms.size());
    std::transform(p.terms.begin(), p.terms.end(), whole.begin(), [&](const Rational& t) {
        return BigInteger(t.numerator * (common / t.denominator));
    });
    return whole;
}

// Whether n/q is a root of the polynomial with the whole coefficients w of
// degree `degree`: q^degree · w(n/q) = Σ w_k · n^k · q^(degree − k) = 0.
bool is_root(const std::vector<BigInteger>& w, int degree, std::int64_t n, std::uint64_t q) {
    BigInteger sum = 0;
    BigInteger n_power = 1;
    for (int k = 0; k <= degree; ++k) {
        BigInteger q_power = 1;
        for (int i = k; i < degree; ++i) {
            q_power *= q;
        }
        sum += w[static_cast<std::size_t>(k)] * n_power * q_power;
        n_power *= n;
    }
    return sum == 0;
}

HornerStep divide(const RationalPolynomial& p, const Rational& root) {
    HornerStep step{0, 0, root, p, {}};
    const int degree = p.degree();
    Rational carried;
    for (int k = degree; k >= 1; --k) {
        carried = carried * root + p.terms[static_cast<std::size_t>(k)];
        step.quotient.terms[static_cast<std::size_t>(k - 1)] = carried;
    }
    return step;
}

Quadratic formula_for(const Rational& a, const Rational& b, const Rational& c) {
    Quadratic q{a, b, c, Rational{}, {}, Rational{}};
    if (a.is_zero()) {
        return q;
    }
    q.discriminant = b * b - rational(4) * a * c;
    if (sign(q.discriminant) >= 0) {
        // √(u/v) = √(u·v) / v.
        q.root_of_discriminant =
            simplified_root(q.discriminant.numerator * q.discriminant.denominator);
        q.root_scale = rational(q.root_of_discriminant.outside, q.discriminant.denominator);
    }
    return q;
}

int sign_at(const RationalPolynomial& p, const Rational& x) { return sign(value_at(p, x)); }

RationalPolynomial difference(RationalPolynomial a, const RationalPolynomial& b) {
    for (std::size_t k = 0; k < a.terms.size(); ++k) {
        a.terms[k] = a.terms[k] - b.terms[k];
    }
    return a;
}

// Sturm's chain: the number of distinct real roots in (a, b], for a and b
// no roots, is the number of sign changes along it at a less that at b.
struct SturmChain {
    std::vector<RationalPolynomial> chain;

    explicit SturmChain(const RationalPolynomial& p) {
        chain.push_back(p);
        chain.push_back(derivative(p));
        while (chain.back().degree() > 0) {
            RationalPolynomial next = remainder(chain[chain.size() - 2], chain.back());
            if (next.degree() < 0) {
                break;
            }
            std::transform(next.terms.begin(), next.terms.end(), next.terms.begin(),
                           [](const Rational& t) { return -t; });
            chain.push_back(next);
        }
    }

    [[nodiscard]] int changes_at(const Rational& x) const {
        int changes = 0;
        int last = 0;
        for (const RationalPolynomial& s : chain) {
            const int now = sign_at(s, x);
            if (now != 0) {
                changes += last != 0 && now != last ? 1 : 0;
                last = now;
            }
        }
        return changes;
    }
};

RealRoot exact_root(const Surd& value, int times) {
    RealRoot root;
    root.value = value;
    root.hundredths = hundredths_of(value);
    root.decimals = root.hundredths;
    root.approximate = to_double(value);
    root.multiplicity = times;
    return root;
}

// The double value of p, for the picture only.
double approximate_value(const std::array<double, RationalPolynomial::most_terms>& p, double x) {
    double sum = 0.0;
    for (std::size_t k = p.size(); k-- > 0;) {
        sum = sum * x + p[k];
    }
    return sum;
}

// The decimals of a root p has alone in (low, high), with opposite signs at
// both ends, to `places` places: the boundary (2k+1)/(2·10^places) between
// two roundings at which p changes its sign once more, found by halving;
// low and high then drawn in to the boundaries of that rounding. A root that
// is such a boundary itself is exact.
void round_root(const RationalPolynomial& p, RealRoot& root, int places) {
    const int s_low = sign_at(p, root.low);
    const BigInteger scale = pow(BigInteger(10), static_cast<unsigned>(places));
    const auto boundary = [&](const BigInteger& k) { return rational(2 * k + 1, 2 * scale); };
    const auto side = [&](const BigInteger& k) {
        const Rational b = boundary(k);
        if (!less(root.low, b)) {
            return s_low;
        }
        if (!less(b, root.high)) {
            return -s_low;
        }
        return sign_at(p, b);
    };
    BigInteger first = floor_of(root.low * rational(scale)) - 2;
    BigInteger last = ceiling_of(root.high * rational(scale)) + 2;
    // The smallest k whose boundary is the root or lies right of it.
    while (first < last) {
        const BigInteger middle = first + (last - first) / 2;
        if (side(middle) == s_low) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    if (side(first) == 0) {
        root = exact_root(surd_of(boundary(first)), root.multiplicity);
        return;
    }
    root.decimals = first;
    root.places = places;
    if (places == 2) {
        root.hundredths = first;
    }
    if (less(root.low, boundary(first - 1))) {
        root.low = boundary(first - 1);
    }
    if (less(boundary(first), root.high)) {
        root.high = boundary(first);
    }
    // For the picture: halved in doubles within the certified bracket.
    std::array<double, RationalPolynomial::most_terms> terms{};
    std::transform(p.terms.begin(), p.terms.end(), terms.begin(),
                   [](const Rational& t) { return to_double(t); });
    double low = to_double(root.low);
    double high = to_double(root.high);
    const bool negative_low = approximate_value(terms, low) < 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        ((approximate_value(terms, middle) < 0) == negative_low ? low : high) = middle;
    }
    root.approximate = (low + high) / 2;
}

// Every real root of p, which has no multiple root, bracketed and rounded;
// a root met exactly on the way is exact.
std::vector<RealRoot> isolated_roots(const RationalPolynomial& p) {
    const SturmChain sturm(p);
    const int degree = p.degree();
    // Every root lies within 1 + max |a_k / a_n| (Cauchy).
    Rational bound;
    for (int k = 0; k < degree; ++k) {
        Rational q =
            p.terms[static_cast<std::size_t>(k)] / p.terms[static_cast<std::size_t>(degree)];
        q = sign(q) < 0 ? -q : q;
        bound = less(bound, q) ? q : bound;
    }
    const Rational limit = rational(floor_of(bound) + 2);
    std::vector<RealRoot> roots;
    struct Piece {
        Rational low;
        Rational high;
        int count;
    };
    std::vector<Piece> open{{-limit, limit, sturm.changes_at(-limit) - sturm.changes_at(limit)}};
    while (!open.empty()) {
        const Piece piece = open.back();
        open.pop_back();
        if (piece.count == 0) {
            continue;
        }
        if (piece.count == 1) {
            RealRoot root;
            root.exact = false;
            root.isolating = p;
            root.low = piece.low;
            root.high = piece.high;
            root.isolated_low = piece.low;
            root.isolated_high = piece.high;
            roots.push_back(root);
            continue;
        }
        const Rational middle = (piece.low + piece.high) / rational(2);
        if (sign_at(p, middle) != 0) {
            const int at_middle = sturm.changes_at(middle);
            open.push_back({middle, piece.high, at_middle - sturm.changes_at(piece.high)});
            open.push_back({piece.low, middle, sturm.changes_at(piece.low) - at_middle});
            continue;
        }
        // A root met exactly: the places beside it drawn in until no other
        // root is as near.
        roots.push_back(exact_root(surd_of(middle), 1));
        Rational step = (piece.high - piece.low) / rational(4);
        for (;; step = step / rational(2)) {
            const Rational below = middle - step;
            const Rational above = middle + step;
            if (sign_at(p, below) != 0 && sign_at(p, above) != 0 &&
                sturm.changes_at(below) - sturm.changes_at(above) == 1) {
                break;
            }
        }
        const Rational below = middle - step;
        const Rational above = middle + step;
        open.push_back({above, piece.high, sturm.changes_at(above) - sturm.changes_at(piece.high)});
        open.push_back({piece.low, below, sturm.changes_at(piece.low) - sturm.changes_at(below)});
    }
    for (RealRoot& root : roots) {
        if (!root.exact) {
            round_root(p, root, 2);
        }
    }
    return roots;
}

// p = c · a₁ · a₂² · a₃³ · a₄⁴ with square-free a_i without common factors
// (Yun): a_i at index i − 1.
std::vector<RationalPolynomial> square_free_factors(const RationalPolynomial& p) {
    std::vector<RationalPolynomial> factors;
    const RationalPolynomial p1 = derivative(p);
    const RationalPolynomial common = common_divisor(p, p1);
    RationalPolynomial b = quotient(p, common);
    RationalPolynomial d = difference(quotient(p1, common), derivative(b));
    while (b.degree() > 0) {
        const RationalPolynomial a = common_divisor(b, d);
        factors.push_back(a);
        b = quotient(b, a);
        d = difference(quotient(d, a), derivative(b));
    }
    return factors;
}

// The rational with the smallest denominator in [low; high] (0 < low),
// by the continued fraction.
Rational simplest_positive_between(const Rational& low, const Rational& high) {
    const BigInteger whole = floor_of(low);
    if (rational(whole) == low || !less(high, rational(whole + 1))) {
        return rational(rational(whole) == low ? whole : BigInteger(whole + 1));
    }
    const Rational w = rational(whole);
    return w + rational(1) /
                   simplest_positive_between(rational(1) / (high - w), rational(1) / (low - w));
}

Rational simplest_between(const Rational& low, const Rational& high) {
    if (sign(low) <= 0 && sign(high) >= 0) {
        return Rational{};
    }
    return sign(low) > 0 ? simplest_positive_between(low, high)
                         : -simplest_positive_between(-high, -low);
}

// A root found numerically that is rational after all, made exact: a
// rational root n/q of p has q dividing the leading coefficient L of p's
// whole multiple, so it is the simplest rational in any bracket narrower
// than 1/L², where no other such fraction fits.
void recognise_rational(const RationalPolynomial& p, RealRoot& root) {
    const std::vector<BigInteger> whole = whole_multiple(p);
    const BigInteger& leading = whole[static_cast<std::size_t>(p.degree())];
    const unsigned needed = 2 * (msb(magnitude(leading)) + 1) + 2;
    for (unsigned bits = 8;; bits = std::min(2 * bits, needed)) {
        Rational low;
        Rational high;
        narrowed(root, bits, low, high);
        const Rational candidate = simplest_between(low, high);
        if (sign(value_at(p, candidate)) == 0) {
            root = exact_root(surd_of(candidate), root.multiplicity);
            return;
        }
        if (bits >= needed) {
            return;
        }
    }
}

// Every real root of p (degree 3 or 4), numerically, each counted as often
// as it is a root; those that are rational recognised where no guessing
// has ruled them out.
void solve_numerically(Solving& s) {
    s.method = Method::numeric;
    const std::vector<RationalPolynomial> factors = square_free_factors(s.remaining);
    s.square_free = s.remaining;
    if (factors.size() > 1) {
        s.square_free = factors[0];
        for (std::size_t i = 1; i < factors.size(); ++i) {
            RationalPolynomial product;
            const std::size_t left = static_cast<std::size_t>(s.square_free.degree()) + 1;
            const std::size_t right = static_cast<std::size_t>(factors[i].degree()) + 1;
            for (std::size_t a = 0; a < left; ++a) {
                for (std::size_t b = 0; b < right; ++b) {
                    product.terms[a + b] =
                        product.terms[a + b] + s.square_free.terms[a] * factors[i].terms[b];
                }
            }
            s.square_free = product;
        }
    }
    for (RealRoot root : isolated_roots(s.square_free)) {
        for (std::size_t i = 0; i < factors.size(); ++i) {
            const bool here = root.exact
                                  ? sign(value_at(factors[i], root.value.rational_part)) == 0
                                  : sign_at(factors[i], root.low) != sign_at(factors[i], root.high);
            if (here) {
                root.multiplicity = static_cast<int>(i) + 1;
            }
        }
        if (!root.exact && s.too_many_candidates) {
            recognise_rational(s.square_free, root);
        }
        s.roots.push_back(root);
    }
}

void add_root(std::vector<RealRoot>& roots, const Surd& value, int times) {
    for (RealRoot& known : roots) {
        // Roots under different square-free radicands differ: √2 and √6 are
        // independent over the rationals.
        const bool comparable = known.value.is_rational() == value.is_rational() &&
                                (value.is_rational() || known.value.radicand == value.radicand);
        if (known.exact && comparable && sign(known.value - value) == 0) {
            known.multiplicity += times;
            return;
        }
    }
    roots.push_back(exact_root(value, times));
}

// The rational roots of `remaining` (degree 3 or more) guessed and divided
// off, as long as the candidates are few enough.
void guess_roots(Solving& s) {
    for (int left = s.remaining.degree(); left >= 3; left = s.remaining.degree()) {
        const std::vector<BigInteger> whole = whole_multiple(s.remaining);
        const BigInteger& constant = whole[0];
        const BigInteger& leading = whole[static_cast<std::size_t>(left)];
        if (magnitude(constant) > largest_guessed_term ||
            magnitude(leading) > largest_guessed_term) {
            s.too_many_candidates = true;
            return;
        }
        const std::vector<std::uint64_t> numerators =
            positive_divisors(magnitude(constant).convert_to<std::uint64_t>());
        const std::vector<std::uint64_t> denominators =
            positive_divisors(magnitude(leading).convert_to<std::uint64_t>());
        // Each candidate once, in lowest terms: n/q with n and q coprime
        // (the others were listed before, with a smaller q).
        std::size_t count = 0;
        for (const std::uint64_t q : denominators) {
            for (const std::uint64_t n : numerators) {
                count += std::gcd(n, q) == 1 ? 2 : 0;
            }
        }
        if (count > most_candidates) {
            s.too_many_candidates = true;
            s.candidate_count = count;
            return;
        }
        std::vector<Rational> candidates;
        candidates.reserve(count);
        bool found = false;
        for (const std::uint64_t q : denominators) {
            for (const std::uint64_t n : numerators) {
                if (std::gcd(n, q) != 1) {
                    continue;
                }
                for (const std::int64_t signed_n :
                     {static_cast<std::int64_t>(n), -static_cast<std::int64_t>(n)}) {
                    candidates.push_back(rational(BigInteger(signed_n), BigInteger(q)));
                    if (!found && is_root(whole, left, signed_n, q)) {
                        found = true;
                        HornerStep step = divide(s.remaining, candidates.back());
                        step.constant_term = constant;
                        step.leading_term = leading;
                        s.guesses.push_back(step);
                        add_root(s.roots, surd_of(candidates.back()), 1);
                        s.remaining = step.quotient;
                    }
                }
                if (found) {
                    break;
                }
            }
            if (found) {
                break;
            }
        }
        if (!found) {
            s.tried = candidates;
            return;
        }
    }
}

}  // namespace

std::vector<Surd> formula_roots(const Quadratic& q) {
    if (q.a.is_zero()) {
        if (q.b.is_zero()) {
            return {};
        }
        return {surd_of(-q.c / q.b)};
    }
    const int s = sign(q.discriminant);
    if (s < 0) {
        return {};
    }
    const Rational middle = -q.b / (rational(2) * q.a);
    if (s == 0) {
        return {surd_of(middle)};
    }
    const Rational half = q.root_scale / (rational(2) * q.a);
    const BigInteger& d = q.root_of_discriminant.inside;
    Surd first{middle - half, Rational{}, 1};
    Surd second{middle + half, Rational{}, 1};
    if (d != 1) {
        first = Surd{middle, -half, d};
        second = Surd{middle, half, d};
    }
    if (sign(second - first) < 0) {
        std::swap(first, second);
    }
    return {first, second};
}

int compare(const RealRoot& root, const Rational& x) {
    if (root.exact) {
        return sign(root.value - surd_of(x));
    }
    if (!less(root.low, x)) {
        return 1;  // x ≤ low < root
    }
    if (!less(x, root.high)) {
        return -1;  // root < high ≤ x
    }
    // Inside the bracket: on the side of the end whose sign p has there.
    const int here = sign_at(root.isolating, x);
    if (here == 0) {
        return 0;
    }
    return here == sign_at(root.isolating, root.high) ? -1 : 1;
}

void narrowed(const RealRoot& root, unsigned bits, Rational& low, Rational& high) {
    if (root.exact) {
        bracket(root.value, bits, low, high);
        return;
    }
    // Halved over one common denominator D, doubled each step, with the
    // sign of the whole multiple w of the polynomial at m/D taken from
    // D^n · w(m/D) = Σ w_k · m^k · D^(n−k), in integers: no fraction is
    // reduced on the way.
    const std::vector<BigInteger> w = whole_multiple(root.isolating);
    const int n = root.isolating.degree();
    const auto sign_at_place = [&](const BigInteger& m, const BigInteger& d) {
        BigInteger sum = w[static_cast<std::size_t>(n)];
        BigInteger d_power = 1;
        for (int k = n - 1; k >= 0; --k) {
            d_power *= d;
            sum = sum * m + w[static_cast<std::size_t>(k)] * d_power;
        }
        return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
    };
    BigInteger d = root.low.denominator /
                   greatest_common_divisor(root.low.denominator, root.high.denominator) *
                   root.high.denominator;
    BigInteger a = root.low.numerator * (d / root.low.denominator);
    BigInteger b = root.high.numerator * (d / root.high.denominator);
    const int high_sign = sign_at_place(b, d);
    // Done when (b − a)/d ≤ 2^−bits.
    while (((b - a) << bits) > d) {
        a <<= 1;
        b <<= 1;
        d <<= 1;
        const BigInteger middle = (a + b) / 2;
        const int s = sign_at_place(middle, d);
        if (s == 0) {
            low = rational(middle, d);
            high = low;
            return;
        }
        (s == high_sign ? b : a) = middle;
    }
    low = rational(a, d);
    high = rational(b, d);
}

bool root_less(const RealRoot& a, const RealRoot& b) {
    if (a.exact && b.exact && a.value.is_rational()) {
        return compare(b, a.value.rational_part) > 0;
    }
    if (a.exact && b.exact && b.value.is_rational()) {
        return compare(a, b.value.rational_part) < 0;
    }
    if (a.exact && b.exact && a.value.radicand == b.value.radicand) {
        return sign(a.value - b.value) < 0;
    }
    if (!b.exact && a.exact && a.value.is_rational()) {
        return compare(b, a.value.rational_part) > 0;
    }
    if (!a.exact && b.exact && b.value.is_rational()) {
        return compare(a, b.value.rational_part) < 0;
    }
    // Distinct roots: their brackets drawn in until they part.
    for (unsigned bits = 16;; bits *= 2) {
        Rational a_low;
        Rational a_high;
        Rational b_low;
        Rational b_high;
        narrowed(a, bits, a_low, a_high);
        narrowed(b, bits, b_low, b_high);
        if (less(a_high, b_low)) {
            return true;
        }
        if (less(b_high, a_low)) {
            return false;
        }
        if (a_low == a_high && b_low == b_high && a_low == b_low) {
            return false;  // the same root
        }
    }
}

namespace {

// A root's decimals to `places` places.
void round_to(RealRoot& root, int places) {
    if (!root.exact) {
        round_root(root.isolating, root, places);
    }
    if (root.exact) {
        root.decimals = decimals_of(root.value, places);
        root.places = places;
    }
}

void tell_apart(std::vector<RealRoot>& roots) {
    // (The places found are those each root is left rounded to.)
    static_cast<void>(places_to_tell_apart(
        roots.size(),
        [&](std::size_t i, int places) {
            if (places != roots[i].places) {
                round_to(roots[i], places);
            }
            return roots[i].decimals;
        },
        [&](std::size_t i) { return roots[i].exact && sign(roots[i].value) == 0; }));
}

Solving solve_in_steps(const RationalPolynomial& p) {
    Solving s;
    s.p = p;
    const int degree = p.degree();
    if (degree < 0) {
        s.every_x = true;
        return s;
    }
    // x^k factored out.
    while (s.x_power < degree && p.terms[static_cast<std::size_t>(s.x_power)].is_zero()) {
        ++s.x_power;
    }
    for (int k = s.x_power; k <= degree; ++k) {
        s.rest.terms[static_cast<std::size_t>(k - s.x_power)] =
            p.terms[static_cast<std::size_t>(k)];
    }
    if (s.x_power > 0) {
        add_root(s.roots, surd_of(Rational{}), s.x_power);
    }
    s.remaining = s.rest;
    const auto& t = s.remaining.terms;
    const bool biquadratic = s.remaining.degree() == 4 && t[1].is_zero() && t[3].is_zero();
    if (biquadratic) {
        s.method = Method::biquadratic;
        s.formula = formula_for(t[4], t[2], t[0]);
        s.z_roots = formula_roots(s.formula);
        for (const Surd& z : s.z_roots) {
            if (sign(z) <= 0 || !z.is_rational()) {
                continue;  // z = 0 is no root here (the constant term is not 0)
            }
            // x = ±√z.
            const Surd plus = square_root(z.rational_part);
            // A double root z gives two double roots x.
            const int times = sign(s.formula.discriminant) == 0 ? 2 : 1;
            add_root(s.roots, Surd{-plus.rational_part, -plus.root_factor, plus.radicand}, times);
            add_root(s.roots, plus, times);
        }
        // Where D is no square, z is irrational, and x = ±√z has no simpler
        // form: the quartic then has no rational root and no multiple one,
        // and its real roots are bracketed and rounded numerically.
        const bool nested = std::any_of(s.z_roots.begin(), s.z_roots.end(), [](const Surd& z) {
            return !z.is_rational() && sign(z) > 0;
        });
        if (nested) {
            s.square_free = s.remaining;
            s.roots = isolated_roots(s.remaining);
        }
        std::sort(s.roots.begin(), s.roots.end(), root_less);
        return s;
    }
    guess_roots(s);
    const int left = s.remaining.degree();
    if (left >= 3) {
        const RationalPolynomial common =
            s.too_many_candidates ? RationalPolynomial{}
                                  : common_divisor(s.remaining, derivative(s.remaining));
        // Without a rational root, a quartic with a multiple root is the
        // square of a quadratic.
        if (common.degree() == 2 && left == 4) {
            s.method = Method::square;
            s.square_base = common;
            s.formula = formula_for(common.terms[2], common.terms[1], common.terms[0]);
            for (const Surd& r : formula_roots(s.formula)) {
                add_root(s.roots, r, 2);
            }
        } else {
            solve_numerically(s);
        }
    } else if (left >= 1) {
        s.method = left == 2 ? Method::quadratic : Method::linear;
        const auto& r = s.remaining.terms;
        s.formula = left == 2 ? formula_for(r[2], r[1], r[0]) : formula_for(Rational{}, r[1], r[0]);
        const int times = left == 2 && sign(s.formula.discriminant) == 0 ? 2 : 1;
        for (const Surd& root : formula_roots(s.formula)) {
            add_root(s.roots, root, times);
        }
    }
    std::sort(s.roots.begin(), s.roots.end(), root_less);
    return s;
}

}  // namespace

// Every root's decimals to as many places as it takes to tell it from its
// neighbours and from 0: ±0,001 are not both "≈ 0".
Solving solve(const RationalPolynomial& p) {
    Solving s = solve_in_steps(p);
    tell_apart(s.roots);
    return s;
}

namespace {

// Whether y·scale rounds to exactly one more than `below`.
bool above_next(const BigInteger& below, const Rational& y, const Rational& scale) {
    return rounded(y * scale) == below + 1;
}

}  // namespace

BigInteger hundredths_of_value(const RationalPolynomial& p, const RealRoot& root) {
    if (root.exact) {
        return hundredths_of(value_at(p, root.value));
    }
    // p(root) = p(m) ± M·w/2 for the middle m of a bracket of width w, M a
    // bound of |p′| on it; drawn in until both ends round alike.
    const RationalPolynomial p1 = derivative(p);
    const Rational hundred = rational(100);
    for (unsigned bits = 16;; bits *= 2) {
        Rational low;
        Rational high;
        narrowed(root, bits, low, high);
        const Rational middle = (low + high) / rational(2);
        const Rational value = value_at(p, middle);
        Rational reach = sign(low) < 0 ? -low : low;
        reach =
            less(reach, sign(high) < 0 ? -high : high) ? (sign(high) < 0 ? -high : high) : reach;
        Rational slope;
        Rational power = rational(1);
        for (const Rational& c : p1.terms) {
            slope = slope + (sign(c) < 0 ? -c : c) * power;
            power = power * reach;
        }
        const Rational error = slope * (high - low) / rational(2);
        BigInteger below = rounded((value - error) * hundred);
        if (below == rounded((value + error) * hundred)) {
            return below;
        }
        if (low == high) {
            return rounded(value * hundred);  // the root met exactly
        }
        if (bits >= 256 && above_next(below, value + error, hundred)) {
            // So near a boundary between two roundings that it may be one:
            // p(root) = b exactly where the root is one of p − b, too.
            const Rational b = rational(2 * below + 1, BigInteger(200));
            RationalPolynomial shifted = p;
            shifted.terms[0] = shifted.terms[0] - b;
            const RationalPolynomial common = common_divisor(root.isolating, shifted);
            if (common.degree() >= 1 && sign_at(common, low) != sign_at(common, high)) {
                return rounded(b * hundred);
            }
        }
    }
}

}  // namespace curve
