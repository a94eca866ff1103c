// The worksheet's reader on any input: it must never fail unsafely, must
// hand on only triples the generator accepts, and must come to the same
// result however the input is cut into reads.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bank/reader.hpp"
#include "curve/analysis.hpp"
#include "support/memory_console.hpp"

namespace {

class Collected final : public bank::ExerciseReceiver {
public:
    void receive(curve::Coefficients k) override { triples.push_back(k); }
    std::vector<curve::Coefficients> triples;
};

struct Result {
    bank::ReadOutcome outcome;
    std::vector<curve::Coefficients> triples;
};

Result read_in_chunks(std::string_view input, std::size_t chunk_size) {
    testing_support::ScriptedSource source(input, chunk_size);
    bank::BankReader reader;
    Collected collected;
    Result result;
    reader.read(source, "fuzz", collected, result.outcome);
    result.triples = std::move(collected.triples);
    return result;
}

bool same_triples(const std::vector<curve::Coefficients>& x,
                  const std::vector<curve::Coefficients>& y) {
    if (x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].a != y[i].a || x[i].b != y[i].b || x[i].c != y[i].c) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses how the input is cut into reads.
    const std::size_t chunk_size = 1 + data[0] % 97;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Result small = read_in_chunks(input, chunk_size);
    const Result whole = read_in_chunks(input, input.size() + 1);
    if (small.outcome.exercises != small.triples.size() ||
        small.outcome.error != whole.outcome.error ||
        small.outcome.warnings != whole.outcome.warnings ||
        !same_triples(small.triples, whole.triples)) {
        std::abort();
    }
    for (const curve::Coefficients& k : small.triples) {
        if (!curve::is_nice_exercise(curve::analyse_exercise(k))) {
            std::abort();
        }
    }
    return 0;
}
