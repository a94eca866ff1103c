#!/usr/bin/env python3
"""Checks the reconstruction of a polynomial from conditions against SymPy,
an independent computer algebra system: for the conditions of every built
task and for many random sets of conditions (some of them contradictory,
too few, too many, or claiming a kind the result lacks), each equation of
the system is the condition's (built here from the ansatz anew), every row
of the elimination is the combination of the rows it names (or the row
with the values known so far put in), each value read is the row's, and
the verdict is SymPy's: one solution (then the function printed is it), no
solution, or more than one; a result of lower degree; and each claimed
kind decided by the higher-derivative test. A built task's function must
be the one its conditions give, with every claim holding and every given
number whole and small.

Usage: check_reconstructions_with_sympy.py DUMP_PROGRAM
Exit 77 (skipped) without SymPy, unless AUFGABEN_REQUIRE_SYMPY=1."""
import os
import random
import subprocess
import sys

try:
    import sympy
except ImportError:
    print("SymPy is missing (Debian: python3-sympy)")
    sys.exit(1 if os.environ.get("AUFGABEN_REQUIRE_SYMPY") == "1" else 77)

x = sympy.Symbol("x")
KINDS = ["point", "zero", "double_zero", "maximum", "minimum", "extreme_place", "inflection",
         "inflection_place", "saddle", "slope", "tangent", "extreme_point"]


def rational(text):
    n, d = text.split("/") if "/" in text else (text, "1")
    return sympy.Rational(int(n), int(d))


def text(q):
    q = sympy.Rational(q)
    return f"{q.p}/{q.q}"


def ansatz_powers(degree, symmetry):
    return [k for k in range(degree, -1, -1)
            if symmetry == "none" or (symmetry == "y_axis") == (k % 2 == 0)]


def equations(degree, symmetry, conditions):
    """The conditions' equations as (order, place, value), in their order."""
    out = []
    for kind, px, py, m, n in conditions:
        orders = {
            "point": [(0, py)], "zero": [(0, 0)], "double_zero": [(0, 0), (1, 0)],
            "maximum": [(0, py), (1, 0)], "minimum": [(0, py), (1, 0)],
            "extreme_place": [(1, 0)], "inflection": [(0, py), (2, 0)],
            "inflection_place": [(2, 0)], "saddle": [(0, py), (1, 0), (2, 0)],
            "slope": [(1, m)], "tangent": [(0, m * px + n), (1, m)],
            "extreme_point": [(0, py), (1, 0)],
        }[kind]
        out.extend((order, px, value) for order, value in orders)
    return out


def first_nonzero_derivative(f, place, start):
    for order in range(start, 5):
        value = sympy.diff(f, x, order).subs(x, place)
        if value != 0:
            return order, value
    return None, 0


def claim_holds(f, kind, px):
    """By the higher-derivative test, independent of the program's way."""
    d1 = sympy.diff(f, x).subs(x, px)
    d2 = sympy.diff(f, x, 2).subs(x, px)
    if kind in ("maximum", "minimum", "extreme_place", "extreme_point", "double_zero"):
        if d1 != 0:
            return False
        order, value = first_nonzero_derivative(f, px, 2)
        if order is None or order % 2 == 1:
            return False
        return {"maximum": value < 0, "minimum": value > 0}.get(kind, True)
    if kind in ("inflection", "inflection_place", "saddle"):
        if d2 != 0:
            return False
        order, _ = first_nonzero_derivative(f, px, 3)
        return order is not None and order % 2 == 1
    return True


def parse_dump(lines):
    """Each block from "verdict" to "end" as a dictionary."""
    block = None
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "verdict":
            block = {"verdict": words[1], "rows": [], "steps": [], "function": None}
        elif words[0] == "powers":
            block["powers"] = [int(w) for w in words[1:]]
        elif words[0] == "row":
            eq = words.index("=")
            block["rows"].append(([rational(w) for w in words[1:eq]], rational(words[eq + 1])))
        elif words[0] in ("read", "substituted", "combined"):
            block["steps"].append((words[0], words[1:]))
        elif words[0] == "function":
            block["function"] = [rational(w) for w in words[1:]]
        elif words[0] == "end":
            yield block
            block = None
        else:
            yield ("other", words)


def check(degree, symmetry, conditions, block, failures, label):
    def fail(why):
        failures.append(f"{label}: {why}")

    powers = ansatz_powers(degree, symmetry)
    if block["powers"] != powers:
        return fail(f"ansatz powers {block['powers']}, expected {powers}")
    unknowns = sympy.symbols(f"u0:{len(powers)}")
    f = sum(u * x**k for u, k in zip(unknowns, powers))
    system = []
    for i, (order, px, value) in enumerate(equations(degree, symmetry, conditions)):
        lhs = sympy.expand(sympy.diff(f, x, order).subs(x, px))
        coefficients = [lhs.coeff(u) for u in unknowns]
        system.append(lhs - value)
        if i >= len(block["rows"]) or block["rows"][i] != (coefficients, value):
            return fail(f"equation {i} is {block['rows'][i] if i < len(block['rows']) else None}, "
                        f"expected {(coefficients, value)}")
    rows = block["rows"]
    known = {}
    for kind, args in block["steps"]:
        a = [int(w) if kind != "read" or i < 2 else rational(w) for i, w in enumerate(args)]
        if kind == "combined":
            row, first, second, p, q, divisor = a
            want = ([(p * c1 - q * c2) / divisor for c1, c2 in zip(rows[first][0], rows[second][0])],
                    (p * rows[first][1] - q * rows[second][1]) / divisor)
            if rows[row] != want or p <= 0 or divisor <= 0:
                return fail(f"row {row} is not ({p}·{first} − {q}·{second}) / {divisor}")
        elif kind == "substituted":
            row, first, *put = a
            coefficients = list(rows[first][0])
            value = rows[first][1]
            for u in put:
                value -= coefficients[u] * known[u]
                coefficients[u] = 0
            if rows[row] != (coefficients, value) or not put:
                return fail(f"row {row} is not row {first} with {put} put in")
        else:
            row, u, value = a
            coefficients = rows[row][0]
            if any(c != 0 for i, c in enumerate(coefficients) if i != u) or coefficients[u] == 0:
                return fail(f"row {row} read for unknown {u} has other unknowns")
            if value != rows[row][1] / coefficients[u]:
                return fail(f"row {row} gives {value} for unknown {u}")
            known[u] = value
    solutions = sympy.linsolve(system, unknowns)
    count = len(system)
    verdict = block["verdict"]
    if count < len(powers):
        expected = "too_few"
    elif count > len(powers):
        expected = "too_many"
    elif solutions == sympy.EmptySet:
        expected = "contradiction"
    else:
        (solution,) = solutions
        if any(s.free_symbols for s in solution):
            expected = "not_unique"
        else:
            g = sympy.expand(sum(s * x**k for s, k in zip(solution, powers)))
            if sympy.degree(g, x) != degree if g != 0 else True:
                expected = "lower_degree"
            elif not all(claim_holds(g, kind, px) for kind, px, _, _, _ in conditions):
                expected = "claim_fails"
            else:
                expected = "solved"
            printed = block["function"]
            if printed is None or sympy.expand(sum(c * x**k for k, c in enumerate(printed))) != g:
                return fail(f"function {printed}, SymPy finds {g}")
    if verdict != expected:
        return fail(f"verdict {verdict}, SymPy finds {expected}")
    if expected in ("solved", "claim_fails", "lower_degree") and len(known) != len(powers):
        return fail("the elimination does not find every unknown")
    return None


def random_conditions(rng):
    degree = rng.randint(2, 4)
    symmetry = rng.choice(["none"] * 6 + ["y_axis", "origin"])
    unknowns = len(ansatz_powers(degree, symmetry))
    conditions = []
    # Mostly as many equations as unknowns, sometimes one more or one less.
    target = unknowns + rng.choice([0] * 8 + [-1, 1])
    count = 0
    while count < target:
        kind = rng.choice(KINDS)
        px = sympy.Rational(rng.randint(-3, 3), rng.choice([1, 1, 1, 2]))
        c = (kind, px, sympy.Integer(rng.randint(-4, 4)), sympy.Integer(rng.randint(-3, 3)),
             sympy.Integer(rng.randint(-3, 3)))
        conditions.append(c)
        count += len(equations(degree, symmetry, [c]))
    return degree, symmetry, conditions


def line_of(degree, symmetry, conditions):
    return f"{degree} {symmetry}" + "".join(
        f" ; {k} {text(px)} {text(py)} {text(m)} {text(n)}" for k, px, py, m, n in conditions)


def read_line(words):
    degree, symmetry = int(words[0]), words[1]
    conditions = []
    rest = words[2:]
    while rest:
        _, kind, *numbers = rest[:6]
        conditions.append((kind, *[rational(w) for w in numbers]))
        rest = rest[6:]
    return degree, symmetry, conditions


def main():
    program = sys.argv[1]
    failures = []
    verdicts = {}
    rng = random.Random(20270103)
    cases = [random_conditions(rng) for _ in range(700)]
    # The textbook's own example, and each failure by hand.
    cases += [
        (3, "none", [("inflection", 0, 0, 0, 0), ("maximum", 2, 4, 0, 0)]),
        (3, "origin", [("point", 1, 1, 0, 0), ("point", -1, 1, 0, 0)]),
        (4, "y_axis", [("maximum", 0, 1, 0, 0), ("point", 1, 0, 0, 0)]),
        (3, "none", [("maximum", 1, -1, 0, 0), ("minimum", 0, 0, 0, 0)]),
    ]
    cases = [(d, s, [tuple(sympy.Rational(v) if i else v for i, v in enumerate(c)) for c in cs])
             for d, s, cs in cases]
    out = subprocess.run([program], input="".join(line_of(*c) + "\n" for c in cases),
                         capture_output=True, text=True, check=True).stdout
    blocks = list(parse_dump(out.splitlines()))
    if len(blocks) != len(cases):
        print(f"{len(blocks)} answers for {len(cases)} cases")
        return 1
    for i, (case, block) in enumerate(zip(cases, blocks)):
        check(*case, block, failures, f"case {i} ({line_of(*case)})")
        verdicts[block["verdict"]] = verdicts.get(block["verdict"], 0) + 1
    # Every verdict occurs, so that each is checked.
    missing = {"solved", "too_few", "too_many", "contradiction", "not_unique", "lower_degree",
               "claim_fails"} - set(verdicts)
    if missing:
        failures.append(f"no case gives {sorted(missing)}")
    built = subprocess.run([program, "built"], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    tasks = 0
    poly = None
    conditions = None
    lines = iter(built)
    for line in lines:
        words = line.split()
        if words[0] == "poly":
            poly = sympy.expand(sum(rational(w) * x**k for k, w in enumerate(words[1:])))
        elif words[0] == "conditions":
            if words[1] == "none":
                failures.append(f"built function {poly} has no conditions")
                continue
            conditions = read_line(words[1:])
            block_lines = []
            for more in lines:
                block_lines.append(more)
                if more == "end":
                    break
            (block,) = list(parse_dump(block_lines))
            label = f"built {poly} ({line_of(*conditions)})"
            tasks += 1
            check(*conditions, block, failures, label)
            if block["verdict"] != "solved":
                failures.append(f"{label}: verdict {block['verdict']}")
            elif sympy.expand(sum(c * x**k for k, c in enumerate(block["function"]))) != poly:
                failures.append(f"{label}: gives another function")
            for kind, px, py, m, n in conditions[2]:
                if any(not v.is_integer or abs(v) > 20 for v in (px, py, m, n)):
                    failures.append(f"{label}: a given number is not small and whole")
    for f in failures[:20]:
        print(f)
    print(f"{len(cases)} condition sets ({verdicts}), {tasks} built tasks, "
          f"{len(failures)} failures")
    return 1 if failures or tasks < 1000 else 0


if __name__ == "__main__":
    sys.exit(main())
