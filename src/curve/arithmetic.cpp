/*
 * Solves a quadratic by the sign of its discriminant, after treating a zero leading coefficient as
 * a linear or constant equation.
 */
#include "curve/arithmetic.hpp"

#include <cmath>

namespace curve {

int solve_quadratic(double qa, double qb, double qc, double& x1, double& x2) {
    const double discriminant = qb * qb - (4.0 * qa) * qc;
    if (qa == 0.0) {
        if (qb != 0.0) {
            // Negating the coefficient, not the quotient, keeps (0, 2, 0) at +0.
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
        // Coefficients 1, -3, 2 give x1 = 2, x2 = 1; a negative qa makes x1 the smaller root.
        x1 = (root + (-qb)) / (2.0 * qa);
        x2 = ((-qb) - root) / (2.0 * qa);
        return ROOTS_TWO;
    }
    // A NaN discriminant fails both comparisons and also ends here.
    return ROOTS_NONE;
}

}  // namespace curve
