#pragma once

// Which exercises go on the sheet: the first N, all of them, or N at random
// spread over the shapes the input holds (each shape sampled uniformly, in
// one pass, by reservoir sampling).

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "bank/reader.hpp"
#include "curve/arithmetic.hpp"
#include "curve/exact.hpp"
#include "curve/rational.hpp"
#include "curve/route.hpp"
#include "curve/shape.hpp"
#include "solution/parts.hpp"

namespace worksheet {

// The exact analysis of the generator's exercises and the reader of their
// banks, in the worksheet's own terms.
using namespace curve::exact;  // NOLINT(google-build-using-namespace)
using bank::BankReader;
using bank::ExerciseReceiver;
using bank::ReadOutcome;

// A small, fast generator whose sequence is fixed by its start value on
// every platform (SplitMix64).
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, bound), bound > 0, without modulo bias.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t state_;
};

// Puts the items in an order drawn from the sequence (Fisher–Yates).
template <typename Item>
void shuffle(std::vector<Item>& items, RandomSequence& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.below(i))]);
    }
}

struct SelectionRule {
    bool all = false;          // every exercise; otherwise `count` of them
    std::uint64_t count = 12;  // at least 1
    bool random = false;       // at random, and shuffled on the sheet
    std::uint64_t seed = 0;    // for `random`
};

// Exercises chosen by kind; every count that is given must hold.
struct KindRule {
    std::optional<int> zeros{};        // distinct real zeros; never the zero polynomial
    std::optional<int> extrema{};      // distinct Hoch- and Tiefpunkte
    std::optional<int> inflections{};  // distinct Wendepunkte, saddle points included

    [[nodiscard]] bool any() const { return zeros || extrema || inflections; }
};

// What makes two exercises equally hard: the degree and the numbers of
// distinct zeros, Hoch- and Tiefpunkte, Sattelpunkte and Wendepunkte.
using Profile = curve::Shape;

[[nodiscard]] Profile profile_of(const ExactAnalysis& exact);

[[nodiscard]] bool matches(const KindRule& rule, const Profile& profile);
[[nodiscard]] bool matches(const KindRule& rule, const ExactAnalysis& exact);

// Hands on the exercises of the kind asked for.
class KindFilter final : public ExerciseReceiver {
public:
    KindFilter(KindRule rule, ExerciseReceiver& next) : rule_(rule), next_(next) {}
    void receive(curve::Coefficients coefficients) override;

private:
    KindRule rule_;
    ExerciseReceiver& next_;
};

class Selection final : public ExerciseReceiver {
public:
    explicit Selection(SelectionRule rule) : rule_(rule), random_(rule.seed) {}

    void receive(curve::Coefficients coefficients) override;

    // The exercises for the sheet: in input order, or shuffled when random.
    [[nodiscard]] std::vector<curve::Coefficients> take();

    [[nodiscard]] std::uint64_t seen() const { return seen_; }

private:
    SelectionRule rule_;
    RandomSequence random_;
    std::uint64_t seen_ = 0;
    std::vector<curve::Coefficients> kept_;
};

// The exercises of a sheet and its versions, as places in a pool of
// exercises given by their profiles.
struct Choice {
    std::vector<std::vector<std::size_t>> versions;  // version A, then B, …
    // Positions (from 0) where a version repeats the exercise of A: its
    // profile had no unused exercise left.
    std::vector<std::size_t> repeated;
    // Positions where a version takes another route than A: no unused
    // exercise of A's route was left (see VersionRule).
    std::vector<std::size_t> unequal;
};

// What keeps the versions at a position equal in method and apart in their
// numbers: each takes an exercise of the same route as A's (the same way to
// every result, the same kinds of number) that copies no other version's
// x-values; failing that, one of the same profile that copies none; failing
// that, A's again. Version A takes, where it can, an exercise whose route
// has enough exercises for every version.
// The rule holds for a sheet of up to `most_ruled_exercises` exercises in
// all (a class test has far fewer); a larger one, whose routes would take
// long to work out, keeps its versions by profile alone.
struct VersionTraits {
    curve::Route route;
    curve::XValues x_values;
    // The size of the graph's points: the heights of the zeros, extreme
    // and inflection points and the y-intercept span about 2^size. Versions
    // of about one size share a sketch's grid at a scale that suits both.
    int size = 0;
};
// Whether two versions are of about one size: their points' heights span
// within a factor of four of each other.
[[nodiscard]] bool alike_in_size(const VersionTraits& a, const VersionTraits& b);
// For the parts asked: the discussion's route where a part of it is asked,
// the further kinds' where one of their parts is.
[[nodiscard]] VersionTraits traits_of(const curve::RationalPolynomial& f,
                                      solution::Parts parts = solution::Parts::standard());
struct VersionRule {
    std::function<VersionTraits(std::size_t)> traits;  // of the pool's i-th exercise
};
inline constexpr std::uint64_t most_ruled_exercises = 240;
[[nodiscard]] bool ruled_by_route(std::uint64_t count, int versions);

// The first `count` exercises in pool order; further versions take, position
// by position, the first unused exercise of the same profile (by `rule`,
// where there is one).
[[nodiscard]] Choice choose_first(const std::vector<Profile>& pool, std::uint64_t count,
                                  int versions, const VersionRule* rule = nullptr);

// `count` exercises at random, spread over the profiles: every profile once
// before any twice, as far as the pool allows (first among the profiles with
// an exercise for every version), ordered from plain to rich; further
// versions take, position by position, an unused exercise of the same
// profile at random (by `rule`, where there is one).
[[nodiscard]] Choice choose_varied(const std::vector<Profile>& pool, std::uint64_t count,
                                   int versions, std::uint64_t seed,
                                   const VersionRule* rule = nullptr);

// The generator's exercise a·x² + b·x³ + c·x⁴, or any polynomial of the
// exact analysis, with rational coefficients.
[[nodiscard]] curve::RationalPolynomial exact_polynomial(const Polynomial& p);

// The rule for the generator's exercises: their routes and x-values from
// the exact discussion, worked out only for the exercises looked at.
[[nodiscard]] VersionRule family_version_rule(const std::vector<curve::Coefficients>& pool);

// Keeps, for each profile, up to `capacity` exercises of it: the first in
// input order, or a uniform sample of them (reservoir sampling). Its memory
// depends on the number of profiles, which is small, not on the input.
class ProfileStore final : public ExerciseReceiver {
public:
    ProfileStore(std::size_t capacity, bool random, std::uint64_t seed);
    void receive(curve::Coefficients coefficients) override;

    // Versions B, C, … of the first exercises (version A): position by
    // position the first kept exercise of the same profile that no version
    // uses yet. Where none is left, the exercise of A is repeated and its
    // position (from 0) noted in `repeated`.
    // Each further version takes an exercise of the same route that copies
    // no other's x-values, where one is kept (see VersionRule); positions
    // where none was are noted in `unequal`.
    [[nodiscard]] std::vector<std::vector<curve::Coefficients>> versions(
        const std::vector<curve::Coefficients>& first, int count,
        std::vector<std::size_t>& repeated, std::vector<std::size_t>& unequal);

    // `count` exercises spread over the profiles, and their versions, by
    // choose_varied over every kept exercise.
    [[nodiscard]] std::vector<std::vector<curve::Coefficients>> varied(
        std::uint64_t count, int versions, std::vector<std::size_t>& repeated,
        std::vector<std::size_t>& unequal);

    // How many exercises were received.
    [[nodiscard]] std::uint64_t seen() const { return seen_; }

private:
    struct Kept {
        Profile profile;
        std::uint64_t seen = 0;
        std::vector<curve::Coefficients> exercises;
    };
    Kept& kept_of(const Profile& profile);

    std::size_t capacity_;
    bool random_;
    std::uint64_t seed_;
    RandomSequence sequence_;
    std::vector<Kept> kept_;
    std::uint64_t seen_ = 0;
};

// Hands each exercise to two receivers.
class BothReceivers final : public ExerciseReceiver {
public:
    BothReceivers(ExerciseReceiver& first, ExerciseReceiver& second)
        : first_(first), second_(second) {}
    void receive(curve::Coefficients coefficients) override {
        first_.receive(coefficients);
        second_.receive(coefficients);
    }

private:
    ExerciseReceiver& first_;
    ExerciseReceiver& second_;
};

}  // namespace worksheet
