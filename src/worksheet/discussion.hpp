#pragma once

// Symmetry, limits and the intervals of the generator's exercises, decided
// exactly with the mathematics (curve/discussion.hpp); the worksheet uses
// their names as its own.

#include "curve/discussion.hpp"
#include "worksheet/exact.hpp"
