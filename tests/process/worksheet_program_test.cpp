#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process/run_program.hpp"
#include "support/bank.hpp"

namespace {

using testing_support::captured;
using testing_support::occurrences;
using testing_support::Outcome;
using testing_support::run_command;

const std::string worksheet_path = AUFGABENBLATT_PATH;
const std::string generator_path = AUFGABENGENERATOR_PATH;

Outcome run_worksheet(std::vector<std::string> arguments, std::string_view input = "",
                      int out_fd = captured) {
    arguments.insert(arguments.begin(), worksheet_path);
    return run_command(arguments, input, out_fd);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::size_t sheet_exercises(const std::string& html) {
    return occurrences(html, "<div class=\"aufgabe\">");
}

class WorksheetProgram : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "blatt-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        scratch_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    [[nodiscard]] std::vector<std::string> scratch_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path scratch_;
};

const std::string& small_transcript() {
    static const std::string transcript = testing_support::generator_transcript(-3, 3);
    return transcript;
}

TEST_F(WorksheetProgram, PipeFromTheGeneratorGivesARepeatableRandomSheet) {
    const std::string pipeline = "printf 'j\\n-3\\n3\\n' | '" + generator_path + "' | '" +
                                 worksheet_path + "' -n 8 --zufall";
    const Outcome first = run_command({"/bin/sh", "-c", pipeline}, "");
    ASSERT_EQ(0, first.status) << first.err;
    EXPECT_EQ(8u, sheet_exercises(first.out));
    // The drawn start value is named, and makes the same sheet again.
    const std::string marker = "aufgabenblatt: Startwert ";
    ASSERT_TRUE(first.err.starts_with(marker)) << first.err;
    const std::string seed =
        first.err.substr(marker.size(), first.err.find(' ', marker.size()) - marker.size());
    const Outcome again = run_worksheet({"-n", "8", "--zufall=" + seed}, small_transcript());
    ASSERT_EQ(0, again.status) << again.err;
    EXPECT_EQ("", again.err);
    EXPECT_EQ(first.out, again.out);
}

TEST_F(WorksheetProgram, BanksAtThe32BitEdgesAreRead) {
    for (const char* bound : {"-2147483648", "2147483647"}) {
        const std::string pipeline = std::string("printf 'j\\n%s\\n%s\\n' ") + bound + " " + bound +
                                     " | '" + generator_path + "' | '" + worksheet_path +
                                     "' --alle";
        const Outcome run = run_command({"/bin/sh", "-c", pipeline}, "");
        EXPECT_EQ(0, run.status) << bound << ": " << run.err;
        EXPECT_EQ(1u, sheet_exercises(run.out)) << bound;
    }
}

TEST_F(WorksheetProgram, SameStartValueWritesTheSameFile) {
    const std::filesystem::path bank = scratch_ / "bank.txt";
    write_file(bank, small_transcript());
    for (const char* name : {"eins.html", "zwei.html"}) {
        const Outcome run =
            run_worksheet({"--zufall=7", "-o", (scratch_ / name).string(), bank.string()});
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_EQ("", run.out);
    }
    const std::string one = read_file(scratch_ / "eins.html");
    EXPECT_EQ(12u, sheet_exercises(one));
    EXPECT_EQ(one, read_file(scratch_ / "zwei.html"));
    // Another start value, another sheet; without --zufall, the first 12.
    EXPECT_NE(one, run_worksheet({"--zufall=8", bank.string()}).out);
    const Outcome first_twelve = run_worksheet({bank.string()});
    EXPECT_NE(std::string::npos,
              first_twelve.out.find("f(x) = \u22123x\u2074 \u2212 3x\u00B3 \u2212 3x\u00B2"));
}

TEST_F(WorksheetProgram, FilesAndStandardInputOneAfterTheOther) {
    const std::filesystem::path bank = scratch_ / "bank.txt";
    write_file(bank, small_transcript());
    const std::size_t in_bank = occurrences(small_transcript(), "Die Parabel");
    const Outcome run = run_worksheet({"--alle", bank.string(), "-", bank.string()},
                                      testing_support::bank_only(small_transcript()));
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ(3 * in_bank, sheet_exercises(run.out));
}

TEST_F(WorksheetProgram, WrongCommandLinesExitWith2AndAShortUsage) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--bogus"},     {"-x"},          {"-n"},           {"-n", "0"},
        {"--anzahl=-3"}, {"-n", "zwölf"}, {"--zufall=abc"}, {"--alle", "-n", "3"},
        {"--titel"},     {"-n", "5x"},    {"--zufall=7x"},  {"--nullstellen=1x"},
    };
    for (const std::vector<std::string>& arguments : wrong) {
        const Outcome run = run_worksheet(arguments, small_transcript());
        EXPECT_EQ(2, run.status) << arguments[0];
        EXPECT_EQ("", run.out) << arguments[0];
        EXPECT_TRUE(run.err.starts_with("aufgabenblatt: ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find("Aufruf: aufgabenblatt")) << run.err;
    }
    EXPECT_EQ("aufgabenblatt: unbekannte Option \u201E--bogus\u201C\n",
              run_worksheet({"--bogus"}).err.substr(0, 47));
}

TEST_F(WorksheetProgram, HelpAndVersionGoToStandardOutput) {
    for (const char* option : {"-h", "--hilfe", "--help"}) {
        const Outcome run = run_worksheet({option});
        EXPECT_EQ(0, run.status);
        EXPECT_TRUE(run.out.starts_with("Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n"));
        EXPECT_NE(std::string::npos, run.out.find("--zufall[=START]"));
    }
    const Outcome version = run_worksheet({"--version"});
    EXPECT_EQ(0, version.status);
    EXPECT_TRUE(version.out.starts_with("aufgabenblatt ")) << version.out;
}

TEST_F(WorksheetProgram, InputProblemsExitWith1AndWriteNothing) {
    const std::string missing = (scratch_ / "fehlt.txt").string();
    std::string edited = small_transcript();
    const std::string line = "T(0|0) ist ein TiefpunktH\n";
    edited.replace(edited.rfind(line), line.size(), "T(0|0) ist ein Tiefpunkt\n");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a missing file", {missing}, "", "aufgabenblatt: " + missing + ": "},
        {"a folder", {scratch_.string()}, "", "aufgabenblatt: " + scratch_.string() + ": "},
        {"empty input", {}, "", "aufgabenblatt: die Eingabe enth\u00E4lt keine Aufgabe\n"},
        {"text that is no bank", {}, "Hallo\n", "aufgabenblatt: Standardeingabe:1: "},
        {"an edited bank", {}, edited, "aufgabenblatt: Standardeingabe:"},
    };
    for (const Case& c : cases) {
        const Outcome run = run_worksheet(c.arguments, c.input);
        EXPECT_EQ(1, run.status) << c.what;
        EXPECT_EQ("", run.out) << c.what;
        EXPECT_TRUE(run.err.starts_with(c.message)) << c.what << ": " << run.err;
    }
}

TEST_F(WorksheetProgram, FullDeviceIsAWriteError) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const Outcome to_stdout = run_worksheet({}, small_transcript(), full);
    ::close(full);
    EXPECT_EQ(1, to_stdout.status);
    EXPECT_TRUE(to_stdout.err.starts_with("aufgabenblatt: Standardausgabe: ")) << to_stdout.err;

    const Outcome named = run_worksheet({"-o", "/dev/full"}, small_transcript());
    EXPECT_EQ(1, named.status);
    EXPECT_TRUE(named.err.starts_with("aufgabenblatt: /dev/full: ")) << named.err;
    // A device is written, never replaced.
    struct stat status {};
    ASSERT_EQ(0, ::stat("/dev/full", &status));
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(WorksheetProgram, OutputFileIsReplacedOnlyBySuccess) {
    const std::filesystem::path target = scratch_ / "blatt.html";
    write_file(target, "altes Blatt");

    // A folder that does not exist.
    const std::string nowhere = (scratch_ / "fehlt" / "blatt.html").string();
    const Outcome no_folder = run_worksheet({"-o", nowhere}, small_transcript());
    EXPECT_EQ(1, no_folder.status);
    EXPECT_TRUE(no_folder.err.starts_with("aufgabenblatt: " + nowhere + ": ")) << no_folder.err;

    // A failed run leaves the old file and nothing else.
    const Outcome failed = run_worksheet({"-o", target.string()}, "kein Aufgabentext\n");
    EXPECT_EQ(1, failed.status);
    EXPECT_EQ("altes Blatt", read_file(target));
    EXPECT_EQ(std::vector<std::string>{"blatt.html"}, scratch_entries());

    // A good run replaces it, with the usual permissions.
    ::chmod(target.c_str(), 0644);
    const Outcome done = run_worksheet({"-o", target.string()}, small_transcript());
    EXPECT_EQ(0, done.status) << done.err;
    EXPECT_EQ(12u, sheet_exercises(read_file(target)));
    EXPECT_EQ(std::vector<std::string>{"blatt.html"}, scratch_entries());
    struct stat status {};
    ASSERT_EQ(0, ::stat(target.c_str(), &status));
    EXPECT_EQ(0644u, status.st_mode & 07777U);
}

TEST_F(WorksheetProgram, CutOffBankWarnsAndMakesTheSheetOfTheRest) {
    const std::string& transcript = small_transcript();
    const std::string cut = transcript.substr(0, transcript.rfind("Die Parabel") + 70);
    const Outcome run = run_worksheet({"--alle"}, cut);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(occurrences(transcript, "Die Parabel") - 1, sheet_exercises(run.out));
    EXPECT_NE(std::string::npos, run.err.find(": Warnung: die Eingabe endet mitten in der Aufgabe"))
        << run.err;
}

TEST_F(WorksheetProgram, ChoosingByKindComesBeforeTheCount) {
    const std::string bank = testing_support::generator_transcript(-5, 5);
    // Of the 457 exercises, 4 have two extreme points.
    const Outcome two = run_worksheet({"--extrempunkte=2", "--zufall=3"}, bank);
    EXPECT_EQ(0, two.status);
    EXPECT_EQ(4u, sheet_exercises(two.out));
    EXPECT_EQ(
        "aufgabenblatt: Warnung: die Eingabe enth\u00E4lt nur 4 Aufgaben der gew\u00E4hlten "
        "Art\n",
        two.err);
    // Each kind option alone; the counts are those the kind filter's unit
    // test takes straight from the coefficients.
    const std::vector<std::pair<std::string, std::size_t>> kinds = {
        {"--nullstellen=1", 448}, {"--extrempunkte=1", 442}, {"--wendepunkte=1", 14}};
    for (const auto& [option, count] : kinds) {
        const Outcome run = run_worksheet({option, "--alle"}, bank);
        EXPECT_EQ(0, run.status) << option;
        EXPECT_EQ(count, sheet_exercises(run.out)) << option;
    }
    // Filters combine; the zero polynomial has no zeros to count.
    const Outcome none = run_worksheet({"--extrempunkte=2", "--wendepunkte=0"}, bank);
    EXPECT_EQ(1, none.status);
    EXPECT_EQ(0u, sheet_exercises(none.out));
    const Outcome brief = run_worksheet({"--kurz", "-n", "1"}, bank);
    EXPECT_EQ(0, brief.status);
    EXPECT_EQ(std::string::npos, brief.out.find("Ableitungen"));
    EXPECT_NE(std::string::npos, run_worksheet({"-n", "1"}, bank).out.find("Ableitungen"));
}

}  // namespace
