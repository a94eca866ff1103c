#include "curve/analysis.hpp"

#include <algorithm>

namespace curve {
namespace {

double extremum_kind(double second_derivative) {
    if (second_derivative < 0.0) {
        return KIND_MAX;
    }
    if (second_derivative > 0.0) {
        return KIND_MIN;
    }
    return KIND_NONE;
}

PointSlot critical_point(double x, const Coefficients& k) {
    return {x, poly_value(x, k.a, k.b, k.c), extremum_kind(poly_d2(x, k.a, k.b, k.c))};
}

PointSlot inflection_candidate(double x, const Coefficients& k) {
    const double kind = poly_d3(x, k.a, k.b, k.c) != 0.0 ? KIND_INFLECTION : KIND_NONE;
    return {x, poly_value(x, k.a, k.b, k.c), kind};
}

bool is_nice_point(const PointSlot& slot) {
    return is_nice_value(slot.x) && is_nice_value(slot.y) && is_nice_value(slot.kind);
}

}  // namespace

ExerciseAnalysis analyse_exercise(Coefficients coefficients) {
    const auto [a, b, c] = coefficients;
    // Every part is computed into a local and the result assembled at the
    // end: clearing the whole record first costs more than the arithmetic.
    ZeroList zeros;
    zeros.zero_code = solve_quadratic(c, b, a, zeros.zero_root1, zeros.zero_root2);

    // f'(x) = x * (2a + 3b*x + 4c*x^2): the origin is always critical.
    ExtremumTable extrema{critical_point(0.0, coefficients), PointSlot{}, PointSlot{}};
    int extremum_count = 0;
    double x1 = 0.0;
    double x2 = 0.0;
    switch (solve_quadratic(4.0 * c, 3.0 * b, 2.0 * a, x1, x2)) {
        case ROOTS_ALL:
            extremum_count = 0;  // the zero polynomial: slot 0 stays, unlisted
            break;
        case ROOTS_NONE:
            extremum_count = 1;
            break;
        case ROOTS_ONE:
            extrema[1] = critical_point(x1, coefficients);
            extremum_count = 2;
            break;
        default:
            extrema[1] = critical_point(x1, coefficients);
            extrema[2] = critical_point(x2, coefficients);
            extremum_count = 3;
            break;
    }

    InflectionTable inflections{};
    int inflection_count = 0;
    double w1 = 0.0;
    double w2 = 0.0;
    switch (solve_quadratic(12.0 * c, 6.0 * b, 2.0 * a, w1, w2)) {
        case ROOTS_ONE:
            inflections[0] = inflection_candidate(w1, coefficients);
            inflection_count = 1;
            break;
        case ROOTS_TWO:
            inflections[0] = inflection_candidate(w1, coefficients);
            inflections[1] = inflection_candidate(w2, coefficients);
            inflection_count = 2;
            break;
        default:
            inflection_count = 0;
            break;
    }
    return {coefficients, zeros, extrema, extremum_count, inflections, inflection_count};
}

bool is_nice_exercise(const ExerciseAnalysis& analysis) {
    // Unfilled slots still hold zeros and pass; zeros and inflection kinds
    // are deliberately not examined.
    return std::all_of(analysis.extrema.begin(), analysis.extrema.end(), is_nice_point) &&
           std::all_of(analysis.inflections.begin(), analysis.inflections.end(),
                       [](const PointSlot& slot) {
                           return is_nice_value(slot.x) && is_nice_value(slot.y);
                       });
}

bool is_nice_triple(Coefficients coefficients) {
    const double a = coefficients.a;
    const double b = coefficients.b;
    const double c = coefficients.c;
    // Slot 0 needs no test: for finite coefficients f(0) is a zero of either
    // sign and every kind code is whole. Nor do the kinds of the other
    // critical points. What is left are the coordinates of the roots, and
    // an x that is not whole settles the verdict before its y is computed.
    auto nice_points = [&](int code, double r1, double r2) {
        if (code != ROOTS_ONE && code != ROOTS_TWO) {
            return true;
        }
        if (!is_nice_value(r1) || (code == ROOTS_TWO && !is_nice_value(r2))) {
            return false;
        }
        return is_nice_value(poly_value(r1, a, b, c)) &&
               (code != ROOTS_TWO || is_nice_value(poly_value(r2, a, b, c)));
    };
    double w1 = 0.0;
    double w2 = 0.0;
    const int inflection_code = solve_quadratic(12.0 * c, 6.0 * b, 2.0 * a, w1, w2);
    if (!nice_points(inflection_code, w1, w2)) {
        return false;
    }
    double x1 = 0.0;
    double x2 = 0.0;
    const int critical_code = solve_quadratic(4.0 * c, 3.0 * b, 2.0 * a, x1, x2);
    return nice_points(critical_code, x1, x2);
}

}  // namespace curve
