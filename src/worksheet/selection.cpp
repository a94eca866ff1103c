#include "worksheet/selection.hpp"

#include <limits>
#include <utility>

namespace worksheet {

std::uint64_t RandomSequence::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

std::uint64_t RandomSequence::below(std::uint64_t bound) {
    // Lemire's multiply-and-shift, rejecting the few products that would
    // favour some results.
    __extension__ using wide = unsigned __int128;
    // 2^64 mod bound: the products below it would favour some results.
    const std::uint64_t threshold = (std::numeric_limits<std::uint64_t>::max() - bound + 1) % bound;
    for (;;) {
        const wide product = static_cast<wide>(next()) * bound;
        if (static_cast<std::uint64_t>(product) >= threshold) {
            return static_cast<std::uint64_t>(product >> 64U);
        }
    }
}

bool matches(const KindRule& rule, const ExactAnalysis& exact) {
    if (rule.zeros && (exact.zero_polynomial || exact.zeros != *rule.zeros)) {
        return false;
    }
    if (rule.extrema && exact.extreme_points() != *rule.extrema) {
        return false;
    }
    return !rule.inflections || exact.inflection_points() == *rule.inflections;
}

void KindFilter::receive(curve::Coefficients coefficients) {
    if (!rule_.any() || matches(rule_, analyse_exactly(coefficients))) {
        next_.receive(coefficients);
    }
}

void Selection::receive(curve::Coefficients coefficients) {
    const std::uint64_t position = seen_++;
    if (rule_.all || kept_.size() < rule_.count) {
        kept_.push_back(coefficients);
        return;
    }
    if (rule_.random) {
        // Each of the first `position + 1` exercises is kept with the same
        // chance count / (position + 1).
        const std::uint64_t slot = random_.below(position + 1);
        if (slot < rule_.count) {
            kept_[slot] = coefficients;
        }
    }
}

std::vector<curve::Coefficients> Selection::take() {
    if (rule_.random) {
        for (std::size_t i = kept_.size(); i > 1; --i) {
            std::swap(kept_[i - 1], kept_[random_.below(i)]);
        }
    }
    return std::move(kept_);
}

}  // namespace worksheet
