#!/usr/bin/env python3
"""Checks the exact curve discussion against SymPy, an independent computer
algebra system, over many polynomials of degree 0 to 4: every real zero of
f, f′ and f″ found, each exact form equal to SymPy's root, each numeric one
bracketed, multiplicities and the kind of every extreme and inflection point
as SymPy decides them, every exact height f(x), and the two decimals shown
for every x and every height, correctly rounded (a half away from 0). Beside
textbook functions, functions with numbers up to the size the worksheet
accepts (40 digits), among them the families that once outgrew 128 bits.

Usage: check_with_sympy.py DUMP_PROGRAM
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

x = sympy.Symbol("x", real=True)


def polynomials():
    rng = random.Random(20261215)
    found = []
    small = [sympy.Rational(n, d) for n in range(-6, 7) for d in (1, 2, 3, 4)]
    # Products of nice factors, as textbooks build them.
    for _ in range(250):
        c = rng.choice([1, -1, 2, sympy.Rational(1, 2), sympy.Rational(-1, 3), 3])
        f = sympy.Integer(c)
        degree = 0
        while degree < rng.randint(1, 4):
            kind = rng.random()
            if kind < 0.5 or degree == 3:
                f *= x - rng.choice(small)
                degree += 1
            elif kind < 0.8:
                f *= x**2 - rng.choice([2, 3, 5, 6, 8, 12, sympy.Rational(1, 3), sympy.Rational(9, 4)])
                degree += 2
            else:
                f *= x**2 + rng.randint(-4, 4) * x + rng.randint(-5, 5)
                degree += 2
        found.append(sympy.Poly(sympy.expand(f), x))
    # Any coefficients at all.
    for _ in range(250):
        coefficients = [rng.choice(small) if rng.random() < 0.8 else 0 for _ in range(rng.randint(1, 5))]
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    # Large numbers, as a careless or hostile teacher types them.
    for a in (200, 1000, 10**9):
        k = sympy.nextprime(int(sympy.integer_nthroot(2**127 // a, 3)[0]))
        found.append(sympy.Poly(a * x**3 + k, x))
    found.append(sympy.Poly(10**9 * x**3 + 6000000001, x))
    # Roots closer to each other or to 0 than two decimals show.
    found.append(sympy.Poly(x**4 - 10**6 * x**2 + 1, x))
    found.append(sympy.Poly((x - sympy.Rational(1, 1000)) * (x - sympy.Rational(1, 999)) * (x**2 - 2), x))
    found.append(sympy.Poly(x**3 - 3 * x + sympy.Rational(1, 10**9), x))
    found.append(sympy.Poly(x**4 + 74528151 * x**3 + 7924 * x**2 - 9882656 * x + 7, x))
    found.append(sympy.Poly(-x**4 + 57777641 * x**3 + 646127 * x**2 + 36035336 * x - 975035099, x))
    found.append(sympy.Poly(-4 * x**4 - sympy.Rational(6833, 783) * x**3
                            + sympy.Rational(82293165, 367) * x**2 + 671 * x
                            + sympy.Rational(2359, 2607), x))
    found.append(sympy.Poly(x**2 / sympy.Integer(10)**38 - sympy.Integer(10)**38, x))
    found.append(sympy.Poly(x**2 - sympy.Rational(2**127 - 1, 4), x))
    found.append(sympy.Poly(x**4 + 40000 * x**3 + 7 * x**2, x))
    found.append(sympy.Poly(x**4 - 9588 * x**3 + 621 * x**2 + 64 * x - 676, x))
    found.append(sympy.Poly(720720 * x**3 + x + 963761198400, x))
    found.append(sympy.Poly(x**4 - sympy.Rational(8, 75) * x**3 + sympy.Rational(19339, 866250) * x**2
                            - sympy.Rational(2, 1925) * x - sympy.Rational(7586897, 23431408), x))
    # Multiple and rational roots beyond the candidates a student tries.
    found.append(sympy.Poly(sympy.expand((x - 10**13)**2 * (x + 3)), x))
    found.append(sympy.Poly(sympy.expand((3 * x - 10**13)**3 * (x + 1)), x))
    found.append(sympy.Poly(sympy.expand((x**2 - 2)**2 * 10**15), x))
    for _ in range(40):
        # Integer cubics and quartics with four-digit coefficients.
        coefficients = [rng.randint(-9999, 9999) for _ in range(rng.choice((4, 5)))]
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    for _ in range(30):
        # One coefficient near 10⁸, or fractions of five digits.
        coefficients = [rng.randint(-9999, 9999) for _ in range(5)]
        coefficients[rng.randint(0, 3)] = rng.randint(10**7, 10**8) * rng.choice((1, -1))
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    for _ in range(12):
        # Up to the limit: numerators and denominators of up to 40 digits.
        coefficients = [sympy.Rational(rng.randint(-10**rng.randint(1, 40), 10**rng.randint(1, 40)),
                                       rng.randint(1, 10**rng.randint(1, 40))) for _ in range(5)]
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    return [p for p in found if p.degree() <= 4]


def rounded_hundredths(value, places=2):
    """10^places·value rounded to a whole number, a half away from 0, exactly."""
    if value.is_Rational:
        w = 10**places * value
        size = sympy.floor(abs(w) + sympy.Rational(1, 2))
        return int(size if w >= 0 else -size)
    # Irrational: never half way; 150 digits decide it.
    w = sympy.N(10**places * value, 150)
    size = int(sympy.floor(abs(w) + sympy.Rational(1, 2)))
    return size if w >= 0 else -size


def rational(text):
    n, d = text.split("/")
    return sympy.Rational(int(n), int(d))


def parse(output):
    blocks, block = [], []
    for line in output.splitlines():
        if line == "end":
            blocks.append(block)
            block = []
        else:
            block.append(line.split())
    return blocks


def real_roots(p):
    """Distinct real roots with multiplicities, ascending."""
    if p.is_zero or p.degree() <= 0:
        return []
    return sorted(sympy.roots(p, filter="R", multiple=False).items(), key=lambda item: float(item[0])) \
        if all(r.is_real is not None for r in sympy.roots(p, multiple=False)) else None


def check(p, block, failures):
    expr = p.as_expr()
    f1, f2, f3 = (sympy.diff(expr, x, k) for k in (1, 2, 3))
    checked = 0
    for what, poly in (("zero", expr), ("extremum", f1), ("inflection", f2)):
        if what == "extremum" and p.degree() < 2 or what == "inflection" and p.degree() < 3:
            expected_roots = []
        else:
            P = sympy.Poly(poly, x)
            expected_roots = [] if P.is_zero or P.degree() <= 0 else \
                [(r, m) for r, m in sympy.polys.polyroots.roots(P, multiple=False).items()]
            real = sympy.Poly(poly, x).real_roots() if not P.is_zero and P.degree() > 0 else []
            expected_roots = {}
            for r in real:
                expected_roots[r] = expected_roots.get(r, 0) + 1
            expected_roots = sorted(expected_roots.items(), key=lambda item: float(item[0].evalf(50)))
        got = [line for line in block if line[0] == what]
        if len(got) != len(expected_roots):
            failures.append(f"{expr}: {what}s {len(got)} instead of {len(expected_roots)}")
            continue
        # The decimals shown: rounded right, and each root told from its
        # neighbours and, unless it is 0, from 0.
        shown = []
        for line, (root, _) in zip(got, expected_roots):
            places, decimals = int(line[-2]), int(line[-1])
            if rounded_hundredths(root, places) != decimals:
                failures.append(f"{expr}: {what} {root.evalf(30)} shown as {decimals}e-{places}")
            if decimals == 0 and root != 0:
                failures.append(f"{expr}: {what} {root.evalf(30)} shown as 0")
            shown.append(sympy.Rational(decimals, 10**places))
        if len(set(shown)) != len(shown):
            failures.append(f"{expr}: two {what}s shown alike: {shown}")
        for line, (root, multiplicity) in zip(got, expected_roots):
            kind, form = line[1], line[2]
            value = root.evalf(60)
            line = line[:line.index("@")]
            tail = line[line.index("~") + 1:]
            if rounded_hundredths(root) != int(tail[0]):
                failures.append(f"{expr}: {what} {value} shown as {int(tail[0]) / 100}")
            if what != "zero":
                height = expr.subs(x, root)
                if rounded_hundredths(height) != int(tail[1]):
                    failures.append(f"{expr}: f({value}) = {sympy.N(height, 30)} "
                                    f"shown as {int(tail[1]) / 100}")
            if form == "exact":
                r, s, d, m = rational(line[3]), rational(line[4]), int(line[5]), int(line[6])
                mine = r + s * sympy.sqrt(d)
                if sympy.simplify(mine - root) != 0:
                    failures.append(f"{expr}: {what} {mine} is not {root}")
                if what != "zero":
                    y = rational(tail[2]) + rational(tail[3]) * sympy.sqrt(d)
                    if sympy.simplify(y - expr.subs(x, mine)) != 0:
                        failures.append(f"{expr}: f({mine}) = {y}?")
            else:
                low, high, m = rational(line[3]), rational(line[4]), int(line[5])
                if not (low < value < high):
                    failures.append(f"{expr}: {what} {value} not in ]{low}; {high}[")
            if m != multiplicity:
                failures.append(f"{expr}: {what} at {value} counted {m} times, not {multiplicity}")
            # The kind, by SymPy's own derivatives: the first that is not 0.
            if what != "zero":
                expected = kind_at(expr, root, what)
                if expected != kind:
                    failures.append(f"{expr}: {what} at {value} is {kind}, SymPy says {expected}")
            checked += 1
    return checked


def kind_at(expr, root, what):
    start = 2 if what == "extremum" else 3
    for order in range(start, 6):
        value = sympy.diff(expr, x, order).subs(x, root)
        # Decided by 100 digits where they show the sign, else exactly.
        approximate = sympy.N(value, 100)
        if abs(approximate) < sympy.Float(10, 100)**-60:
            value = sympy.simplify(value)
        else:
            value = approximate
        if value != 0:
            odd = (order - start) % 2 == 1
            if what == "extremum":
                if odd:
                    return "S"
                return "T" if value > 0 else "H"
            return "-" if odd else "W"
    return "?"


def main():
    program = sys.argv[1]
    ps = polynomials()
    lines = "\n".join(" ".join(str(c) for c in reversed(p.all_coeffs())) for p in ps) + "\n"
    output = subprocess.run([program], input=lines, capture_output=True, text=True, check=True).stdout
    blocks = parse(output)
    failures = []
    checked = 0
    for p, block in zip(ps, blocks):
        checked += check(p, block, failures)
    for failure in failures[:30]:
        print("FAILED:", failure)
    print(f"{len(ps)} polynomials, {checked} points compared with SymPy, {len(failures)} differences")
    sys.exit(1 if failures or len(blocks) != len(ps) or checked < 1000 else 0)


main()
