#include "solution/numbers.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "document/writers/html.hpp"
#include "text/digits.hpp"

namespace solution {
namespace {

std::uint64_t magnitude(std::int64_t n) {
    // Written so that the most negative value does not overflow.
    return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// Whether x = m/100 solves c·x² + b·x + a = 0 exactly, that is whether
// c·m² + 100·b·m + 10000·a = 0. For coefficients within 32 bits and
// |m| < 2^45 every term fits in 128 bits.
bool solves_in_hundredths(std::int64_t m, const curve::Coefficients& k) {
    __extension__ using wide = __int128;
    const wide a = static_cast<std::int64_t>(k.a);
    const wide b = static_cast<std::int64_t>(k.b);
    const wide c = static_cast<std::int64_t>(k.c);
    const wide x = m;
    return c * x * x + 100 * b * x + 10000 * a == 0;
}

}  // namespace

// m/100 with a decimal comma, trailing zeros of the fraction left out.
std::string hundredths_text(std::int64_t m) { return hundredths_text(curve::BigInteger(m)); }

namespace {

document::Formula signed_formula(bool negative, const document::Formula& magnitude_formula) {
    return negative ? document::sign(MINUS) + magnitude_formula : magnitude_formula;
}

std::string unsigned_digits(Integer n) {
    // The most negative value cannot be negated; it does not occur here.
    Integer rest = n < 0 ? -n : n;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    return digits;
}

}  // namespace

document::Formula whole_number_formula(Integer n) {
    return signed_formula(n < 0, document::number(unsigned_digits(n)));
}

document::Formula whole_number_formula(const curve::BigInteger& n) {
    return signed_formula(n < 0, document::number(curve::magnitude(n).str()));
}

document::Formula fraction_formula(const Fraction& x) {
    if (x.is_whole()) {
        return whole_number_formula(x.numerator);
    }
    return signed_formula(x.numerator < 0,
                          document::fraction(document::number(unsigned_digits(x.numerator)),
                                             document::number(unsigned_digits(x.denominator))));
}

document::Formula decimal_formula(const curve::BigInteger& scaled, int places) {
    const curve::BigInteger size = curve::magnitude(scaled);
    const curve::BigInteger scale = pow(curve::BigInteger(10), static_cast<unsigned>(places));
    std::string digits = curve::BigInteger(size / scale).str();
    std::string decimals = curve::BigInteger(size % scale + scale).str().substr(1);
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    if (!decimals.empty()) {
        digits += ',' + decimals;
    }
    return signed_formula(scaled < 0, document::number(digits));
}

document::Formula hundredths_formula(const curve::BigInteger& m) { return decimal_formula(m, 2); }

document::Formula rounded_formula(const curve::BigInteger& hundredths) {
    return document::relation(APPROX) + hundredths_formula(hundredths);
}

document::Formula rounded_formula(const curve::BigInteger& scaled, int places) {
    return document::relation(APPROX) + decimal_formula(scaled, places);
}

document::Formula rounded_formula(double v) {
    return rounded_formula(curve::BigInteger(static_cast<std::int64_t>(std::llround(v * 100.0))));
}

document::Formula power_of(std::string_view unknown, std::size_t k) {
    if (k == 0) {
        return {};
    }
    const document::Formula base = document::name(unknown);
    return k == 1 ? base : document::power(base, document::number(std::to_string(k)));
}

document::Formula polynomial_formula(const Polynomial& p) {
    document::Formula f;
    for (std::size_t power = p.terms.size(); power-- > 0;) {
        const Integer coefficient = p.terms[power];
        if (coefficient == 0) {
            continue;
        }
        const bool negative = coefficient < 0;
        const std::string_view sign = negative ? MINUS : "+";
        if (f.empty()) {
            f += negative ? document::sign(MINUS) : document::Formula{};
        } else {
            f += document::operation(sign);
        }
        if ((coefficient != 1 && coefficient != -1) || power == 0) {
            f += document::number(unsigned_digits(coefficient));
        }
        if (power == 1) {
            f += document::name("x");
        } else if (power >= 2) {
            f += document::power(document::name("x"), document::number(std::to_string(power)));
        }
    }
    return f.empty() ? document::number("0") : f;
}

std::string whole_number_text(Integer n) {
    return document::html::formula_text(whole_number_formula(n));
}

std::string whole_number_text(const curve::BigInteger& n) {
    return document::html::formula_text(whole_number_formula(n));
}

std::string hundredths_text(const curve::BigInteger& m) {
    return document::html::formula_text(hundredths_formula(m));
}

std::string rounded_text(const curve::BigInteger& hundredths) {
    return document::html::formula_text(rounded_formula(hundredths));
}

std::string decimal_text(const curve::BigInteger& scaled, int places) {
    return document::html::formula_text(decimal_formula(scaled, places));
}

std::string fraction_text(const Fraction& x) {
    return document::html::formula_text(fraction_formula(x));
}

std::string coordinate_text(double v) { return whole_number_text(static_cast<std::int64_t>(v)); }

std::string polynomial_text(const Polynomial& p) {
    return document::html::formula_text(polynomial_formula(p));
}

std::string polynomial_text(const curve::Coefficients& k) {
    return polynomial_text(curve::exact::polynomial_of(k));
}

document::Formula zero_formula(double root, const curve::Coefficients& k, int shift) {
    // Roots of a factor with 32-bit coefficients lie within 2^33 of the
    // origin, so the hundredths fit easily in 64 bits.
    const auto hundredths = static_cast<std::int64_t>(std::llround(root * 100.0));
    if (solves_in_hundredths(hundredths, k)) {
        return hundredths_formula(curve::BigInteger(hundredths + 100 * std::int64_t{shift}));
    }
    return rounded_formula(root + shift);
}

std::string zero_text(double root, const curve::Coefficients& k, int shift) {
    return document::html::formula_text(zero_formula(root, k, shift));
}

std::string rounded_text(double v) { return document::html::formula_text(rounded_formula(v)); }

std::string tick_text(std::int64_t multiple, int exponent) {
    if (multiple == 0) {
        return "0";
    }
    // Large values as a multiple of a power of ten.
    if (exponent >= 0) {
        std::int64_t value = multiple;
        bool fits = true;
        for (int i = 0; i < exponent && fits; ++i) {
            fits = magnitude(value) < 100'000;
            value *= 10;
        }
        if (fits && magnitude(value) < 1'000'000) {
            return whole_number_text(value);
        }
        return whole_number_text(multiple) + "\u00B710" + text::raised_number(exponent);
    }
    if (exponent >= -2) {
        return hundredths_text(multiple * (exponent == -1 ? 10 : 1));
    }
    return whole_number_text(multiple) + "\u00B710" + text::raised_number(exponent);
}

}  // namespace solution
