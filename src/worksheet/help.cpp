/*
 * Builds the German help text and the wording of the default points, without printing either.
 * help_text() walks a fixed template line by line: ordinary lines are copied, and a line that is
 * just a marker such as @parts@ is replaced by what one function makes from the program's own
 * tables. Those functions collect names, join them where needed with listed(), and hand the result
 * to option_lines(), which wraps it beside the option. Only after that are the defaults in braces
 * put in, from default-constructed settings.
 */
#include "worksheet/help.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "document/writers/writers.hpp"
#include "solution/parts.hpp"
#include "solution/wording_de.hpp"
#include "text/utf8.hpp"
#include "worksheet/class_test.hpp"
#include "worksheet/options.hpp"
#include "worksheet/task_choice.hpp"

namespace worksheet {
namespace {

// The options' descriptions begin in this column, and no line is longer.
constexpr std::size_t description_column = 24;
constexpr std::size_t widest_line = 80;

// The help; each @name@ line is an option whose description is made from a
// table (below), each {name} a default.
constexpr std::string_view help_template =
    "Aufruf: aufgabenblatt [OPTION]... [DATEI]...\n"
    "Macht aus den Aufgaben des Aufgabengenerators ein druckfertiges Arbeitsblatt\n"
    "(eine HTML-Seite mit den Aufgaben und, nach einem Seitenumbruch, den L\u00F6sungen\n"
    "mit Graphen). Ohne DATEI, und wo DATEI - ist, wird die Standardeingabe gelesen.\n"
    "Jede Aufgabe wird nachgerechnet; eine ver\u00E4nderte oder besch\u00E4digte Aufgabe ist\n"
    "ein Fehler, und dann wird nichts geschrieben.\n"
    "\n"
    "  -n, --anzahl N        N Aufgaben auf das Blatt (Vorgabe: {count})\n"
    "      --alle            alle Aufgaben der Eingabe\n"
    "      --zufall[=START]  die Aufgaben zuf\u00E4llig w\u00E4hlen, jede Art (Zahl der\n"
    "                        Nullstellen, Extrem-, Sattel- und Wendepunkte) einmal,\n"
    "                        bevor eine zweimal kommt, von einfach zu reich geordnet;\n"
    "                        derselbe Startwert ergibt dasselbe Blatt (ohne Startwert\n"
    "                        wird einer gezogen und auf der Standardfehlerausgabe\n"
    "                        genannt)\n"
    "      --grenzen=U,O     die Aufgaben selbst bestimmen, f\u00FCr Koeffizienten von U\n"
    "                        bis O, wie der Aufgabengenerator sie mit diesen Grenzen\n"
    "                        schreibt, statt eine Eingabe zu lesen\n"
    "  -o, --ausgabe DATEI   in DATEI schreiben statt auf die Standardausgabe\n"
    "@format@\n"
    "      --titel TEXT      die \u00DCberschrift (Vorgabe: {title})\n"
    "      --kurz            nur die Punkte als L\u00F6sung, ohne den L\u00F6sungsweg\n"
    "      --nur=TEIL        nur die Aufgaben (aufgaben) oder nur die L\u00F6sungen\n"
    "                        (loesungen), etwa f\u00FCr eine Klassenarbeit\n"
    "      --klassenarbeit   als Klassenarbeit: Kopf mit Name, Klasse und Datum,\n"
    "                        Punkte je Teil neben jeder Aufgabe, die Summe und ein\n"
    "                        Notenschl\u00FCssel; die L\u00F6sungen mit den Punkten\n"
    "                        jedes Schritts (Erwartungshorizont)\n"
    "      --zeit=MINUTEN    die Bearbeitungszeit (mit --klassenarbeit); Warnung,\n"
    "                        wo die Punkte mehr als 2 je 3 Minuten sind\n"
    "      --hilfsmittel=TEXT  die erlaubten Hilfsmittel (mit --klassenarbeit)\n"
    "@points@\n"
    "      --notenschluessel=P1,P2,P3,P4,P5  der kleinste Anteil in Prozent f\u00FCr\n"
    "                        die Noten 1 bis 5 (Vorgabe: {shares})\n"
    "      --notenpunkte     Notenpunkte 15 bis 0 der Oberstufe statt Noten\n"
    "      --be              Bewertungseinheiten (BE) statt Punkten (P.)\n"
    "      --nullstellen=N   nur Aufgaben mit genau N verschiedenen Nullstellen\n"
    "      --extrempunkte=N  nur Aufgaben mit genau N Hoch- und Tiefpunkten\n"
    "      --wendepunkte=N   nur Aufgaben mit genau N Wendepunkten (Sattelpunkte\n"
    "                        mitgez\u00E4hlt); die Auswahl nach Art kommt vor -n\n"
    "                        und --zufall\n"
    "@parts@\n"
    "@kinds@\n"
    "      --formel=abc|pq   quadratische Gleichungen mit der a-b-c-Formel (Vorgabe,\n"
    "                        mit der Diskriminante D) oder, durch a geteilt zu\n"
    "                        x\u00B2 + px + q = 0, mit der p-q-Formel\n"
    "      --division=horner|polynomdivision\n"
    "                        den Linearfaktor einer geratenen Nullstelle mit dem\n"
    "                        Horner-Schema abspalten (Vorgabe) oder mit der\n"
    "                        Polynomdivision, ausgeschrieben; mit denselben Punkten\n"
    "      --funktion=TEXT   eine eigene Funktion bis Grad 4 als Aufgabe, etwa\n"
    "                        --funktion='x^3 - 3x + 1' (mehrmals m\u00F6glich), statt\n"
    "                        einer Eingabe; exakt gel\u00F6st, mit Br\u00FCchen und Wurzeln;\n"
    "                        --funktion='B:x^3 - 12x' f\u00FCr Gruppe B (bis F)\n"
    "      --steckbrief=TEXT eine Funktion aus Eigenschaften ihres Graphen\n"
    "                        (Steckbrief) als Aufgabe, wie --funktion: ihr Grad\n"
    "                        und die Eigenschaften durch Semikolons getrennt, etwa\n"
    "                        --steckbrief='Grad 3; W(0|0); H(2|4)'; m\u00F6glich sind\n"
    "                        P(1|2) oder f(1)=2 (ein Punkt), N(2) (Nullstelle),\n"
    "                        B(3) (ber\u00FChrt die x-Achse), H(2|4), T(2|4), E(2|4)\n"
    "                        oder E(2) (Extrempunkt), W(1|2) oder W(1), S(1|2)\n"
    "                        (Sattelpunkt, bei Grad 2 der Scheitelpunkt), f'(1)=3\n"
    "                        (Steigung), t(1): y=2x-1 (Tangente),\n"
    "                        achsensymmetrisch, punktsymmetrisch; gel\u00F6st und\n"
    "                        gepr\u00FCft, sonst sagt das Programm, woran es scheitert\n"
    "      --grad=3|4|3,4    Funktionen 3. oder 4. Grades (oder beide), aus sch\u00F6nen\n"
    "                        Punkten gebaut, statt einer Eingabe: ganzzahlige\n"
    "                        Koeffizienten und Punkte bis 100, alles von Hand l\u00F6sbar\n"
    "      --werte=ART       f\u00FCr --grad: klassenarbeit (Vorgabe: Extrempunkte\n"
    "                        ganzzahlig, Nullstellen und Wendepunkte exakt, auch mit\n"
    "                        Br\u00FCchen und Wurzeln, jede H\u00F6he ein kleiner Bruch),\n"
    "                        ganz (auch die Wendepunkte ganzzahlig) oder wurzeln\n"
    "                        (auch Extrempunkte mit Wurzeln)\n"
    "@groups@\n"
    "@shift@\n"
    "  -h, --hilfe, --help   diese Hilfe zeigen\n"
    "      --version         die Version zeigen\n"
    "\n"
    "Beispiele:\n"
    "  printf 'j\\n-3\\n3\\n' | aufgabengenerator | aufgabenblatt -n 8 --zufall > blatt.html\n"
    "  aufgabenblatt --grad=3,4 -n 6 --gruppen=2 --zufall -o arbeit.html\n"
    "  aufgabenblatt --aufgabe=drei-nullstellen --aufgabe=sattelpunkt:graph \\\n"
    "                --gruppen=2 --klassenarbeit --zufall -o arbeit.html\n"
    "  aufgabenblatt --aufgabe=tangente:tangente,normale,von-aussen --gruppen=2 \\\n"
    "                --klassenarbeit --zufall -o tangenten.html\n"
    "\n"
    "R\u00FCckgabewert: 0 bei Erfolg, 1 bei Fehlern der Ein- oder Ausgabe, 2 bei einem\n"
    "falschen Aufruf.\n";

// What a format is, beside its name.
constexpr std::array<std::pair<document::Format, std::string_view>, 3> format_descriptions = {{
    {document::Format::html, ""},
    {document::Format::latex, "eine .tex-Datei f\u00FCr lualatex oder pdflatex"},
    {document::Format::docx, "Word, mit Formeln zum Bearbeiten"},
}};

// How the help names each part beside its points, in the order of the parts.
constexpr auto part_short_names =
    std::to_array<std::string_view>({"Steckbrief",
                                     "Definitionsbereich",
                                     "Symmetrie",
                                     "Verhalten f\u00FCr x \u2192 \u00B1\u221E",
                                     "y-Achse",
                                     "Nullstellen",
                                     "Extrempunkte",
                                     "Wendepunkte",
                                     "Monotonie",
                                     "Kr\u00FCmmung",
                                     "Tangente",
                                     "Normale",
                                     "Wendetangente",
                                     "Steigung",
                                     "Ber\u00FChrung",
                                     "Tangenten von au\u00DFen",
                                     "Schnittwinkel",
                                     "Stammfunktion",
                                     "Integral",
                                     "Fl\u00E4che",
                                     "Fl\u00E4che \u00FCber einem Intervall",
                                     "Fl\u00E4che zwischen zwei Graphen",
                                     "Graph"});
// The names are paired with textbook_order and default_points by position alone, so a new part
// needs its short name at the same place here. A missing or extra name stops the build, but two
// names in swapped places have the same count, so the order has to be kept by hand.
static_assert(part_short_names.size() == textbook_order.size() && solution::parts_in_their_order());

// Counts characters, not bytes, since the widths here are columns on the screen: "für" is four
// bytes in UTF-8 but counts as 3. Each turn cuts one character off the front of the view, and an
// empty text gives 0.
std::size_t columns(std::string_view utf8) {
    std::size_t count = 0;
    while (!utf8.empty()) {
        utf8.remove_prefix(text::next_character(utf8).length);
        ++count;
    }
    return count;
}

// "a, b oder c" / "a, b und c".
std::string listed(const std::vector<std::string>& items, std::string_view last) {
    // With last = " oder ", one item gives "a", two give "a oder b" and three give "a, b oder c";
    // no items give an empty text. Callers that pass ", " as last get a plain comma list.
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first place is tested before the last one, so a single item, which is both, gets no
        // separator in front.
        list += i == 0 ? "" : (i + 1 == items.size() ? last : ", ");
        list += items[i];
    }
    return list;
}

// An option with its description, wrapped word by word into lines of at
// most widest_line columns, the description in its column.
std::string option_lines(std::string_view option, std::string_view description) {
    // used follows the column reached on the current line, while out grows in bytes, so what is
    // appended to a line has to be added to used in columns as well.
    std::string out(option);
    std::size_t used = columns(option);
    // A short option is padded up to the description column: "      --format=FORMAT" has 21
    // columns and gets 3 blanks. One that reaches or passes the column is set off by two blanks on
    // the same line: "      --aufgabe=ART[:TEILE]" has 27, so its text starts after column 29, and
    // only the lines that follow return to column 24.
    if (used >= description_column) {
        out += "  ";
        used += 2;
    } else {
        out.append(description_column - used, ' ');
        used = description_column;
    }
    // While first is true, nothing of the description is on the current line yet. The next word
    // then follows the padding directly, without a blank and without a test for the width.
    bool first = true;
    while (!description.empty()) {
        // The last word has no blank after it: find gives npos, substr takes the whole rest, and
        // the view is emptied. Otherwise the blank is dropped together with the word, so the next
        // turn starts at the next word.
        const std::size_t blank = description.find(' ');
        const std::string_view word = description.substr(0, blank);
        description.remove_prefix(blank == std::string_view::npos ? description.size() : blank + 1);
        // The 1 is the blank that would go before the word. With used = 75 a word of 4 columns
        // ends exactly at 80 and stays, while one of 5 would reach 81 and starts a new line. Words
        // are not split, so a single one wider than the 56 columns beside the padding would pass
        // the limit.
        if (!first && used + 1 + columns(word) > widest_line) {
            out += '\n';
            out.append(description_column, ' ');
            used = description_column;
            first = true;
        }
        if (!first) {
            out += ' ';
            ++used;
        }
        out += word;
        used += columns(word);
        first = false;
    }
    // The line end belongs to the result, so help_text() adds none after an entry made here.
    return out + '\n';
}

// Lists the formats in the order of document::formats. One without a row in format_descriptions,
// or with an empty text there as html has, appears by its name alone. The mark for the default
// follows default_format and moves with it.
std::string formats_line() {
    std::vector<std::string> items;
    for (const document::FormatEntry& f : document::formats) {
        std::string item(f.name);
        for (const auto& [format, description] : format_descriptions) {
            if (format == f.format && !description.empty()) {
                item += " (" + std::string(description) + ")";
            }
        }
        if (f.format == document::default_format) {
            item += " (Vorgabe)";
        }
        items.push_back(item);
    }
    return option_lines("      --format=FORMAT",
                        listed(items, " oder ") + "; ohne --format nach der Endung von DATEI");
}

// Builds two lists from the same table: the names of all parts, as the choice, and those in
// Parts::standard(), as the default. Both come out in textbook_order.
std::string parts_line() {
    std::vector<std::string> names;
    for (const Part part : textbook_order) {
        names.emplace_back(solution::part_name(part));
        if (part == Part::sketch) {
            names.back() += " (skizzieren: leeres Koordinatensystem auf dem Aufgabenblatt)";
        }
    }
    std::vector<std::string> standard;
    for (const Part part : textbook_order) {
        if (Parts::standard().has(part)) {
            standard.emplace_back(solution::part_name(part));
        }
    }
    // Joined by commas without blanks, the form in which --teile takes its list. Since
    // option_lines() breaks only at blanks, the commas offer no place for a line break.
    std::string chosen;
    for (const std::string& name : standard) {
        chosen += (chosen.empty() ? "" : ",") + name;
    }
    return option_lines(
        "      --teile=LISTE",
        "was zu untersuchen ist, durch Kommas getrennt: " + listed(names, ", ") +
            " oder alle (die ganze Kurvendiskussion au\u00DFer graph; Vorgabe: " + chosen + ")");
}

std::string kinds_line() {
    // The vector gets its full size first, because std::transform writes through names.begin() and
    // adds no elements. Each name then stands at the place its kind has in task_kinds.
    std::vector<std::string> names(task_kinds.size());
    std::transform(task_kinds.begin(), task_kinds.end(), names.begin(),
                   [](TaskKind kind) { return std::string(task_kind_name(kind)); });
    // The notes below find their names in three ways: by a fixed place, by the number of the
    // enumerator, and as the last entry. For the second way the number of a kind has to equal its
    // place in task_kinds. Adding or moving a kind therefore means going through each of these
    // lines.
    names[1] += " (Grad)";
    names[static_cast<std::size_t>(TaskKind::tangent)] +=
        " (3. Grades, ohne Teile: tangente,normale)";
    names[static_cast<std::size_t>(TaskKind::area)] +=
        " (3. oder 4. Grades, ohne Teile: stammfunktion,integral,flaeche)";
    names[static_cast<std::size_t>(TaskKind::reconstruction)] +=
        " (die Funktion aus Eigenschaften ihres Graphen, vor den Teilen ihr Grad 2, 3 oder 4, "
        "etwa steckbrief:4,nullstellen)";
    names.back() += " (die n\u00E4chste --funktion jeder Gruppe)";
    return option_lines("      --aufgabe=ART[:TEILE]",
                        "die n\u00E4chste Aufgabe des Blatts, statt --grad und -n (mehrmals "
                        "m\u00F6glich): " +
                            listed(names, " oder ") +
                            "; nach dem Doppelpunkt die Teile wie bei --teile, etwa "
                            "--aufgabe=biquadratisch:nullstellen,graph oder "
                            "--aufgabe=3:nullstellen,extrempunkte,wendetangente; eine Anzahl "
                            "nach \u201E=\u201C w\u00E4hlt die Funktion danach aus, vor "
                            "--nullstellen, --extrempunkte und --wendepunkte: "
                            "--aufgabe=biquadratisch:nullstellen=2,extrempunkte. Eine eigene "
                            "Funktion nennt die Vorgaben ihrer Teile nach \u201E=\u201C (Zahlen "
                            "mit Dezimalpunkt), sonst w\u00E4hlt das Programm sie: tangente=2 "
                            "und normale=2 (die Stelle x\u2080), steigung=-1/2, "
                            "beruehrung=3x-2 (die Gerade y = 3x \u2212 2), von-aussen=0|-2 (der "
                            "Punkt Q), schnittwinkel=3 (die Nullstelle), integral=-1|2 (die "
                            "Grenzen), flaeche-intervall=-1|2 (das Intervall) und "
                            "flaeche-zwischen=x+2 (die zweite Funktion g), etwa "
                            "--aufgabe='eigene:tangente=1,von-aussen=0|2'");
}

// The defaults are the text of default_points_text(), made from the table itself, so a changed
// number shows up here without an edit.
std::string points_line() {
    return option_lines("      --punkte=LISTE",
                        "Punkte je Teil, etwa nullstellen:4,extrempunkte:6 (sonst fest je Teil: " +
                            default_points_text() + ", gleich f\u00FCr jede Funktion)");
}

// The upper end is most_groups, the same constant that limits --gruppen when the options are read,
// so the help and the check agree.
std::string groups_line() {
    return option_lines("      --gruppen=N",
                        "N gleich schwere Fassungen (Gruppe A, B, \u2026) f\u00FCr eine "
                        "Klassenarbeit, N von 2 bis " +
                            std::to_string(most_groups) +
                            ": Platz f\u00FCr Platz derselbe L\u00F6sungsweg, keine x-Werte "
                            "einer anderen Fassung");
}

// Both numbers are the constants used when the option is read: the reach taken when no value is
// given, and the largest value accepted.
std::string shift_line() {
    return option_lines("      --verschieben[=H]",
                        "jede Funktion um h nach links oder rechts verschieben, f(x) = g(x "
                        "\u2212 h), h zuf\u00E4llig von \u2212H bis H ohne 0 (Vorgabe: " +
                            std::to_string(default_shift_reach) + ", h\u00F6chstens " +
                            std::to_string(largest_shift_reach) +
                            "); gel\u00F6st wird dann mit Raten einer Nullstelle und dem "
                            "Horner-Schema");
}

// Reads the shares of a default-constructed ClassTest, so the help shows what holds without
// --notenschluessel. They are joined by bare commas, as the option takes them.
std::string shares_text() {
    std::string text;
    for (const int share : ClassTest{}.shares) {
        text += (text.empty() ? "" : ",") + std::to_string(share);
    }
    return text;
}

}  // namespace

// Joins runs of neighbouring parts with the same points into one group each and writes the points
// after the last name. Only neighbours are joined, which keeps the order of the parts: points of
// 1, 1, 4, 1 give the first two parts together, then the third and the fourth each alone.
std::string default_points_text() {
    // The derivatives first, a sub-task before the others where parts need
    // them.
    std::vector<std::string> groups = {std::string(solution::wording::derivatives_heading) + " " +
                                       std::to_string(default_derivative_points)};
    // The loop has no step of its own: i jumps to j, the first part with other points. Since j
    // starts at i, where the points equal themselves, it moves on by at least one place, so names
    // is never empty and the loop ends.
    for (std::size_t i = 0; i < textbook_order.size();) {
        std::vector<std::string> names;
        std::size_t j = i;
        for (; j < textbook_order.size() && default_points[j] == default_points[i]; ++j) {
            names.emplace_back(part_short_names[j]);
        }
        groups.push_back(listed(names, " und ") + " " + std::to_string(default_points[i]));
        i = j;
    }
    return listed(groups, ", ");
}

std::string help_text() {
    const Options defaults;
    std::string out;
    std::string_view rest = help_template;
    while (!rest.empty()) {
        // An empty line of the template gives end = 0 and an empty view; it matches no marker and
        // is copied as a line end. The template closes with a line end, so nothing is left over
        // after its last line.
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // A marker counts only when it fills the whole line; inside a longer line it would be
        // copied as it is. A new marker in the template needs a row here, or it shows up in the
        // help.
        const std::vector<std::pair<std::string_view, std::string (*)()>> made = {
            {"@format@", formats_line}, {"@points@", points_line}, {"@parts@", parts_line},
            {"@kinds@", kinds_line},    {"@groups@", groups_line}, {"@shift@", shift_line}};
        bool replaced = false;
        for (const auto& [marker, make] : made) {
            if (line == marker) {
                out += make();
                replaced = true;
            }
        }
        if (!replaced) {
            out += line;
            out += '\n';
        }
    }
    // The defaults, from the values the program starts with.
    for (const auto& [name, value] :
         {std::pair<std::string_view, std::string>{"{count}", std::to_string(defaults.count)},
          {"{title}", defaults.title},
          {"{shares}", shares_text()}}) {
        // Replaces the first place only, so each name in braces may stand just once in the
        // template. This happens after the wrapping and does not wrap again, so a longer default
        // lengthens its line.
        const std::size_t at = out.find(name);
        if (at != std::string::npos) {
            out.replace(at, name.size(), value);
        }
    }
    return out;
}

}  // namespace worksheet
