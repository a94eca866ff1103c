#include "curve/polynomial_discussion.hpp"

#include <cmath>

namespace curve {

bool left_of(const RealRoot& root, const Rational& x) { return compare(root, x) < 0; }

namespace {

bool right_of(const RealRoot& root, const Rational& x) { return compare(root, x) > 0; }

// The rational with the smallest power of two as denominator in ]low; high[,
// nearest 0.
Rational simple_place_between(const Rational& low, const Rational& high) {
    for (BigInteger scale = 1;; scale *= 2) {
        // The whole numbers m with low < m/scale < high, the one nearest 0.
        const BigInteger first = floor_of(low * rational(scale)) + 1;
        const BigInteger last = ceiling_of(high * rational(scale)) - 1;
        if (first <= last) {
            const BigInteger m = first > 0 ? first : (last < 0 ? last : BigInteger(0));
            return rational(m, scale);
        }
    }
}

// A rational place a teacher would test strictly between two roots (either
// may be missing: ±∞): a whole number where one fits, else a half, a
// quarter, … of one.
Rational place_between(const RealRoot* left, const RealRoot* right) {
    const auto fits = [&](const Rational& x) {
        return (left == nullptr || left_of(*left, x)) && (right == nullptr || right_of(*right, x));
    };
    if (left == nullptr && right == nullptr) {
        return Rational{};
    }
    // Whole numbers first, nearest the middle of a finite gap or one step
    // beyond the only border: guessed from the pictures' doubles where they
    // are of a size that a double holds exactly, and checked exactly.
    const double low = left != nullptr ? left->approximate : 0.0;
    const double high = right != nullptr ? right->approximate : 0.0;
    constexpr double largest_guess = 4.0e15;
    for (long long scale = 1; scale <= (1LL << 40); scale *= 2) {
        double guess = 0.0;
        if (left == nullptr) {
            guess = std::floor(high * static_cast<double>(scale)) - 1.0;
        } else if (right == nullptr) {
            guess = std::ceil(low * static_cast<double>(scale)) + 1.0;
        } else {
            guess = std::floor(low * static_cast<double>(scale)) + 1.0;
        }
        if (!(std::fabs(guess) < largest_guess)) {
            break;
        }
        for (int step = 0; step < 3; ++step) {
            Rational x = rational(static_cast<long long>(guess) + step, scale);
            if (fits(x)) {
                return x;
            }
            Rational y = rational(static_cast<long long>(guess) - step, scale);
            if (fits(y)) {
                return y;
            }
        }
    }
    // Exactly: between brackets of the two roots drawn in until they part.
    for (unsigned bits = 8;; bits *= 2) {
        Rational left_low;
        Rational left_high;
        Rational right_low;
        Rational right_high;
        if (left != nullptr) {
            narrowed(*left, bits, left_low, left_high);
        }
        if (right != nullptr) {
            narrowed(*right, bits, right_low, right_high);
        }
        if (left == nullptr) {
            return rational(floor_of(right_low) - 1);
        }
        if (right == nullptr) {
            return rational(ceiling_of(left_high) + 1);
        }
        if (less(left_high, right_low)) {
            Rational x = simple_place_between(left_high, right_low);
            if (fits(x)) {
                return x;
            }
        }
    }
}

Surd exact_value(const RationalPolynomial& p, const RealRoot& x) { return value_at(p, x.value); }

double approximate_value(const RationalPolynomial& p, double x) {
    double sum = 0.0;
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        sum = sum * x + to_double(p.terms[k]);
    }
    return sum;
}

// Decides every root of `derivative` (f′ or f″) with the one after it, and
// where that is 0 (or the root is only bracketed) by the sign change of
// `derivative` at rational places beside it.
std::vector<CurvePoint> decide(const RationalPolynomial& f, const RationalPolynomial& derivative,
                               const RationalPolynomial& next, const Solving& roots,
                               bool extremum) {
    std::vector<CurvePoint> points;
    for (std::size_t i = 0; i < roots.roots.size(); ++i) {
        CurvePoint point;
        point.x = roots.roots[i];
        if (point.x.exact) {
            point.y = exact_value(f, point.x);
            point.approximate_y = to_double(point.y);
            point.next = exact_value(next, point.x);
        } else {
            point.approximate_y = approximate_value(f, point.x.approximate);
        }
        point.y_hundredths = hundredths_of_value(f, point.x);
        const int next_sign = point.x.exact ? sign(point.next) : 0;
        if (next_sign != 0) {
            point.decision = Decision::next_derivative;
            point.type = extremum ? (next_sign > 0 ? PointType::minimum : PointType::maximum)
                                  : PointType::inflection;
        } else {
            point.decision = Decision::sign_change;
            const RealRoot* before = i > 0 ? &roots.roots[i - 1] : nullptr;
            const RealRoot* after = i + 1 < roots.roots.size() ? &roots.roots[i + 1] : nullptr;
            if (point.x.exact) {
                point.left = place_between(before, &point.x);
                point.right = place_between(&point.x, after);
            } else {
                point.left = point.x.low;
                point.right = point.x.high;
            }
            point.left_value = value_at(derivative, point.left);
            point.right_value = value_at(derivative, point.right);
            point.left_sign = sign(point.left_value);
            point.right_sign = sign(point.right_value);
            const bool changes = point.left_sign != point.right_sign;
            if (extremum) {
                point.type = !changes
                                 ? PointType::saddle
                                 : (point.left_sign < 0 ? PointType::minimum : PointType::maximum);
            } else {
                point.type = changes ? PointType::inflection : PointType::no_inflection;
            }
        }
        points.push_back(point);
    }
    return points;
}

std::vector<SignInterval> intervals(const RationalPolynomial& derivative,
                                    const std::vector<CurvePoint>& points, bool extremum) {
    // The points in ascending order; the borders among them by index.
    std::vector<std::size_t> borders;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointType t = points[i].type;
        const bool splits = extremum ? t == PointType::maximum || t == PointType::minimum
                                     : t == PointType::inflection;
        if (splits) {
            borders.push_back(i);
        }
    }
    std::vector<SignInterval> result;
    for (std::size_t i = 0; i <= borders.size(); ++i) {
        SignInterval in;
        const bool has_left = i > 0;
        const bool has_right = i < borders.size();
        in.left = has_left ? &points[borders[i - 1]] : nullptr;
        in.right = has_right ? &points[borders[i]] : nullptr;
        // Tested before the first root inside, as in a sign table, so that
        // the place is no root itself.
        const std::size_t first_inside = has_left ? borders[i - 1] + 1 : 0;
        const std::size_t end = has_right ? borders[i] : points.size();
        const RealRoot* gap_right =
            first_inside < end ? &points[first_inside].x : (has_right ? &in.right->x : nullptr);
        in.test = place_between(has_left ? &in.left->x : nullptr, gap_right);
        in.value = value_at(derivative, in.test);
        result.push_back(in);
    }
    return result;
}

}  // namespace

namespace {

Ends ends_of(const RationalPolynomial& f) {
    Ends e;
    e.degree = f.degree();
    if (e.degree >= 1) {
        e.at_plus_infinity = sign(f.terms[static_cast<std::size_t>(e.degree)]);
        e.at_minus_infinity = e.degree % 2 == 0 ? e.at_plus_infinity : -e.at_plus_infinity;
    }
    return e;
}

Symmetry symmetry_of(bool even, bool odd) {
    if (even && odd) {
        return Symmetry::neither;
    }
    if (even) {
        return Symmetry::y_axis;
    }
    return odd ? Symmetry::origin : Symmetry::both;
}

}  // namespace

PolynomialDiscussion discuss(const RationalPolynomial& f) {
    PolynomialDiscussion d;
    for (std::size_t k = f.terms.size(); k-- > 0;) {
        if (!f.terms[k].is_zero()) {
            (k % 2 == 0 ? d.even_exponents : d.odd_exponents).push_back(static_cast<int>(k));
        }
    }
    d.symmetry = symmetry_of(!d.even_exponents.empty(), !d.odd_exponents.empty());
    d.ends = ends_of(f);
    d.f = f;
    d.f1 = derivative(f);
    d.f2 = derivative(d.f1);
    d.f3 = derivative(d.f2);
    d.zeros = solve(f);
    d.critical = solve(d.f1);
    d.flex = solve(d.f2);
    if (f.degree() >= 2) {
        d.extrema = decide(f, d.f1, d.f2, d.critical, true);
        d.monotonic = intervals(d.f1, d.extrema, true);
    } else if (f.degree() == 1) {
        d.monotonic = intervals(d.f1, {}, true);
    }
    if (f.degree() >= 3) {
        d.inflections = decide(f, d.f2, d.f3, d.flex, false);
    }
    if (f.degree() >= 2) {
        d.curvature = intervals(d.f2, d.inflections, false);
    }
    return d;
}

}  // namespace curve
