#include "curve/rational.hpp"

#include <algorithm>

namespace curve {

Wide magnitude(Wide v) { return v < 0 ? -v : v; }

Wide greatest_common_divisor(Wide a, Wide b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

namespace {

// The smallest 128-bit value has no negative: kept out, so that every
// valid number can be negated and its magnitude taken.
constexpr Wide lowest = -(((Wide{1} << 126) - 1) * 2 + 1) - 1;

bool fits(Wide v) { return v != lowest; }

bool multiply(Wide a, Wide b, Wide& product) {
    return !__builtin_mul_overflow(a, b, &product) && fits(product);
}

bool add_wide(Wide a, Wide b, Wide& sum) {
    return !__builtin_add_overflow(a, b, &sum) && fits(sum);
}

}  // namespace

Rational invalid_rational() { return Rational{0, 1, false}; }

Rational rational(Wide n, Wide d) {
    if (d == 0 || !fits(n) || !fits(d)) {
        return invalid_rational();
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide common = greatest_common_divisor(n, d);
    return Rational{n / common, d / common, true};
}

Rational operator+(const Rational& x, const Rational& y) {
    if (!x.valid || !y.valid) {
        return invalid_rational();
    }
    // Over the least common denominator, which keeps the numbers small.
    const Wide common = greatest_common_divisor(x.denominator, y.denominator);
    const Wide x_scale = y.denominator / common;
    const Wide y_scale = x.denominator / common;
    Wide left = 0;
    Wide right = 0;
    Wide numerator = 0;
    Wide denominator = 0;
    if (!multiply(x.numerator, x_scale, left) || !multiply(y.numerator, y_scale, right) ||
        !add_wide(left, right, numerator) || !multiply(x.denominator, x_scale, denominator)) {
        return invalid_rational();
    }
    return rational(numerator, denominator);
}

Rational operator-(const Rational& x) {
    return x.valid ? Rational{-x.numerator, x.denominator, true} : invalid_rational();
}

Rational operator-(const Rational& x, const Rational& y) { return x + (-y); }

Rational operator*(const Rational& x, const Rational& y) {
    if (!x.valid || !y.valid) {
        return invalid_rational();
    }
    // Cancelled crosswise first, so that only what must grow grows.
    const Wide a = greatest_common_divisor(x.numerator, y.denominator);
    const Wide b = greatest_common_divisor(y.numerator, x.denominator);
    const Wide an = a == 0 ? 1 : a;
    const Wide bn = b == 0 ? 1 : b;
    Wide numerator = 0;
    Wide denominator = 0;
    if (!multiply(x.numerator / an, y.numerator / bn, numerator) ||
        !multiply(x.denominator / bn, y.denominator / an, denominator)) {
        return invalid_rational();
    }
    return rational(numerator, denominator);
}

Rational operator/(const Rational& x, const Rational& y) {
    if (!y.valid || y.numerator == 0) {
        return invalid_rational();
    }
    return x * rational(y.denominator, y.numerator);
}

int sign(const Rational& x) {
    if (!x.valid) {
        return 0;
    }
    return x.numerator > 0 ? 1 : (x.numerator < 0 ? -1 : 0);
}

bool less(const Rational& x, const Rational& y) { return sign(y - x) > 0; }

double to_double(const Rational& x) {
    return static_cast<double>(x.numerator) / static_cast<double>(x.denominator);
}

bool RationalPolynomial::valid() const {
    return std::all_of(terms.begin(), terms.end(), [](const Rational& t) { return t.valid; });
}

int RationalPolynomial::degree() const {
    for (std::size_t k = terms.size(); k-- > 0;) {
        if (!terms[k].is_zero()) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

RationalPolynomial derivative(const RationalPolynomial& p) {
    RationalPolynomial d;
    for (std::size_t k = 1; k < p.terms.size(); ++k) {
        d.terms[k - 1] = p.terms[k] * rational(static_cast<Wide>(k));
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

}  // namespace curve
