#pragma once

// Every German word and sentence of a sheet, in one place: whole phrases
// whose numbered places {1}, {2}, … take numbers, formulas or further
// words (document::phrase fills them in). Nothing else in the program
// chooses a word of a sheet; a sheet in another language needs another file
// like this one.

#include <array>
#include <string_view>

namespace solution::wording {

// ---- Points of a graph and of a solution ------------------------------------

inline constexpr std::string_view zero_letter = "N";  // Nullstelle
inline constexpr std::string_view maximum_letter = "H";
inline constexpr std::string_view minimum_letter = "T";
inline constexpr std::string_view saddle_letter = "S";
inline constexpr std::string_view inflection_letter = "W";
// The y-intercept, S with the index y: "S_y(0|4)".
inline constexpr std::string_view y_intercept_letter = "S";
inline constexpr std::string_view y_intercept_index = "y";
// Between the letters of points at one place: "N, W(0|0)".
inline constexpr std::string_view letters_between = ", ";
inline constexpr std::string_view graph_description = "Graph von f";
inline constexpr std::string_view graph_out_of_reach =
    "Der Graph ist nicht gezeichnet: seine Punkte liegen so weit vom Ursprung entfernt, dass ein "
    "Bild sie nicht auseinanderh\u00E4lt.";

// ---- Counting and listing ---------------------------------------------------

// "einfache Nullstelle", "doppelte Lösung"; and after "ist jede Lösung".
inline constexpr std::array<std::string_view, 5> multiplicity_adjective = {
    "", "einfache", "doppelte", "dreifache", "vierfache"};
inline constexpr std::array<std::string_view, 5> multiplicity_predicate = {"", "einfach", "doppelt",
                                                                           "dreifach", "vierfach"};
// " (doppelte Lösung)": {1} the multiplicity, {2} what is multiple.
inline constexpr std::string_view multiple_root = " ({1} {2})";
inline constexpr std::string_view list_between = ", ";
inline constexpr std::string_view list_last = " und ";
inline constexpr std::string_view alternative = " oder ";
inline constexpr std::string_view none = "keine";

// ---- Solving one equation ---------------------------------------------------

inline constexpr std::string_view zero_word = "Nullstelle";
inline constexpr std::string_view zeros_word = "Nullstellen";
inline constexpr std::string_view solution_word = "L\u00F6sung";
inline constexpr std::string_view places_word = "Stellen";
inline constexpr std::string_view for_every_x = " f\u00FCr jedes x";
inline constexpr std::string_view for_every_x_stop = " f\u00FCr jedes x.";
// {1} the equation, "x² = −4 < 0".
inline constexpr std::string_view no_solution_after = "{1}: keine L\u00F6sung";
inline constexpr std::string_view no_solution_then = "{1}keine L\u00F6sung";
// {1} a constant that is not 0, {2} "Nullstellen" or "Stellen".
inline constexpr std::string_view no_root = "{1}: keine {2}.";
inline constexpr std::string_view divided_by = " (geteilt durch {1})";
inline constexpr std::string_view factor_out = " ausklammern: ";
inline constexpr std::string_view null_product = " (Satz vom Nullprodukt)";
// {1} the constant term.
inline constexpr std::string_view guess_root = "Nullstelle raten unter den Teilern von {1}";
// {1} the leading coefficient.
inline constexpr std::string_view guess_also_divided = " (auch geteilt durch die Teiler von {1})";
inline constexpr std::string_view guess_found = ": ";
// {1} x = r, {2} the polynomial, {3} its value 0.
inline constexpr std::string_view put_in = "{1} in {2} eingesetzt ergibt {3}";
// {1} x = r, {2} "Nullstelle" or "Lösung".
inline constexpr std::string_view is_root = "{1} ist {2}";
// {1} the divisor (x − r).
inline constexpr std::string_view long_division = "Polynomdivision durch {1}:";
inline constexpr std::string_view horner_division =
    "Polynomdivision durch {1} mit dem Horner-Schema:";
inline constexpr std::string_view substitution = "nur gerade Potenzen: Substitution {1}";
// {1} the polynomial as a square, {2} the equation of its base.
inline constexpr std::string_view every_root_double = "{1}: jede L\u00F6sung von {2} ist doppelt";
// {1} the power, {2} "doppelt", "dreifach".
inline constexpr std::string_view because_of_power =
    "wegen der Potenz {1} ist jede L\u00F6sung {2}";
inline constexpr std::string_view in_brackets = " ({1})";

// Without a rational root: {1} the equation, {2} the candidates.
inline constexpr std::string_view no_rational_root =
    "{1} hat keine rationale L\u00F6sung: keine der m\u00F6glichen Zahlen {2} ergibt 0.";
// {1} the equation, {2} how many candidates.
inline constexpr std::string_view too_many_candidates =
    "{1} hat {2} m\u00F6gliche rationale L\u00F6sungen, zu viele zum Raten.";
inline constexpr std::string_view too_large_to_guess =
    "{1} hat zu gro\u00DFe Koeffizienten, um L\u00F6sungen unter ihren Teilern zu raten.";
inline constexpr std::string_view by_bisection =
    " Die L\u00F6sungen werden numerisch mit dem Bisektionsverfahren (Intervallhalbierung) "
    "bestimmt:";
// {1} g(x) = …, {2} the equation it shares its roots with.
inline constexpr std::string_view same_roots =
    "{1} hat dieselben L\u00F6sungen wie {2}, jede einfach";
// {1} x = r, {2} 0 ⇒ x = r.
inline constexpr std::string_view put_in_is_root = "{1} eingesetzt ergibt {2} ist L\u00F6sung";
// {1} the signs at the ends of the bracket, {2} at the ends of the last
// bracket, with the rounding.
inline constexpr std::string_view one_root_between =
    "{1}: genau eine L\u00F6sung dazwischen; halbiert, bis die Rundung feststeht: {2}";
// No root at all: {1} the limits, {2} "Tiefpunkt" …, {3} the values there,
// {4} the sign of the function everywhere.
inline constexpr std::string_view no_root_one_turn =
    "Keine L\u00F6sung: {1}, und am {2} ist {3}, also {4} f\u00FCr jedes x.";
inline constexpr std::string_view no_root_turns =
    "Keine L\u00F6sung: {1}, und an den {2} ist {3}, also {4} f\u00FCr jedes x.";
inline constexpr std::string_view at_place = "bei";       // "g(x) ≈ 0,5 > 0 bei x ≈ 1,2"
inline constexpr std::string_view for_word = "f\u00FCr";  // "f(x) → +∞ für x → −∞"

// ---- The points of a curve discussion ---------------------------------------

inline constexpr std::string_view maximum = "Hochpunkt";
inline constexpr std::string_view minimum = "Tiefpunkt";
inline constexpr std::string_view maxima = "Hochpunkten";
inline constexpr std::string_view minima = "Tiefpunkten";
inline constexpr std::string_view saddle_not_extremum = "kein Extrempunkt, sondern Sattelpunkt";
inline constexpr std::string_view inflection = "Wendepunkt";
inline constexpr std::string_view no_inflection = "kein Wendepunkt";
inline constexpr std::string_view derivatives_heading = "Ableitungen";
inline constexpr std::string_view derivatives_subtask =
    "Bilden Sie die ersten drei Ableitungen von f.";
// {1} f′(x) = 0 or f″(x) = 0.
inline constexpr std::string_view necessary_condition = "Notwendige Bedingung: {1}";
inline constexpr std::string_view sufficient_condition = "Hinreichende Bedingung:";
// {1} f″(x₀) = 0.
inline constexpr std::string_view therefore_after = "{1}, also ";
// {1} the derivative, {2} its signs beside the place.
inline constexpr std::string_view test_sign_change = "Vorzeichenwechsel von {1} pr\u00FCfen: {2}";
inline constexpr std::string_view no_sign_change = "kein Vorzeichenwechsel";
inline constexpr std::string_view minus_to_plus = "Wechsel von \u2212 nach +";
inline constexpr std::string_view plus_to_minus = "Wechsel von + nach \u2212";
inline constexpr std::string_view sign_change_word = "Vorzeichenwechsel ";
inline constexpr std::string_view no_sign_change_word = "kein Vorzeichenwechsel ";
// {1} "Hochpunkt", {2} f(x₀) = y₀, {3} the point.
inline constexpr std::string_view found_point = "{1}; {2}: {3}";
// {1} f′(x₀) = 0.
inline constexpr std::string_view saddle_inflection =
    " ({1}: ein Sattelpunkt, Wendepunkt mit waagerechter Tangente)";
inline constexpr std::string_view no_extrema = "Keine Extrempunkte.";
inline constexpr std::string_view no_inflections = "Keine Wendepunkte.";
inline constexpr std::string_view line_no_extrema = ": eine Gerade hat keine Extrempunkte.";
inline constexpr std::string_view constant_no_extrema =
    " f\u00FCr jedes x: f ist konstant, keine Extrempunkte.";
inline constexpr std::string_view no_inflections_after = ": keine Wendepunkte.";
inline constexpr std::string_view domain_reason =
    "f ist ganzrational, also f\u00FCr jede reelle Zahl definiert: ";
inline constexpr std::string_view every_x_zero =
    "jede Stelle ist eine Nullstelle, der Graph ist die x-Achse.";
inline constexpr std::string_view every_x_zero_brief =
    "Jede Stelle ist eine Nullstelle: der Graph ist die x-Achse.";
inline constexpr std::string_view zeros_result = "Nullstellen: ";
inline constexpr std::string_view no_zeros = "Keine Nullstellen.";
inline constexpr std::string_view ansatz = "Ansatz: {1}";
inline constexpr std::string_view brief_maximum = ": Hochpunkt";
inline constexpr std::string_view brief_minimum = ": Tiefpunkt";
inline constexpr std::string_view brief_saddle = ": Sattelpunkt, kein Extrempunkt";
inline constexpr std::string_view brief_inflection = ": Wendepunkt";

// ---- Symmetry and the behaviour for x → ±∞ ---------------------------------

inline constexpr std::string_view symmetric_neither =
    "weder achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung";
inline constexpr std::string_view symmetric_y_axis = "achsensymmetrisch zur y-Achse";
inline constexpr std::string_view symmetric_origin = "punktsymmetrisch zum Ursprung";
inline constexpr std::string_view symmetric_both =
    "achsensymmetrisch zur y-Achse und punktsymmetrisch zum Ursprung";
// {1} the even exponents, {2} the odd ones, {3} ⇒.
inline constexpr std::string_view even_and_odd_exponents =
    "f enth\u00E4lt gerade ({1}) und ungerade ({2}) Exponenten {3}";
// {1} the exponents, {2} f(−x) = f(x).
inline constexpr std::string_view only_even_exponents =
    "f enth\u00E4lt nur gerade Exponenten ({1}) {2}: ";
inline constexpr std::string_view only_odd_exponents =
    "f enth\u00E4lt nur ungerade Exponenten ({1}) {2}: ";
// {1} f(x) = 0, {2} f(−x) = f(x) = −f(x).
inline constexpr std::string_view zero_function_symmetric = "{1} f\u00FCr jedes x {2}: ";
// {1} f(x) = c, {2} ⇒.
inline constexpr std::string_view constant_function = "f ist konstant: {1} f\u00FCr jedes x {2}";
// {1} the term, {2} "gerade", {3} "positiver".
inline constexpr std::string_view highest_term =
    "Der Term mit der h\u00F6chsten Potenz ist {1} ({2} Potenz, {3} Koeffizient):";
inline constexpr std::string_view even_power = "gerade";
inline constexpr std::string_view odd_power = "ungerade";
inline constexpr std::string_view positive_coefficient = "positiver";
inline constexpr std::string_view negative_coefficient = "negativer";
// {1} x → −∞, {2} f(x) → +∞.
inline constexpr std::string_view towards = "f\u00FCr {1}: {2}";

// ---- Monotonicity and curvature ---------------------------------------------

inline constexpr std::string_view rising = "streng monoton steigend";
inline constexpr std::string_view falling = "streng monoton fallend";
inline constexpr std::string_view curved_left = "linksgekr\u00FCmmt";
inline constexpr std::string_view curved_right = "rechtsgekr\u00FCmmt";
inline constexpr std::string_view constant_monotonic =
    "f ist konstant: monoton steigend und monoton fallend, aber nicht streng";
inline constexpr std::string_view not_curved = "weder links- noch rechtsgekr\u00FCmmt";
inline constexpr std::string_view extrema_borders = "Hoch- und Tiefpunkte";
inline constexpr std::string_view inflection_borders = "Wendepunkte";
// {1} "Hoch- und Tiefpunkte", {2} ⇒.
inline constexpr std::string_view no_borders = "keine {1} {2}ein Intervall";
inline constexpr std::string_view borders = "Intervallgrenzen ({1}): ";
// {1} the named borders of a brief solution: "Mit x₁ ≈ 0,46: streng …"
inline constexpr std::string_view with_named_borders = "Mit {1}: ";
inline constexpr std::string_view saddle_at = " (ein Sattelpunkt bei ";
inline constexpr std::string_view place_at = " (eine Stelle bei ";
// {1} the derivative.
inline constexpr std::string_view splits_nothing =
    " teilt kein Intervall: {1} wechselt dort nicht das Vorzeichen)";
inline constexpr std::string_view whole_line = "ganz {1}";  // "ganz ℝ"
// {1} "streng monoton fallend", {2} the interval.
inline constexpr std::string_view behaviour_on = "{1} auf {2}";
inline constexpr std::string_view for_every_x_colon = " f\u00FCr jedes x: {1}";

// ---- The parts of a curve discussion ----------------------------------------

// Each part, in the textbook's order (that of solution::textbook_order):
// how the task sentence names it, its heading in a solution, and a class
// test's sub-task with its operator. A function is examined "auf Symmetrie,
// Nullstellen, …"; the rest is determined: "Bestimmen Sie … den
// Definitionsbereich".
struct PartWords {
    std::string_view in_sentence;
    std::string_view heading;
    std::string_view subtask;
    bool examined = false;
};
inline constexpr std::array<PartWords, 23> part_words = {{
    // The function from its properties: the properties are the task's own
    // text (see reconstruction_statement below).
    {"ihre Funktionsgleichung", "Funktionsgleichung",
     "Bestimmen Sie die Funktionsgleichung von f."},
    {"den Definitionsbereich", "Definitionsbereich", "Geben Sie den Definitionsbereich von f an."},
    {"Symmetrie", "Symmetrie", "Untersuchen Sie den Graphen von f auf Symmetrie.", true},
    {"das Verhalten f\u00FCr x \u2192 \u00B1\u221E", "Verhalten f\u00FCr x \u2192 \u00B1\u221E",
     "Beschreiben Sie das Verhalten von f f\u00FCr x \u2192 \u00B1\u221E."},
    {"den Schnittpunkt des Graphen mit der y-Achse", "Schnittpunkt mit der y-Achse",
     "Berechnen Sie den Schnittpunkt des Graphen von f mit der y-Achse."},
    {"Nullstellen", "Nullstellen", "Berechnen Sie die Nullstellen von f.", true},
    {"Extrempunkte", "Extrempunkte", "Bestimmen Sie die Extrempunkte des Graphen von f.", true},
    {"Wendepunkte", "Wendepunkte", "Bestimmen Sie die Wendepunkte des Graphen von f.", true},
    {"Monotonie", "Monotonie", "Untersuchen Sie f auf Monotonie.", true},
    {"Kr\u00FCmmung", "Kr\u00FCmmung",
     "Untersuchen Sie das Kr\u00FCmmungsverhalten des Graphen von f.", true},
    // The tangent parts' sub-tasks name their givens: {1} the point, slope,
    // line or zero (see tangent_subtasks below).
    {"die Tangente in einem Punkt", "Tangente", ""},
    {"die Normale in einem Punkt", "Normale", ""},
    {"ihre Wendetangenten", "Wendetangente", ""},
    {"Stellen vorgegebener Steigung", "Stellen mit vorgegebener Steigung", ""},
    {"eine ber\u00FChrende Gerade", "Ber\u00FChrung", ""},
    {"Tangenten von au\u00DFen", "Tangenten durch einen Punkt", ""},
    {"den Schnittwinkel mit der x-Achse", "Schnittwinkel mit der x-Achse", ""},
    // The parts of integrals and areas; those with givens name them (see
    // integral_subtasks below).
    {"eine Stammfunktion", "Stammfunktion", "Bestimmen Sie eine Stammfunktion F von f."},
    {"ein Integral", "Integral", ""},
    {"die Fl\u00E4che mit der x-Achse", "Fl\u00E4che mit der x-Achse",
     "Berechnen Sie den Inhalt der Fl\u00E4che, die der Graph von f mit der x-Achse "
     "einschlie\u00DFt."},
    {"die Fl\u00E4che \u00FCber einem Intervall", "Fl\u00E4che \u00FCber einem Intervall", ""},
    {"die Fl\u00E4che zwischen zwei Graphen", "Fl\u00E4che zwischen zwei Graphen", ""},
    {"", "Graph", "Skizzieren Sie den Graphen von f."},
}};
// The formula within a part's words, set as one: "x → ±∞".
inline constexpr std::string_view formula_in_words = "x \u2192";
// The task of a sheet: {1} the parts determined, {2} those examined, each
// list of its sentence in that order.
inline constexpr std::string_view examine_task =
    "Untersuchen Sie die folgenden Funktionen auf {1}.";
inline constexpr std::string_view examine_and_sketch_task =
    "Untersuchen Sie die folgenden Funktionen auf {1} und skizzieren Sie ihre Graphen.";
inline constexpr std::string_view determine_task =
    "Bestimmen Sie f\u00FCr die folgenden Funktionen {1}.";
inline constexpr std::string_view determine_and_sketch_task =
    "Bestimmen Sie f\u00FCr die folgenden Funktionen {1} und skizzieren Sie ihre Graphen.";
inline constexpr std::string_view determine_and_examine_task =
    "Bestimmen Sie f\u00FCr die folgenden Funktionen {1} und untersuchen Sie sie auf {2}.";
inline constexpr std::string_view determine_examine_and_sketch_task =
    "Bestimmen Sie f\u00FCr die folgenden Funktionen {1}, untersuchen Sie sie auf {2} und "
    "skizzieren Sie ihre Graphen.";
inline constexpr std::string_view sketch_task =
    "Skizzieren Sie die Graphen der folgenden Funktionen.";
// The letter of the i-th sub-task: {1} "a".
inline constexpr std::string_view subtask_letter = "{1})";

// ---- Tangents and normals --------------------------------------------------

// The sub-tasks, with their givens.
inline constexpr std::string_view tangent_subtask =
    "Bestimmen Sie die Gleichung der Tangente an den Graphen von f im Punkt {1}.";
inline constexpr std::string_view normal_subtask =
    "Bestimmen Sie die Gleichung der Normalen an den Graphen von f im Punkt {1}.";
inline constexpr std::string_view inflection_tangent_subtask =
    "Bestimmen Sie die Gleichung der Wendetangente, der Tangente im Wendepunkt des Graphen "
    "von f.";
inline constexpr std::string_view inflection_tangents_subtask =
    "Bestimmen Sie die Gleichungen der Wendetangenten, der Tangenten in den Wendepunkten des "
    "Graphen von f.";
inline constexpr std::string_view slope_subtask =
    "Bestimmen Sie die Punkte des Graphen von f, in denen er die Steigung {1} hat.";
inline constexpr std::string_view touching_subtask =
    "Zeigen Sie, dass die Gerade {1} den Graphen von f ber\u00FChrt, und geben Sie den "
    "Ber\u00FChrpunkt an.";
inline constexpr std::string_view from_outside_subtask =
    "Bestimmen Sie die Gleichungen der Tangenten an den Graphen von f, die durch den Punkt {1} "
    "gehen, und ihre Ber\u00FChrpunkte.";
inline constexpr std::string_view angle_subtask =
    "Berechnen Sie den Winkel, unter dem der Graph von f die x-Achse im Punkt {1} schneidet.";

// The names of the lines and points.
inline constexpr std::string_view point_letter = "P";
inline constexpr std::string_view outside_letter = "Q";
inline constexpr std::string_view touching_letter = "B";
inline constexpr std::string_view tangent_name = "t";
inline constexpr std::string_view normal_name = "n";
inline constexpr std::string_view line_name = "g";

// The steps; {1} … as each says.
inline constexpr std::string_view height_at = "{1}, also {2}";
inline constexpr std::string_view slope_at = "Die Steigung dort: {1}";
inline constexpr std::string_view point_slope_form = "Punkt-Steigungs-Form: {1}";
inline constexpr std::string_view intercept_from_point = "{1} durch P: {2}";
inline constexpr std::string_view normal_slope =
    "Die Normale steht senkrecht auf der Tangente: {1}";
inline constexpr std::string_view normal_vertical =
    "Die Tangente ist waagerecht ({1}), die Normale also senkrecht: {2}";
inline constexpr std::string_view no_inflection_point =
    "Der Graph von f hat keinen Wendepunkt, also keine Wendetangente.";
inline constexpr std::string_view inflection_not_exact =
    "{1} ist nur n\u00E4herungsweise bekannt; die Wendetangente dort: {2}";
// {1} ends with its "⇒": a formula's sign stays in the formula.
inline constexpr std::string_view inflection_found = "{1} Wendepunkt {2}";
inline constexpr std::string_view inflection_by_sign_change =
    "{1} wechselt bei {2} das Vorzeichen: Wendepunkt {3}";
inline constexpr std::string_view slope_condition = "Gesucht sind die Stellen mit {1}:";
inline constexpr std::string_view no_slope_place = "Der Graph von f hat nirgends die Steigung {1}.";
inline constexpr std::string_view points_with_slope = "Punkte mit der Steigung {1}: {2}";
inline constexpr std::string_view slope_everywhere =
    "Der Graph von f ist eine Gerade: er hat \u00FCberall die Steigung {1}.";
inline constexpr std::string_view line_is_the_graph = "g ist der Graph von f selbst.";
inline constexpr std::string_view graph_is_the_axis =
    "Der Graph von f ist die x-Achse selbst: es gibt keinen Schnittwinkel.";
inline constexpr std::string_view touching_conditions =
    "{1} ber\u00FChrt den Graphen von f an einer Stelle x, wenn dort die Steigungen und die "
    "Werte gleich sind: {2} und {3}.";
inline constexpr std::string_view touching_slope_step = "Aus {1}:";
inline constexpr std::string_view value_differs = ": die Werte sind verschieden";
inline constexpr std::string_view touching_result = "g ber\u00FChrt den Graphen von f in {1}.";
inline constexpr std::string_view not_touching_result = "g ber\u00FChrt den Graphen von f nicht.";
inline constexpr std::string_view through_point_condition =
    "Die Tangente an der Stelle x geht durch {1}, wenn {2}:";
inline constexpr std::string_view through_point_expanded = "Eingesetzt und zusammengefasst: {1}";
inline constexpr std::string_view no_tangent_through =
    "Durch {1} geht keine Tangente an den Graphen von f.";
inline constexpr std::string_view line_through_point =
    "Der Graph von f ist eine Gerade durch {1}: sie ist in jedem Punkt ihre eigene Tangente.";
inline constexpr std::string_view tangent_through = "Ber\u00FChrpunkt {1}, Tangente {2}";
inline constexpr std::string_view point_on_graph_note =
    "{1} liegt auf dem Graphen von f; die Tangente dort geht durch ihn.";
inline constexpr std::string_view angle_slope = "Die Steigung in {1}: {2}";
inline constexpr std::string_view angle_result = "Der Graph schneidet die x-Achse unter {1}.";
inline constexpr std::string_view flat_zero =
    "Der Graph ber\u00FChrt die x-Achse dort ({1}): der Schnittwinkel ist 0\u00B0.";
inline constexpr std::string_view no_exact_zero =
    "f hat keine Nullstelle, deren Steigung sich exakt angeben l\u00E4sst.";
inline constexpr std::string_view not_a_zero = "{1} ist keine Nullstelle von f: {2}";

// ---- Integrals and areas ---------------------------------------------------

// The sub-tasks, with their givens: {1} the integral, the interval, or g.
inline constexpr std::string_view integral_subtask = "Berechnen Sie {1}.";
inline constexpr std::string_view interval_area_subtask =
    "Berechnen Sie den Inhalt der Fl\u00E4che, die der Graph von f \u00FCber dem Intervall {1} "
    "mit der x-Achse einschlie\u00DFt.";
inline constexpr std::string_view area_between_subtask =
    "Berechnen Sie den Inhalt der Fl\u00E4che, die die Graphen von f und g mit {1} "
    "einschlie\u00DFen.";

// The names: F, the difference h = f − g and its H, the area, the
// intersections S₁, S₂ …, the area's unit.
inline constexpr std::string_view antiderivative_name = "F";
inline constexpr std::string_view difference_name = "h";
inline constexpr std::string_view difference_antiderivative_name = "H";
inline constexpr std::string_view area_name = "A";
inline constexpr std::string_view intersection_letter = "S";
inline constexpr std::string_view area_unit = "FE";  // Flächeneinheiten

// The steps; {1} … as each says.
inline constexpr std::string_view power_rule =
    "Nach der Potenzregel hat {1} die Stammfunktion {2}:";
inline constexpr std::string_view any_constant =
    "Auch {1} mit einer beliebigen Zahl C ist eine Stammfunktion; f\u00FCr Integrale "
    "gen\u00FCgt C = 0.";
inline constexpr std::string_view values_at_bounds = "{1} und {2}";
inline constexpr std::string_view area_borders_are_zeros =
    "Die Fl\u00E4che reicht von der kleinsten bis zur gr\u00F6\u00DFten Nullstelle von f.";
inline constexpr std::string_view zeros_inside =
    "Im Intervall {1} wechselt f das Vorzeichen bei {2}.";
inline constexpr std::string_view no_sign_change_inside =
    "Im Intervall {1} wechselt f das Vorzeichen nicht: der Graph ber\u00FChrt die x-Achse nur.";
inline constexpr std::string_view no_zero_inside =
    "Im Intervall {1} hat f keine Nullstelle: der Graph bleibt auf einer Seite der x-Achse.";
inline constexpr std::string_view pieces_between =
    "Die Fl\u00E4che wird an {1} geteilt; jedes St\u00FCck wird einzeln integriert:";
// {1} the integral and its value.
inline constexpr std::string_view integral_is_not_the_area =
    "Das Integral {1} ist nicht der Fl\u00E4cheninhalt: St\u00FCcke unterhalb der x-Achse "
    "z\u00E4hlen darin negativ und heben St\u00FCcke oberhalb teilweise auf.";
inline constexpr std::string_view integral_is_the_area =
    "Der Graph liegt ganz {1} der x-Achse: der Fl\u00E4cheninhalt ist der Betrag des "
    "Integrals.";
inline constexpr std::string_view above_word = "oberhalb";
inline constexpr std::string_view below_word = "unterhalb";
inline constexpr std::string_view intersection_condition = "Die Graphen schneiden sich, wo {1}:";
inline constexpr std::string_view difference_function = "Die Differenzfunktion: {1}";
inline constexpr std::string_view intersections_found = "Schnittpunkte: {1}";
inline constexpr std::string_view area_result = "{1}";
inline constexpr std::string_view no_enclosed_area =
    "f hat weniger als zwei Nullstellen: der Graph schlie\u00DFt mit der x-Achse keine "
    "Fl\u00E4che ein.";
inline constexpr std::string_view graph_is_axis_no_area =
    "Der Graph von f ist die x-Achse selbst: er schlie\u00DFt mit ihr keine Fl\u00E4che ein.";
inline constexpr std::string_view graphs_are_the_same =
    "Die Graphen von f und g sind gleich: sie schlie\u00DFen keine Fl\u00E4che ein.";
inline constexpr std::string_view too_few_intersections =
    "Die Graphen schneiden sich an weniger als zwei Stellen: sie schlie\u00DFen keine "
    "Fl\u00E4che ein.";
// After the follow-on errors where an area part is asked; {1} "Punkte" or "BE".
inline constexpr std::string_view area_follow_on_errors =
    " Das gilt auch f\u00FCr die Fl\u00E4chen: Wer mit falschen Nullstellen oder "
    "Schnittstellen folgerichtig teilt und integriert, erh\u00E4lt die {1} der Teilintegrale "
    "und der Summe.";

// ---- The sheet around the exercises ------------------------------------------

inline constexpr std::string_view language = "de";
inline constexpr std::string_view page_number_words = "Seite";  // "Seite 2 von 5"
inline constexpr std::string_view page_count_words = "von";
inline constexpr std::string_view remake_label = "Dasselbe Blatt entsteht noch einmal mit:";
inline constexpr std::string_view remake_from_standard_input =
    "(mit denselben Aufgaben auf der Standardeingabe)";
inline constexpr std::string_view group_suffix = " \u2013 Gruppe {1}";  // {1} "A"
inline constexpr std::string_view solutions_name = "L\u00F6sungen";
inline constexpr std::string_view answer_key_name = "Erwartungshorizont";
inline constexpr std::string_view solutions_suffix =
    " \u2013 {1}{2}";  // {1} the name, {2} the group
inline constexpr std::string_view exercise_heading = "Aufgabe {1}";
inline constexpr std::string_view subtasks_task =
    "Bearbeiten Sie zu jeder Funktion die Teilaufgaben.";
inline constexpr std::array<std::string_view, 2> sheet_fields = {"Name:", "Datum:"};
inline constexpr std::array<std::string_view, 3> test_fields = {"Name:", "Klasse:", "Datum:"};
inline constexpr std::string_view working_time = "Bearbeitungszeit: {1} Minuten";
inline constexpr std::string_view aids = "Hilfsmittel: {1}";
inline constexpr std::string_view frame_between = " \u00B7 ";
// {1} "Punkte" or "BE", as the test counts.
inline constexpr std::string_view follow_on_errors =
    "Folgefehler: Wer mit einem falschen Zwischenergebnis folgerichtig weiterrechnet, "
    "erh\u00E4lt die {1} der folgenden Schritte.";
// After it where a tangent part is asked; {1} as above.
inline constexpr std::string_view tangent_follow_on_errors =
    " Das gilt auch f\u00FCr die Tangenten: Wer mit einer falschen Ableitung oder einem falschen "
    "Funktionswert folgerichtig Steigung und Geradengleichung bestimmt, erh\u00E4lt deren {1}.";
inline constexpr std::string_view empty_grid_description =
    "Leeres Koordinatensystem f\u00FCr die Skizze des Graphen";

// ---- The function from its properties (Steckbrief) --------------------------

// The students' sheet: {1} the degree, {2} the properties, each a clause of
// its verb ("hat im Ursprung einen Wendepunkt"), a verb shared with the
// clause before it said once.
inline constexpr std::string_view reconstruction_statement =
    "Der Graph einer ganzrationalen Funktion f {1}. Grades {2}.";
inline constexpr std::string_view has_verb = "hat";
inline constexpr std::string_view goes_verb = "geht";
inline constexpr std::string_view is_verb = "ist";
inline constexpr std::string_view touches_verb = "ber\u00FChrt";
inline constexpr std::string_view cuts_verb = "schneidet";
// Each property as its clause after the verb; {1} the point, place, slope
// or line.
inline constexpr std::string_view through_point = "durch den Punkt {1}";
inline constexpr std::string_view through_origin = "durch den Ursprung";
inline constexpr std::string_view cuts_y_axis_at = "die y-Achse bei {1}";
// After the inflection point: {1} the slope of its tangent.
inline constexpr std::string_view inflection_tangent_slope =
    "dort eine Wendetangente mit der Steigung {1}";
inline constexpr std::string_view zero_at = "bei {1} eine Nullstelle";
inline constexpr std::string_view touches_axis_at = "die x-Achse bei {1}";
inline constexpr std::string_view maximum_in = "in {1} einen Hochpunkt";
inline constexpr std::string_view minimum_in = "in {1} einen Tiefpunkt";
inline constexpr std::string_view maximum_in_origin = "im Ursprung einen Hochpunkt";
inline constexpr std::string_view minimum_in_origin = "im Ursprung einen Tiefpunkt";
inline constexpr std::string_view extreme_place_at = "bei {1} eine Extremstelle";
// A parabola's extreme point, its kind open: its Scheitelpunkt.
inline constexpr std::string_view vertex_in = "in {1} seinen Scheitelpunkt";
inline constexpr std::string_view vertex_letter = "S";
inline constexpr std::string_view extremum_in = "in {1} einen Extrempunkt";
inline constexpr std::string_view extremum_letter = "E";
inline constexpr std::string_view inflection_in = "in {1} einen Wendepunkt";
inline constexpr std::string_view inflection_in_origin = "im Ursprung einen Wendepunkt";
inline constexpr std::string_view inflection_place_at = "bei {1} eine Wendestelle";
inline constexpr std::string_view saddle_in = "in {1} einen Sattelpunkt";
inline constexpr std::string_view saddle_in_origin = "im Ursprung einen Sattelpunkt";
// {1} the place, {2} the slope or the line.
inline constexpr std::string_view slope_at_place = "an der Stelle {1} die Steigung {2}";
inline constexpr std::string_view tangent_at = "an der Stelle {1} die Tangente {2}";
// The names of the unknown coefficients, in the order of the ansatz.
inline constexpr std::array<std::string_view, 5> coefficient_letters = {"a", "b", "c", "d", "e"};
// The solution's steps; {1} … as each says.
inline constexpr std::string_view ansatz_y_axis =
    "Der Graph ist symmetrisch zur y-Achse, also hat f nur gerade Exponenten.";
inline constexpr std::string_view ansatz_origin =
    "Der Graph ist punktsymmetrisch zum Ursprung, also hat f nur ungerade Exponenten.";
// {1} the condition's point or place, {2} its equation.
inline constexpr std::string_view condition_equation = "{1}: {2}";
inline constexpr std::string_view place_name = "Stelle {1}";
// {1} the numeral of the row.
inline constexpr std::string_view row_mark = " ({1})";
inline constexpr std::string_view linear_system = "Das lineare Gleichungssystem:";
// {1} the row, {2} its equation.
inline constexpr std::string_view read_from_row = "Aus {1}: {2}";
// {1} the values, {2} the row, {3} the new row's equation.
inline constexpr std::string_view substituted_into = "{1} in {2}: {3}";
// {1} the combination, {2} the new row's equation.
inline constexpr std::string_view combined_rows = "{1}: {2}";
inline constexpr std::string_view function_found = "Also: {1}";
inline constexpr std::string_view check_heading = "Pr\u00FCfung der Art der Punkte:";
// After the test and the kind it shows: "f″(2) = −3 < 0 ⇒ Hochpunkt ✓".
inline constexpr std::string_view check_mark = " \u2713";
inline constexpr std::string_view double_zero_kind =
    "doppelte Nullstelle, der Graph ber\u00FChrt die x-Achse";
inline constexpr std::string_view saddle_kind = "Sattelpunkt";
inline constexpr std::string_view no_check_needed =
    "Die Bedingungen nennen keine Art von Punkt, die zu pr\u00FCfen w\u00E4re.";
// After the follow-on errors where a function is found from its
// properties; {1} "Punkte" or "BE".
inline constexpr std::string_view reconstruction_follow_on_errors =
    " Beim Steckbrief: Wer eine Bedingung falsch aufstellt und das Gleichungssystem folgerichtig "
    "l\u00F6st, erh\u00E4lt die {1} der Elimination, der Funktion und der Pr\u00FCfung; "
    "folgende Teilaufgaben werden mit der gefundenen Funktion bewertet.";
// Why the teacher's conditions give no sheet: {1} … as each says.
inline constexpr std::string_view too_few_conditions =
    "zu wenige Bedingungen: {1} Gleichungen f\u00FCr {2} Unbekannte ({3}), die Funktion ist nicht "
    "eindeutig bestimmt";
inline constexpr std::string_view too_many_conditions =
    "zu viele Bedingungen: {1} Gleichungen f\u00FCr {2} Unbekannte ({3}); eine Steckbriefaufgabe "
    "hat so viele Gleichungen wie Unbekannte";
inline constexpr std::string_view contradicting_conditions =
    "die Bedingungen widersprechen sich: keine Funktion {1}. Grades erf\u00FCllt sie alle (die "
    "Elimination ergibt 0 = {2})";
inline constexpr std::string_view conditions_not_unique =
    "die Bedingungen legen keine Funktion fest: eine folgt aus den \u00FCbrigen, {1} bleibt frei";
inline constexpr std::string_view lower_degree_result =
    "die Bedingungen ergeben f(x) = {1}, keine Funktion {2}. Grades";
// {1} the condition, {2} f, {3} what the point is.
inline constexpr std::string_view claim_fails =
    "{1} gilt nicht: die Bedingungen ergeben f(x) = {2}, und dort liegt {3}";
inline constexpr std::string_view is_maximum = "ein Hochpunkt";
inline constexpr std::string_view is_minimum = "ein Tiefpunkt";
inline constexpr std::string_view is_saddle = "ein Sattelpunkt";
inline constexpr std::string_view is_inflection = "ein Wendepunkt";
inline constexpr std::string_view is_no_special_point = "kein Punkt dieser Art";

// ---- Points and grades --------------------------------------------------------

inline constexpr std::string_view points_short = "{1} P.";
inline constexpr std::string_view units_short = "{1} BE";
inline constexpr std::string_view point_long = "{1} Punkt";
inline constexpr std::string_view points_long = "{1} Punkte";
inline constexpr std::string_view points_word = "Punkte";
inline constexpr std::string_view units_word = "BE";
inline constexpr std::string_view points_in_brackets = "({1})";
inline constexpr std::string_view points_together = "zusammen {1}";
inline constexpr std::string_view grade_word = "Note";
inline constexpr std::string_view upper_school_grade_word = "Notenpunkte";
// {1} "Punkte", {2} the total, {3} "Note".
inline constexpr std::string_view points_reached =
    "Erreichte {1}: ______ von {2} \u00B7 {3}: ______";
inline constexpr std::string_view grade_key_caption = "Notenschl\u00FCssel";
inline constexpr std::string_view points_range = "{1}\u2013{2}";  // "34–40"

// ---- What an answer key accepts besides, at its step ------------------------

inline constexpr std::string_view accepted_sign_change_first =
    "Auch richtig: Vorzeichenwechsel von f\u2032";
inline constexpr std::string_view accepted_sign_change_second =
    "Auch richtig: Vorzeichenwechsel von f\u2033";
inline constexpr std::string_view accepted_division = "Auch richtig: Polynomdivision";
inline constexpr std::string_view accepted_horner = "Auch richtig: Horner-Schema";
inline constexpr std::string_view accepted_other_than_abc =
    "Auch richtig: p-q-Formel oder quadratische Erg\u00E4nzung";
inline constexpr std::string_view accepted_other_than_pq =
    "Auch richtig: a-b-c-Formel oder quadratische Erg\u00E4nzung";
inline constexpr std::string_view accepted_rounding =
    "Auch richtig: exakt oder auf zwei Nachkommastellen gerundet (\u00B10,01)";
inline constexpr std::string_view accepted_rounded =
    "Auch richtig: auf zwei Nachkommastellen gerundet (\u00B10,01)";
inline constexpr std::string_view follow_on_candidates =
    "Folgefehler: mit den eigenen Stellen der notwendigen Bedingung folgerichtig "
    "gepr\u00FCft: voll anerkannt";
inline constexpr std::string_view follow_on_extreme_places =
    "Folgefehler: mit den eigenen Extremstellen folgerichtig bestimmt: voll anerkannt";
inline constexpr std::string_view follow_on_inflection_places =
    "Folgefehler: mit den eigenen Wendestellen folgerichtig bestimmt: voll anerkannt";

// ---- The sketch -------------------------------------------------------------

inline constexpr std::string_view sketch_reference = "Graph wie in der Abbildung";
inline constexpr std::string_view sketch_points = "{1}: die berechneten Punkte eingetragen";
inline constexpr std::string_view sketch_course = "der Verlauf zwischen ihnen und f\u00FCr {1}";

}  // namespace solution::wording
