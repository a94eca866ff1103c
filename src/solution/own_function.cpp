#include "solution/own_function.hpp"

#include <string_view>

#include "solution/numbers.hpp"

namespace solution {
namespace {

using curve::PointType;
using curve::Rational;
using curve::RationalPolynomial;
using curve::RealRoot;
using document::Formula;

constexpr std::string_view minus_sign = "\u2212";

Formula unsigned_number(const curve::BigInteger& n) {
    return document::number(curve::magnitude(n).str());
}

// "½x⁴ − 2x² + 6" in the unknown: fractions as written fractions, the usual
// order and signs.
template <typename Terms>
Formula terms_formula(const Terms& terms, std::string_view unknown) {
    Formula f;
    for (std::size_t k = terms.size(); k-- > 0;) {
        const Rational& c = terms[k];
        if (c.is_zero()) {
            continue;
        }
        const bool negative = c.numerator < 0;
        if (f.empty()) {
            f += negative ? document::sign(minus_sign) : Formula{};
        } else {
            f += document::operation(negative ? minus_sign : "+");
        }
        const curve::BigInteger n = curve::magnitude(c.numerator);
        if (c.denominator != 1) {
            f += document::small_fraction(unsigned_number(n), unsigned_number(c.denominator));
        } else if (n != 1 || k == 0) {
            f += unsigned_number(n);
        }
        f += power_of(unknown, k);
    }
    return f.empty() ? document::number("0") : f;
}

}  // namespace

document::Formula own_function_formula(const RationalPolynomial& p, std::string_view unknown) {
    return terms_formula(p.terms, unknown);
}

document::Formula own_function_formula(const curve::Antiderivative& p, std::string_view unknown) {
    return terms_formula(p.terms, unknown);
}

SheetSolution own_sheet_solution(const curve::PolynomialDiscussion& d) {
    SheetSolution s;
    s.own = true;
    for (std::size_t k = 0; k < d.f.terms.size(); ++k) {
        s.own_terms[k] = curve::to_double(d.f.terms[k]);
    }
    s.every_x_is_zero = d.zeros.every_x;
    for (const RealRoot& r : d.zeros.roots) {
        if (s.zeros.count < s.zeros.points.size()) {
            s.zeros.points[s.zeros.count++] = {r.approximate, 0.0, PointKind::zero,
                                               decimal_text(r.decimals, r.places), "0"};
        }
    }
    for (const curve::CurvePoint& p : d.extrema) {
        const PointKind kind = p.type == PointType::maximum   ? PointKind::maximum
                               : p.type == PointType::minimum ? PointKind::minimum
                                                              : PointKind::saddle;
        if (s.extrema.count < s.extrema.points.size()) {
            s.extrema.points[s.extrema.count++] = {p.x.approximate, p.approximate_y, kind,
                                                   decimal_text(p.x.decimals, p.x.places),
                                                   hundredths_text(p.y_hundredths)};
        }
    }
    for (const curve::CurvePoint& p : d.inflections) {
        if (p.type == PointType::inflection && s.inflections.count < s.inflections.points.size()) {
            s.inflections.points[s.inflections.count++] = {
                p.x.approximate, p.approximate_y, PointKind::inflection,
                decimal_text(p.x.decimals, p.x.places), hundredths_text(p.y_hundredths)};
        }
    }
    return s;
}

}  // namespace solution
