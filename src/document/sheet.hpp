#pragma once

// A worksheet or class test as data: sections (the exercises of a version,
// or its solutions), each with its heading, the class test's header, the
// task, the exercises and the grade key. All words are given; a writer only
// sets them. A sheet may hold many thousands of exercises, so it is written
// as it is made: a writer takes the head, then each section's beginning,
// each of its tasks and its end.

#include <optional>
#include <string>
#include <vector>

#include "document/document.hpp"
#include "document/graph.hpp"

namespace document {

struct Head {
    std::string title;     // the user's text, as it is
    std::string language;  // a tag of BCP 47: "de"
    // The command that makes the same sheet again, for a comment or the
    // file's properties, and the words that introduce it.
    std::string remake;
    std::string remake_label;
    // What the foot of each printed page names beside its number, one text
    // for each section in order ("Mathe 10b – Gruppe A"); each section's
    // pages carry its own. Empty: the number alone.
    std::vector<std::string> page_feet;
    std::string page_number_words;  // "Seite 2 von 5"
    std::string page_count_words;
};

// The grade key under a class test's exercises.
struct GradeKey {
    Line reached;  // "Erreichte Punkte: ______ von 40 · Note: ______"
    Line caption;  // "Notenschlüssel"
    Line grade_label;
    Line points_label;
    struct Column {
        std::string grade;
        std::string points;  // "34–40"
    };
    std::vector<Column> columns;
};

// A page holds this many columns of a grade key side by side; a longer key
// (the 16 grades of the upper school) is set as tables one under another.
inline constexpr std::size_t grade_columns_per_table = 8;

struct Section {
    enum class Kind : unsigned char { exercises, solutions };
    Kind kind = Kind::exercises;
    bool new_page = false;  // on a new page: a further version, the solutions
    Line heading;
    std::vector<std::string> fields;  // the header's fields: "Name:", "Datum:"
    Line frame;                       // time and aids of a class test
    Line task;                        // what to do with every exercise
    std::optional<GradeKey> grading;  // written at the section's end
};

// One exercise: on the students' sheet its function and points, in the
// solutions its steps and graph.
struct Task {
    Line heading;                // "Aufgabe 1"
    Line heading_points;         // "(14 Punkte)" beside it in an answer key
    Line function;               // "f(x) = …"
    std::vector<Line> subtasks;  // "a) Berechnen Sie die Nullstellen von f. (4 P.)"
    Line points;                 // "zusammen 14 Punkte"
    std::vector<Block> solution;
    // Whether the solution is the whole way, formula after formula (a
    // narrow screen may break a line between the steps of a formula).
    bool worked = false;
    std::optional<Graph> graph;
};

class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    virtual ~Writer() = default;

    virtual void begin(std::string& out, const Head& head) = 0;
    virtual void begin_section(std::string& out, const Section& section) = 0;
    virtual void task(std::string& out, const Section& section, const Task& task) = 0;
    virtual void end_section(std::string& out, const Section& section) = 0;
    virtual void end(std::string& out) = 0;
};

}  // namespace document
