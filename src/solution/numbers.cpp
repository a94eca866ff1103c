#include "solution/numbers.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "text/digits.hpp"

namespace solution {
namespace {

std::uint64_t magnitude(std::int64_t n) {
    // Written so that the most negative value does not overflow.
    return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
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

std::string whole_number_text(Integer n) { return document::plain_text(whole_number_formula(n)); }

std::string whole_number_text(const curve::BigInteger& n) {
    return document::plain_text(whole_number_formula(n));
}

std::string hundredths_text(const curve::BigInteger& m) {
    return document::plain_text(hundredths_formula(m));
}

std::string decimal_text(const curve::BigInteger& scaled, int places) {
    return document::plain_text(decimal_formula(scaled, places));
}

std::string coordinate_text(double v) { return whole_number_text(static_cast<std::int64_t>(v)); }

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
