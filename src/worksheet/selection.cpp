#include "worksheet/selection.hpp"

#include "solution/task_parts.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "curve/polynomial_discussion.hpp"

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

curve::RationalPolynomial exact_polynomial(const Polynomial& p) {
    curve::RationalPolynomial exact;
    for (std::size_t k = 0; k < p.terms.size(); ++k) {
        exact.terms[k] = curve::rational(curve::BigInteger(p.terms[k]));
    }
    return exact;
}

namespace {

curve::RationalPolynomial family_polynomial(const curve::Coefficients& k) {
    return exact_polynomial(polynomial_of(k));
}

VersionTraits family_traits(const curve::Coefficients& k) {
    return traits_of(family_polynomial(k));
}

// Notes a position (from 0) once.
void note_position(std::vector<std::size_t>& positions, std::size_t i) {
    if (std::find(positions.begin(), positions.end(), i) == positions.end()) {
        positions.push_back(i);
    }
}

}  // namespace

bool ruled_by_route(std::uint64_t count, int versions) {
    return versions > 1 && count <= most_ruled_exercises / static_cast<std::uint64_t>(versions);
}

bool alike_in_size(const VersionTraits& a, const VersionTraits& b) {
    return std::abs(a.size - b.size) <= 1;
}

namespace {

// About log₂ of the span of the points' heights (the y-intercept among
// them), from doubles: a size class, not an exact value.
int size_of(const curve::PolynomialDiscussion& d) {
    double low = curve::to_double(d.f.terms[0]);
    double high = low;
    const auto hold = [&](double y) {
        low = std::min(low, y);
        high = std::max(high, y);
    };
    hold(0.0);  // the zeros
    for (const curve::CurvePoint& p : d.extrema) {
        hold(p.approximate_y);
    }
    for (const curve::CurvePoint& p : d.inflections) {
        hold(p.approximate_y);
    }
    const double span = high - low;
    return std::isfinite(span) && span > 1.0 ? std::ilogb(span) : 0;
}

}  // namespace

VersionTraits traits_of(const curve::RationalPolynomial& f, solution::Parts parts) {
    const curve::PolynomialDiscussion d = curve::discuss(f);
    bool discussed = false;
    for (const solution::Part part : solution::textbook_order) {
        discussed = discussed || (parts.has(part) && solution::is_discussion_part(part));
    }
    VersionTraits traits{
        discussed || !parts.any_with_givens() ? curve::route_of(d) : curve::Route{},
        curve::x_values_of(d)};
    traits.size = size_of(d);
    const solution::Givens givens = solution::completed(d, solution::Givens{});
    traits.route.with_givens = solution::route_with_givens(parts, d, givens);
    // A function found from properties is copied where another's properties
    // lie at the same places (or their mirror images): the same system.
    if (parts.has(solution::Part::reconstruction) && givens.reconstruction) {
        curve::XValues& x = traits.x_values;
        x.all.clear();
        x.places.clear();
        for (const curve::Condition& c : givens.reconstruction->list) {
            const curve::Surd place = curve::surd_of(c.x);
            if (std::none_of(x.all.begin(), x.all.end(), [&](const curve::Surd& known) {
                    return curve::sign(known - place) == 0;
                })) {
                x.all.push_back(place);
            }
        }
        std::sort(x.all.begin(), x.all.end(), [](const curve::Surd& a, const curve::Surd& b) {
            return curve::sign(a - b) < 0;
        });
        x.places = x.all;
        x.exact = true;
    }
    return traits;
}

VersionRule family_version_rule(const std::vector<curve::Coefficients>& pool) {
    return {[&pool](std::size_t i) { return family_traits(pool[i]); }};
}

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
    const std::vector<curve::Coefficients>& first, int count, std::vector<std::size_t>& repeated,
    std::vector<std::size_t>& unequal) {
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
    const bool ruled = ruled_by_route(first.size(), count);
    // The traits of each position's exercises taken so far, A's first.
    std::vector<std::vector<VersionTraits>> taken(first.size());
    for (std::size_t i = 0; ruled && i < first.size(); ++i) {
        taken[i].push_back(family_traits(first[i]));
    }
    for (int version = 1; version < count; ++version) {
        std::vector<curve::Coefficients> exercises;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::size_t p = profile_at[i];
            // The first kept of A's route and about its size that copies no
            // other version, else the first of its route, else the first
            // that copies none.
            std::optional<curve::Coefficients> chosen;
            std::optional<curve::Coefficients> other;
            std::optional<curve::Coefficients> other_size;
            std::optional<VersionTraits> chosen_traits;
            std::optional<VersionTraits> other_traits;
            std::optional<VersionTraits> other_size_traits;
            for (std::size_t k = 0; !chosen && k < unused[p].left(); ++k) {
                const curve::Coefficients& candidate = kept_[p].exercises[unused[p].nth(k)];
                if (!ruled) {
                    chosen = candidate;
                    break;
                }
                VersionTraits traits = family_traits(candidate);
                if (std::any_of(taken[i].begin(), taken[i].end(), [&](const VersionTraits& t) {
                        return curve::copies_x_values(t.x_values, traits.x_values);
                    })) {
                    continue;
                }
                if (traits.route == taken[i][0].route && alike_in_size(traits, taken[i][0])) {
                    chosen = candidate;
                    chosen_traits = std::move(traits);
                } else if (traits.route == taken[i][0].route) {
                    if (!other_size) {
                        other_size = candidate;
                        other_size_traits = std::move(traits);
                    }
                } else if (!other) {
                    other = candidate;
                    other_traits = std::move(traits);
                }
            }
            if (!chosen && other_size) {
                chosen = other_size;
                chosen_traits = std::move(other_size_traits);
            }
            if (!chosen && other) {
                chosen = other;
                chosen_traits = std::move(other_traits);
                note_position(unequal, i);
            }
            if (!chosen) {
                exercises.push_back(first[i]);
                note_position(repeated, i);
                continue;
            }
            if (chosen_traits) {
                taken[i].push_back(std::move(*chosen_traits));
            }
            exercises.push_back(*chosen);
            use(*chosen);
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
    // The same among those `accept` takes; none: nothing drawn. Without a
    // sequence the first taken, the others keeping their order.
    template <typename Accept>
    std::optional<std::size_t> draw_if(RandomSequence* random, Accept accept) {
        for (std::size_t k = drawn; k < members.size(); ++k) {
            if (random != nullptr) {
                std::swap(members[k],
                          members[k + static_cast<std::size_t>(random->below(members.size() - k))]);
            }
            if (accept(members[k])) {
                const auto at = [&](std::size_t i) {
                    return members.begin() + static_cast<std::ptrdiff_t>(i);
                };
                std::rotate(at(drawn), at(k), at(k + 1));
                return members[drawn++];
            }
        }
        return std::nullopt;
    }
};

// The routes and x-values of a pool's exercises, each worked out once, when
// first asked for.
class KnownRoutes {
public:
    KnownRoutes(const VersionRule* rule, std::size_t size) : rule_(rule), traits_(size) {}

    const curve::Route& of(std::size_t place) { return traits(place).route; }

    // Whether two exercises of a route are of about one size as well.
    bool alike(std::size_t x, std::size_t y) {
        return of(x) == of(y) && alike_in_size(traits(x), traits(y));
    }

    // Whether one exercise copies the other's x-values.
    bool copies(std::size_t x, std::size_t y) {
        return curve::copies_x_values(traits(x).x_values, traits(y).x_values);
    }

    // How many of the places, up to `most`, copy none of the others'
    // x-values (a mirror image shares the route of its original), taken
    // greedily.
    [[nodiscard]] std::size_t apart(const std::vector<std::size_t>& places, std::size_t most) {
        std::vector<std::size_t> kept;
        for (const std::size_t p : places) {
            if (kept.size() >= most) {
                break;
            }
            if (std::none_of(kept.begin(), kept.end(),
                             [&](std::size_t q) { return copies(p, q); })) {
                kept.push_back(p);
            }
        }
        return kept.size();
    }

private:
    const VersionTraits& traits(std::size_t place) {
        std::optional<VersionTraits>& known = traits_[place];
        if (!known) {
            known = rule_->traits(place);
        }
        return *known;
    }

    const VersionRule* rule_;
    std::vector<std::optional<VersionTraits>> traits_;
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
// Where a position's versions were drawn with A (columns[i] not empty),
// they are taken as drawn.
void add_versions(Choice& choice, std::vector<ProfileGroup>& groups,
                  const std::vector<std::size_t>& at, int versions, RandomSequence* random,
                  const VersionRule* rule, KnownRoutes& routes,
                  const std::vector<std::vector<std::size_t>>& columns = {}) {
    for (int version = 1; version < versions; ++version) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (i < columns.size() && !columns[i].empty()) {
                places.push_back(columns[i][static_cast<std::size_t>(version)]);
                continue;
            }
            ProfileGroup& group = groups[at[i]];
            const std::size_t a = choice.versions[0][i];
            if (rule != nullptr) {
                const auto apart = [&](std::size_t candidate) {
                    return std::none_of(choice.versions.begin(), choice.versions.end(),
                                        [&](const std::vector<std::size_t>& earlier) {
                                            return routes.copies(earlier[i], candidate);
                                        });
                };
                // Of A's route and about its size first, then of its route.
                if (const std::optional<std::size_t> same = group.draw_if(
                        random, [&](std::size_t c) { return routes.alike(c, a) && apart(c); })) {
                    places.push_back(*same);
                    continue;
                }
                if (const std::optional<std::size_t> same = group.draw_if(
                        random,
                        [&](std::size_t c) { return routes.of(c) == routes.of(a) && apart(c); })) {
                    places.push_back(*same);
                    continue;
                }
                if (const std::optional<std::size_t> other = group.draw_if(random, apart)) {
                    places.push_back(*other);
                    note_position(choice.unequal, i);
                    continue;
                }
            } else if (group.left() > 0) {
                places.push_back(group.draw(random));
                continue;
            }
            places.push_back(a);
            note_position(choice.repeated, i);
        }
        choice.versions.push_back(std::move(places));
    }
}

// Every version's exercise of one position at once, all of one route (and,
// `by_size`, about one size) and none copying another's x-values: version A drawn, then the others
// of its route; where they are too few, A and its partners go back and another A is tried (`tried`,
// by place in the pool). Nothing drawn where no A has enough partners.
std::optional<std::vector<std::size_t>> draw_column(ProfileGroup& group, RandomSequence& random,
                                                    int versions, KnownRoutes& routes,
                                                    std::vector<bool>& tried, bool by_size) {
    for (;;) {
        const std::optional<std::size_t> a =
            group.draw_if(&random, [&](std::size_t c) { return !tried[c]; });
        if (!a) {
            return std::nullopt;
        }
        std::vector<std::size_t> column = {*a};
        while (column.size() < static_cast<std::size_t>(versions)) {
            const auto apart = [&](std::size_t c) {
                return std::none_of(column.begin(), column.end(),
                                    [&](std::size_t taken) { return routes.copies(taken, c); });
            };
            const std::optional<std::size_t> partner = group.draw_if(&random, [&](std::size_t c) {
                return (by_size ? routes.alike(c, *a) : routes.of(c) == routes.of(*a)) && apart(c);
            });
            if (!partner) {
                break;
            }
            column.push_back(*partner);
        }
        if (column.size() == static_cast<std::size_t>(versions)) {
            return column;
        }
        group.drawn -= column.size();  // the last drawn stand just before `drawn`
        tried[*a] = true;
    }
}

// Keeps the variety's draws apart from the other uses of the start value.
constexpr std::uint64_t variety_stream = 0x94D049BB133111EBULL;

}  // namespace

Choice choose_first(const std::vector<Profile>& pool, std::uint64_t count, int versions,
                    const VersionRule* rule) {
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
    KnownRoutes routes(rule, pool.size());
    add_versions(choice, groups, at, versions, nullptr, rule, routes);
    return choice;
}

Choice choose_varied(const std::vector<Profile>& pool, std::uint64_t count, int versions,
                     std::uint64_t seed, const VersionRule* rule) {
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
    KnownRoutes routes(rule, pool.size());
    // For versions by the rule, a profile's exercises count only as far as
    // they copy none of the others' x-values.
    std::vector<std::size_t> room(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        room[g] = rule != nullptr && versions > 1
                      ? routes.apart(groups[g].members, left * static_cast<std::size_t>(versions))
                      : groups[g].members.size();
    }
    for (const auto per_position :
         {static_cast<std::size_t>(std::max(versions, 1)), std::size_t{1}}) {
        while (left > 0) {
            std::vector<std::size_t> open;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                const std::size_t exercises = per_position > 1 ? room[g] : groups[g].members.size();
                if ((positions[g] + 1) * per_position <= exercises) {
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
    // Each position's versions where they were drawn with A; empty otherwise.
    std::vector<std::vector<std::size_t>> columns;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t i = 0; i < positions[g]; ++i) {
            if (rule != nullptr && versions > 1) {
                // Versions of A's route and about its size, where the pool
                // has them; else of its route.
                std::optional<std::vector<std::size_t>> column;
                for (const bool by_size : {true, false}) {
                    std::vector<bool> tried(pool.size(), false);
                    column = column
                                 ? column
                                 : draw_column(groups[g], random, versions, routes, tried, by_size);
                }
                if (column) {
                    first.push_back((*column)[0]);
                    columns.push_back(*column);
                    at.push_back(g);
                    continue;
                }
            }
            first.push_back(groups[g].draw(&random));
            columns.emplace_back();
            at.push_back(g);
        }
    }
    choice.versions.push_back(std::move(first));
    add_versions(choice, groups, at, versions, &random, rule, routes, columns);
    return choice;
}

std::vector<std::vector<curve::Coefficients>> ProfileStore::varied(
    std::uint64_t count, int versions, std::vector<std::size_t>& repeated,
    std::vector<std::size_t>& unequal) {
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
    const VersionRule rule = family_version_rule(exercises);
    const Choice choice = choose_varied(profiles, count, versions, seed_,
                                        ruled_by_route(count, versions) ? &rule : nullptr);
    repeated = choice.repeated;
    unequal = choice.unequal;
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
