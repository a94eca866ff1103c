/*
 * Calculates with numbers r + s·√d without rounding, and turns them into decimals at the very end.
 * Roots enter through square_root, which simplifies the radicand; sums and products then stay
 * under that one d. Comparisons go through sign, which squares instead of approximating. For
 * digits, bracket encloses √d between two fractions, rounded narrows that enclosure until the
 * whole number is settled, and places_to_tell_apart asks for more decimals while neighbours still
 * look alike.
 */
#include "curve/surd.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace curve {

Surd surd_of(const Rational& r) { return Surd{r, Rational{}, 1}; }

namespace {

// The radicand both share.
BigInteger common_radicand(const Surd& x, const Surd& y) {
    // A rational operand adopts the other's radicand, so 3 + √2 works under 2 whatever radicand
    // the 3 carries.
    if (x.is_rational()) {
        return y.is_rational() ? BigInteger(1) : y.radicand;
    }
    if (y.is_rational() || x.radicand == y.radicand) {
        return x.radicand;
    }
    throw std::domain_error("surds under different roots");
}

}  // namespace

// The result keeps d even if the roots cancel: √2 − √2 has factor 0 and radicand 2. Test for
// rational numbers with is_rational, not by the radicand.
Surd operator+(const Surd& x, const Surd& y) {
    const BigInteger d = common_radicand(x, y);
    return Surd{x.rational_part + y.rational_part,
                (x.is_rational() ? Rational{} : x.root_factor) +
                    (y.is_rational() ? Rational{} : y.root_factor),
                d};
}

Surd operator-(const Surd& x, const Surd& y) {
    return x + Surd{-y.rational_part, -y.root_factor, y.radicand};
}

Surd operator*(const Surd& x, const Surd& y) {
    const BigInteger d = common_radicand(x, y);
    const Rational xs = x.is_rational() ? Rational{} : x.root_factor;
    const Rational ys = y.is_rational() ? Rational{} : y.root_factor;
    // The product of the two root parts is rational, since √d·√d = d: (1 + √2)(1 − √2) gives 1 − 2
    // = −1 with root factor 0.
    const Rational r = x.rational_part * y.rational_part + xs * ys * rational(d);
    const Rational s = x.rational_part * ys + xs * y.rational_part;
    return Surd{r, s, d};
}

int sign(const Surd& x) {
    const int r = sign(x.rational_part);
    const int s = x.is_rational() ? 0 : sign(x.root_factor);
    if (s == 0 || r == s) {
        return r != 0 ? r : s;
    }
    if (r == 0) {
        return s;
    }
    // Opposite signs: the larger of r² and s²·d wins.
    const Rational difference =
        x.rational_part * x.rational_part - x.root_factor * x.root_factor * rational(x.radicand);
    // For 3 − 2√2 this compares 9 with 8, so the rational part wins and the sign is 1. A tie
    // cannot occur while d is no perfect square, as the number is then irrational.
    return sign(difference) > 0 ? r : s;
}

double to_double(const Surd& x) {
    if (x.is_rational()) {
        return to_double(x.rational_part);
    }
    // In doubles where the two parts do not nearly cancel, else from a
    // bracket of 80 bits.
    const double r = to_double(x.rational_part);
    const double s = to_double(x.root_factor) * std::sqrt(to_double(rational(x.radicand)));
    const double sum = r + s;
    // Parts of the same sign cannot cancel. With opposite signs, a sum above a millionth of the
    // larger part still keeps about ten of a double's sixteen digits.
    if ((r >= 0) == (s >= 0) || std::fabs(sum) > 1e-6 * std::fmax(std::fabs(r), std::fabs(s))) {
        return sum;
    }
    Rational low;
    Rational high;
    bracket(x, 80, low, high);
    return to_double(low);
}

BigInteger rounded(const Surd& x) {
    if (x.is_rational()) {
        return rounded(x.rational_part);
    }
    // Irrational: never half way. floor(x + 1/2) from a bracket of x
    // narrower than the distance to the next boundary, found exactly.
    const Surd shifted = x + surd_of(rational(1, 2));
    Rational low;
    Rational high;
    // The bracket's width is |s|/2^bits, so a large s may need several doublings before at most
    // one whole number lies inside.
    for (unsigned bits = 16;; bits *= 2) {
        bracket(shifted, bits, low, high);
        BigInteger below = floor_of(low);
        BigInteger above = floor_of(high);
        if (above == below) {
            return below;
        }
        // More bits might never separate x + 1/2 from a whole number very close to it, so the
        // exact sign decides. For 100·√2 the shifted value is about 141.92, which gives 141.
        if (above == below + 1) {
            // The one whole number between: x + 1/2 lies on one side of it.
            return sign(shifted - surd_of(rational(above))) > 0 ? above : below;
        }
    }
}

// places must not be negative, as it becomes an unsigned exponent.
BigInteger decimals_of(const Surd& x, int places) {
    return rounded(x * surd_of(rational(pow(BigInteger(10), static_cast<unsigned>(places)))));
}

BigInteger hundredths_of(const Surd& x) { return decimals_of(x, 2); }

std::vector<int> places_to_tell_apart(std::size_t count,
                                      const std::function<BigInteger(std::size_t, int)>& decimals,
                                      const std::function<bool(std::size_t)>& is_zero) {
    std::vector<int> places(count, 2);
    std::vector<BigInteger> shown(count);
    for (std::size_t i = 0; i < count; ++i) {
        shown[i] = decimals(i, 2);
    }
    // Compared as numbers, not as digits, because neighbours may have different counts of places:
    // 141 at two places equals 1410 at three.
    const auto value = [&](std::size_t i) {
        return rational(shown[i], pow(BigInteger(10), static_cast<unsigned>(places[i])));
    };
    for (;;) {
        // All marks are set before any number is refined, so both of a clashing pair grow in the
        // same pass. 0.123 and 0.124 both show 12 at two places, then 123 and 124 at three.
        std::vector<bool> more(count, false);
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (shown[i] == 0 && !is_zero(i)) {
                more[i] = true;
            }
            // Looking at direct neighbours is enough because the numbers ascend.
            if (i > 0 && value(i - 1) == value(i)) {
                more[i - 1] = true;
                more[i] = true;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            // The cap ends the loop: truly equal numbers clash at any precision and both stop at
            // most_places.
            if (more[i] && places[i] < most_places) {
                ++places[i];
                shown[i] = decimals(i, places[i]);
                any = true;
            }
        }
        if (!any) {
            return places;
        }
    }
}

std::vector<int> places_to_tell_apart(const std::vector<Surd>& ascending) {
    return places_to_tell_apart(
        ascending.size(),
        [&](std::size_t i, int places) { return decimals_of(ascending[i], places); },
        [&](std::size_t i) { return sign(ascending[i]) == 0; });
}

void bracket(const Surd& x, unsigned bits, Rational& low, Rational& high) {
    if (x.is_rational()) {
        low = x.rational_part;
        high = x.rational_part;
        return;
    }
    // √d between a/2^bits and (a + 1)/2^bits.
    const BigInteger scale = BigInteger(1) << bits;
    // Rounding down gives a ≤ 2^bits·√d < a + 1. For d = 2 and 4 bits, a is the root of 512, 22,
    // so √2 lies between 22/16 and 23/16.
    const BigInteger a = whole_root(x.radicand * scale * scale);
    const Rational below = rational(a, scale);
    const Rational above = rational(a + 1, scale);
    // A negative factor turns the bounds round: −√2 lies between −23/16 and −22/16.
    const bool positive = sign(x.root_factor) > 0;
    low = x.rational_part + x.root_factor * (positive ? below : above);
    high = x.rational_part + x.root_factor * (positive ? above : below);
}

// Horner's scheme, with all steps under x's own radicand, so the additions cannot throw. For x² −
// 2 at √2 the sum goes 1, √2, 0.
Surd value_at(const RationalPolynomial& p, const Surd& x) {
    Surd sum = surd_of(Rational{});
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        sum = sum * x + surd_of(p.terms[k]);
    }
    return sum;
}

BigInteger whole_root(const BigInteger& v) {
    if (v <= 0) {
        return 0;
    }
    return boost::multiprecision::sqrt(v);
}

Surd square_root(const Rational& c) {
    // √(n/m) = √(n·m)/m keeps the root out of the denominator: 8/9 gives √72/9 = 6√2/9, stored as
    // factor 2/3 under 2.
    const SimplifiedRoot r = simplified_root(c.numerator * c.denominator);
    const Rational factor = rational(r.outside, c.denominator);
    return r.inside == 1 ? surd_of(factor) : Surd{Rational{}, factor, r.inside};
}

SimplifiedRoot simplified_root(const BigInteger& v) {
    if (v == 0) {
        return {0, 1};
    }
    SimplifiedRoot root{1, v};
    constexpr std::uint64_t largest_prime_tried = 100000;
    if (v < std::numeric_limits<std::uint64_t>::max()) {
        // The same in 64 bits, as most radicands are.
        auto inside = v.convert_to<std::uint64_t>();
        std::uint64_t outside = 1;
        // Composite p do no harm, as the squares of their prime factors are already divided out.
        // The bound shrinks with inside: 72 becomes 18 at p = 2 and 2 at p = 3, where the loop
        // ends with 6·√2.
        for (std::uint64_t p = 2; p <= largest_prime_tried && p * p <= inside; ++p) {
            while (inside % (p * p) == 0) {
                inside /= p * p;
                outside *= p;
            }
        }
        root = {outside, inside};
    } else {
        for (std::uint64_t p = 2; p <= largest_prime_tried && p * p <= root.inside; ++p) {
            while (root.inside % (p * p) == 0) {
                root.inside /= p * p;
                root.outside *= p;
            }
        }
    }
    // Finds a remaining perfect square whose prime factors lie beyond the tried range, so that a
    // rational root is still recognised as one.
    const BigInteger rest = whole_root(root.inside);
    if (rest * rest == root.inside) {
        root.outside *= rest;
        root.inside = 1;
    }
    return root;
}

}  // namespace curve
