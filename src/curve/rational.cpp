/*
 * Does exact arithmetic on fractions that stay in lowest terms with a positive denominator, a form
 * that equality, the crosswise comparison and the products rely on. Sums, products and comparisons
 * first try 64-bit integers with overflow checks; where a part or a result does not fit, the same
 * calculation runs on BigInteger. rational() is what brings a pair of numbers into that form. The
 * polynomial functions at the end build on these operators: Horner's scheme, long division in
 * place, and Euclid's algorithm on top of the division.
 */
#include "curve/rational.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace curve {

BigInteger magnitude(const BigInteger& v) { return v < 0 ? BigInteger(-v) : v; }

BigInteger greatest_common_divisor(const BigInteger& a, const BigInteger& b) {
    return boost::multiprecision::gcd(magnitude(a), magnitude(b));
}

std::size_t decimal_digits(const BigInteger& v) {
    std::size_t count = 1;
    for (BigInteger rest = magnitude(v) / 10; rest != 0; rest /= 10) {
        ++count;
    }
    return count;
}

namespace {

// Most numbers of a discussion are small: their arithmetic is done in 64
// bits where every step provably fits (checked), and in arbitrary precision
// otherwise. Both give the same lowest terms.
constexpr std::int64_t small_limit = std::int64_t{1} << 62;

bool small(const BigInteger& v, std::int64_t& out) {
    // One limb (of 64 bits, or 32 where the platform has no wider type).
    const auto& backend = v.backend();
    if (backend.size() != 1) {
        return false;
    }
    const auto size = static_cast<std::uint64_t>(*backend.limbs());
    if (size >= static_cast<std::uint64_t>(small_limit)) {
        return false;
    }
    out = backend.sign() ? -static_cast<std::int64_t>(size) : static_cast<std::int64_t>(size);
    return true;
}

// Binary (Stein's): no division.
std::int64_t gcd64(std::int64_t a, std::int64_t b) {
    auto u = static_cast<std::uint64_t>(a < 0 ? -a : a);
    auto v = static_cast<std::uint64_t>(b < 0 ? -b : b);
    // The greatest common divisor of 0 and m is m, and __builtin_ctzll below is undefined for 0.
    if (u == 0 || v == 0) {
        return static_cast<std::int64_t>(u | v);
    }
    // The shared powers of two are set aside here and put back at the end. For 12 and 18, shift is
    // 1 and u becomes 3; v goes 9, 6, 3, 0, and 3 << 1 gives 6.
    const int shift = __builtin_ctzll(u | v);
    u >>= __builtin_ctzll(u);
    do {
        v >>= __builtin_ctzll(v);
        if (u > v) {
            std::swap(u, v);
        }
        v -= u;
    } while (v != 0);
    return static_cast<std::int64_t>(u << shift);
}

// x = a/b and y = c/d, each part within 62 bits.
struct SmallParts {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;
    std::int64_t d = 0;
};

bool small(const Rational& x, const Rational& y, SmallParts& p) {
    // Stops at the first part that does not fit, so on false p may be half filled and must not be
    // used.
    return small(x.numerator, p.a) && small(x.denominator, p.b) && small(y.numerator, p.c) &&
           small(y.denominator, p.d);
}

// n/d (d > 0) in lowest terms.
Rational reduced(std::int64_t n, std::int64_t d) {
    // For n = 0 the divisor is d itself, which gives 0/1, the one form of zero.
    const std::int64_t g = gcd64(n, d);
    return Rational{n / g, d / g};
}

}  // namespace

Rational rational(const BigInteger& n, const BigInteger& d) {
    std::int64_t sn = 0;
    std::int64_t sd = 0;
    if (small(n, sn) && small(d, sd) && sd != 0) {
        // Negating both parts moves the sign to the numerator: 3/−6 becomes −3/6 and then −1/2. A
        // denominator of 0 does not get here but goes on to the throw.
        return sd < 0 ? reduced(-sn, -sd) : reduced(sn, sd);
    }
    if (d == 0) {
        throw std::domain_error("a fraction with the denominator 0");
    }
    const BigInteger common = greatest_common_divisor(n, d);
    if (n == 0) {
        return Rational{0, 1};
    }
    Rational r{n / common, d / common};
    if (r.denominator < 0) {
        r.numerator = -r.numerator;
        r.denominator = -r.denominator;
    }
    return r;
}

Rational operator+(const Rational& x, const Rational& y) {
    if (SmallParts p; small(x, y, p)) {
        const auto& [a, b, c, d] = p;
        // For 1/6 + 1/4, g is 2, left is 1·2, right is 1·3 and the denominator 6·2, which gives
        // 5/12. The sum may still share a factor, as in 1/6 + 1/3 = 3/6, hence reduced().
        const std::int64_t g = gcd64(b, d);
        std::int64_t left = 0;
        std::int64_t right = 0;
        std::int64_t numerator = 0;
        std::int64_t denominator = 0;
        if (!__builtin_mul_overflow(a, d / g, &left) && !__builtin_mul_overflow(c, b / g, &right) &&
            !__builtin_add_overflow(left, right, &numerator) &&
            !__builtin_mul_overflow(b, d / g, &denominator)) {
            return reduced(numerator, denominator);
        }
    }
    if (x.denominator == y.denominator) {
        return rational(x.numerator + y.numerator, x.denominator);
    }
    // Over the least common denominator, which keeps the numbers small.
    const BigInteger common = greatest_common_divisor(x.denominator, y.denominator);
    const BigInteger x_scale = y.denominator / common;
    const BigInteger y_scale = x.denominator / common;
    return rational(x.numerator * x_scale + y.numerator * y_scale, x.denominator * x_scale);
}

Rational operator-(const Rational& x) { return Rational{-x.numerator, x.denominator}; }

Rational operator-(const Rational& x, const Rational& y) { return x + (-y); }

Rational operator*(const Rational& x, const Rational& y) {
    if (x.is_zero() || y.is_zero()) {
        return Rational{};
    }
    if (SmallParts p; small(x, y, p)) {
        const auto& [a, b, c, d] = p;
        // Cancelling crosswise leaves nothing more to reduce, because a and b share no factor and
        // neither do c and d: 4/9 · 3/8 has g = 4 and h = 3 and gives 1/6 directly.
        const std::int64_t g = gcd64(a, d);
        const std::int64_t h = gcd64(c, b);
        std::int64_t numerator = 0;
        std::int64_t denominator = 0;
        if (!__builtin_mul_overflow(a / g, c / h, &numerator) &&
            !__builtin_mul_overflow(b / h, d / g, &denominator)) {
            return Rational{numerator, denominator};
        }
    }
    // Cancelled crosswise first, so that only what must grow grows.
    const BigInteger g = greatest_common_divisor(x.numerator, y.denominator);
    const BigInteger h = greatest_common_divisor(y.numerator, x.denominator);
    return Rational{(x.numerator / g) * (y.numerator / h),
                    (x.denominator / h) * (y.denominator / g)};
}

Rational operator/(const Rational& x, const Rational& y) {
    if (y.is_zero()) {
        throw std::domain_error("a division by 0");
    }
    // A negative y would leave a negative denominator if its parts were merely swapped; rational()
    // moves the sign, so dividing by −2/3 multiplies by −3/2.
    return x * rational(y.denominator, y.numerator);
}

int sign(const Rational& x) { return x.numerator > 0 ? 1 : (x.numerator < 0 ? -1 : 0); }

bool less(const Rational& x, const Rational& y) {
    // Both denominators are positive: compared crosswise.
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (SmallParts p; small(x, y, p) && !__builtin_mul_overflow(p.a, p.d, &left) &&
                      !__builtin_mul_overflow(p.c, p.b, &right)) {
        return left < right;
    }
    return x.numerator * y.denominator < y.numerator * x.denominator;
}

Rational absolute(const Rational& x) { return sign(x) < 0 ? -x : x; }

bool within(const Rational& x, long long bound) { return !less(rational(bound), absolute(x)); }

BigInteger floor_of(const Rational& x) {
    BigInteger q = x.numerator / x.denominator;  // towards 0
    // Division towards 0 has rounded a negative fraction up: −7/2 gives q = −3 and is taken down
    // to −4, while −3/1 divides evenly and stays.
    if (x.numerator < 0 && q * x.denominator != x.numerator) {
        --q;
    }
    return q;
}

BigInteger ceiling_of(const Rational& x) { return -floor_of(-x); }

BigInteger rounded(const Rational& x) {
    const Rational half = rational(1, 2);
    // Rounds the magnitude, then restores the sign: −5/2 becomes 5/2 + 1/2 = 3 and then −3. Adding
    // a half to −5/2 itself would give −2.
    return sign(x) < 0 ? BigInteger(-floor_of(-x + half)) : floor_of(x + half);
}

double to_double(const Rational& x) {
    std::int64_t n = 0;
    std::int64_t d = 0;
    if (small(x.numerator, n) && small(x.denominator, d)) {
        return static_cast<double>(n) / static_cast<double>(d);
    }
    // Numerator and denominator may each lie beyond the range of a double
    // while their quotient does not: both magnitudes shifted to at most 1000
    // bits, the sign put back at the end.
    BigInteger wide_n = magnitude(x.numerator);
    BigInteger wide_d = x.denominator;
    const auto bits = [](const BigInteger& v) {
        return v == 0 ? std::size_t{0} : static_cast<std::size_t>(msb(v)) + 1;
    };
    constexpr std::size_t kept = 1000;
    const std::size_t nb = bits(wide_n);
    const std::size_t db = bits(wide_d);
    long long exponent = 0;
    // What is shifted away is noted in exponent: 1500 bits over 1200 bits shift by 500 and 200,
    // which leaves a factor of 2^300 for ldexp.
    if (nb > kept) {
        wide_n >>= static_cast<unsigned>(nb - kept);
        exponent += static_cast<long long>(nb - kept);
    }
    if (db > kept) {
        wide_d >>= static_cast<unsigned>(db - kept);
        exponent -= static_cast<long long>(db - kept);
    }
    const double ratio = wide_n.convert_to<double>() / wide_d.convert_to<double>();
    // The clamp makes the exponent fit ldexp's int; 2^±100000 lies so far outside a double that
    // the result is infinity or 0 either way.
    const double size =
        std::ldexp(ratio, static_cast<int>(std::max(-100000LL, std::min(100000LL, exponent))));
    return x.numerator < 0 ? -size : size;
}

RationalPolynomial derivative(const RationalPolynomial& p) {
    RationalPolynomial d;
    for (std::size_t k = 1; k < p.terms.size(); ++k) {
        d.terms[k - 1] = p.terms[k] * rational(static_cast<long long>(k));
    }
    return d;
}

Rational value_at(const RationalPolynomial& p, const Rational& x) {
    Rational sum;
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        sum = sum * x + p.terms[k];
    }
    return sum;
}

namespace {

// a = b · quotient + remainder.
void divide(RationalPolynomial& a, const RationalPolynomial& b, RationalPolynomial* quotient) {
    // a itself is worked down to the remainder, and quotient, where given, must start as the zero
    // polynomial because only the places reached are written.
    const int db = b.degree();
    if (db < 0) {
        throw std::domain_error("a division by the zero polynomial");
    }
    // Each pass removes a's leading term, so the degree falls and the loop ends. For x² + 3x + 2
    // by x + 1 the factors are 1 for x and 2 for the constant, and nothing remains.
    for (int da = a.degree(); da >= db && da >= 0; da = a.degree()) {
        const Rational factor =
            a.terms[static_cast<std::size_t>(da)] / b.terms[static_cast<std::size_t>(db)];
        if (quotient != nullptr) {
            quotient->terms[static_cast<std::size_t>(da - db)] = factor;
        }
        for (int k = 0; k <= db; ++k) {
            const auto i = static_cast<std::size_t>(k + da - db);
            a.terms[i] = a.terms[i] - factor * b.terms[static_cast<std::size_t>(k)];
        }
        a.terms[static_cast<std::size_t>(da)] = Rational{};
    }
}

}  // namespace

RationalPolynomial remainder(RationalPolynomial a, const RationalPolynomial& b) {
    divide(a, b, nullptr);
    return a;
}

RationalPolynomial quotient(RationalPolynomial a, const RationalPolynomial& b) {
    RationalPolynomial q;
    divide(a, b, &q);
    return q;
}

RationalPolynomial common_divisor(RationalPolynomial a, RationalPolynomial b) {
    // The remainder has a lower degree than b, so b becomes the zero polynomial in the end. Where
    // a starts with the lower degree, the first pass merely swaps the two.
    while (b.degree() >= 0) {
        RationalPolynomial r = remainder(a, b);
        a = b;
        b = r;
    }
    const int d = a.degree();
    if (d >= 0) {
        // Dividing by the leading coefficient makes the answer unique: x² − 1 and 2x − 2 leave 2x
        // − 2, which becomes x − 1.
        const Rational lead = a.terms[static_cast<std::size_t>(d)];
        std::transform(a.terms.begin(), a.terms.end(), a.terms.begin(),
                       [&](const Rational& t) { return t / lead; });
    }
    return a;
}

}  // namespace curve
