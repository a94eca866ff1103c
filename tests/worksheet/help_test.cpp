#include "worksheet/help.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/writers/writers.hpp"
#include "solution/parts.hpp"
#include "text/utf8.hpp"
#include "worksheet/class_test.hpp"
#include "worksheet/task_choice.hpp"

namespace {

// The help with its line breaks and the blanks that indent a line's
// continuation joined, as a reader takes it in.
std::string joined(const std::string& help) {
    std::string out;
    for (std::size_t i = 0; i < help.size(); ++i) {
        if (help[i] == '\n') {
            while (i + 1 < help.size() && help[i + 1] == ' ') {
                ++i;
            }
            out += ' ';
        } else {
            out += help[i];
        }
    }
    return out;
}

TEST(Help, LinesFitEightyColumns) {
    std::istringstream lines(worksheet::help_text());
    for (std::string line; std::getline(lines, line);) {
        std::size_t columns = 0;
        for (std::string_view rest = line; !rest.empty(); ++columns) {
            rest.remove_prefix(text::next_character(rest).length);
        }
        // The first example is a whole command, kept on one line to be copied.
        EXPECT_TRUE(columns <= 80 || line.find("| aufgabenblatt") != std::string::npos) << line;
    }
}

// Every format, part and kind, and the default points of every part as the
// class test gives them, named in the help from their tables.
TEST(Help, NamesWhatTheTablesHold) {
    const std::string help = joined(worksheet::help_text());
    for (const document::FormatEntry& f : document::formats) {
        EXPECT_NE(std::string::npos, help.find(std::string(f.name) + " (")) << f.name;
    }
    for (const solution::Part part : solution::textbook_order) {
        EXPECT_NE(std::string::npos, help.find(std::string(solution::part_name(part))))
            << solution::part_name(part);
    }
    for (const worksheet::TaskKind kind : worksheet::task_kinds) {
        EXPECT_NE(std::string::npos, help.find(std::string(worksheet::task_kind_name(kind))));
    }
    EXPECT_NE(std::string::npos, help.find(worksheet::default_points_text()));
    EXPECT_EQ(
        "Ableitungen 1, Steckbrief 10, Definitionsbereich, Symmetrie, Verhalten f\u00FCr x \u2192 "
        "\u00B1\u221E "
        "und "
        "y-Achse 1, "
        "Nullstellen 4, Extrempunkte 5, Wendepunkte 4, Monotonie und Kr\u00FCmmung 2, Tangente 4, "
        "Normale und Wendetangente 5, Steigung 4, Ber\u00FChrung 5, Tangenten von au\u00DFen 6, "
        "Schnittwinkel 3, Stammfunktion 2, Integral 3, Fl\u00E4che 6, Fl\u00E4che \u00FCber "
        "einem Intervall 9, Fl\u00E4che zwischen zwei Graphen 8, Graph 3",
        worksheet::default_points_text());
    EXPECT_NE(std::string::npos, help.find("(Vorgabe: 12)"));
    EXPECT_NE(std::string::npos, help.find("(Vorgabe: 85,70,55,40,20)"));
    EXPECT_NE(std::string::npos, help.find("Vorgabe: nullstellen,extrempunkte,wendepunkte"));
    EXPECT_NE(std::string::npos, help.find("html (Vorgabe)"));
}

}  // namespace
