#include "solution/points.hpp"

namespace solution {
namespace {

template <std::size_t Capacity>
void add_point(PointList<Capacity>& list, SheetPoint point) {
    for (std::size_t i = 0; i < list.count; ++i) {
        // -0 == 0, so the origin found again by a solver is the same point.
        if (list.points[i].x == point.x) {
            return;
        }
    }
    // Adding +0 turns a negative zero into the plain zero and changes
    // nothing else; the sheet has no use for the sign of a zero.
    point.x = point.x + 0.0;
    point.y = point.y + 0.0;
    // Kept in order from left to right: the new point goes before every
    // point to its right.
    std::size_t at = list.count++;
    for (; at > 0 && point.x < list.points[at - 1].x; --at) {
        list.points[at] = list.points[at - 1];
    }
    list.points[at] = point;
}

PointKind extremum_kind(double kind) {
    if (kind == curve::KIND_MAX) {
        return PointKind::maximum;
    }
    if (kind == curve::KIND_MIN) {
        return PointKind::minimum;
    }
    return PointKind::undecided_extremum;
}

}  // namespace

SheetSolution sheet_solution(const curve::ExerciseAnalysis& analysis) {
    SheetSolution solution;
    solution.coefficients = analysis.coefficients;
    const curve::ZeroList& zeros = analysis.zeros;
    if (zeros.zero_code == curve::ROOTS_ALL) {
        solution.every_x_is_zero = true;
    } else {
        add_point(solution.zeros, {zeros.origin_x, zeros.origin_y, PointKind::zero});
        if (zeros.zero_code == curve::ROOTS_ONE || zeros.zero_code == curve::ROOTS_TWO) {
            add_point(solution.zeros, {zeros.zero_root1, 0.0, PointKind::zero});
        }
        if (zeros.zero_code == curve::ROOTS_TWO) {
            add_point(solution.zeros, {zeros.zero_root2, 0.0, PointKind::zero});
        }
    }
    for (int i = 0; i < analysis.extremum_count; ++i) {
        const curve::PointSlot& slot = analysis.extrema[static_cast<std::size_t>(i)];
        add_point(solution.extrema, {slot.x, slot.y, extremum_kind(slot.kind)});
    }
    for (int i = 0; i < analysis.inflection_count; ++i) {
        const curve::PointSlot& slot = analysis.inflections[static_cast<std::size_t>(i)];
        add_point(solution.inflections,
                  {slot.x, slot.y,
                   slot.kind == curve::KIND_INFLECTION ? PointKind::inflection
                                                       : PointKind::undecided_inflection});
    }
    return solution;
}

SheetSolution moved(SheetSolution solution, int shift) {
    solution.shift = shift;
    for (SheetPoint& p : solution.zeros.points) {
        p.x += shift;
    }
    for (SheetPoint& p : solution.extrema.points) {
        p.x += shift;
    }
    for (SheetPoint& p : solution.inflections.points) {
        p.x += shift;
    }
    return solution;
}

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
