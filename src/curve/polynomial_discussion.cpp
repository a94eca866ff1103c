#include "curve/polynomial_discussion.hpp"

#include <cmath>
#include <limits>

namespace curve {

bool left_of(const RealRoot& root, const Rational& x) {
    if (!root.exact) {
        return !less(x, root.high);  // root < high ≤ x
    }
    return sign(surd_of(x) +
                Surd{-root.value.rational_part, -root.value.root_factor, root.value.radicand}) > 0;
}

namespace {

bool right_of(const RealRoot& root, const Rational& x) {
    if (!root.exact) {
        return !less(root.low, x);  // x ≤ low < root
    }
    return sign(surd_of(x) +
                Surd{-root.value.rational_part, -root.value.root_factor, root.value.radicand}) < 0;
}

// A rational place a teacher would test strictly between two roots (either
// may be missing: ±∞): a whole number where one fits, else a half, a
// quarter, … of one.
Rational place_between(const RealRoot* left, const RealRoot* right) {
    const double low =
        left != nullptr ? left->approximate : -std::numeric_limits<double>::infinity();
    const double high =
        right != nullptr ? right->approximate : std::numeric_limits<double>::infinity();
    const auto fits = [&](const Rational& x) {
        return (left == nullptr || left_of(*left, x)) && (right == nullptr || right_of(*right, x));
    };
    if (left == nullptr && right == nullptr) {
        return rational(0);
    }
    // Whole numbers first, nearest the middle of a finite gap or one step
    // beyond the only border.
    for (Wide scale = 1; scale <= (Wide{1} << 40); scale *= 2) {
        double guess = 0.0;
        if (left == nullptr) {
            guess = std::floor(high * static_cast<double>(scale)) - 1.0;
        } else if (right == nullptr) {
            guess = std::ceil(low * static_cast<double>(scale)) + 1.0;
        } else {
            guess = std::floor(low * static_cast<double>(scale)) + 1.0;
        }
        for (int step = 0; step < 3; ++step) {
            const Rational x = rational(static_cast<Wide>(guess) + step, scale);
            if (fits(x)) {
                return x;
            }
            const Rational y = rational(static_cast<Wide>(guess) - step, scale);
            if (fits(y)) {
                return y;
            }
        }
    }
    return invalid_rational();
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
            point.left_sign = sign(value_at(derivative, point.left));
            point.right_sign = sign(value_at(derivative, point.right));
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
    std::vector<const CurvePoint*> borders;
    for (const CurvePoint& p : points) {
        const bool splits = extremum ? p.type == PointType::maximum || p.type == PointType::minimum
                                     : p.type == PointType::inflection;
        if (splits) {
            borders.push_back(&p);
        }
    }
    std::vector<SignInterval> result;
    for (std::size_t i = 0; i <= borders.size(); ++i) {
        SignInterval in;
        in.left = i > 0 ? borders[i - 1] : nullptr;
        in.right = i < borders.size() ? borders[i] : nullptr;
        // Tested before the first root inside, as in a sign table, so that
        // the place is no root itself.
        const RealRoot* gap_right = in.right != nullptr ? &in.right->x : nullptr;
        for (const CurvePoint& p : points) {
            const bool inside = (in.left == nullptr || in.left->x.approximate < p.x.approximate) &&
                                (in.right == nullptr || p.x.approximate < in.right->x.approximate);
            if (inside) {
                gap_right = &p.x;
                break;
            }
        }
        in.test = place_between(in.left != nullptr ? &in.left->x : nullptr, gap_right);
        in.value = value_at(derivative, in.test);
        result.push_back(in);
    }
    return result;
}

bool all_valid(const Solving& s) { return !s.overflow; }

}  // namespace

PolynomialDiscussion discuss(const RationalPolynomial& f) {
    PolynomialDiscussion d;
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
    d.overflow = !f.valid() || !all_valid(d.zeros) || !all_valid(d.critical) || !all_valid(d.flex);
    for (const auto* list : {&d.extrema, &d.inflections}) {
        for (const CurvePoint& p : *list) {
            d.overflow = d.overflow || (p.x.exact && (!p.y.valid() || !p.next.valid())) ||
                         !p.left.valid || !p.right.valid;
        }
    }
    for (const auto* list : {&d.monotonic, &d.curvature}) {
        for (const SignInterval& in : *list) {
            d.overflow = d.overflow || !in.test.valid || !in.value.valid;
        }
    }
    return d;
}

}  // namespace curve
