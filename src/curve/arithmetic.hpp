#pragma once

// The polynomial family f(x) = a*x^2 + b*x^3 + c*x^4, its evaluators and the
// quadratic solver behind every zero, critical point and inflection candidate.
//
// Every operation is plain IEEE double arithmetic in a fixed order: the order
// decides the sign of zero results and whether a result is exactly whole, so
// the expressions below must not be "simplified".

#include <cmath>

namespace curve {

struct Coefficients {
    double a = 0.0;  // coefficient of x^2
    double b = 0.0;  // coefficient of x^3
    double c = 0.0;  // coefficient of x^4
};

inline constexpr int ROOTS_NONE = 0;  // no real solution
inline constexpr int ROOTS_ONE = 1;   // one solution, in x1
inline constexpr int ROOTS_TWO = 2;   // two solutions, in x1 and x2
inline constexpr int ROOTS_ALL = 3;   // every x solves it (all coefficients zero)

// f(x)
[[nodiscard]] inline double poly_value(double x, double a, double b, double c) {
    return ((a * x) * x) + (((b * x) * x) * x) + ((((c * x) * x) * x) * x);
}

// f''(x) = 2a + 6b*x + 12c*x^2
[[nodiscard]] inline double poly_d2(double x, double a, double b, double c) {
    return (2.0 * a) + ((6.0 * b) * x) + (((12.0 * c) * x) * x);
}

// f'''(x) = 6b + 24c*x; the x^2 coefficient plays no part.
[[nodiscard]] inline double poly_d3(double x, double /*a*/, double b, double c) {
    return (6.0 * b) + ((24.0 * c) * x);
}

// Solves qa*x^2 + qb*x + qc = 0. x1 is written only for ROOTS_ONE and
// ROOTS_TWO, x2 only for ROOTS_TWO; otherwise both keep what they held.
// The roots are not sorted: x1 takes +sqrt(D), x2 takes -sqrt(D).
// Inline, because it sits in the innermost loop over every triple.
[[nodiscard]] inline int solve_quadratic(double qa, double qb, double qc, double& x1, double& x2) {
    const double discriminant = qb * qb - (4.0 * qa) * qc;
    if (qa == 0.0) {
        if (qb != 0.0) {
            // Negating the coefficient, not the quotient, decides the sign of a zero root.
            x1 = (-qc) / qb;
            return ROOTS_ONE;
        }
        return qc == 0.0 ? ROOTS_ALL : ROOTS_NONE;
    }
    if (discriminant == 0.0) {
        x1 = (-qb) / (2.0 * qa);
        return ROOTS_ONE;
    }
    if (discriminant > 0.0) {
        const double root = std::sqrt(discriminant);
        x1 = (root + (-qb)) / (2.0 * qa);
        x2 = ((-qb) - root) / (2.0 * qa);
        return ROOTS_TWO;
    }
    return ROOTS_NONE;
}

}  // namespace curve
