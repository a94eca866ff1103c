/*
 * Turns the finished analysis of an exercise into the point lists of a sheet solution. The zeros,
 * extrema and inflections each pass through one insertion helper, which keeps a list free of
 * repeated places and in ascending x. Nothing is solved again here: coordinates are taken over as
 * computed, and only the kind codes are translated.
 */
#include "worksheet/solution.hpp"

#include <algorithm>

namespace worksheet {
namespace {

template <std::size_t Capacity>
void add_point(PointList<Capacity>& list, SheetPoint point) {
    // Places are compared exactly, without tolerance, and by x alone; the point added first stays,
    // with its y and kind.
    for (std::size_t i = 0; i < list.count; ++i) {
        // -0 == 0, so the origin found again by a solver is the same point.
        if (list.points[i].x == point.x) {
            return;
        }
    }
    // A negative zero would print as a coordinate without trouble, but the
    // graph and the order are clearer with the plain zero.
    if (point.x == 0.0) {
        point.x = 0.0;
    }
    if (point.y == 0.0) {
        point.y = 0.0;
    }
    list.points[list.count++] = point;
    // Sorting after each insertion keeps the list ordered whatever the order of calls: 0, 3, -1
    // ends as -1, 0, 3.
    std::sort(list.points.begin(), list.points.begin() + static_cast<std::ptrdiff_t>(list.count),
              [](const SheetPoint& left, const SheetPoint& right) { return left.x < right.x; });
}

PointKind extremum_kind(double kind) {
    if (kind == curve::KIND_MAX) {
        return PointKind::maximum;
    }
    if (kind == curve::KIND_MIN) {
        return PointKind::minimum;
    }
    // Any other code counts as undecided, so an extremum is never dropped.
    return PointKind::undecided_extremum;
}

}  // namespace

SheetSolution sheet_solution(const curve::ExerciseAnalysis& analysis) {
    SheetSolution solution;
    solution.coefficients = analysis.coefficients;
    const curve::ZeroList& zeros = analysis.zeros;
    if (zeros.zero_code == curve::ROOTS_ALL) {
        // The list of zeros stays empty in this case; the flag alone carries the result.
        solution.every_x_is_zero = true;
    } else {
        add_point(solution.zeros, {zeros.origin_x, zeros.origin_y, PointKind::zero});
        // The first root is valid under both codes, the second only under ROOTS_TWO.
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

}  // namespace worksheet
