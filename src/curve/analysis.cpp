#include "curve/analysis.hpp"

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
    ExerciseAnalysis analysis{};
    analysis.coefficients = coefficients;

    ZeroList& zeros = analysis.zeros;
    zeros.zero_code = solve_quadratic(c, b, a, zeros.zero_root1, zeros.zero_root2);

    // f'(x) = x * (2a + 3b*x + 4c*x^2): the origin is always critical.
    analysis.extrema[0] = critical_point(0.0, coefficients);
    double x1 = 0.0;
    double x2 = 0.0;
    switch (solve_quadratic(4.0 * c, 3.0 * b, 2.0 * a, x1, x2)) {
        case ROOTS_ALL:
            analysis.extremum_count = 0;  // the zero polynomial
            break;
        case ROOTS_NONE:
            analysis.extremum_count = 1;
            break;
        case ROOTS_ONE:
            analysis.extrema[1] = critical_point(x1, coefficients);
            analysis.extremum_count = 2;
            break;
        default:
            analysis.extrema[1] = critical_point(x1, coefficients);
            analysis.extrema[2] = critical_point(x2, coefficients);
            analysis.extremum_count = 3;
            break;
    }

    double w1 = 0.0;
    double w2 = 0.0;
    switch (solve_quadratic(12.0 * c, 6.0 * b, 2.0 * a, w1, w2)) {
        case ROOTS_ONE:
            analysis.inflections[0] = inflection_candidate(w1, coefficients);
            analysis.inflection_count = 1;
            break;
        case ROOTS_TWO:
            analysis.inflections[0] = inflection_candidate(w1, coefficients);
            analysis.inflections[1] = inflection_candidate(w2, coefficients);
            analysis.inflection_count = 2;
            break;
        default:
            analysis.inflection_count = 0;
            break;
    }
    return analysis;
}

bool is_nice_exercise(const ExerciseAnalysis& analysis) {
    // Unfilled slots still hold zeros and pass; zeros and inflection kinds
    // are deliberately not examined.
    for (const PointSlot& slot : analysis.extrema) {
        if (!is_nice_point(slot)) {
            return false;
        }
    }
    for (const PointSlot& slot : analysis.inflections) {
        if (!is_nice_value(slot.x) || !is_nice_value(slot.y)) {
            return false;
        }
    }
    return true;
}

}  // namespace curve
