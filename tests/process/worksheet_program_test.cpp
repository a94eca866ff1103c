#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "curve/exact.hpp"
#include "process/run_program.hpp"
#include "support/bank.hpp"
#include "support/polynomial_text.hpp"
#include "support/text.hpp"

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
        {"--bogus"},
        {"-x"},
        {"-n"},
        {"-n", "0"},
        {"--anzahl=-3"},
        {"-n", "zwölf"},
        {"--zufall=abc"},
        {"--alle", "-n", "3"},
        {"--titel"},
        {"-n", "5x"},
        {"--zufall=7x"},
        {"--nullstellen=1x"},
        {"--bogus", "--grenzen=-1,1"},  // a valid option after it makes no sheet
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
    // --h and --hilf abbreviate the help, whatever other option begins so.
    for (const char* option : {"-h", "--hilfe", "--help", "--h", "--hilf"}) {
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
        {"empty input", {}, "", "aufgabenblatt: in der Eingabe gibt es keine Aufgabe\n"},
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
    EXPECT_TRUE(no_folder.err.starts_with("aufgabenblatt: " + (scratch_ / "fehlt").string() + ": "))
        << no_folder.err;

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

// Each target with what a run writes where; nothing but the named files
// changes.
TEST_F(WorksheetProgram, OutputTargetsAreWrittenWithoutHarm) {
    const std::filesystem::path bank = scratch_ / "bank.txt";
    write_file(bank, small_transcript());
    const std::string sheet = run_worksheet({"--zufall=5", bank.string()}).out;
    ASSERT_EQ(12u, sheet_exercises(sheet));
    const auto run_to = [&](const std::filesystem::path& target) {
        return run_worksheet({"--zufall=5", "-o", target.string(), bank.string()});
    };
    const auto is_link_to = [](const std::filesystem::path& link, const char* target) {
        return std::filesystem::is_symlink(link) && std::filesystem::read_symlink(link) == target;
    };
    using Names = std::vector<std::string>;
    const auto entries = [&] {
        Names names = scratch_entries();
        std::sort(names.begin(), names.end());
        return names;
    };

    // A link to a file: the file is replaced, the link stays.
    write_file(scratch_ / "blatt.html", "alt");
    ::chmod((scratch_ / "blatt.html").c_str(), 0640);
    std::filesystem::create_symlink("blatt.html", scratch_ / "link.html");
    Outcome run = run_to(scratch_ / "link.html");
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_TRUE(is_link_to(scratch_ / "link.html", "blatt.html"));
    EXPECT_EQ(sheet, read_file(scratch_ / "blatt.html"));
    struct stat status {};
    ASSERT_EQ(0, ::stat((scratch_ / "blatt.html").c_str(), &status));
    EXPECT_EQ(0640u, status.st_mode & 07777U);

    // A dangling link: the file it names is made.
    std::filesystem::create_symlink("neu.html", scratch_ / "offen.html");
    run = run_to(scratch_ / "offen.html");
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_TRUE(is_link_to(scratch_ / "offen.html", "neu.html"));
    EXPECT_EQ(sheet, read_file(scratch_ / "neu.html"));

    // /dev/stdout through a link of our own: standard output gets the sheet,
    // and /dev/stdout stays the system's link.
    std::filesystem::create_symlink("/dev/stdout", scratch_ / "ausgabe");
    run = run_to(scratch_ / "ausgabe");
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ(sheet, run.out);
    EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
    EXPECT_TRUE(is_link_to(scratch_ / "ausgabe", "/dev/stdout"));

    // /dev/stdout onto a longer file that the shell opened without
    // truncating it: afterwards the file holds the sheet alone.
    const std::filesystem::path opened = scratch_ / "geoeffnet.html";
    write_file(opened, sheet + std::string(10000, 'x'));
    run = run_command({"/bin/sh", "-c",
                       "exec '" + worksheet_path + "' --zufall=5 -o /dev/stdout '" + bank.string() +
                           "' 1<>'" + opened.string() + "'"},
                      "");
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ(sheet, read_file(opened));

    // A FIFO is written through and stays a FIFO.
    const std::filesystem::path fifo = scratch_ / "fifo";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    run = run_worksheet({"-n", "1", "-o", fifo.string(), bank.string()});
    EXPECT_EQ(0, run.status) << run.err;
    const std::string through_fifo = testing_support::read_all(reader);
    ::close(reader);
    EXPECT_EQ(1u, sheet_exercises(through_fifo));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    // A name of 255 bytes, the most a folder entry holds.
    const std::string longest_name = std::string(250, 'l') + ".html";
    run = run_to(scratch_ / longest_name);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ(sheet, read_file(scratch_ / longest_name));

    // The input itself, named or as standard input: refused before reading.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-o", bank.string(), bank.string()},
          std::vector<std::string>{"-o", bank.string()}}) {
        const int in = ::open(bank.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<std::string> command = arguments;
        command.insert(command.begin(), worksheet_path);
        run = testing_support::run_command_on(command, in, captured);
        ::close(in);
        EXPECT_EQ(1, run.status);
        EXPECT_TRUE(run.err.starts_with("aufgabenblatt: " + bank.string() +
                                        ": die Ausgabedatei ist zugleich eine Eingabe"))
            << run.err;
        EXPECT_EQ(small_transcript(), read_file(bank));
    }

    EXPECT_EQ((Names{"ausgabe", "bank.txt", "blatt.html", "fifo", "geoeffnet.html", "link.html",
                     longest_name, "neu.html", "offen.html"}),
              entries());
}

// A file the user may not write is refused with the system's reason, as cp
// refuses it; root may write anything, so the run is made as nobody there.
TEST_F(WorksheetProgram, ReadOnlyTargetIsLeftAlone) {
    const std::filesystem::path bank = scratch_ / "bank.txt";
    const std::filesystem::path target = scratch_ / "schreibgeschuetzt.html";
    write_file(bank, small_transcript());
    write_file(target, "alt");
    ::chmod(target.c_str(), 0444);
    ::chmod(scratch_.c_str(), 0777);
    ::chmod(bank.c_str(), 0644);
    std::vector<std::string> command = {worksheet_path, "-o", target.string(), bank.string()};
    if (::geteuid() == 0) {
        command.insert(command.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                         "--clear-groups", "--"});
        if (!std::filesystem::exists("/usr/bin/setpriv")) {
            GTEST_SKIP() << "setpriv is needed to run as a normal user";
        }
    }
    const Outcome run = run_command(command, "");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("aufgabenblatt: " + target.string() + ": " + std::strerror(EACCES) + "\n", run.err);
    EXPECT_EQ("alt", read_file(target));
    EXPECT_EQ(2u, scratch_entries().size());

    // A file that may be written in a folder that may not: the new sheet,
    // made beside the old one, cannot be, and the folder is named.
    const std::filesystem::path folder = scratch_ / "nur-lesen";
    std::filesystem::create_directory(folder);
    const std::filesystem::path inside = folder / "blatt.html";
    write_file(inside, "alt");
    ::chmod(inside.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    command[command.size() - 2] = inside.string();
    const Outcome in_folder = run_command(command, "");
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(1, in_folder.status);
    EXPECT_EQ("aufgabenblatt: " + folder.string() + ": " + std::strerror(EACCES) +
                  " (der Ordner von " + inside.string() + ")\n",
              in_folder.err);
    EXPECT_EQ("alt", read_file(inside));
}

// The file-size limit ends the run while the sheet is written: no temporary
// file is left, the old sheet stays, and the program ends by the signal
// itself, as a shell sees it, not by an exit status that only looks alike.
TEST_F(WorksheetProgram, InterruptedRunLeavesNoTemporaryFile) {
    const std::filesystem::path bank = scratch_ / "bank.txt";
    const std::filesystem::path target = scratch_ / "blatt.html";
    write_file(bank, small_transcript());
    write_file(target, "alt");
    const std::string limited = "ulimit -f 4 && exec '" + worksheet_path + "' --alle -o '" +
                                target.string() + "' '" + bank.string() + "'";
    const Outcome run = run_command({"/bin/sh", "-c", limited}, "");
    EXPECT_EQ(SIGXFSZ, run.signal) << run.status << ": " << run.err;
    EXPECT_EQ("alt", read_file(target));
    EXPECT_EQ(2u, scratch_entries().size());
}

// Wrong command lines name what is wrong, with the option as it was typed
// and nothing a terminal would act on.
TEST_F(WorksheetProgram, WrongCommandLinesAreNamedAsTyped) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--hilfe=1"}, "die Option \u201E--hilfe\u201C nimmt keinen Wert"},
        {{"--alle=1"}, "die Option \u201E--alle\u201C nimmt keinen Wert"},
        {{"--nullstellen", "x"},
         "ung\u00FCltige Anzahl \u201Ex\u201C f\u00FCr \u201E--nullstellen\u201C: erwartet wird "
         "eine ganze Zahl ab 0"},
        {{"--a"},
         "die Option \u201E--a\u201C ist mehrdeutig; m\u00F6glich sind \u201E--anzahl\u201C, "
         "\u201E--alle\u201C, \u201E--ausgabe\u201C, \u201E--aufgabe\u201C"},
        {{"--farbe\x1B[31m"}, "unbekannte Option \u201E--farbe\\x1B[31m\u201C"},
        {{"-\x07"}, "unbekannte Option \u201E-\\x07\u201C"},
        {{"-\u00E4"}, "unbekannte Option \u201E-\u00E4\u201C"},
        // Right-to-left text stays between its quotes.
        {{"--teile=\u05D0\u05D1"},
         "unbekannter Teil \u201E\u2068\u05D0\u05D1\u2069\u201C in --teile; m\u00F6glich sind "
         "steckbrief, definitionsbereich, symmetrie, unendlich, y-achse, nullstellen, "
         "extrempunkte, wendepunkte, monotonie, kruemmung, tangente, normale, wendetangente, "
         "steigung, beruehrung, von-aussen, schnittwinkel, stammfunktion, integral, flaeche, "
         "flaeche-intervall, flaeche-zwischen, graph, alle (die ganze "
         "Kurvendiskussion au\u00DFer graph; statt kruemmung auch kr\u00FCmmung, statt "
         "beruehrung auch ber\u00FChrung, statt von-aussen auch von-au\u00DFen, statt flaeche "
         "auch fl\u00E4che)"},
        {{"-n", "99999999999999999999"},
         "ung\u00FCltige Anzahl \u201E99999999999999999999\u201C: zu gro\u00DF, h\u00F6chstens "
         "18446744073709551615"},
        {{"--zufall=18446744073709551616"},
         "ung\u00FCltiger Startwert \u201E18446744073709551616\u201C: zu gro\u00DF, "
         "h\u00F6chstens 18446744073709551615"},
        {{"--wendepunkte=1001"},
         "ung\u00FCltige Anzahl \u201E1001\u201C f\u00FCr \u201E--wendepunkte\u201C: zu "
         "gro\u00DF, h\u00F6chstens 1000"},
        {{"--titel= \t"}, "der Titel \u201E \\x09\u201C ist leer"},
        {{"-o", ""}, "die Option \u201E-o\u201C braucht einen Dateinamen, nicht einen leeren Text"},
        {{""}, "ein leerer Dateiname ist keine Eingabe"},
        {{"--teile=symmetrie,kurven"},
         "unbekannter Teil \u201Ekurven\u201C in --teile; m\u00F6glich sind "
         "steckbrief, definitionsbereich, symmetrie, unendlich, y-achse, nullstellen, "
         "extrempunkte, wendepunkte, monotonie, kruemmung, tangente, normale, wendetangente, "
         "steigung, beruehrung, von-aussen, schnittwinkel, stammfunktion, integral, flaeche, "
         "flaeche-intervall, flaeche-zwischen, graph, alle (die ganze "
         "Kurvendiskussion au\u00DFer graph; statt kruemmung auch kr\u00FCmmung, statt "
         "beruehrung auch ber\u00FChrung, statt von-aussen auch von-au\u00DFen, statt flaeche "
         "auch fl\u00E4che)"},
        {{"--teile="},
         "in --teile fehlt ein Teil; m\u00F6glich sind "
         "steckbrief, definitionsbereich, symmetrie, unendlich, y-achse, nullstellen, "
         "extrempunkte, wendepunkte, monotonie, kruemmung, tangente, normale, wendetangente, "
         "steigung, beruehrung, von-aussen, schnittwinkel, stammfunktion, integral, flaeche, "
         "flaeche-intervall, flaeche-zwischen, graph, alle (die ganze "
         "Kurvendiskussion au\u00DFer graph; statt kruemmung auch kr\u00FCmmung, statt "
         "beruehrung auch ber\u00FChrung, statt von-aussen auch von-au\u00DFen, statt flaeche "
         "auch fl\u00E4che)"},
        {{"--aufgabe=5"},
         "ung\u00FCltige Aufgabe \u201E5\u201C (die 1. mit --aufgabe): unbekannte Art "
         "\u201E5\u201C; "
         "m\u00F6glich sind 3, 4, drei-nullstellen, w-form, sattelpunkt, biquadratisch, "
         "tangente, flaeche, steckbrief oder eigene, dahinter nach einem Doppelpunkt die Teile, "
         "etwa "
         "--aufgabe=w-form:nullstellen,extrempunkte"},
        {{"--aufgabe=3", "--aufgabe=4:nullstellen,kurven"},
         "ung\u00FCltige Aufgabe \u201E4:nullstellen,kurven\u201C (die 2. mit --aufgabe): "
         "unbekannter Teil \u201Ekurven\u201C in --aufgabe; m\u00F6glich sind "
         "steckbrief, definitionsbereich, symmetrie, unendlich, y-achse, nullstellen, "
         "extrempunkte, wendepunkte, monotonie, kruemmung, tangente, normale, wendetangente, "
         "steigung, beruehrung, von-aussen, schnittwinkel, stammfunktion, integral, flaeche, "
         "flaeche-intervall, flaeche-zwischen, graph, alle (die ganze "
         "Kurvendiskussion au\u00DFer graph; statt kruemmung auch kr\u00FCmmung, statt "
         "beruehrung auch ber\u00FChrung, statt von-aussen auch von-au\u00DFen, statt flaeche "
         "auch fl\u00E4che)"},
        // A built task's givens are the program's; an own one's must hold.
        {{"--aufgabe=tangente:tangente=2"},
         "ung\u00FCltige Aufgabe \u201Etangente:tangente=2\u201C (die 1. mit --aufgabe): "
         "Vorgaben nach \u201E=\u201C gibt es nur f\u00FCr eigene Funktionen, etwa "
         "--aufgabe=eigene:tangente=2; bei \u201Etangente\u201C w\u00E4hlt das Programm sie"},
        {{"--grad=3", "--teile=tangente=2"},
         "Vorgaben nach \u201E=\u201C stehen bei der einzelnen Aufgabe, etwa "
         "--aufgabe=eigene:tangente=2; --teile nennt nur die Teile"},
        {{"--funktion=x^3", "--aufgabe=eigene:schnittwinkel=1"},
         "Aufgabe 1: 1 ist keine Nullstelle von f(x) = x\u00B3 (schnittwinkel=\u2026)"},
        {{"--funktion=x^3-3x", "--funktion=B:x^3", "--gruppen=2", "--aufgabe=eigene:beruehrung=x"},
         "Aufgabe 1, Gruppe A: die Gerade y = x ber\u00FChrt den Graphen von f(x) = x\u00B3 "
         "\u2212 3x nicht (beruehrung=\u2026); eine Tangente ber\u00FChrt ihn"},
        {{"--aufgabe=3", "-n", "2"},
         "--aufgabe und --anzahl schlie\u00DFen einander aus: jede --aufgabe ist eine Aufgabe "
         "des Blatts, mit ihrem Grad (--aufgabe=3 oder --aufgabe=4) oder ihrer Form"},
        {{"--grad=3", "--aufgabe=w-form"},
         "--aufgabe und --grad schlie\u00DFen einander aus: jede --aufgabe ist eine Aufgabe "
         "des Blatts, mit ihrem Grad (--aufgabe=3 oder --aufgabe=4) oder ihrer Form"},
        {{"--aufgabe=eigene", "--aufgabe=3"},
         "es gibt 0 eigene Funktionen je Gruppe (--funktion), aber einmal --aufgabe=eigene: "
         "jede eigene Funktion kommt an die Stelle einer --aufgabe=eigene"},
        {{"--funktion=x^3", "--funktion=B:x^3-3x", "--aufgabe=3"},
         "es gibt 1 eigene Funktion je Gruppe (--funktion), aber keinmal --aufgabe=eigene: "
         "jede eigene Funktion kommt an die Stelle einer --aufgabe=eigene"},
        {{"--aufgabe=eigene", "--funktion=x^3", "--gruppen=2"},
         "--gruppen braucht f\u00FCr eigene Funktionen die Funktionen jeder Gruppe, etwa "
         "--funktion=\"x^3 - 3x\" --funktion=\"B:x^3 - 12x\" (ohne Buchstaben: Gruppe A)"},
        {{"--aufgabe=3:symmetrie", "--klassenarbeit", "--punkte=wendepunkte:3"},
         "--punkte nennt Wendepunkte, danach fragt das Blatt nicht (--teile)"},
        {{"--grenzen=5"},
         "ung\u00FCltige Grenzen \u201E5\u201C: erwartet werden zwei ganze Zahlen mit Komma, etwa "
         "--grenzen=-5,5"},
        {{"--grenzen", "-5,x"},
         "ung\u00FCltige Grenzen \u201E-5,x\u201C: erwartet werden zwei ganze Zahlen mit Komma, "
         "etwa --grenzen=-5,5"},
        {{"--grenzen=-2147483649,0"},
         "ung\u00FCltige Grenzen \u201E-2147483649,0\u201C: \u201E-2147483649\u201C liegt nicht "
         "zwischen \u22122147483648 und 2147483647"},
        {{"--grenzen=3,-3"},
         "ung\u00FCltige Grenzen \u201E3,-3\u201C: die untere Grenze ist gr\u00F6\u00DFer als die "
         "obere"},
        {{"--grenzen=-1,1", "bank.txt"},
         "--grenzen und Eingabedateien schlie\u00DFen einander aus"},
        {{"--verschieben=21"},
         "ung\u00FCltige Verschiebung \u201E21\u201C: erwartet wird eine ganze Zahl von 1 bis 20"},
        {{"--verschieben=0"},
         "ung\u00FCltige Verschiebung \u201E0\u201C: erwartet wird eine ganze Zahl von 1 bis 20"},
        {{"--gruppen=7"},
         "ung\u00FCltige Anzahl von Gruppen \u201E7\u201C: erwartet wird eine ganze Zahl von 2 bis "
         "6"},
        {{"--gruppen=2", "--alle"},
         "--alle und --gruppen schlie\u00DFen einander aus: jede Gruppe braucht andere Aufgaben"},
        {{"--extrempunkte=1", "--extrempunkte=2"},
         "die Option \u201E--extrempunkte\u201C steht zweimal mit verschiedenen Werten (1 und 2)"},
        // --punkte: a part once, asked, and a test of more than 0 points.
        {{"--klassenarbeit", "--punkte=nullstellen:3,nullstellen:4"},
         "in --punkte steht Nullstellen zweimal mit verschiedenen Punkten (3 und 4)"},
        {{"--klassenarbeit", "--punkte=monotonie:5"},
         "--punkte nennt Monotonie, danach fragt das Blatt nicht (--teile)"},
        {{"--klassenarbeit", "--punkte=alle:0"},
         "mit --punkte h\u00E4tte die Klassenarbeit 0 Punkte"},
        {{"--division=lang"},
         "ung\u00FCltige Division \u201Elang\u201C: erwartet wird horner oder polynomdivision"},
        {{"--aufgabe=3:nullstellen,graph", "--klassenarbeit", "--punkte=ableitungen:2"},
         "--punkte nennt die Ableitungen, die das Blatt nicht braucht: sie geh\u00F6ren zu "
         "Extrem- und Wendepunkten, Monotonie, Kr\u00FCmmung und Tangenten (--teile)"},
        // A long value is quoted in part.
        {{"--zeit=" + std::string(100000, '9')},
         "ung\u00FCltige Zeit \u201E" + std::string(60, '9') +
             "\u2026\u201C: erwartet werden Minuten, eine ganze Zahl von 1 bis 600"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome run = run_worksheet(arguments, small_transcript());
        EXPECT_EQ(2, run.status) << message;
        EXPECT_EQ("aufgabenblatt: " + message + "\n", run.err.substr(0, run.err.find('\n') + 1));
    }
    // The same value twice is no contradiction; "alle" gives the parts asked.
    EXPECT_EQ(0,
              run_worksheet({"--extrempunkte=1", "--extrempunkte=1"}, small_transcript()).status);
    for (const char* points : {"--punkte=nullstellen:3,nullstellen:3", "--punkte=alle:2"}) {
        EXPECT_EQ(0, run_worksheet({"--klassenarbeit", points}, small_transcript()).status)
            << points;
    }
}

// Properties that fix no function, or not one with every kind they claim,
// are told as such, and no sheet is written.
TEST_F(WorksheetProgram, SteckbriefsThatFixNoFunctionAreRefused) {
    const std::string part = " (die 1. mit --steckbrief): ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Grad 3; W(0|0)",
         "zu wenige Bedingungen: 2 Gleichungen f\u00FCr 4 Unbekannte (a, b, c, d), die Funktion "
         "ist nicht eindeutig bestimmt"},
        {"Grad 3; W(0|0); H(2|4); P(1|1)",
         "zu viele Bedingungen: 5 Gleichungen f\u00FCr 4 Unbekannte (a, b, c, d); eine "
         "Steckbriefaufgabe hat so viele Gleichungen wie Unbekannte"},
        {"punktsymmetrisch; Grad 3; P(1|1); P(-1|1)",
         "die Bedingungen widersprechen sich: keine Funktion 3. Grades erf\u00FCllt sie alle (die "
         "Elimination ergibt 0 = 2)"},
        {"Grad 4; achsensymmetrisch; H(0|1); P(1|0)",
         "die Bedingungen legen keine Funktion fest: eine folgt aus den \u00FCbrigen, a bleibt "
         "frei"},
        {"Grad 3; P(0|0); P(1|1); P(2|2); P(3|3)",
         "die Bedingungen ergeben f(x) = x, keine Funktion 3. Grades"},
        {"Grad 3; H(1|-1); T(0|0)",
         "\u201Ehat in H(1|\u22121) einen Hochpunkt\u201C gilt nicht: die Bedingungen ergeben "
         "f(x) = 2x\u00B3 \u2212 3x\u00B2, und dort liegt ein Tiefpunkt"},
        {"Grad 3; X(1|2)", "unbekannte Bedingung \u201EX(1|2)\u201C; m\u00F6glich sind"},
        {"W(0|0); H(2|4)", "es fehlt der Grad"},
        {"Grad 3; H(1); T(0|0)", "ein Punkt wie \u201EH(1)\u201C braucht zwei Koordinaten"},
    };
    for (const auto& [typed, message] : cases) {
        const Outcome run = run_worksheet({"--steckbrief=" + typed});
        EXPECT_EQ(2, run.status) << typed;
        EXPECT_TRUE(run.out.empty()) << typed;
        const std::string expected =
            "aufgabenblatt: ung\u00FCltiger Steckbrief \u201E" + typed + "\u201C" + part + message;
        EXPECT_EQ(expected, run.err.substr(0, expected.size())) << typed;
    }
    // A Steckbrief is a kind of its own, of degree 2 to 4.
    for (const auto& [arguments, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--teile=steckbrief"}, "steckbrief ist eine eigene Art von Aufgabe"},
             {{"--aufgabe=3:nullstellen,steckbrief"},
              "ung\u00FCltige Aufgabe \u201E3:nullstellen,steckbrief\u201C (die 1. mit --aufgabe): "
              "steckbrief ist eine eigene Art"},
             {{"--aufgabe=steckbrief:5"},
              "ung\u00FCltige Aufgabe \u201Esteckbrief:5\u201C (die 1. mit --aufgabe): einen "
              "Steckbrief gibt es f\u00FCr Funktionen 2. bis 4. Grades"},
         }) {
        const Outcome run = run_worksheet(arguments);
        EXPECT_EQ(2, run.status) << message;
        const std::string expected = "aufgabenblatt: " + message;
        EXPECT_EQ(expected, run.err.substr(0, expected.size()));
    }
    // The givens of further parts are checked on the function found.
    const Outcome wrong_zero =
        run_worksheet({"--aufgabe=eigene:schnittwinkel=3", "--steckbrief=Grad 3; W(0|0); H(2|4)"});
    EXPECT_EQ(2, wrong_zero.status);
    EXPECT_NE(std::string::npos, wrong_zero.err.find("Aufgabe 1: 3 ist keine Nullstelle von f(x) = "
                                                     "\u2212\u00B9\u2044\u2084x\u00B3 + 3x"))
        << wrong_zero.err;
    // Conditions that fix one function make a sheet, as do the built ones.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--steckbrief=Grad 3; W(0|0); H(2|4)"},
             {"--steckbrief=Grad 2; f'(0)=1; N(0); N(1)"},
             {"--aufgabe=steckbrief:2", "--aufgabe=steckbrief:4,nullstellen"}}) {
        const Outcome run = run_worksheet(arguments);
        EXPECT_EQ(0, run.status) << arguments.front() << run.err;
        EXPECT_NE(std::string::npos, run.out.find("Funktionsgleichung")) << arguments.front();
    }
}

TEST_F(WorksheetProgram, FileNamesInMessagesAreShownSafely) {
    const std::string name = (scratch_ / "fehlt\x1B]0;Titel\x07.txt").string();
    const Outcome run = run_worksheet({name});
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(std::string::npos, run.err.find('\x1B'));
    EXPECT_NE(std::string::npos, run.err.find("fehlt\\x1B]0;Titel\\x07.txt: ")) << run.err;
}

// What the screen of a terminal shows of a whole session with the
// generator: its lines with CR LF, and every typed answer echoed.
std::string terminal_session(int lower, int upper) {
    int terminal = -1;
    int device = -1;
    EXPECT_EQ(0, ::openpty(&terminal, &device, nullptr, nullptr, nullptr));
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    ::fcntl(device, F_SETFD, FD_CLOEXEC);
    const pid_t pid = testing_support::spawn_command({generator_path}, device, device, device);
    ::close(device);
    const auto type = [&](const std::string& text) {
        EXPECT_EQ(static_cast<ssize_t>(text.size()), ::write(terminal, text.data(), text.size()));
    };
    std::string screen;
    EXPECT_TRUE(testing_support::read_until(terminal, screen, "(j/n)?\r\n"));
    type("j\n");
    EXPECT_TRUE(testing_support::read_until(terminal, screen, "untere Grenze eingeben\r\n"));
    type(std::to_string(lower) + "\n");
    EXPECT_TRUE(testing_support::read_until(terminal, screen, "obere Grenze eingeben\r\n"));
    // The Enter after the upper bound answers the first pause; each further
    // pause waits for one.
    type(std::to_string(upper) + "\n");
    const std::string pause = "Bitte Taste druecken\r\n\r\n";
    for (std::size_t pauses = 2;; ++pauses) {
        const auto waiting = [&](const std::string& text) {
            return occurrences(text, pause) >= pauses || text.ends_with("ENTER\r\n");
        };
        EXPECT_TRUE(testing_support::read_until(terminal, screen, waiting));
        if (screen.ends_with("ENTER\r\n")) {
            break;
        }
        type("\n");
    }
    type("\n");
    testing_support::read_until(
        terminal, screen, [](const std::string&) { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(0, testing_support::wait_status(pid));
    ::close(terminal);
    return screen;
}

TEST_F(WorksheetProgram, BanksInUtf8WithAByteOrderMarkOrFromATerminalGiveTheSameSheet) {
    const std::string latin1 = testing_support::generator_transcript(-1, 1);
    const std::string expected = run_worksheet({"--alle"}, latin1).out;
    ASSERT_EQ(13u, sheet_exercises(expected));

    const std::filesystem::path bank = scratch_ / "bank.txt";
    write_file(bank, latin1);
    const std::string to_utf8 =
        "iconv -f LATIN1 -t UTF-8 '" + bank.string() + "' | '" + worksheet_path + "' --alle";
    const std::string with_mark = "{ printf '\\357\\273\\277'; iconv -f LATIN1 -t UTF-8 '" +
                                  bank.string() + "'; } | '" + worksheet_path + "' --alle";
    for (const std::string& pipeline : {to_utf8, with_mark}) {
        const Outcome run = run_command({"/bin/sh", "-c", pipeline}, "");
        EXPECT_EQ(0, run.status) << pipeline << ": " << run.err;
        EXPECT_EQ(expected, run.out) << pipeline;
    }
    const std::string screen = terminal_session(-1, 1);
    ASSERT_NE(std::string::npos, screen.find("(j/n)?\r\nj\r\n")) << screen;
    const Outcome captured_session = run_worksheet({"--alle"}, screen);
    EXPECT_EQ(0, captured_session.status) << captured_session.err;
    EXPECT_EQ(expected, captured_session.out);
}

TEST_F(WorksheetProgram, VersionsForAClassTest) {
    const std::string bank = testing_support::generator_transcript(-5, 5);
    const Outcome first =
        run_worksheet({"--gruppen=3", "--zufall=11", "--teile=alle", "-n", "12"}, bank);
    ASSERT_EQ(0, first.status) << first.err;
    EXPECT_EQ("", first.err);
    EXPECT_EQ(36u, sheet_exercises(first.out));
    for (const char* group : {"A", "B", "C"}) {
        EXPECT_EQ(1u, occurrences(first.out, "Kurvendiskussion</bdi> \u2013 Gruppe " +
                                                 std::string(group) + "</h1>"));
        EXPECT_EQ(1u, occurrences(first.out,
                                  "L\u00F6sungen \u2013 Gruppe " + std::string(group) + "</h1>"));
    }
    EXPECT_EQ(first.out,
              run_worksheet({"--gruppen=3", "--zufall=11", "--teile=alle", "-n", "12"}, bank).out);
    // As a class test, each group's answer key is headed with the title,
    // "Erwartungshorizont", the group and the command that makes it again.
    const Outcome test = run_worksheet({"--grad=3,4", "-n", "2", "--gruppen=2", "--zufall=7",
                                        "--klassenarbeit", "--titel=Mathe 10b"});
    ASSERT_EQ(0, test.status) << test.err;
    for (const char* group : {"A", "B"}) {
        EXPECT_EQ(1u, occurrences(test.out,
                                  "<h1><bdi>Mathe 10b</bdi> \u2013 Erwartungshorizont "
                                  "\u2013 Gruppe " +
                                      std::string(group) +
                                      "</h1>\n<p class=\"rahmen befehl\">Dasselbe "
                                      "Blatt entsteht noch einmal mit: "
                                      "<bdi>aufgabenblatt --grad=3,4 -n 2 --gruppen=2 "
                                      "--zufall=7 --klassenarbeit &#39;--titel=Mathe "
                                      "10b&#39;</bdi></p>"))
            << group;
    }
    // The 4 exercises with two extreme points, ±x³ ± 3x², are multiples
    // and mirror images of one another: no second version may take any of
    // them. One warning names every position that repeats, each once,
    // however many versions repeat it.
    const std::string warning =
        "aufgabenblatt: Warnung: in der Eingabe gibt es zu wenige verschiedene Funktionen "
        "derselben Art f\u00FCr ";
    const Outcome few = run_worksheet({"--gruppen=2", "--extrempunkte=2", "-n", "3"}, bank);
    EXPECT_EQ(0, few.status);
    EXPECT_EQ(warning + "die Aufgaben 1, 2 und 3; sie wiederholen sich in einer anderen Gruppe\n",
              few.err);
    const Outcome many = run_worksheet({"--gruppen=4", "--extrempunkte=2", "-n", "3"}, bank);
    EXPECT_EQ(0, many.status);
    EXPECT_EQ(warning + "die Aufgaben 1, 2 und 3; sie wiederholen sich in einer anderen Gruppe\n",
              many.err);
    const Outcome one = run_worksheet({"--gruppen=6", "--extrempunkte=2", "-n", "1"}, bank);
    EXPECT_EQ(warning + "Aufgabe 1; sie wiederholt sich in einer anderen Gruppe\n", one.err);
}

// A sheet straight from the bounds is the sheet of the generator's bank.
// The command that makes the sheet again, as its head names it.
std::string command_of(const std::string& html) {
    const std::string start = "<meta name=\"generator\" content=\"";
    const std::size_t at = html.find(start);
    if (at == std::string::npos) {
        return {};
    }
    std::string command =
        html.substr(at + start.size(), html.find('"', at + start.size()) - at - start.size());
    for (const auto& [reference, sign] : std::vector<std::pair<std::string, std::string>>{
             {"&#39;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        for (std::size_t found; (found = command.find(reference)) != std::string::npos;) {
            command.replace(found, reference.size(), sign);
        }
    }
    return command;
}

// The sheet without the lines that name the command that made it: in its
// head and under each heading of solutions.
std::string without_command(std::string html) {
    for (const std::string start : {"<meta name=\"generator\"", "<p class=\"rahmen befehl\">"}) {
        for (std::size_t at; (at = html.find(start)) != std::string::npos;) {
            html.erase(at, html.find('\n', at) + 1 - at);
        }
    }
    return html;
}

TEST_F(WorksheetProgram, FormatIsGivenOrFollowsTheFilesEnding) {
    write_file(scratch_ / "bank.txt", small_transcript());
    const std::string bank = (scratch_ / "bank.txt").string();
    const auto made = [&](const std::vector<std::string>& options) {
        std::vector<std::string> arguments = options;
        arguments.push_back(bank);
        return run_worksheet(arguments);
    };
    // By its ending, any case, or as given; HTML otherwise.
    struct Case {
        std::vector<std::string> options;
        std::string file;
        std::string begins;
    };
    const std::vector<Case> cases = {
        {{"-o", "a.TEX"}, "a.TEX", "% Kurvendiskussion\n"},
        {{"-o", "b.docx"}, "b.docx", "PK\x03\x04"},
        {{"--format=docx", "-o", "c.bin"}, "c.bin", "PK\x03\x04"},
        {{"-o", "d.htm"}, "d.htm", "<!DOCTYPE html>"},
        {{"-o", "e.txt"}, "e.txt", "<!DOCTYPE html>"},
        {{"--format=latex", "-o", "f.tex"}, "f.tex", "% Kurvendiskussion\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        options[options.size() - 1] = (scratch_ / c.file).string();
        const Outcome run = made(options);
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_TRUE(read_file(scratch_ / c.file).starts_with(c.begins)) << c.file;
    }
    EXPECT_TRUE(made({"--format=latex"}).out.starts_with("% Kurvendiskussion\n"));
    // A format the program does not write, and an ending against the
    // format given, are told before anything is written.
    const Outcome unknown = made({"--format=pdf"});
    EXPECT_EQ(2, unknown.status);
    EXPECT_NE(
        std::string::npos,
        unknown.err.find("ung\u00FCltiger Wert \u201Epdf\u201C f\u00FCr \u201E--format\u201C: "
                         "erwartet wird html, latex oder docx"))
        << unknown.err;
    const Outcome against = made({"--format=latex", "-o", (scratch_ / "g.docx").string()});
    EXPECT_EQ(2, against.status);
    EXPECT_NE(std::string::npos, against.err.find("--format=latex passt nicht zu")) << against.err;
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "g.docx"));
}

// A Word file is bytes, not text: never written onto a terminal, where it
// would show as garbage; into a pipe it goes as asked.
TEST_F(WorksheetProgram, WordFileIsNotWrittenOntoATerminal) {
    int terminal = -1;
    int device = -1;
    ASSERT_EQ(0, ::openpty(&terminal, &device, nullptr, nullptr, nullptr));
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    ::fcntl(device, F_SETFD, FD_CLOEXEC);
    int err[2];
    ASSERT_EQ(0, ::pipe(err));
    const pid_t pid = testing_support::spawn_command(
        {worksheet_path, "--grenzen=-3,3", "-n", "2", "--format=docx"}, -1, device, err[1]);
    ::close(device);
    ::close(err[1]);
    const std::string said = testing_support::read_all(err[0]);
    ::close(err[0]);
    EXPECT_EQ(1, testing_support::wait_status(pid));
    std::string shown;
    testing_support::read_until(
        terminal, shown, [](const std::string&) { return false; }, std::chrono::seconds(1));
    ::close(terminal);
    EXPECT_EQ("", shown);
    EXPECT_EQ(
        "aufgabenblatt: eine Word-Datei wird nicht auf das Terminal geschrieben; mit -o "
        "DATEI.docx entsteht sie als Datei\n",
        said);
    const Outcome piped = run_worksheet({"--grenzen=-3,3", "-n", "2", "--format=docx"});
    EXPECT_EQ(0, piped.status);
    EXPECT_TRUE(piped.out.starts_with("PK\x03\x04"));
}

TEST_F(WorksheetProgram, TheFileNamesTheCommandThatMakesItAgain) {
    write_file(scratch_ / "bank.txt", small_transcript());
    // A start value drawn, signs a shell reads otherwise, a title of
    // quotes; the output file is no part of the command.
    const std::string scratch = scratch_.string();
    const Outcome run = run_command(
        {"/bin/sh", "-c",
         "cd '" + scratch + "' && '" + worksheet_path +
             "' -n 5 --zufall --teile=alle \"--titel=9b's \\\"Test\\\" & <Wiederholung> $HOME\" "
             "-o blatt.html bank.txt"},
        "");
    ASSERT_EQ(0, run.status) << run.err;
    const std::string sheet = read_file(scratch_ / "blatt.html");
    std::string command = command_of(sheet);
    ASSERT_TRUE(command.starts_with("aufgabenblatt -n 5 --zufall=")) << command;
    EXPECT_EQ(std::string::npos, command.find("blatt.html")) << command;
    EXPECT_NE(std::string::npos, run.err.find(command.substr(25, command.find(' ', 25) - 25)))
        << "the start value told is the one named";
    command.replace(0, std::string("aufgabenblatt").size(), "'" + worksheet_path + "'");
    const Outcome again = run_command({"/bin/sh", "-c", "cd '" + scratch + "' && " + command}, "");
    ASSERT_EQ(0, again.status) << again.err;
    EXPECT_EQ(sheet, again.out);
    // The LaTeX file names the same command in a comment of its own.
    const Outcome latex = run_command(
        {"/bin/sh", "-c", "cd '" + scratch + "' && " + command + " --format=latex"}, "");
    ASSERT_EQ(0, latex.status) << latex.err;
    EXPECT_NE(std::string::npos,
              latex.out.find("\n%   " + command_of(sheet) + " --format=latex\n"));
}

TEST_F(WorksheetProgram, SheetFromTheBoundsEqualsTheSheetOfTheBank) {
    const std::vector<std::vector<std::string>> option_sets = {
        {},
        {"-n", "7", "--zufall=3"},
        {"--alle", "--kurz"},
        {"--extrempunkte=2", "--alle"},
        {"--nullstellen=1", "--wendepunkte=1", "-n", "5", "--zufall=8"},
        {"--gruppen=2", "--zufall=2", "--teile=alle", "-n", "4"},
    };
    for (const auto& [lower, upper] : std::vector<std::pair<int, int>>{{-5, 5}, {-2, 7}}) {
        const std::string bank = testing_support::generator_transcript(lower, upper);
        const std::string bounds =
            "--grenzen=" + std::to_string(lower) + "," + std::to_string(upper);
        for (std::vector<std::string> options : option_sets) {
            const Outcome piped = run_worksheet(options, bank);
            options.push_back(bounds);
            const Outcome direct = run_worksheet(options, "");
            ASSERT_EQ(0, direct.status) << direct.err;
            // Alike but for the command each names in its head.
            EXPECT_EQ(without_command(piped.out), without_command(direct.out))
                << bounds << " " << options.size();
            EXPECT_EQ(piped.err, direct.err);
        }
    }
    // Also as two words, and at the 32-bit edge.
    EXPECT_EQ(1u, sheet_exercises(run_worksheet({"--grenzen", "2147483647,2147483647"}).out));
}

// The functions of a sheet, in order.
std::vector<std::string> functions_of(const std::string& sheet) {
    const std::string html = testing_support::shown_only(sheet);
    std::vector<std::string> found;
    const std::string start = "<p class=\"funktion\">";
    const std::size_t solutions = html.find("<section class=\"loesungen\">");
    for (std::size_t at = html.find(start); at < solutions; at = html.find(start, at + 1)) {
        found.push_back(html.substr(at + start.size(), html.find('<', at + 1) - at - start.size()));
    }
    return found;
}

TEST_F(WorksheetProgram, ShiftedSheetsMoveEachExerciseByUpToTheReach) {
    const std::string bank = testing_support::generator_transcript(-5, 5);
    const Outcome plain = run_worksheet({"--zufall=21"}, bank);
    const Outcome moved = run_worksheet({"--zufall=21", "--verschieben=2"}, bank);
    ASSERT_EQ(0, moved.status) << moved.err;
    // The same call gives the same sheet, without --zufall too.
    EXPECT_EQ(moved.out, run_worksheet({"--zufall=21", "--verschieben=2"}, bank).out);
    EXPECT_EQ(run_worksheet({"--verschieben"}, bank).out,
              run_worksheet({"--verschieben"}, bank).out);
    // The same exercises as without the shift, each g as f(x) = g(x − h)
    // with h = ±1 or ±2.
    const std::vector<std::string> gs = functions_of(plain.out);
    const std::vector<std::string> fs = functions_of(moved.out);
    ASSERT_EQ(12u, gs.size());
    ASSERT_EQ(12u, fs.size());
    for (std::size_t i = 0; i < gs.size(); ++i) {
        bool found = false;
        for (double a = -5; a <= 5 && !found; ++a) {
            for (double b = -5; b <= 5 && !found; ++b) {
                for (double c = -5; c <= 5 && !found; ++c) {
                    if ("f(x) = " + support::polynomial_text(curve::Coefficients{a, b, c}) !=
                        gs[i]) {
                        continue;
                    }
                    for (const int h : {-2, -1, 1, 2}) {
                        found = found ||
                                "f(x) = " + support::polynomial_text(
                                                curve::exact::shifted_polynomial({a, b, c}, h)) ==
                                    fs[i];
                    }
                }
            }
        }
        EXPECT_TRUE(found) << gs[i] << " became " << fs[i];
    }
    // The choice by kind is made on g, which the shift keeps.
    EXPECT_EQ(4u, sheet_exercises(
                      run_worksheet({"--verschieben=20", "--extrempunkte=2", "--alle"}, bank).out));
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
        "aufgabenblatt: Warnung: in der Eingabe gibt es nur 4 Aufgaben der gew\u00E4hlten Art\n",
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

namespace {

// Heavy and careless use of aufgabenblatt.
class WorksheetUnderHeavyUse : public WorksheetProgram {};

TEST_F(WorksheetUnderHeavyUse, VersionsTakeTimeAboutLinearInTheirNumber) {
    // Processor time, which other work on the machine does not change.
    const auto seconds_for = [](const std::string& count) {
        const Outcome run =
            run_worksheet({"--grenzen=-20,20", "--gruppen=6", "--zufall=1", "-n", count});
        EXPECT_EQ(0, run.status) << run.err;
        return run.cpu_seconds;
    };
    seconds_for("10");  // the program and its pages in memory
    const double small = seconds_for("200");
    const double large = seconds_for("800");
    // Four times the versions: about four times the time, up to about 7.5
    // as the larger sheet holds more of the richer shapes, whose graphs
    // have more labels to place (a square would give 16 or more, a cube 64).
    EXPECT_LT(large / small, 11.0) << small << " s and " << large << " s";
}

// Each interrupting signal, sent while the walk runs, ends the program by
// that signal and leaves neither a temporary file nor a changed old sheet.
TEST_F(WorksheetUnderHeavyUse, InterruptingSignalsLeaveNoTemporaryFile) {
    const rlimit no_core{0, 0};
    ASSERT_EQ(0, ::setrlimit(RLIMIT_CORE, &no_core));  // SIGQUIT would dump one
    const std::filesystem::path target = scratch_ / "blatt.html";
    for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        write_file(target, "alt");
        const pid_t pid = testing_support::spawn_command(
            {worksheet_path, "--grenzen=-1000,1000", "-o", target.string()}, -1, -1, -1);
        ASSERT_GT(pid, 0);
        // The temporary file is made before the walk begins.
        for (int waited = 0; waited < 1000 && scratch_entries().size() < 2; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(2u, scratch_entries().size());
        ::kill(pid, signal_number);
        int signal_seen = 0;
        testing_support::wait_status(pid, nullptr, &signal_seen);
        EXPECT_EQ(signal_number, signal_seen);
        EXPECT_EQ("alt", read_file(target));
        EXPECT_EQ(std::vector<std::string>{"blatt.html"}, scratch_entries()) << signal_number;
    }
}

// Every output is checked before the work starts; a very wide walk is
// announced with an estimate of its time.
TEST_F(WorksheetUnderHeavyUse, WrongOutputIsToldBeforeAnyWalk) {
    const std::string nowhere = (scratch_ / "fehlt" / "blatt.html").string();
    const Outcome run = run_worksheet({"--grenzen=-800,800", "-o", nowhere});
    EXPECT_EQ(1, run.status);
    // The estimate comes just before the walk: it was never reached.
    EXPECT_EQ("aufgabenblatt: " + (scratch_ / "fehlt").string() + ": " + std::strerror(ENOENT) +
                  " (der Ordner von " + nowhere + ")\n",
              run.err);

    // The first line a walk tells, before it is stopped.
    const auto estimate_for = [](const std::string& bounds) {
        int err[2];
        EXPECT_EQ(0, ::pipe2(err, O_CLOEXEC));
        const pid_t pid = testing_support::spawn_command(
            {worksheet_path, "--grenzen=" + bounds, "-o", "/dev/null"}, -1, -1, err[1]);
        ::close(err[1]);
        std::string told;
        EXPECT_TRUE(testing_support::read_until(err[0], told, "\n"));
        ::kill(pid, SIGTERM);
        testing_support::wait_status(pid);
        ::close(err[0]);
        return told;
    };
    // 2^96 ≈ 7,9 · 10^28 polynomials at 10^8 a second.
    EXPECT_EQ(
        "aufgabenblatt: zwischen -2147483648 und 2147483647 liegen etwa "
        "79.000.000.000.000.000.000.000.000.000 Polynome; das dauert etwa "
        "25.000.000.000.000 Jahre (Strg+C bricht ab)\n",
        estimate_for("-2147483648,2147483647"));
    // 5001³ ≈ 1,3 · 10^11: twelve digits, grouped in threes from the right.
    EXPECT_EQ(
        "aufgabenblatt: zwischen -2500 und 2500 liegen etwa 130.000.000.000 Polynome; das "
        "dauert etwa 21 Minuten (Strg+C bricht ab)\n",
        estimate_for("-2500,2500"));
}

// On a terminal the walk shows how far it is, and clears the line at the
// end; into a file or pipe nothing of it appears.
TEST_F(WorksheetUnderHeavyUse, ProgressLineOnlyOnATerminal) {
    int terminal = -1;
    int device = -1;
    ASSERT_EQ(0, ::openpty(&terminal, &device, nullptr, nullptr, nullptr));
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    ::fcntl(device, F_SETFD, FD_CLOEXEC);
    const pid_t pid = testing_support::spawn_command(
        {worksheet_path, "--grenzen=-250,250", "-o", "/dev/null"}, -1, -1, device);
    ::close(device);
    std::string screen;
    testing_support::read_until(
        terminal, screen, [](const std::string&) { return false; }, std::chrono::seconds(60));
    EXPECT_EQ(0, testing_support::wait_status(pid));
    ::close(terminal);
    EXPECT_TRUE(screen.starts_with("\raufgabenblatt: Polynome gepr\u00FCft: 0 %")) << screen;
    EXPECT_TRUE(screen.ends_with("\r" + std::string(40, ' ') + "\r")) << screen;
    EXPECT_EQ("", run_worksheet({"--grenzen=-250,250", "-o", "/dev/null"}).err);
}

// A sheet larger than a browser opens comfortably is announced with its
// size, and still written.
TEST_F(WorksheetUnderHeavyUse, HugeSheetIsAnnounced) {
    const Outcome huge =
        run_worksheet({"--grenzen=-12,12", "--alle", "--teile=alle", "-o", "/dev/null"});
    EXPECT_EQ(0, huge.status);
    EXPECT_EQ(
        "aufgabenblatt: Warnung: das Blatt wird etwa 120 MB gro\u00DF; ein Browser \u00F6ffnet "
        "mehr als 100 MB nur schwer. Mit -n N entsteht ein Blatt aus N Aufgaben.\n",
        huge.err);
    EXPECT_EQ("", run_worksheet({"--grenzen=-12,12", "-n", "1999", "-o", "/dev/null"}).err);
    // Counted in the format written: as LaTeX the same sheet is smaller.
    EXPECT_EQ("", run_worksheet({"--grenzen=-12,12", "--alle", "--teile=alle", "--format=latex",
                                 "-o", "/dev/null"})
                      .err);
    EXPECT_EQ(
        "aufgabenblatt: Warnung: das Blatt wird etwa 105 MB gro\u00DF; ein TeX-Programm "
        "\u00F6ffnet mehr als 100 MB nur schwer. Mit -n N entsteht ein Blatt aus N "
        "Aufgaben.\n",
        run_worksheet(
            {"--grenzen=-14,14", "--alle", "--teile=alle", "--format=latex", "-o", "/dev/null"})
            .err);
}

// A sheet of gigabytes is told long before it could have been counted,
// which takes as long as writing it (half a minute here).
TEST_F(WorksheetUnderHeavyUse, HugeSheetIsAnnouncedBeforeItIsWritten) {
    int err[2];
    ASSERT_EQ(0, ::pipe(err));
    const pid_t pid = testing_support::spawn_command(
        {worksheet_path, "--grenzen=-40,40", "--alle", "--teile=alle", "-o", "/dev/null"}, -1, -1,
        err[1]);
    ::close(err[1]);
    ASSERT_GT(pid, 0);
    std::string said;
    const bool told = testing_support::read_until(err[0], said, "\n", 1);
    ::kill(pid, SIGKILL);
    testing_support::wait_status(pid);
    ::close(err[0]);
    EXPECT_TRUE(told) << said;
    EXPECT_TRUE(said.starts_with("aufgabenblatt: Warnung: das Blatt wird etwa ")) << said;
}

// One rule for every option given twice, and names as people type them.
TEST_F(WorksheetUnderHeavyUse, RepeatedOptionsAndTypedNames) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> contradictions = {
        {{"-n", "5", "--anzahl=6"},
         "\u201E--anzahl\u201C steht zweimal mit verschiedenen Werten "
         "(5 und 6)"},
        {{"--titel=A", "--titel", "B"},
         "\u201E--titel\u201C steht zweimal mit verschiedenen "
         "Werten (\u201EA\u201C und \u201EB\u201C)"},
        {{"--grenzen=-1,1", "--grenzen=-2,2"},
         "\u201E--grenzen\u201C steht zweimal mit verschiedenen Werten (-1,1 und -2,2)"},
        {{"--zufall", "--zufall=3"},
         "\u201E--zufall\u201C steht zweimal mit verschiedenen "
         "Werten (ohne Startwert und 3)"},
        {{"--gruppen=2", "--gruppen=3"},
         "\u201E--gruppen\u201C steht zweimal mit verschiedenen "
         "Werten (2 und 3)"},
        {{"--verschieben", "--verschieben=4"},
         "\u201E--verschieben\u201C steht zweimal mit "
         "verschiedenen Werten (3 und 4)"},
        {{"-o", "a.html", "-o", "b.html"},
         "\u201E--ausgabe\u201C steht zweimal mit verschiedenen "
         "Werten (\u201Ea.html\u201C und \u201Eb.html\u201C)"},
        {{"--teile=alle", "--teile=symmetrie"},
         "\u201E--teile\u201C steht zweimal mit verschiedenen Werten (\u201Ealle\u201C und "
         "\u201Esymmetrie\u201C)"},
    };
    for (const auto& [arguments, message] : contradictions) {
        const Outcome run = run_worksheet(arguments, small_transcript());
        EXPECT_EQ(2, run.status) << message;
        EXPECT_TRUE(run.err.starts_with("aufgabenblatt: die Option " + message + "\n")) << run.err;
    }
    // The same value twice, however written, is no contradiction.
    for (const std::vector<std::string>& same :
         {std::vector<std::string>{"-n", "5", "--anzahl=05"},
          {"--verschieben", "--verschieben=3"},
          {"--teile=alle",
           "--teile=definitionsbereich,symmetrie,unendlich,y-achse,nullstellen,extrempunkte,"
           "wendepunkte,monotonie,kruemmung"},
          {"--grenzen=-1,1", "--grenzen", "-1,01"}}) {
        EXPECT_EQ(0, run_worksheet(same, small_transcript()).status) << same[0];
    }
    // "krümmung" with a combining diaeresis is the same name.
    EXPECT_EQ(0, run_worksheet({"--teile=kru\u0308mmung"}, small_transcript()).status);
    // A number after an option whose value may only follow "=".
    const Outcome spaced = run_worksheet({"--grenzen=-3,3", "--verschieben", "5"});
    EXPECT_EQ(2, spaced.status);
    EXPECT_NE(std::string::npos,
              spaced.err.find("schlie\u00DFen einander aus (gemeint war wohl "
                              "\u201E--verschieben=5\u201C: der Wert dieser Option folgt nach "
                              "\u201E=\u201C, nicht nach einem Leerzeichen)"))
        << spaced.err;
    const Outcome missing = run_worksheet({"--zufall", "7"});
    EXPECT_EQ(1, missing.status);
    EXPECT_NE(std::string::npos, missing.err.find("gemeint war wohl \u201E--zufall=7\u201C"))
        << missing.err;
}

// A NUL byte is reported on its own line, not taken for a typed answer.
TEST_F(WorksheetUnderHeavyUse, NulByteIsToldOnItsLine) {
    std::string bank = small_transcript();
    const std::size_t polynomial_line = bank.find("Die Parabel");
    ASSERT_EQ(8u, 1 + occurrences(bank.substr(0, polynomial_line), "\n"));
    bank.insert(polynomial_line + 3, 1, '\0');
    const Outcome run = run_worksheet({}, bank);
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(run.err.starts_with("aufgabenblatt: Standardeingabe:8: ")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Die\\x00 Parabel")) << run.err;
}

// Replacing a file of another user, as root: owner and group stay.
TEST_F(WorksheetUnderHeavyUse, ReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const std::filesystem::path target = scratch_ / "blatt.html";
    write_file(target, "alt");
    ASSERT_EQ(0, ::chown(target.c_str(), 65534, 65534));
    const Outcome run = run_worksheet({"-o", target.string()}, small_transcript());
    EXPECT_EQ(0, run.status) << run.err;
    struct stat status {};
    ASSERT_EQ(0, ::stat(target.c_str(), &status));
    EXPECT_EQ(65534u, status.st_uid);
    EXPECT_EQ(65534u, status.st_gid);
    EXPECT_EQ(12u, sheet_exercises(read_file(target)));
}

}  // namespace

namespace {

using testing_support::without_spans;

// A teacher's own functions: each an exercise, in the order given, with
// the exact discussion worked out by hand.
TEST_F(WorksheetProgram, OwnFunctionsAreDiscussedExactly) {
    const Outcome run = run_worksheet(
        {"--funktion=x^4 - 2x^2", "--funktion", "x^3 - 3x + 1", "--teile=alle", "--titel=Eigene"});
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ(2u, sheet_exercises(run.out));
    const std::vector<std::string> in_order = {
        "<p class=\"funktion\">f(x) = x\u2074 \u2212 2x\u00B2</p>",
        "<p class=\"funktion\">f(x) = x\u00B3 \u2212 3x + 1</p>",
        // x⁴ − 2x² = x²(x² − 2).
        "Nullstellen: x = \u2212\u221A2 \u2248 \u22121,41 (einfache Nullstelle), x = 0 (doppelte "
        "Nullstelle), x = \u221A2 \u2248 1,41 (einfache Nullstelle)",
        "T(\u22121|\u22121)",
        "H(0|0)",
        // f″ = 12x² − 4 = 0 at ±√3/3, f = 1/9 − 2/3 = −5/9.
        "W(\u2212\u221A3/3|\u22125/9)",
        "W(\u221A3/3|\u22125/9)",
        "rechtsgekr\u00FCmmt auf [\u2212\u221A3/3; \u221A3/3]",
        // x³ − 3x + 1: no rational root among ±1; three found numerically.
        "keine der m\u00F6glichen Zahlen \u00B11 ergibt 0",
        "Bisektionsverfahren",
        "Nullstellen: x \u2248 \u22121,88 (einfache Nullstelle), x \u2248 0,35 (einfache "
        "Nullstelle), x \u2248 1,53 (einfache Nullstelle)",
        "H(\u22121|3)",
        "T(1|\u22121)",
        "W(0|1)",
    };
    const std::string text = without_spans(run.out);
    std::size_t at = text.find("<section class=\"loesungen\">");
    for (const std::string& line : in_order) {
        const std::size_t found = text.find(line, line.starts_with("<p") ? 0 : at);
        EXPECT_NE(std::string::npos, found) << line;
        if (found != std::string::npos && !line.starts_with("<p")) {
            at = found;
        }
    }
    // Nothing is decided by a floating-point value with a tolerance: each
    // point's height is exact where its place is.
    EXPECT_EQ(std::string::npos, run.out.find("nicht ganzzahlig"));

    // Wrong entries and options that choose from the family: usage errors,
    // no sheet.
    const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
        {{"--funktion=x^4-4y"},
         "ung\u00FCltige Funktion \u201Ex^4-4y\u201C (die 1. mit --funktion): unerwartetes Zeichen "
         "\u201Ey\u201C an Stelle 6"},
        {{"--funktion=x", "--funktion=x^5"},
         "ung\u00FCltige Funktion \u201Ex^5\u201C (die 2. mit --funktion): Grad 5: h\u00F6chstens "
         "Grad 4 ist m\u00F6glich"},
        // Beyond the documented size: refused with the limit.
        {{"--funktion=(x - 12345678901234567)^3"},
         "ung\u00FCltige Funktion \u201E(x - 12345678901234567)^3\u201C (die 1. mit "
         "--funktion): die Zahlen sind zu gro\u00DF: h\u00F6chstens 40 Ziffern je Zahl und je "
         "Koeffizient (als gek\u00FCrzter Bruch)"},
        {{"--funktion=x", "--grenzen=-1,1"},
         "--funktion und --grenzen schlie\u00DFen einander aus"},
        {{"--funktion=x", "bank.txt"}, "--funktion und Eingabedateien schlie\u00DFen einander aus"},
        {{"--funktion=x", "--verschieben"},
         "--verschieben gilt nicht f\u00FCr eigene Funktionen: mit --funktion kommt jede genannte "
         "Funktion in der genannten Reihenfolge auf das Blatt"},
    };
    for (const auto& [arguments, message] : wrong) {
        const Outcome bad = run_worksheet(arguments);
        EXPECT_EQ(2, bad.status) << message;
        EXPECT_EQ("", bad.out);
        EXPECT_EQ("aufgabenblatt: " + message + "\n", bad.err.substr(0, bad.err.find('\n') + 1));
    }
    // Given as a product, the zeros are read from the factors.
    const std::string product = without_spans(run_worksheet({"--funktion=3x(x-2)^2"}).out);
    EXPECT_NE(std::string::npos,
              product.find("f(x) = 0 \u21D4 3 \u00B7 x \u00B7 (x \u2212 2)\u00B2 = 0 \u21D2 "
                           "x = 0 oder (x \u2212 2)\u00B2 = 0 (Satz vom Nullprodukt)"))
        << product;
    EXPECT_NE(std::string::npos, product.find("x = 2 (wegen der Potenz 2 ist jede L\u00F6sung "
                                              "doppelt)"));
    // Guessed and divided off by the Horner scheme, whose table is plain
    // cells: x⁴ + x = x · (x³ + 1), x³ + 1 = (x + 1)(x² − x + 1).
    const std::string guessed = run_worksheet({"--funktion=x^4 + x"}).out;
    EXPECT_NE(std::string::npos,
              guessed.find("<tr><td></td><td>1</td><td>0</td><td>0</td><td>1</td></tr>\n"
                           "<tr><td>x = \u22121</td><td></td><td>\u22121</td><td>1</td>"
                           "<td>\u22121</td></tr>\n"
                           "<tr class=\"summe\"><td></td><td>1</td><td>\u22121</td><td>1</td>"
                           "<td>0</td></tr>"))
        << guessed;
    // Each guess names the divisors of the polynomial it guesses on:
    // −3x⁴ − 20x³ − 48x² − 72x − 32 = (x + 4)(−3x³ − 8x² − 16x − 8).
    const std::string twice =
        without_spans(run_worksheet({"--funktion=-3x^4 - 20x^3 - 48x^2 - 72x - 32"}).out);
    EXPECT_NE(std::string::npos,
              twice.find("Nullstelle raten unter den Teilern von \u221232 (auch geteilt durch die "
                         "Teiler von \u22123): f(\u22124) = 0 \u21D2 x = \u22124 ist Nullstelle"));
    EXPECT_NE(
        std::string::npos,
        twice.find("<li>Nullstelle raten unter den Teilern von \u22128 (auch geteilt durch die "
                   "Teiler von \u22123): x = \u22122/3 in \u22123x\u00B3 \u2212 8x\u00B2 "
                   "\u2212 16x \u2212 8 eingesetzt ergibt 0"))
        << twice;
    // A square without a rational root: x⁴ + 2x³ − x² − 2x + 1 = (x² + x − 1)²,
    // each root of the bracket, (−1 ± √5)/2, twice.
    const std::string square =
        without_spans(run_worksheet({"--funktion=x^4 + 2x^3 - x^2 - 2x + 1"}).out);
    EXPECT_NE(std::string::npos,
              square.find("x\u2074 + 2x\u00B3 \u2212 x\u00B2 \u2212 2x + 1 = (x\u00B2 + x \u2212 "
                          "1)\u00B2: jede L\u00F6sung von x\u00B2 + x \u2212 1 = 0 ist doppelt"))
        << square;
    EXPECT_NE(std::string::npos,
              square.find("Nullstellen: x = \u22121/2 \u2212 \u221A5/2 \u2248 \u22121,62 "
                          "(doppelte Nullstelle), x = \u22121/2 + \u221A5/2 \u2248 0,62 (doppelte "
                          "Nullstelle)"));
    // In brief, the points alone, a line each: (x − 1)²(x + 2) = x³ − 3x + 2,
    // f′ = 3x² − 3, f(−1) = 4, f(1) = 0, f″ = 6x, f(0) = 2.
    const Outcome brief = run_worksheet({"--funktion=(x-1)^2(x+2)", "--kurz"});
    EXPECT_EQ(0, brief.status);
    const std::string brief_text = without_spans(brief.out);
    for (const char* line : {"<li>N(\u22122|0)</li>\n<li>N(1|0)</li>",
                             "<li>H(\u22121|4): Hochpunkt</li>\n<li>T(1|0): Tiefpunkt</li>",
                             "<li>W(0|2): Wendepunkt</li>"}) {
        EXPECT_NE(std::string::npos, brief_text.find(line)) << line << brief_text;
    }
    EXPECT_EQ(std::string::npos, brief.out.find("Horner"));
}

// Functions a careless or hostile teacher types: each gives the right
// numbers (worked out with SymPy, and checked there by the test of the
// discussion) or is refused, within a second, never a wrong number.
TEST_F(WorksheetProgram, LargeAndAwkwardFunctionsGiveRightNumbersQuickly) {
    struct Case {
        std::string function;
        std::vector<std::string> shown;      // in the sheet, without spans
        std::vector<std::string> not_shown;  // what was shown once
    };
    const std::string big = "100000000000000000000000000000000000000";  // 10³⁸
    const std::vector<Case> cases = {
        // The only zero is about −1,817; 6000000001 is none.
        {"1000000000x^3 + 6000000001",
         {"Nullstellen: x \u2248 \u22121,82 (einfache Nullstelle)"},
         {"ist L\u00F6sung"}},
        {"200x^3 + 999999999989", {"x \u2248 \u22121709,98 (einfache"}, {"ist L\u00F6sung"}},
        // Four simple zeros, no square; one near 0 with the places that tell
        // it from 0.
        {"x^4 + 74528151x^3 + 7924x^2 - 9882656x + 7",
         {"x \u2248 \u221274528151 (einfache Nullstelle), x \u2248 \u22120,36 (einfache "
          "Nullstelle), x \u2248 0,000001 (einfache Nullstelle), x \u2248 0,36 (einfache "
          "Nullstelle)",
          "T(\u221255896113,25|\u22123253907372603513811248695221216,73)"},
         {")\u00B2: jede", "92233720368547758"}},
        {"-x^4 + 57777641x^3 + 646127x^2 + 36035336x - 975035099",
         {"Nullstellen: x \u2248 2,48 (einfache Nullstelle), x \u2248 57777641,01 (einfache "
          "Nullstelle)"},
         {"Keine Nullstellen"}},
        // Two simple zeros ±10³⁸.
        {"x^2/" + big + " - " + big,
         {"Nullstellen: x = \u2212" + big + " (einfache Nullstelle), x = " + big +
          " (einfache Nullstelle)"},
         {"doppelte"}},
        // A height of 3,18·10⁻⁸ and one of −674,43, rounded from exact values.
        {"x^4 + 40000x^3 + 7x^2", {"\u2248 0: H("}, {"\u2248 \u221216"}},
        {"x^4 - 9588x^3 + 621x^2 + 64x - 676", {"\u2248 \u2212674,43"}, {"\u2212674,41"}},
        {"x^2 - 170141183460469231731687303715884105727/4",
         {"x = \u2212\u221A170141183460469231731687303715884105727/2 \u2248 "
          "\u22126521908912666391106,17"},
         {}},
        // Too many candidates to guess: numerically, at once.
        {"720720x^3 + x + 963761198400",
         {"<li>720720x\u00B3 + x + 963761198400 = 0 hat 133056 m\u00F6gliche rationale "
          "L\u00F6sungen, zu viele zum Raten. Die L\u00F6sungen werden numerisch",
          "genau eine L\u00F6sung dazwischen; halbiert, bis die Rundung feststeht: "
          "f(\u2212110,175) \u2248 \u2212102783149,28 &lt; 0, f(\u2212110,165) \u2248 "
          "159647483,61 &gt; 0 \u21D2 x \u2248 \u2212110,17</li>",
          "Nullstellen: x \u2248 \u2212110,17 (einfache Nullstelle)"},
         {}},
        {"x^4 - 8/75x^3 + 19339/866250x^2 - 2/1925x - 7586897/23431408",
         {"Nullstellen: x \u2248 \u22120,72 (einfache Nullstelle), x \u2248 0,78"},
         {}},
        // Rational roots beyond the candidates, exactly, with their multiplicity.
        {"(3x - 10000000000000)^3 (x+1)",
         {"Nullstellen: x = \u22121 (einfache Nullstelle), x = 10000000000000/3 (dreifache "
          "Nullstelle)"},
         {}},
        // What is left after x is factored out, bracketed by its own name.
        {"x^4 - 2x",
         {"<li>g(x) = x\u00B3 \u2212 2</li>\n<li>g(\u22124) = \u221266 &lt; 0, g(4) = 62 "
          "&gt; 0: genau eine L\u00F6sung dazwischen; halbiert, bis die Rundung feststeht: "
          "g(1,255) \u2248 \u22120,02 &lt; 0, g(1,265) \u2248 0,02 &gt; 0 \u21D2 x \u2248 "
          "1,26</li>"},
         {}},
        // The sign of z = 1 ∓ √2 decided exactly, not by its rational part.
        {"x^4 - 2x^2 - 1",
         {"x\u00B2 = 1 \u2212 \u221A2 &lt; 0: keine L\u00F6sung",
          "x\u00B2 = 1 + \u221A2 \u21D2 x = \u00B1\u221A(1 + \u221A2)"},
         {"\u221A(1 \u2212 \u221A2)"}},
        // A value of exactly two decimals is equal to them, a longer one only near.
        {"2x^3 - 6x + 1", {"f(2,5) = 17,25 &gt; 0", "f(1,25) \u2248 \u22122,59 &lt; 0"}, {}},
        // A constant term of 10¹² is still guessed among its divisors, a larger one not.
        {"x^3 - 1000000000000",
         {"Nullstelle raten unter den Teilern von \u22121000000000000: f(10000) = 0"},
         {"zu gro\u00DFe Koeffizienten"}},
        {"x^3 - 1000300030001",
         {"hat zu gro\u00DFe Koeffizienten, um L\u00F6sungen unter ihren Teilern zu raten"},
         {"Nullstelle raten"}},
        // And so for the leading coefficient.
        {"1000000000000x^3 - 1",
         {"Teilern von \u22121 (auch geteilt durch die Teiler von 1000000000000): "
          "f(1/10000) = 0"},
         {"zu gro\u00DFe Koeffizienten"}},
        {"1000300030001x^3 - 1",
         {"hat zu gro\u00DFe Koeffizienten", "x = 1/10001 eingesetzt ergibt 0"},
         {"Nullstelle raten"}},
        // Each multiplicity by its word, up to four.
        {"(2x+1)^4",
         {"(wegen der Potenz 4 ist jede L\u00F6sung vierfach)",
          "Nullstellen: x = \u22121/2 (vierfache Nullstelle)"},
         {}},
        // A factor x stands solved in the product's line; x² has a line of its own.
        {"x(x-2)^2",
         {"<li>x \u2212 2 = 0 \u21D2 x = 2 (wegen der Potenz 2 ist jede L\u00F6sung doppelt)</li>",
          "x = 0 (einfache Nullstelle), x = 2 (doppelte Nullstelle)"},
         {"<li>x = 0 \u21D2"}},
        {"x^2(x+1)",
         {"<li>x\u00B2 = 0 \u21D2 x = 0 (wegen der Potenz 2 ist jede L\u00F6sung doppelt)</li>"},
         {}},
        {"(x-3)^3(x+1)",
         {"(wegen der Potenz 3 ist jede L\u00F6sung dreifach)",
          "x = \u22121 (einfache Nullstelle), x = 3 (dreifache Nullstelle)"},
         {}},
        // A factor to the power 0 is 1.
        {"x^0*x*(x-1)", {"Nullstellen: x = 0 (einfache Nullstelle), x = 1 (einfache"}, {}},
        {"x^0x^2", {"Nullstellen: x = 0 (doppelte Nullstelle)"}, {}},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const Outcome run = run_worksheet({"--funktion=" + c.function});
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(0, run.status) << c.function << run.err;
        EXPECT_LT(took, std::chrono::seconds(1)) << c.function;
        const std::string text = without_spans(run.out);
        for (const std::string& part : c.shown) {
            EXPECT_NE(std::string::npos, text.find(part)) << c.function << ": " << part;
        }
        for (const std::string& part : c.not_shown) {
            EXPECT_EQ(std::string::npos, text.find(part)) << c.function << ": " << part;
        }
    }
    // Brackets nested beyond any use: refused with the place, no crash.
    const Outcome deep =
        run_worksheet({"--funktion=" + std::string(1300, '(') + "x" + std::string(1300, ')')});
    EXPECT_EQ(2, deep.status);
    EXPECT_NE(std::string::npos, deep.err.find("mehr als 100 Klammern ineinander an Stelle 101"));
}

TEST_F(WorksheetProgram, BuiltExercisesMakeAVariedClassTest) {
    const std::vector<std::string> test = {"--grad=3,4",        "-n",          "6", "--gruppen=2",
                                           "--zufall=20261215", "--teile=alle"};
    const Outcome run = run_worksheet(test);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ(12u, sheet_exercises(run.out));
    // Six different functions in each group, none in both.
    const std::string text = without_spans(run.out);
    std::vector<std::string> functions;
    for (std::size_t at = text.find("<p class=\"funktion\">f(x) = "); at != std::string::npos;
         at = text.find("<p class=\"funktion\">f(x) = ", at + 1)) {
        functions.push_back(text.substr(at, text.find('<', at + 3) - at));
    }
    // Each function on its exercise page and above its solution.
    ASSERT_EQ(24u, functions.size());
    std::vector<std::string> exercises(functions.begin(), functions.begin() + 12);
    std::sort(exercises.begin(), exercises.end());
    EXPECT_EQ(exercises.end(), std::adjacent_find(exercises.begin(), exercises.end()));
    // Of degree 3 first, then 4: plain to rich, in both groups.
    for (const std::size_t group : {0U, 6U}) {
        bool quartic = false;
        for (std::size_t i = group; i < group + 6; ++i) {
            const bool is_quartic = functions[i].find("x\u2074") != std::string::npos;
            EXPECT_TRUE(is_quartic || !quartic) << functions[i];
            quartic = quartic || is_quartic;
        }
    }
    // Solved by hand and exactly, never numerically.
    EXPECT_EQ(std::string::npos, text.find("Bisektionsverfahren"));
    // The same start value gives the same sheet, another one another.
    EXPECT_EQ(run.out, run_worksheet(test).out);
    std::vector<std::string> other = test;
    other[4] = "--zufall=7";
    EXPECT_NE(run.out, run_worksheet(other).out);

    // The choice by kind: cubics with three zeros only.
    const Outcome three = run_worksheet({"--grad=3", "--nullstellen=3", "-n", "4", "--werte=ganz"});
    ASSERT_EQ(0, three.status) << three.err;
    EXPECT_EQ(4u, occurrences(without_spans(three.out), "(einfache Nullstelle), x = ") / 2);
    EXPECT_EQ(std::string::npos, three.out.find("x\u2074"));
    // Built exercises depend on the command line alone: one that asks for
    // none is a wrong command line.
    const Outcome none = run_worksheet({"--grad=3", "--extrempunkte=3"});
    EXPECT_EQ(2, none.status);
    EXPECT_EQ(
        "aufgabenblatt: unter den Funktionen 3. Grades gibt es keine Aufgabe der "
        "gew\u00E4hlten Art\n"
        "Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n\u201Eaufgabenblatt --hilfe\u201C zeigt "
        "alle Optionen.\n",
        none.err);

    const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
        {{"--grad=5"}, "ung\u00FCltiger Grad \u201E5\u201C: erwartet wird 3, 4 oder 3,4"},
        {{"--grad=3", "--werte=halb"},
         "ung\u00FCltige Werte \u201Ehalb\u201C: erwartet wird ganz, klassenarbeit oder wurzeln"},
        {{"--werte=ganz"}, "--werte gilt nur mit --grad oder --aufgabe"},
        {{"--grad=3", "--grenzen=-1,1"}, "--grad und --grenzen schlie\u00DFen einander aus"},
        {{"--grad=4", "bank.txt"}, "--grad und Eingabedateien schlie\u00DFen einander aus"},
        {{"--grad=4", "--funktion=x"}, "--grad und --funktion schlie\u00DFen einander aus"},
        {{"--grad=3,4", "--verschieben"},
         "--grad und --verschieben schlie\u00DFen einander aus: die Funktionen 3. und 4. Grades "
         "sind schon vollst\u00E4ndig"},
        {{"--grad=3", "--nur=alles"},
         "ung\u00FCltiger Wert \u201Ealles\u201C f\u00FCr \u201E--nur\u201C: erwartet wird "
         "aufgaben oder loesungen"},
        {{"--grad=3", "--grad=4"},
         "die Option \u201E--grad\u201C steht zweimal mit verschiedenen Werten (3 und 4)"},
        {{"--grad=3", "--formel=mitternacht"},
         "ung\u00FCltige Formel \u201Emitternacht\u201C: erwartet wird abc oder pq"},
        {{"--grad=3", "--formel=pq", "--formel=abc"},
         "die Option \u201E--formel\u201C steht zweimal mit verschiedenen Werten (pq und abc)"},
    };
    for (const auto& [arguments, message] : wrong) {
        const Outcome bad = run_worksheet(arguments);
        EXPECT_EQ(2, bad.status) << message;
        EXPECT_EQ("", bad.out);
        EXPECT_EQ("aufgabenblatt: " + message + "\n", bad.err.substr(0, bad.err.find('\n') + 1));
    }
    // The same degrees in either order are the same value.
    EXPECT_EQ(0, run_worksheet({"--grad=3,4", "--grad=4,3", "-n", "1"}).status);
}

TEST_F(WorksheetProgram, ClassTestWithHeaderPointsAndGradeKey) {
    const Outcome run = run_worksheet(
        {"--grad=3,4", "-n", "3", "--gruppen=2", "--zufall=9", "--klassenarbeit", "--zeit=45",
         "--hilfsmittel=keine", "--punkte=nullstellen:2,extrempunkte:4,wendepunkte:4,ableitungen:0",
         "--notenpunkte"});
    ASSERT_EQ(0, run.status) << run.err;
    // 3 exercises of 10 points in each group: 30; Notenpunkte 15 from 28.5.
    // The derivatives of no points are no sub-task.
    EXPECT_EQ(0u, occurrences(run.out, "Ableitungen von f"));
    EXPECT_EQ(6u, occurrences(run.out, "zusammen 10 Punkte"));
    EXPECT_EQ(2u, occurrences(run.out, "Erreichte Punkte: ______ von 30 \u00B7 Notenpunkte"));
    EXPECT_EQ(2u, occurrences(run.out, "<tr><th scope=\"row\">Punkte</th><td>29\u201330</td>"));
    EXPECT_EQ(2u, occurrences(run.out, "Bearbeitungszeit: 45 Minuten \u00B7 Hilfsmittel: keine"));
    // Only the exercise pages, to hand out.
    const Outcome handout =
        run_worksheet({"--grad=3", "-n", "2", "--klassenarbeit", "--nur=aufgaben"});
    EXPECT_EQ(0, handout.status);
    EXPECT_EQ(1u, occurrences(handout.out, "Notenschl\u00FCssel"));
    EXPECT_EQ(0u, occurrences(handout.out, "class=\"loesung\""));

    const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
        {{"--grad=3", "--zeit=45"},
         "--zeit, --hilfsmittel, --punkte, --notenschluessel, --notenpunkte und --be gelten nur "
         "mit --klassenarbeit"},
        {{"--grad=3", "--be"},
         "--zeit, --hilfsmittel, --punkte, --notenschluessel, --notenpunkte und --be gelten nur "
         "mit --klassenarbeit"},
        {{"--grad=3", "--klassenarbeit", "--zeit=0"},
         "ung\u00FCltige Zeit \u201E0\u201C: erwartet werden Minuten, eine ganze Zahl von 1 bis "
         "600"},
        {{"--grad=3", "--klassenarbeit", "--notenschluessel=87,73,59,45,18", "--notenpunkte"},
         "--notenschluessel und --notenpunkte schlie\u00DFen einander aus"},
        {{"--grad=3", "--klassenarbeit", "--punkte=wendepunkt:3"},
         "ung\u00FCltige Punkte \u201Ewendepunkt:3\u201C: erwartet wird etwa "
         "nullstellen:4,extrempunkte:6 (Teil und Punkte von 0 bis 100)"},
        {{"--grad=3", "--klassenarbeit", "--hilfsmittel= "},
         "die Hilfsmittel \u201E \u201C sind leer"},
    };
    for (const auto& [arguments, message] : wrong) {
        const Outcome bad = run_worksheet(arguments);
        EXPECT_EQ(2, bad.status) << message;
        EXPECT_EQ("aufgabenblatt: " + message + "\n", bad.err.substr(0, bad.err.find('\n') + 1));
    }
}

}  // namespace

namespace {

// Where the points exceed what the time allows (2 points in 3 minutes), the
// teacher is told on standard error; the students' sheet never says so.
TEST(WorksheetTime, TheTeacherIsToldWhenATestIsTooLong) {
    const struct {
        const char* parts;
        const char* count;
        const char* minutes;
        bool told;
    } cases[] = {
        // With the derivatives' point: 3 · 20 = 60 points, 30 fit.
        {"--teile=alle", "3", "--zeit=45", true},
        {"--teile=nullstellen,extrempunkte,wendepunkte", "3", "--zeit=45", true},   // 42
        {"--teile=nullstellen,extrempunkte,wendepunkte", "2", "--zeit=45", false},  // 28, 30
        {"--teile=nullstellen", "3", "--zeit=20", false},  // 12 points, 13 fit
    };
    for (const auto& c : cases) {
        const Outcome run = run_worksheet(
            {"--grad=3,4", "-n", c.count, c.parts, c.minutes, "--klassenarbeit", "--zufall=1"});
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_EQ(c.told, run.err.find("Punkte zu schaffen") != std::string::npos)
            << c.parts << " " << c.minutes << ": " << run.err;
        EXPECT_EQ(std::string::npos, run.out.find("zu schaffen"));
    }
    // Counted as the test counts, in BE too; each exercise by its own parts.
    const Outcome units =
        run_worksheet({"--aufgabe=3", "--aufgabe=4", "--aufgabe=4:nullstellen,graph", "--zeit=30",
                       "--klassenarbeit", "--be", "--zufall=1"});
    ASSERT_EQ(0, units.status) << units.err;
    EXPECT_EQ(
        "aufgabenblatt: Warnung: die Klassenarbeit hat 35 BE; in 30 Minuten sind bei etwa 3 "
        "Minuten f\u00FCr 2 BE nur etwa 20 BE zu schaffen\n",
        units.err);
}

}  // namespace

namespace {

// Each section of a sheet (a group's exercises, its solutions) in order,
// with the heading and the functions its tasks state, tags left out:
// "Klausur – Gruppe B", "f(x) = x³ − 12x".
struct SectionText {
    std::string heading;
    std::vector<std::string> functions;
};

std::string without_tags(std::string_view html) {
    std::string out;
    bool in_tag = false;
    for (const char c : html) {
        in_tag = c == '<' || (in_tag && c != '>');
        out += in_tag || c == '>' ? "" : std::string(1, c);
    }
    return out;
}

std::vector<SectionText> sections_of(const std::string& page) {
    const std::string shown = testing_support::without_spans(testing_support::shown_only(page));
    std::vector<SectionText> sections;
    for (std::size_t at = shown.find("<section"); at != std::string::npos;
         at = shown.find("<section", at + 1)) {
        const std::string section = shown.substr(at, shown.find("</section>", at) - at);
        SectionText s;
        const std::size_t h1 = section.find("<h1>");
        s.heading = without_tags(section.substr(h1, section.find("</h1>", h1) - h1));
        for (std::size_t f = section.find("<p class=\"funktion\">"); f != std::string::npos;
             f = section.find("<p class=\"funktion\">", f + 1)) {
            s.functions.push_back(without_tags(section.substr(f, section.find("</p>", f) - f)));
        }
        sections.push_back(std::move(s));
    }
    return sections;
}

// Own functions for each group: "B:" puts a function into group B; each
// group needs as many as A, and --gruppen, where given, must agree.
TEST(WorksheetOwnGroups, EachGroupGetsItsOwnFunctionsInOrder) {
    const Outcome run =
        run_worksheet({"--funktion=x^3 - 3x", "--funktion=B:x^3 - 12x", "--funktion=A:x^4 - 2x^2",
                       "--funktion=B:x^4 - 8x^2", "--klassenarbeit", "--nur=aufgaben"});
    ASSERT_EQ(0, run.status) << run.err;
    const std::vector<SectionText> sections = sections_of(run.out);
    ASSERT_EQ(2u, sections.size());
    EXPECT_TRUE(sections[0].heading.ends_with("Gruppe A")) << sections[0].heading;
    EXPECT_TRUE(sections[1].heading.ends_with("Gruppe B")) << sections[1].heading;
    EXPECT_EQ(
        (std::vector<std::string>{"f(x) = x\u00B3 \u2212 3x", "f(x) = x\u2074 \u2212 2x\u00B2"}),
        sections[0].functions);
    EXPECT_EQ(
        (std::vector<std::string>{"f(x) = x\u00B3 \u2212 12x", "f(x) = x\u2074 \u2212 8x\u00B2"}),
        sections[1].functions);
    // Six groups, A to F, each its own; a seventh letter is no group.
    std::vector<std::string> six = {"--klassenarbeit", "--nur=aufgaben"};
    for (const char group : std::string("ABCDEF")) {
        six.push_back(std::string("--funktion=") + group + ":x^3 - " +
                      std::to_string(group - 'A' + 2) + "x");
    }
    const Outcome groups = run_worksheet(six);
    ASSERT_EQ(0, groups.status) << groups.err;
    const std::vector<SectionText> six_sections = sections_of(groups.out);
    ASSERT_EQ(6u, six_sections.size());
    for (std::size_t g = 0; g < 6; ++g) {
        EXPECT_TRUE(
            six_sections[g].heading.ends_with(std::string("Gruppe ") + static_cast<char>('A' + g)));
        EXPECT_EQ(std::vector<std::string>{"f(x) = x\u00B3 \u2212 " + std::to_string(g + 2) + "x"},
                  six_sections[g].functions);
    }
    six.emplace_back("--funktion=G:x^3");
    const Outcome seventh = run_worksheet(six);
    EXPECT_EQ(2, seventh.status);
    EXPECT_NE(std::string::npos,
              seventh.err.find(
                  "eine Gruppe \u201EG\u201C gibt es nicht, die Gruppen hei\u00DFen A bis F"))
        << seventh.err;
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } wrong[] = {
        {{"--funktion=x^3", "--funktion=B:x^3 - 12x", "--funktion=x^4"},
         "Gruppe B hat 1 eigene Funktion, Gruppe A 2 eigene Funktionen: jede Gruppe braucht "
         "gleich viele (--funktion=B:\u2026)"},
        {{"--funktion=x^3", "--funktion=C:x^3 - 12x"},
         "Gruppe B hat 0 eigene Funktionen, Gruppe A 1 eigene Funktion: jede Gruppe braucht "
         "gleich viele (--funktion=B:\u2026)"},
        {{"--funktion=x^3", "--funktion=B:x^3 - 12x", "--gruppen=3"},
         "--gruppen=3, aber eigene Funktionen f\u00FCr 2 Gruppen (A bis B)"},
        {{"--funktion=x^3", "--gruppen=2"},
         "--gruppen braucht f\u00FCr eigene Funktionen die Funktionen jeder Gruppe"},
    };
    for (const auto& c : wrong) {
        const Outcome refused = run_worksheet(c.arguments);
        EXPECT_EQ(2, refused.status) << c.message;
        EXPECT_TRUE(refused.err.starts_with(std::string("aufgabenblatt: ") + c.message))
            << refused.err;
    }
}

// A teacher's own functions are compared group by group: where a group
// meets another kind of number than another in a part asked, she is told
// which; where the kinds agree, or the part is not asked, nothing is said.
TEST(WorksheetOwnGroups, UnequalKindsOfNumbersAreNamed) {
    const std::string warning =
        "aufgabenblatt: Warnung: Aufgabe 1 ist nicht in jeder Gruppe gleich schwer: ";
    const struct {
        std::vector<std::string> arguments;
        std::string told;
    } cases[] = {
        // Zeros 0, ±2 and ±2√2; extreme places 0, ±√2 and 0, ±2; inflection
        // places ±√6/3 and ±2√3/3 alike.
        {{"--funktion=A:-x^4 + 4x^2", "--funktion=B:1/4 x^4 - 2x^2"},
         warning + "Nullstellen in Gruppe A ganzzahlig, in Gruppe B mit Wurzeln; Extremstellen in "
                   "Gruppe A mit Wurzeln, in Gruppe B ganzzahlig\n"},
        {{"--funktion=A:x^3 - 3x", "--funktion=B:x^3 - 12x", "--funktion=C:x^3 - 3x + 1",
          "--teile=nullstellen,extrempunkte"},
         warning +
             "Nullstellen in Gruppe A und B mit Wurzeln, in Gruppe C nur n\u00E4herungsweise\n"},
        {{"--funktion=A:x^2 + 1", "--funktion=B:4x^2 - 1", "--funktion=C:x^2 - 4",
          "--teile=nullstellen"},
         warning + "Nullstellen in Gruppe A keine, in Gruppe B mit Br\u00FCchen, in Gruppe C "
                   "ganzzahlig\n"},
        {{"--funktion=A:-x^4 + 4x^2", "--funktion=B:1/4 x^4 - 2x^2", "--teile=symmetrie,graph"},
         ""},
        // Inflection places 0 and 1/3 (zeros and extreme places not asked).
        {{"--funktion=A:x^3", "--funktion=B:x^3 - x^2", "--teile=wendepunkte"},
         warning + "Wendestellen in Gruppe A ganzzahlig, in Gruppe B mit Br\u00FCchen\n"},
        {{"--funktion=A:x^3 - 3x", "--funktion=B:x^3 - 12x", "--funktion=A:x^4 - 2x^2",
          "--funktion=B:x^4 - 8x^2"},
         ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.emplace_back("--nur=aufgaben");
        const Outcome run = run_worksheet(arguments);
        EXPECT_EQ(0, run.status) << c.arguments.front();
        EXPECT_EQ(c.told, run.err) << c.arguments.front();
    }
}

}  // namespace

namespace {

// Positions chosen one by one: an own function of each group at its place
// among built ones, each position with its parts and their points.
TEST(WorksheetTasks, OwnFunctionsTakeTheirPlaceWithTheirParts) {
    const Outcome run =
        run_worksheet({"--aufgabe=3", "--aufgabe=eigene:nullstellen,graph", "--aufgabe=4:y-achse",
                       "--funktion=x^3 - 3x", "--funktion=B:x^3 - 12x", "--klassenarbeit",
                       "--nur=aufgaben", "--zufall=7"});
    ASSERT_EQ(0, run.status) << run.err;
    // Each group's own function second in its own section.
    const std::vector<SectionText> sections = sections_of(run.out);
    ASSERT_EQ(2u, sections.size());
    ASSERT_EQ(3u, sections[0].functions.size());
    ASSERT_EQ(3u, sections[1].functions.size());
    EXPECT_EQ("f(x) = x\u00B3 \u2212 3x", sections[0].functions[1]);
    EXPECT_EQ("f(x) = x\u00B3 \u2212 12x", sections[1].functions[1]);
    const std::string shown = testing_support::without_spans(testing_support::shown_only(run.out));
    // In each group: a cubic with the sheet's three parts and the
    // derivatives (14 points), the group's own function with two (7), a
    // quartic with one (1).
    for (const char* group : {"Gruppe A", "Gruppe B"}) {
        std::size_t at = shown.find(group);
        ASSERT_NE(std::string::npos, at) << group;
        const std::vector<std::string> in_order = {
            "Aufgabe 1",
            "a) Bilden Sie die ersten drei Ableitungen von f. (1 P.)",
            "d) Bestimmen Sie die Wendepunkte des Graphen von f. (4 P.)",
            "zusammen 14 Punkte",
            "Aufgabe 2",
            std::string(group) == "Gruppe A" ? "x\u00B3 \u2212 3x" : "x\u00B3 \u2212 12x",
            "a) Berechnen Sie die Nullstellen von f. (4 P.)",
            "b) Skizzieren Sie den Graphen von f. (3 P.)",
            "zusammen 7 Punkte",
            "Aufgabe 3",
            "x\u2074",
            "a) Berechnen Sie den Schnittpunkt des Graphen von f mit der y-Achse. (1 P.)",
            "zusammen 1 Punkt",
            "von 22",
        };
        for (const std::string& text : in_order) {
            at = shown.find(text, at);
            ASSERT_NE(std::string::npos, at) << group << ": " << text;
        }
    }
    // The grid to sketch in belongs to the second exercise alone.
    std::size_t grids = 0;
    for (std::size_t at = run.out.find("<svg"); at != std::string::npos;
         at = run.out.find("<svg", at + 1)) {
        ++grids;
    }
    EXPECT_EQ(2U, grids);
    // Outside a class test too, exercises that ask different parts say them
    // as sub-tasks, without points, and the solutions letter them alike.
    const Outcome plain = run_worksheet({"--aufgabe=3:nullstellen", "--aufgabe=4:y-achse,graph"});
    ASSERT_EQ(0, plain.status) << plain.err;
    const std::string plain_shown =
        testing_support::without_spans(testing_support::shown_only(plain.out));
    std::size_t at = 0;
    for (const std::string text :
         {"Bearbeiten Sie zu jeder Funktion die Teilaufgaben.", "Aufgabe 1",
          "a) Berechnen Sie die Nullstellen von f.", "Aufgabe 2",
          "a) Berechnen Sie den Schnittpunkt des Graphen von f mit der y-Achse.",
          "b) Skizzieren Sie den Graphen von f.", "L\u00F6sungen", "a) Nullstellen",
          "a) Schnittpunkt mit der y-Achse", "b) Graph"}) {
        at = plain_shown.find(text, at);
        ASSERT_NE(std::string::npos, at) << text;
    }
    EXPECT_EQ(std::string::npos, plain_shown.find(" P.)"));
    // A kind of which too few are left after the choice by kind is named,
    // and no sheet is written.
    const Outcome none = run_worksheet({"--aufgabe=w-form", "--aufgabe=3", "--nullstellen=0"});
    EXPECT_EQ(2, none.status);
    EXPECT_EQ("", none.out);
    EXPECT_EQ(
        "aufgabenblatt: unter den Funktionen 4. Grades in W-Form gibt es keine Aufgabe der "
        "gew\u00E4hlten Art\n"
        "Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n\u201Eaufgabenblatt --hilfe\u201C zeigt "
        "alle Optionen.\n",
        none.err);
}

}  // namespace

namespace {

// An own function stands on the students' sheet as typed, and the key
// starts from that form before the polynomial it works with.
TEST(WorksheetOwnFunctions, StandAsTyped) {
    const Outcome run =
        run_worksheet({"--funktion=(x-1)^2(x+2)", "--funktion=0,5x^3 - 2x", "--funktion=x^3 - 3x"});
    ASSERT_EQ(0, run.status) << run.err;
    const std::string shown = testing_support::without_spans(testing_support::shown_only(run.out));
    const std::vector<std::string> in_order = {
        "f(x) = (x \u2212 1)\u00B2(x + 2)",
        "f(x) = 0,5x\u00B3 \u2212 2x",
        "f(x) = x\u00B3 \u2212 3x",
        "f(x) = (x \u2212 1)\u00B2(x + 2) = x\u00B3 \u2212 3x + 2",
        // Typed in decimals, solved in decimals: nothing to expand.
        "f(x) = 0,5x\u00B3 \u2212 2x</p>",
    };
    std::size_t at = 0;
    for (const std::string& text : in_order) {
        at = shown.find(text, at);
        ASSERT_NE(std::string::npos, at) << text;
    }
    // Where the typed form is the polynomial's, it is not said twice.
    EXPECT_EQ(std::string::npos, shown.find("3x = x\u00B3"));
    // The students' sheet shows the typed form alone: the expansion is
    // theirs to work out.
    const Outcome sheet = run_worksheet({"--funktion=(x-1)^2(x+2)", "--nur=aufgaben"});
    ASSERT_EQ(0, sheet.status) << sheet.err;
    const std::string exercises =
        testing_support::without_spans(testing_support::shown_only(sheet.out));
    EXPECT_NE(std::string::npos, exercises.find("f(x) = (x \u2212 1)\u00B2(x + 2)"));
    EXPECT_EQ(std::string::npos, exercises.find("3x + 2"));
}

// A function typed with decimals is solved in decimals wherever they stay
// finite; one typed with a fraction, or with both, keeps fractions.
TEST(WorksheetOwnFunctions, DecimalsTypedStayDecimals) {
    const auto solutions = [](const std::string& function, const std::string& task) {
        const Outcome run = run_worksheet({"--funktion=" + function, "--aufgabe=" + task});
        EXPECT_EQ(0, run.status) << run.err;
        const std::string shown =
            testing_support::without_spans(testing_support::shown_only(run.out));
        const std::size_t key = shown.find("<section class=\"loesungen\">");
        return key == std::string::npos ? std::string() : shown.substr(key);
    };
    const std::string decimal = solutions("0,5x^3 - 3x^2 + 4", "eigene:extrempunkte,monotonie");
    for (const std::string_view line : {
             "f\u2032(x) = 1,5x\u00B2 \u2212 6x",
             "x \u00B7 (1,5x \u2212 6) = 0",
             "f\u2032(\u22121) = 7,5 &gt; 0",
             "f\u2032(1) = \u22124,5 &lt; 0",
         }) {
        EXPECT_NE(std::string::npos, decimal.find(line)) << line << "\n" << decimal;
    }
    EXPECT_EQ(std::string::npos, decimal.find("\u2044")) << decimal;
    EXPECT_EQ(std::string::npos, decimal.find("15/2")) << decimal;
    EXPECT_EQ(std::string::npos, decimal.find("9/2")) << decimal;

    // 3/4 = 0,75 of the fractions' key says its value once in decimals, unit
    // and all; F(x) = ¹⁄₄x⁴ + ¹⁄₂x in decimals, and a sixth stays a sixth.
    const std::string area = solutions("x^3 + 0,5", "eigene:integral=0|1,flaeche-intervall=0|1");
    for (const std::string_view line : {
             "F(x) = 0,25x\u2074 + 0,5x",
             "= F(1) \u2212 F(0) = 0,75 \u2212 0 = 0,75</",
             "A = |0,75| = 0,75 FE",
         }) {
        EXPECT_NE(std::string::npos, area.find(line)) << line << "\n" << area;
    }
    EXPECT_EQ(std::string::npos, area.find("0,75 FE = 0,75")) << area;
    EXPECT_NE(std::string::npos,
              solutions("0,5x^2", "eigene:stammfunktion").find("F(x) = \u00B9\u2044\u2086x\u00B3"));

    // Fractions typed, or fractions beside decimals: the key in fractions.
    for (const std::string function :
         {"1/2x^3 - 3x^2 + 4", "\u00BDx^3 - 3x^2 + 4", "0,5x^3 - 3x^2 + 1/4",
          "0,5x^3 - 3x^2 + \u00B9\u2044\u2084", "0,5x^3 - 3x^2 + \u00BC"}) {
        const std::string key = solutions(function, "eigene:extrempunkte");
        EXPECT_NE(std::string::npos, key.find("f\u2032(x) = \u00B3\u2044\u2082x\u00B2 \u2212 6x"))
            << function << "\n"
            << key;
    }
}

// A biquadratic task has four zeros unless the teacher asks for another
// number; where the values leave none with four, she is told, and the sheet
// is made from the others.
TEST(WorksheetTasks, BiquadraticTasksHaveFourZerosOrSaySo) {
    const Outcome four = run_worksheet({"--aufgabe=biquadratisch:nullstellen", "--zufall=3"});
    ASSERT_EQ(0, four.status) << four.err;
    EXPECT_EQ("", four.err);
    const Outcome two = run_worksheet(
        {"--aufgabe=biquadratisch:nullstellen", "--nullstellen=2", "--zufall=3", "--kurz"});
    ASSERT_EQ(0, two.status) << two.err;
    EXPECT_EQ("", two.err);
    EXPECT_EQ(2u, occurrences(without_spans(two.out), "|0)</li>")) << two.out;
    const Outcome whole =
        run_worksheet({"--aufgabe=biquadratisch:nullstellen", "--werte=ganz", "--zufall=3"});
    ASSERT_EQ(0, whole.status) << whole.err;
    EXPECT_EQ(
        "aufgabenblatt: Warnung: unter den biquadratischen Funktionen mit vier Nullstellen "
        "gibt es mit diesen Werten keine; gew\u00E4hlt wird unter allen (etwa mit "
        "--werte=klassenarbeit gibt es sie)\n",
        whole.err);
    // Still a biquadratic function: x only in even powers.
    const std::string shown = without_spans(whole.out);
    const std::string opening = "<p class=\"funktion\">f(x) = ";
    const std::size_t begin = shown.find(opening) + opening.size();
    ASSERT_LT(opening.size() - 1, begin);
    const std::string function = shown.substr(begin, shown.find("</p>", begin) - begin);
    for (std::size_t x = function.find('x'); x != std::string::npos;
         x = function.find('x', x + 1)) {
        const std::string power = function.substr(x + 1, 2);
        EXPECT_TRUE(power == "\u00B2" || function.substr(x + 1, 3) == "\u2074") << function;
    }
}

// Whole values choose the textbook's cubic for three zeros alone; every
// other kind keeps its functions with whole points.
TEST(WorksheetTasks, WholeValuesKeepEachKindsOwnFunctions) {
    const Outcome run =
        run_worksheet({"--aufgabe=4", "--aufgabe=sattelpunkt", "--werte=ganz", "--zufall=2"});
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ(2u, sheet_exercises(run.out));
}

}  // namespace
