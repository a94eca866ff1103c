/*
 * Evaluates the function a sheet's graph shows, by Horner's rule from the highest coefficient down
 * or as g at x − shift.
 */
#include "solution/points.hpp"

namespace solution {

double value_of(const SheetSolution& solution, double x) {
    if (solution.own) {
        double sum = 0.0;
        for (std::size_t k = solution.own_terms.size(); k-- > 0;) {
            sum = sum * x + solution.own_terms[k];
        }
        return sum;
    }
    const curve::Coefficients& k = solution.coefficients;
    return curve::poly_value(x - solution.shift, k.a, k.b, k.c);
}

}  // namespace solution
