/*
 * Writes exact numbers as formulas in German notation, with the true minus sign and the decimal
 * comma. A magnitude becomes a number, fraction or root without a sign, and the minus is then put
 * in front as a piece of its own, so digits and sign never mix. Most of the text functions are the
 * same formulas passed through document::plain_text, so a change of notation in a formula function
 * reaches both. Decimals arrive as whole numbers scaled by a power of ten and are split by integer
 * division, which keeps floating point out of the digits. The larger builders for roots, points
 * and heights are put together from these small ones.
 */
#include "solution/numbers.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "document/document.hpp"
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

// The formula passed in must carry no sign of its own, or a negative number would show two.
document::Formula signed_formula(bool negative, const document::Formula& magnitude_formula) {
    return negative ? document::sign(MINUS) + magnitude_formula : magnitude_formula;
}

std::string unsigned_digits(Integer n) {
    // The most negative value cannot be negated; it does not occur here.
    Integer rest = n < 0 ? -n : n;
    std::string digits;
    // Runs at least once, so that 0 gives "0" and not an empty string. Digits come out last first,
    // hence the insertion at the front.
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

// For scaled = −1250 and places = 3 the size 1250 splits into 1 and 250, the trailing zero goes,
// and the result is −1,25. The sign is taken from scaled and not from the whole part, so −5 with
// two places still gives −0,05. places must not be negative.
document::Formula decimal_formula(const curve::BigInteger& scaled, int places) {
    const curve::BigInteger size = curve::magnitude(scaled);
    const curve::BigInteger scale = pow(curve::BigInteger(10), static_cast<unsigned>(places));
    std::string digits = curve::BigInteger(size / scale).str();
    // Adding scale keeps the leading zeros of the fraction: 5 of 100 becomes 105, and without its
    // first digit "05". With places = 0 this leaves an empty string, and no comma is written.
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

// The empty formula for k = 0 lets a constant term stand as its bare number; the caller must then
// write that number even when it is 1.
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

// The cast cuts off any fraction, so v has to be whole already. It also turns −0.0 into the
// integer 0, which has no sign.
std::string coordinate_text(double v) { return whole_number_text(static_cast<std::int64_t>(v)); }

std::string tick_text(std::int64_t multiple, int exponent) {
    if (multiple == 0) {
        return "0";
    }
    // Large values as a multiple of a power of ten.
    if (exponent >= 0) {
        std::int64_t value = multiple;
        bool fits = true;
        // The size is tested before each multiplication and the loop ends once it fails, so value
        // grows by at most one factor past the bound. For 2 and exponent 7 it reaches 200000,
        // fails the test there, and the label becomes 2·10⁷; 15 and exponent 1 gives 150.
        for (int i = 0; i < exponent && fits; ++i) {
            fits = magnitude(value) < 100'000;
            value *= 10;
        }
        if (fits && magnitude(value) < 1'000'000) {
            return whole_number_text(value);
        }
        return whole_number_text(multiple) + "\u00B710" + text::raised_number(exponent);
    }
    // Both exponents are brought to hundredths: 5 tenths are passed on as 50 and print as 0,5,
    // while 25 hundredths print as 0,25.
    if (exponent >= -2) {
        return hundredths_text(multiple * (exponent == -1 ? 10 : 1));
    }
    return whole_number_text(multiple) + "\u00B710" + text::raised_number(exponent);
}

namespace {

using curve::Rational;
using curve::RealRoot;
using curve::Surd;
using document::Formula;
using document::math;

constexpr std::string_view minus_sign = MINUS;

std::string digits(const curve::BigInteger& n) { return whole_number_text(n); }

Formula unsigned_number(const curve::BigInteger& n) {
    return document::number(curve::magnitude(n).str());
}

// One place more than curve::most_places, because the border halfway between two neighbouring
// rounded decimals needs one digit more than they have: 0,0015 lies between 0,001 and 0,002.
constexpr int most_decimal_places = curve::most_places + 1;

}  // namespace

// −5/9, 3, 1/2: a number in a formula.
Formula number_formula(const Rational& q) {
    // The sign is read from the numerator alone, so the denominator has to be positive. The minus
    // stands before the whole fraction, not inside its numerator.
    const Formula size = q.denominator == 1 ? unsigned_number(q.numerator)
                                            : document::fraction(unsigned_number(q.numerator),
                                                                 unsigned_number(q.denominator));
    return q.numerator < 0 ? document::sign(minus_sign) + size : size;
}

// A surd r + s·√d: "1 + √3", "−√3/3", "2√6".
Formula surd_formula(const Surd& v) {
    if (v.is_rational()) {
        return number_formula(v.rational_part);
    }
    const Rational& s = v.root_factor;
    const bool negative = s.numerator < 0;
    const curve::BigInteger p = curve::magnitude(s.numerator);
    // A factor 1 is dropped before the root, and the denominator goes under factor and root
    // together: s = −1/3 with d = 3 gives √3 over 3, its minus added below.
    Formula root = (p == 1 ? Formula{} : unsigned_number(p)) +
                   document::root(whole_number_formula(v.radicand));
    if (s.denominator != 1) {
        root = document::fraction(std::move(root), unsigned_number(s.denominator));
    }
    // Without a rational part the minus is a sign in front; with one it becomes the operation
    // between both parts, as in 1 − √3/2.
    if (v.rational_part.is_zero()) {
        return negative ? document::sign(minus_sign) + root : root;
    }
    return number_formula(v.rational_part) + document::operation(negative ? minus_sign : "+") +
           root;
}

// A place where a sign is tested: as a decimal where it has few places (5/4
// as 1,25, the border of a rounding 0,0015), else as a fraction.
Formula place_formula(const Rational& q) {
    curve::BigInteger scale = 1;
    int places = 0;
    // Looks for the smallest power of ten that the denominator divides. For 5/4 that is 100, so
    // scaled is 5 · 25 = 125 and the result 1,25. For 1/3 there is none, the search stops at the
    // limit, and the fraction is written.
    while (scale % q.denominator != 0 && places < most_decimal_places) {
        scale *= 10;
        ++places;
    }
    if (scale % q.denominator != 0) {
        return number_formula(q);
    }
    const curve::BigInteger scaled = q.numerator * (scale / q.denominator);
    const curve::BigInteger size = curve::magnitude(scaled);
    const std::string decimals =
        places == 0 ? std::string() : digits(curve::BigInteger(size % scale + scale)).substr(1);
    const Formula decimal = document::number(digits(curve::BigInteger(size / scale)) +
                                             (decimals.empty() ? std::string() : "," + decimals));
    return scaled < 0 ? document::sign(minus_sign) + decimal : decimal;
}

// x as a student writes it: exact where known ("= 1 + √3 ≈ 2,73"), else
// "≈ 1,53".
Formula root_formula(const RealRoot& r, bool with_decimal) {
    // Each result begins with its own relation, so the caller writes only the unknown before it. A
    // rational root gets no decimals, whatever with_decimal says.
    if (!r.exact) {
        return rounded_formula(r.decimals, r.places);
    }
    if (r.value.is_rational()) {
        return document::relation("=") + surd_formula(r.value);
    }
    return document::relation("=") + surd_formula(r.value) +
           (with_decimal ? rounded_formula(r.decimals, r.places) : Formula{});
}

// An exact value with its decimal where it is irrational.
Formula value_formula(const Surd& exact) {
    return surd_formula(exact) +
           (exact.is_rational() ? Formula{} : rounded_formula(curve::hundredths_of(exact)));
}

Formula coordinate(const RealRoot& x) {
    // The rounded form brings its ≈ along, so that sign also appears inside the brackets of a
    // point.
    if (!x.exact) {
        return rounded_formula(x.decimals, x.places);
    }
    return surd_formula(x.value);
}

Formula point_at(std::string_view letter, const Formula& x, const Formula& y) {
    return point_at(math(letter), x, y);
}

Formula point_at(const Formula& name, const Formula& x, const Formula& y) {
    return name + document::open() + x + document::separator("|") + y + document::close();
}

Formula point_formula(std::string_view letter, const curve::CurvePoint& p) {
    // The exact p.y is used only where the place is exact; otherwise the height comes from
    // p.y_hundredths.
    return point_at(letter, coordinate(p.x),
                    p.x.exact ? surd_formula(p.y) : rounded_formula(p.y_hundredths));
}

// f at a point: "f(2/3) = 32/9", or for a place found numerically
// "f(x) ≈ −0,47".
Formula height_formula(const curve::CurvePoint& p) {
    // The place stays a plain x here, since coordinate would put an ≈ between the brackets of f.
    if (!p.x.exact) {
        return math("f(x)") + rounded_formula(p.y_hundredths);
    }
    return math("f") + document::bracketed(coordinate(p.x)) + document::relation("=") +
           value_formula(p.y);
}

// s must not be 0, which would come out as −∞.
Formula infinity(int s) { return math(s > 0 ? "+\u221E" : "\u2212\u221E"); }

Formula sign_relation(int s) { return math(s < 0 ? "< 0" : (s > 0 ? "> 0" : "= 0")); }

// A constant factor before a bracket: "2 · ", "−", or nothing for 1.
Formula leading_factor(const Rational& c) {
    if (c == curve::rational(1)) {
        return {};
    }
    if (c == curve::rational(-1)) {
        return document::sign(minus_sign);
    }
    return number_formula(c) + document::operation("\u00B7");
}

// A number as a factor, a divisor or a base: a negative one or a fraction in
// brackets, "4 · (−3) · (1/2)", "(3/2)²".
Formula bracketed_number(const Rational& q) {
    // The brackets keep a minus from following a multiplication dot directly, and an exponent from
    // seeming to belong to the numerator alone.
    return q.numerator < 0 || !q.is_whole() ? document::bracketed(number_formula(q))
                                            : number_formula(q);
}

// Whether √radicand is written again simplified: √8 = 2√2, √(1/4) = 1/2,
// √(5/3) = √15/3, but √3 stays as it is.
bool simpler_root(const Rational& radicand, const Surd& root) {
    // Each test catches one case: 5/3 is not whole, √4 is rational, √8 has the factor 2. √3 passes
    // none of them.
    return !radicand.is_whole() || root.is_rational() || root.root_factor != curve::rational(1);
}

// An irrational number's decimals, as many as tell it from 0: "0,71",
// "0,000001".
Formula told_decimals(const Surd& v) {
    // The same places must go to both calls below, as the scaled number does not hold its scale:
    // 707 is 0,707 with three places but 7,07 with two.
    const int places = curve::places_to_tell_apart({v}).front();
    return decimal_formula(curve::decimals_of(v, places), places);
}

}  // namespace solution
