#include "worksheet/selection.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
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

bool matches(const KindRule& rule, const Profile& profile) {
    if (rule.zeros && (profile.degree == 0 || profile.zeros != *rule.zeros)) {
        return false;
    }
    if (rule.extrema && profile.maxima + profile.minima != *rule.extrema) {
        return false;
    }
    return !rule.inflections || profile.inflections == *rule.inflections;
}

bool matches(const KindRule& rule, const ExactAnalysis& exact) {
    return matches(rule, profile_of(exact));
}

void KindFilter::receive(curve::Coefficients coefficients) {
    if (!rule_.any() || matches(rule_, family_shape(coefficients))) {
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
        shuffle(kept_, random_);
    }
    return std::move(kept_);
}

Profile profile_of(const ExactAnalysis& exact) { return shape_of(exact); }

namespace {

// Keeps the store's draws apart from those of the selection with the same
// start value.
constexpr std::uint64_t store_stream = 0x9E3779B97F4A7C15ULL;

}  // namespace

ProfileStore::ProfileStore(std::size_t capacity, bool random, std::uint64_t seed)
    : capacity_(capacity), random_(random), seed_(seed), sequence_(seed ^ store_stream) {}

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
    ++seen_;
    Kept& kept = kept_of(family_shape(coefficients));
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

namespace {

// The exercises of one profile that no version uses yet, counted in a
// Fenwick tree: the k-th unused one in their kept order is found, and one
// is marked used, in logarithmic time, so that making the versions takes
// time about linear in their number.
class UnusedExercises {
public:
    explicit UnusedExercises(std::size_t count) : tree_(count + 1, 0) {
        for (std::size_t i = 1; i <= count; ++i) {
            tree_[i] += 1;
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= count) {
                tree_[parent] += tree_[i];
            }
        }
        left_ = count;
    }

    [[nodiscard]] std::size_t left() const { return left_; }

    void mark_used(std::size_t index) {
        for (std::size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) {
            --tree_[i];
        }
        --left_;
    }

    // The index of the k-th unused exercise, counted from 0; k < left().
    [[nodiscard]] std::size_t nth(std::size_t k) const {
        std::size_t at = 0;
        std::size_t step = 1;
        while (step * 2 < tree_.size()) {
            step *= 2;
        }
        for (; step > 0; step /= 2) {
            if (at + step < tree_.size() && tree_[at + step] <= k) {
                at += step;
                k -= tree_[at];
            }
        }
        return at;  // the tree counts from 1, the exercises from 0
    }

private:
    std::vector<std::size_t> tree_;
    std::size_t left_ = 0;
};

// A function by its coefficients, all whole numbers; 0 and −0 alike.
struct FunctionKey {
    double a;
    double b;
    double c;
    bool operator==(const FunctionKey&) const = default;
};

FunctionKey key_of(const curve::Coefficients& k) { return {k.a + 0.0, k.b + 0.0, k.c + 0.0}; }

struct FunctionKeyHash {
    std::size_t operator()(const FunctionKey& key) const {
        const std::hash<double> hash;
        constexpr std::size_t odd = 0x9E3779B9U;  // any odd factor spreads the three
        std::size_t h = hash(key.a);
        h = h * odd + hash(key.b);
        return h * odd + hash(key.c);
    }
};

}  // namespace

std::vector<std::vector<curve::Coefficients>> ProfileStore::versions(
    const std::vector<curve::Coefficients>& first, int count, std::vector<std::size_t>& repeated) {
    std::vector<std::vector<curve::Coefficients>> all = {first};
    if (count < 2) {
        return all;
    }
    // Where each kept function stands: its profile and its place in that
    // profile's list (a bank read twice holds it twice, in two places).
    using Place = std::pair<std::size_t, std::size_t>;
    std::unordered_multimap<FunctionKey, Place, FunctionKeyHash> places;
    std::vector<UnusedExercises> unused;
    for (std::size_t p = 0; p < kept_.size(); ++p) {
        unused.emplace_back(kept_[p].exercises.size());
        for (std::size_t i = 0; i < kept_[p].exercises.size(); ++i) {
            places.emplace(key_of(kept_[p].exercises[i]), Place{p, i});
        }
    }
    const auto use = [&](const curve::Coefficients& k) {
        const auto [begin, end] = places.equal_range(key_of(k));
        for (auto place = begin; place != end; ++place) {
            const auto [profile, index] = place->second;
            unused[profile].mark_used(index);
        }
        places.erase(begin, end);
    };
    std::vector<std::size_t> profile_at;
    for (const curve::Coefficients& k : first) {
        use(k);
        const Kept& kept = kept_of(family_shape(k));
        profile_at.push_back(static_cast<std::size_t>(&kept - kept_.data()));
    }
    // kept_of may have added a profile that no kept exercise has.
    while (unused.size() < kept_.size()) {
        unused.emplace_back(0);
    }
    std::vector<bool> noted(first.size(), false);  // positions already in `repeated`
    for (int version = 1; version < count; ++version) {
        std::vector<curve::Coefficients> exercises;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::size_t p = profile_at[i];
            if (unused[p].left() == 0) {
                exercises.push_back(first[i]);
                if (!noted[i]) {
                    noted[i] = true;
                    repeated.push_back(i);
                }
                continue;
            }
            const curve::Coefficients chosen = kept_[p].exercises[unused[p].nth(0)];
            exercises.push_back(chosen);
            use(chosen);
        }
        all.push_back(std::move(exercises));
    }
    return all;
}

namespace {

// The exercises of one profile, drawn without repeats: each draw takes one
// of the not yet drawn at random (a Fisher–Yates shuffle done step by step)
// or, without a sequence, the first of them.
struct ProfileGroup {
    Profile profile;
    std::vector<std::size_t> members;  // places in the pool, in pool order
    std::size_t drawn = 0;

    [[nodiscard]] std::size_t left() const { return members.size() - drawn; }
    std::size_t draw(RandomSequence* random) {
        if (random != nullptr) {
            const auto pick = drawn + static_cast<std::size_t>(random->below(left()));
            std::swap(members[drawn], members[pick]);
        }
        return members[drawn++];
    }
};

std::vector<ProfileGroup> groups_of(const std::vector<Profile>& pool) {
    std::vector<ProfileGroup> groups;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const ProfileGroup& g) { return g.profile == pool[i]; });
        if (found == groups.end()) {
            groups.push_back({pool[i], {}, 0});
            found = groups.end() - 1;
        }
        found->members.push_back(i);
    }
    return groups;
}

// Versions B, C, … of version A (positions of profile group at[i]).
void add_versions(Choice& choice, std::vector<ProfileGroup>& groups,
                  const std::vector<std::size_t>& at, int versions, RandomSequence* random) {
    for (int version = 1; version < versions; ++version) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < at.size(); ++i) {
            ProfileGroup& group = groups[at[i]];
            if (group.left() == 0) {
                places.push_back(choice.versions[0][i]);
                if (std::find(choice.repeated.begin(), choice.repeated.end(), i) ==
                    choice.repeated.end()) {
                    choice.repeated.push_back(i);
                }
                continue;
            }
            places.push_back(group.draw(random));
        }
        choice.versions.push_back(std::move(places));
    }
}

// Keeps the variety's draws apart from the other uses of the start value.
constexpr std::uint64_t variety_stream = 0x94D049BB133111EBULL;

}  // namespace

Choice choose_first(const std::vector<Profile>& pool, std::uint64_t count, int versions) {
    Choice choice;
    std::vector<ProfileGroup> groups = groups_of(pool);
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, pool.size()));
    std::vector<std::size_t> first;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < wanted; ++i) {
        const auto group = static_cast<std::size_t>(
            std::find_if(groups.begin(), groups.end(),
                         [&](const ProfileGroup& g) { return g.profile == pool[i]; }) -
            groups.begin());
        // The first exercises of each profile are the first of the pool.
        first.push_back(groups[group].draw(nullptr));
        at.push_back(group);
    }
    choice.versions.push_back(std::move(first));
    add_versions(choice, groups, at, versions, nullptr);
    return choice;
}

Choice choose_varied(const std::vector<Profile>& pool, std::uint64_t count, int versions,
                     std::uint64_t seed) {
    RandomSequence random(seed ^ variety_stream);
    std::vector<ProfileGroup> groups = groups_of(pool);
    std::sort(groups.begin(), groups.end(), [](const ProfileGroup& x, const ProfileGroup& y) {
        return curve::plainer(x.profile, y.profile);
    });
    // How many positions each profile gets: round by round one more for
    // each profile that still has exercises for it, first counting an
    // exercise for every version, then for version A alone; where a round
    // cannot give one to every profile, the profiles are drawn.
    std::vector<std::size_t> positions(groups.size(), 0);
    auto left = static_cast<std::size_t>(std::min<std::uint64_t>(count, pool.size()));
    for (const auto per_position :
         {static_cast<std::size_t>(std::max(versions, 1)), std::size_t{1}}) {
        while (left > 0) {
            std::vector<std::size_t> open;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if ((positions[g] + 1) * per_position <= groups[g].members.size()) {
                    open.push_back(g);
                }
            }
            if (open.empty()) {
                break;
            }
            const std::size_t given = std::min(left, open.size());
            for (std::size_t i = 0; i < given; ++i) {
                if (given < open.size()) {
                    std::swap(open[i],
                              open[i + static_cast<std::size_t>(random.below(open.size() - i))]);
                }
                ++positions[open[i]];
            }
            left -= given;
        }
    }
    Choice choice;
    std::vector<std::size_t> first;
    std::vector<std::size_t> at;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t i = 0; i < positions[g]; ++i) {
            first.push_back(groups[g].draw(&random));
            at.push_back(g);
        }
    }
    choice.versions.push_back(std::move(first));
    add_versions(choice, groups, at, versions, &random);
    return choice;
}

std::vector<std::vector<curve::Coefficients>> ProfileStore::varied(
    std::uint64_t count, int versions, std::vector<std::size_t>& repeated) {
    // Each function once, also where the input holds it twice.
    std::vector<curve::Coefficients> exercises;
    std::vector<Profile> profiles;
    std::unordered_set<FunctionKey, FunctionKeyHash> known;
    for (const Kept& kept : kept_) {
        for (const curve::Coefficients& k : kept.exercises) {
            if (known.insert(key_of(k)).second) {
                exercises.push_back(k);
                profiles.push_back(kept.profile);
            }
        }
    }
    const Choice choice = choose_varied(profiles, count, versions, seed_);
    repeated = choice.repeated;
    std::vector<std::vector<curve::Coefficients>> all;
    for (const std::vector<std::size_t>& places : choice.versions) {
        std::vector<curve::Coefficients> version(places.size());
        std::transform(places.begin(), places.end(), version.begin(),
                       [&](std::size_t place) { return exercises[place]; });
        all.push_back(std::move(version));
    }
    return all;
}

}  // namespace worksheet
