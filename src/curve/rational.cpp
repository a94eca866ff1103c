#include "curve/rational.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

Rational rational(const BigInteger& n, const BigInteger& d) {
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
    // Cancelled crosswise first, so that only what must grow grows.
    const BigInteger a = greatest_common_divisor(x.numerator, y.denominator);
    const BigInteger b = greatest_common_divisor(y.numerator, x.denominator);
    return Rational{(x.numerator / a) * (y.numerator / b),
                    (x.denominator / b) * (y.denominator / a)};
}

Rational operator/(const Rational& x, const Rational& y) {
    if (y.is_zero()) {
        throw std::domain_error("a division by 0");
    }
    return x * rational(y.denominator, y.numerator);
}

int sign(const Rational& x) { return x.numerator > 0 ? 1 : (x.numerator < 0 ? -1 : 0); }

bool less(const Rational& x, const Rational& y) {
    // Both denominators are positive: compared crosswise.
    return x.numerator * y.denominator < y.numerator * x.denominator;
}

BigInteger floor_of(const Rational& x) {
    BigInteger q = x.numerator / x.denominator;  // towards 0
    if (x.numerator < 0 && q * x.denominator != x.numerator) {
        --q;
    }
    return q;
}

BigInteger ceiling_of(const Rational& x) { return -floor_of(-x); }

BigInteger rounded(const Rational& x) {
    const Rational half = rational(1, 2);
    return sign(x) < 0 ? BigInteger(-floor_of(-x + half)) : floor_of(x + half);
}

double to_double(const Rational& x) {
    // Numerator and denominator may each lie beyond the range of a double
    // while their quotient does not: both shifted to at most 1000 bits.
    BigInteger n = x.numerator;
    BigInteger d = x.denominator;
    const auto bits = [](const BigInteger& v) {
        return v == 0 ? std::size_t{0} : static_cast<std::size_t>(msb(magnitude(v))) + 1;
    };
    constexpr std::size_t kept = 1000;
    const std::size_t nb = bits(n);
    const std::size_t db = bits(d);
    long long exponent = 0;
    if (nb > kept) {
        n >>= static_cast<unsigned>(nb - kept);
        exponent += static_cast<long long>(nb - kept);
    }
    if (db > kept) {
        d >>= static_cast<unsigned>(db - kept);
        exponent -= static_cast<long long>(db - kept);
    }
    const double quotient = n.convert_to<double>() / d.convert_to<double>();
    return std::ldexp(quotient,
                      static_cast<int>(std::max(-100000LL, std::min(100000LL, exponent))));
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
    const int db = b.degree();
    if (db < 0) {
        throw std::domain_error("a division by the zero polynomial");
    }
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
    while (b.degree() >= 0) {
        RationalPolynomial r = remainder(a, b);
        a = b;
        b = r;
    }
    const int d = a.degree();
    if (d >= 0) {
        const Rational lead = a.terms[static_cast<std::size_t>(d)];
        for (Rational& t : a.terms) {
            t = t / lead;
        }
    }
    return a;
}

}  // namespace curve
