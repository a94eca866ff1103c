#include "worksheet/selection.hpp"

#include <algorithm>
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
    wide product = static_cast<wide>(next()) * bound;
    if (static_cast<std::uint64_t>(product) < bound) {
        // 2^64 mod bound (below bound): the products below it would favour
        // some results. Only needed, and its division only paid, here.
        const std::uint64_t threshold =
            (std::numeric_limits<std::uint64_t>::max() - bound + 1) % bound;
        while (static_cast<std::uint64_t>(product) < threshold) {
            product = static_cast<wide>(next()) * bound;
        }
    }
    return static_cast<std::uint64_t>(product >> 64U);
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
            kept_[static_cast<std::size_t>(slot)] = coefficients;  // below the count kept
        }
    }
}

std::vector<curve::Coefficients> Selection::take() {
    if (rule_.random) {
        for (std::size_t i = kept_.size(); i > 1; --i) {
            std::swap(kept_[i - 1], kept_[static_cast<std::size_t>(random_.below(i))]);
        }
    }
    return std::move(kept_);
}

Profile profile_of(const ExactAnalysis& exact) {
    Profile p;
    for (std::size_t k = exact.f.terms.size(); k-- > 0;) {
        if (exact.f.terms[k] != 0) {
            p.degree = static_cast<int>(k);
            break;
        }
    }
    p.zeros = exact.zeros;
    for (int i = 0; i < exact.extremum_candidate_count; ++i) {
        const Verdict v = exact.extremum_candidates[static_cast<std::size_t>(i)].verdict;
        p.maxima += v == Verdict::maximum ? 1 : 0;
        p.minima += v == Verdict::minimum ? 1 : 0;
        p.saddles += v == Verdict::saddle ? 1 : 0;
    }
    p.inflections = exact.inflection_points();
    return p;
}

namespace {

// Keeps the store's draws apart from those of the selection with the same
// start value.
constexpr std::uint64_t store_stream = 0x9E3779B97F4A7C15ULL;

bool same_function(const curve::Coefficients& x, const curve::Coefficients& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c;
}

}  // namespace

ProfileStore::ProfileStore(std::size_t capacity, bool random, std::uint64_t seed)
    : capacity_(capacity), random_(random), sequence_(seed ^ store_stream) {}

ProfileStore::Kept& ProfileStore::kept_of(const Profile& profile) {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& kept) { return kept.profile == profile; });
    if (found != kept_.end()) {
        return *found;
    }
    kept_.push_back(Kept{profile, 0, {}});
    return kept_.back();
}

void ProfileStore::receive(curve::Coefficients coefficients) {
    Kept& kept = kept_of(profile_of(analyse_exactly(coefficients)));
    const std::uint64_t position = kept.seen++;
    if (kept.exercises.size() < capacity_) {
        kept.exercises.push_back(coefficients);
    } else if (random_) {
        const std::uint64_t slot = sequence_.below(position + 1);
        if (slot < capacity_) {
            kept.exercises[static_cast<std::size_t>(slot)] =
                coefficients;  // below the capacity kept
        }
    }
}

std::vector<std::vector<curve::Coefficients>> ProfileStore::versions(
    const std::vector<curve::Coefficients>& first, int count, std::vector<std::size_t>& repeated) {
    std::vector<std::vector<curve::Coefficients>> all = {first};
    std::vector<curve::Coefficients> used = first;
    const auto unused = [&](const curve::Coefficients& k) {
        return std::none_of(used.begin(), used.end(),
                            [&](const curve::Coefficients& u) { return same_function(u, k); });
    };
    std::vector<const curve::Coefficients*> choices;
    for (int version = 1; version < count; ++version) {
        std::vector<curve::Coefficients> exercises;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const Kept& kept = kept_of(profile_of(analyse_exactly(first[i])));
            choices.clear();
            for (const curve::Coefficients& k : kept.exercises) {
                if (unused(k)) {
                    choices.push_back(&k);
                }
            }
            if (choices.empty()) {
                exercises.push_back(first[i]);
                if (std::find(repeated.begin(), repeated.end(), i) == repeated.end()) {
                    repeated.push_back(i);
                }
                continue;
            }
            const auto pick =
                static_cast<std::size_t>(random_ ? sequence_.below(choices.size()) : 0);
            exercises.push_back(*choices[pick]);
            used.push_back(*choices[pick]);
        }
        all.push_back(std::move(exercises));
    }
    return all;
}

}  // namespace worksheet
