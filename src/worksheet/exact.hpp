#pragma once

// The exact analysis of the generator's exercises and their shifts lives
// with the mathematics (curve/exact.hpp); the worksheet uses its names as
// its own.

#include "curve/exact.hpp"

namespace worksheet {
using namespace curve::exact;  // NOLINT(google-build-using-namespace): the worksheet's own terms
}  // namespace worksheet
