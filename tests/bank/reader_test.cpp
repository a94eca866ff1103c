/*
 * Feeds bank texts to BankReader and checks the coefficients it hands on, the number of exercises,
 * the warnings and the error. Most inputs come from generator_transcript, taken whole or cut,
 * converted or edited, so that the expected result follows from the change made. read_text is the
 * common path: a ScriptedSource delivers the text in chunks, Collected keeps the triples, and both
 * results return as one Reading. A cut-off exercise must give a warning, a text that differs from
 * the generator's an error at its line.
 */
#include "bank/reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bank.hpp"
#include "support/memory_console.hpp"
#include "support/text.hpp"

namespace {

using bank::BankReader;
using bank::ReadOutcome;
using testing_support::bank_only;
using testing_support::generator_transcript;
using testing_support::occurrences;
using testing_support::ScriptedSource;

// Keeps the triples in the order of their arrival, which the order test relies on.
class Collected final : public bank::ExerciseReceiver {
public:
    void receive(curve::Coefficients k) override { triples.push_back(k); }
    std::vector<curve::Coefficients> triples;
};

struct Reading {
    ReadOutcome outcome;
    std::vector<curve::Coefficients> triples;
};

// Small chunks, so that lines are split across reads.
Reading read_text(const std::string& text, std::size_t chunk_size = 777) {
    ScriptedSource source(text, chunk_size);
    BankReader reader;
    Collected collected;
    Reading reading;
    reader.read(source, "bank.txt", collected, reading.outcome);
    reading.triples = collected.triples;
    return reading;
}

// The line number (from 1) of the first line of text that contains part.
std::size_t line_of(const std::string& text, const std::string& part) {
    // Counts the line ends before part: a part in the first line has none before it and gives 1.
    // The part must occur in the text, as otherwise all line ends are counted.
    return 1 + occurrences(text.substr(0, text.find(part)), "\n");
}

// The transcript is generated at the first call and shared by the tests, so each of them edits a
// copy.
const std::string& bank_minus_one_to_one() {
    static const std::string transcript = generator_transcript(-1, 1);
    return transcript;
}

TEST(BankReader, TakesEveryKindOfGeneratorOutput) {
    const std::string transcript = bank_minus_one_to_one();
    const std::size_t in_transcript = occurrences(transcript, "Die Parabel");
    // Makes sure that the cases below work on a bank with several exercises, so that "one fewer"
    // means something.
    ASSERT_GT(in_transcript, 5u);
    const std::string bank = bank_only(transcript);
    // Cut within the line after the last polynomial line.
    const std::string cut = transcript.substr(0, transcript.rfind("Die Parabel") + 60);

    struct Case {
        const char* what;
        std::string input;
        std::size_t exercises;
        std::size_t warnings;
        bool error;
    };
    // An exercise counts once its solution is complete. The cut 60 characters after the start of
    // the last polynomial line, which has 48 with its line end, leaves "hat die folg" of the next
    // line: one exercise fewer and a warning. A cut within a pause line comes after a complete
    // exercise and costs nothing. The byte order mark stands in a literal of its own because the D
    // of "Die" is a hex digit and would be drawn into the escape \xBF.
    const std::vector<Case> cases = {
        {"whole transcript", transcript, in_transcript, 0, false},
        {"bank alone", bank, in_transcript, 0, false},
        {"two banks one after the other", transcript + bank, 2 * in_transcript, 0, false},
        {"cut off within an exercise", cut, in_transcript - 1, 1, false},
        {"cut off within the polynomial line", transcript.substr(0, transcript.rfind("Die P") + 5),
         in_transcript - 1, 1, false},
        {"cut off within a pause line",
         transcript.substr(0, transcript.rfind("Weitere Aufgabe") + 12), in_transcript, 0, false},
        {"Windows line ends",
         [&] {
             // Puts a carriage return before each line end; the other bytes stay as they are.
             std::string crlf;
             for (const char c : bank) {
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             }
             return crlf;
         }(),
         in_transcript, 0, false},
        {"text that is no bank", "Liebe Eltern,\nam Freitag\n", 0, 0, true},
        {"empty input", "", 0, 0, false},
        {"a byte order mark alone", "\xEF\xBB\xBF", 0, 0, false},
        {"a byte order mark and the start of an exercise",
         "\xEF\xBB\xBF"
         "Die Parabel: f(x) = 1",
         0, 1, false},
        {"a line far too long", std::string(100000, 'x'), 0, 0, true},
    };
    for (const Case& c : cases) {
        const Reading reading = read_text(c.input);
        EXPECT_EQ(c.exercises, reading.outcome.exercises) << c.what;
        // The reported count must agree with the calls the receiver really got.
        EXPECT_EQ(c.exercises, reading.triples.size()) << c.what;
        EXPECT_EQ(c.warnings, reading.outcome.warnings.size()) << c.what;
        EXPECT_EQ(c.error, !reading.outcome.error.empty())
            << c.what << ": " << reading.outcome.error;
    }
}

// Turns Latin-1 into UTF-8: a byte from 0x80 on becomes two. For ö, 0xF6, the upper two bits give
// 0xC0 | 3 = 0xC3 and the lower six 0x80 | 0x36 = 0xB6.
std::string utf8_of(const std::string& latin1) {
    std::string text;
    for (const char c : latin1) {
        // Where char is signed, bytes from 0x80 on are negative and would pass the comparison
        // below as ASCII.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6U));
            text += static_cast<char>(0x80 | (code & 0x3FU));
        }
    }
    return text;
}

// Replaces each occurrence of from. The search goes on behind the inserted text, because to may
// contain from again: with "\n" to "\r\n" it would otherwise find the same line end forever. from
// must not be empty, or the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// What people really have: the bank converted to UTF-8, saved with a byte
// order mark, or copied from a terminal that showed the typed answers.
TEST(BankReader, SameBankInTheFormsPeopleHave) {
    const std::string transcript = bank_minus_one_to_one();
    const std::string utf8 = utf8_of(transcript);
    // Without a byte above 0x7F the conversion would change nothing, and the UTF-8 cases would
    // only repeat the plain one.
    ASSERT_NE(utf8, transcript);  // "Lösungen" of the zero polynomial
    std::string terminal = transcript;
    // The answers are put in where a terminal shows them, on the line after each question.
    terminal = replaced(terminal, "(j/n)?\n", "(j/n)?\nj\n");
    terminal = replaced(terminal, "untere Grenze eingeben\n", "untere Grenze eingeben\n-1\n");
    terminal = replaced(terminal, "obere Grenze eingeben\n", "obere Grenze eingeben\n1\n");
    terminal = replaced(terminal, "druecken\n\n", "druecken\n\nweiter\n");
    terminal = replaced(terminal, "ENTER\n", "ENTER\n\n");
    // This replacement comes last, since the patterns above look for a bare "\n" behind their
    // text.
    terminal = replaced(terminal, "\n", "\r\n");

    // The untouched transcript is the measure for the four forms, so it must itself be read
    // without an error. One form puts a byte order mark before Latin-1 text: the mark alone does
    // not settle the encoding.
    const Reading plain = read_text(transcript);
    ASSERT_EQ("", plain.outcome.error);
    for (const auto& [what, text] : std::vector<std::pair<const char*, std::string>>{
             {"UTF-8", utf8},
             {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + utf8},
             {"Latin-1 with a byte order mark", "\xEF\xBB\xBF" + transcript},
             {"a terminal's copy", terminal}}) {
        const Reading reading = read_text(text);
        EXPECT_EQ("", reading.outcome.error) << what;
        // Ends the test on different sizes, as the loop below uses one index for both vectors.
        ASSERT_EQ(plain.triples.size(), reading.triples.size()) << what;
        for (std::size_t i = 0; i < plain.triples.size(); ++i) {
            EXPECT_EQ(plain.triples[i].a, reading.triples[i].a) << what;
            EXPECT_EQ(plain.triples[i].b, reading.triples[i].b) << what;
            EXPECT_EQ(plain.triples[i].c, reading.triples[i].c) << what;
        }
    }
    // Every check still holds: a changed solution in UTF-8 fails, and an
    // answer is taken only where one was asked for.
    EXPECT_FALSE(read_text(replaced(utf8, "L\u00F6sungen, weil", "L\u00F6sung, weil"))
                     .outcome.error.empty());
    EXPECT_FALSE(read_text(replaced(transcript, "die Wendepunkte\n", "die Wendepunkte\nj\n"))
                     .outcome.error.empty());
    // An overlong encoding of \u00F6 (three bytes for what takes two) is no
    // UTF-8: the line is not the generator's.
    EXPECT_FALSE(
        read_text(replaced(utf8, "L\u00F6sungen", "L\xE0\x83\xB6sungen")).outcome.error.empty());
}

TEST(BankReader, EveryLineIsHeldToTheLengthLimit) {
    // A long line between exercises, read in one chunk with all around it.
    std::string text = bank_minus_one_to_one();
    // 5000 characters exceed the limit of 4096 named in the message. The long line stands before
    // the first exercise, where it belongs to no solution.
    text.insert(text.find("Die Parabel"), std::string(5000, 'x') + "\n");
    const Reading reading = read_text(text, 1 << 16);
    EXPECT_NE(std::string::npos, reading.outcome.error.find("l\u00E4nger als 4096 Zeichen"))
        << reading.outcome.error;
}

TEST(BankReader, QuotedLinesAreCutAndShownSafely) {
    // Every control byte is escaped, the last below the space too.
    const std::string line = "Hallo \x1B[2J\x1F" + std::string(300, 'x');
    // The quoted line has over 300 characters, yet the whole message must stay below 200 bytes:
    // the quote is cut and ends in an ellipsis before the closing quotation mark.
    const Reading reading = read_text(line + "\n");
    const std::string& error = reading.outcome.error;
    EXPECT_EQ(std::string::npos, error.find('\x1B')) << error;
    EXPECT_EQ(std::string::npos, error.find('\x1F')) << error;
    EXPECT_NE(std::string::npos, error.find("\u201EHallo \\x1B[2J\\x1Fxxx")) << error;
    EXPECT_TRUE(error.ends_with("x\u2026\u201C")) << error;
    EXPECT_LT(error.size(), 200u);
}

TEST(BankReader, HandsOnTheCoefficientsInInputOrder) {
    const Reading reading = read_text(bank_minus_one_to_one());
    ASSERT_FALSE(reading.triples.empty());
    // The generator walks a outermost and c innermost, from -1 up.
    const curve::Coefficients first = reading.triples.front();
    const curve::Coefficients last = reading.triples.back();
    EXPECT_EQ(-1.0, first.a);
    EXPECT_EQ(-1.0, first.b);
    EXPECT_EQ(-1.0, first.c);
    EXPECT_EQ(1.0, last.a);
    EXPECT_EQ(1.0, last.b);
    EXPECT_EQ(1.0, last.c);
}

TEST(BankReader, WarningNamesWhereTheInputEnds) {
    const std::string transcript = bank_minus_one_to_one();
    const std::size_t last_exercise = transcript.rfind("Die Parabel");
    // Keeps the polynomial line of the last exercise with its line end and nothing behind it. The
    // input therefore ends in the line where the exercise begins, and the warning names the same
    // number twice.
    const std::string cut = transcript.substr(0, transcript.find('\n', last_exercise) + 1);
    const Reading reading = read_text(cut);
    ASSERT_EQ(1u, reading.outcome.warnings.size());
    // 40 characters are enough to tell the last polynomial line from earlier ones: the first 38
    // reach up to the last coefficient, so (1, 1, 1) and (1, 1, 0) differ at the 39th.
    const std::size_t line = line_of(transcript, transcript.substr(last_exercise, 40));
    EXPECT_EQ("bank.txt:" + std::to_string(line) +
                  ": Warnung: die Eingabe endet mitten in der Aufgabe aus Zeile " +
                  std::to_string(line) + "; diese Aufgabe wird ausgelassen",
              reading.outcome.warnings[0]);
}

TEST(BankReader, WholeDefaultBankPasses) {
    const Reading reading = read_text(generator_transcript(-5, 5), 65536);
    EXPECT_EQ("", reading.outcome.error);
    // The bounds -5 and 5 span 11³ = 1331 triples; the number fixes how many of them stand in the
    // bank as exercises.
    EXPECT_EQ(457u, reading.outcome.exercises);
}

// Each edit of a correct bank must fail at the edited line.
TEST(BankReader, EditedBankFailsAtTheEditedLine) {
    const std::string bank = bank_minus_one_to_one();
    struct Edit {
        const char* what;
        std::string from;
        std::string to;
    };
    // Several edits keep the value and change only the writing: 01 is still 1, and -0 equals 0.
    // 4294967297 is 2³² + 1, which cut to 32 bits would be 1 again, the coefficient that stood
    // there before. Reading the numbers is therefore not enough to notice these edits.
    const std::vector<Edit> edits = {
        {"a point moved", "H(0|0) ist ein Hochpunkt\n", "H(0|1) ist ein Hochpunkt\n"},
        {"a typo mended", "ist ein TiefpunktH\n", "ist ein Tiefpunkt\n"},
        {"a zero changed", "N(0.000000|0.000000)", "N(0.000001|0.000000)"},
        {"a kind changed", "T(0|0) ist ein TiefpunktH\n", "H(0|0) ist ein Hochpunkt\n"},
        {"a line left out", "Es gibt keine Wendepunkte\n", ""},
        {"a coefficient written with a leading zero", "Die Parabel: f(x) = 1*x*x",
         "Die Parabel: f(x) = 01*x*x"},
        {"a negative zero coefficient", "Die Parabel: f(x) = 0*x*x", "Die Parabel: f(x) = -0*x*x"},
        {"a triple the generator rejects", "Die Parabel: f(x) = 0*x*x + 0*x*x*x + 0*x*x*x*x",
         "Die Parabel: f(x) = 1*x*x + 0*x*x*x + -1*x*x*x*x"},
        {"a coefficient beyond 32 bits", "Die Parabel: f(x) = 1*x*x + 1*x*x*x + 1*x*x*x*x",
         "Die Parabel: f(x) = 4294967297*x*x + 1*x*x*x + 1*x*x*x*x"},
        {"a foreign line between exercises",
         "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n",
         "Weitere Aufgabe mit Loesung: Bitte Taste druecken\nhallo\n"},
        // Dialogue lines with text after their number are no dialogue lines.
        {"text after the count", "Anzahl Aufgaben = 13\n", "Anzahl Aufgaben = 13 (bearbeitet)\n"},
        {"text after the bounds", "Grenzen -5 und 5\n", "Grenzen -5 und 5 (Standard)\n"},
    };
    for (const Edit& edit : edits) {
        const std::size_t at = bank.find(edit.from);
        // An edit whose text does not occur in the bank would test nothing, and replace would
        // throw on the missing position.
        ASSERT_NE(std::string::npos, at) << edit.what;
        std::string edited = bank;
        edited.replace(at, edit.from.size(), edit.to);
        // The first line that differs from the untouched bank.
        std::size_t first_difference = 0;
        // The edit may begin on an earlier line than the difference: "druecken\n\n" and
        // "druecken\nhallo\n" part only after the first line end. The loop has no bound of its
        // own, so each edit must really change the text.
        while (edited[first_difference] == bank[first_difference]) {
            ++first_difference;
        }
        const std::size_t line = 1 + occurrences(edited.substr(0, first_difference), "\n");

        const Reading reading = read_text(edited);
        EXPECT_TRUE(reading.outcome.error.starts_with("bank.txt:" + std::to_string(line) + ": "))
            << edit.what << ": " << reading.outcome.error;
    }
}

// The bounds 0 and 0 leave the zero polynomial as the one exercise. Its third line is shortened to
// its own beginning, so a match of the first characters must not be enough. The bank holds ö as
// the Latin-1 byte \xF6, while the message must show both lines in UTF-8.
TEST(BankReader, MismatchMessageQuotesBothLinesAsUtf8) {
    const std::string bank = bank_only(generator_transcript(0, 0));
    std::string edited = bank;
    const std::string line = "unendlich viele L\xF6sungen, weil die Kurve die x-Achse ist";
    edited.replace(edited.find(line), line.size(), "unendlich viele L\xF6sungen");
    const Reading reading = read_text(edited);
    EXPECT_EQ(
        "bank.txt:3: die L\u00F6sung der Aufgabe aus Zeile 1 stimmt nicht: erwartet "
        "\u201Eunendlich viele L\u00F6sungen, weil die Kurve die x-Achse ist\u201C, gefunden "
        "\u201Eunendlich viele L\u00F6sungen\u201C",
        reading.outcome.error);
}

// Delivers no bytes, as an empty input would, and differs from it by the error code that
// read_error returns.
class FailingSource final : public console::ByteSource {
public:
    bool ready() override { return true; }
    std::size_t read(char* /*into*/, std::size_t /*capacity*/) override { return 0; }
    [[nodiscard]] int read_error() const override { return EIO; }
};

TEST(BankReader, ReadErrorIsAnErrorNotAnEnd) {
    FailingSource source;
    BankReader reader;
    Collected collected;
    ReadOutcome outcome;
    reader.read(source, "bank.txt", collected, outcome);
    // The blank follows the name's colon directly: a read error is reported for the input as a
    // whole, without a line number. Empty input, by contrast, is no error in the cases above.
    EXPECT_TRUE(outcome.error.starts_with("bank.txt: ")) << outcome.error;
}

}  // namespace
