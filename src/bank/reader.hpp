#pragma once

// Reads what the exercise generator wrote (a whole transcript, a bank alone,
// several one after the other, or a bank cut off) and checks every exercise
// against the generator's own analysis and text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "curve/analysis.hpp"

namespace bank {

// Receives each exercise that passed the check, in input order.
class ExerciseReceiver {
public:
    virtual ~ExerciseReceiver() = default;
    virtual void receive(curve::Coefficients coefficients) = 0;
};

struct ReadOutcome {
    std::uint64_t exercises = 0;        // checked and handed on
    std::vector<std::string> warnings;  // complete lines, UTF-8
    std::string error;                  // empty when the input was sound
};

class BankReader {
public:
    BankReader();
    ~BankReader();
    BankReader(const BankReader&) = delete;
    BankReader& operator=(const BankReader&) = delete;

    // Reads one input to its end, or to its first error. `name` names it in
    // messages ("bank.txt:17: ...").
    void read(console::ByteSource& source, std::string_view name, ExerciseReceiver& receiver,
              ReadOutcome& outcome);

    // The buffers kept from one input to the next.
    struct State;

private:
    std::unique_ptr<State> state_;
};

// Latin-1 bytes as UTF-8, control characters shown as U+FFFD; for quoting
// input in messages.
[[nodiscard]] std::string utf8_from_latin1(std::string_view bytes);

}  // namespace bank
