#!/usr/bin/env python3
"""Checks the built exercises against SymPy, an independent computer algebra
system: a fixed sample of every pool (degree 3 and 4, each kind of values)
is discussed afresh and must keep the pool's promises:
  - whole coefficients of at most 100 in magnitude, the degree asked for;
  - every real zero, extreme, saddle and inflection place a whole number, a
    fraction or a square root of one (a number of degree at most 2 over the
    rationals), never one only a numerical method finds;
  - extreme and saddle points whole (x and y) unless square roots are
    allowed (wurzeln); inflection points whole too for ganz;
  - no coordinate of a point above 100 in magnitude.

Usage: check_built_with_sympy.py DUMP_PROGRAM
Exit 77 (skipped) without SymPy, unless AUFGABEN_REQUIRE_SYMPY=1."""
import os
import subprocess
import sys

try:
    import sympy
except ImportError:
    print("SymPy is missing (Debian: python3-sympy)")
    sys.exit(1 if os.environ.get("AUFGABEN_REQUIRE_SYMPY") == "1" else 77)

x = sympy.Symbol("x")
LARGEST = 100
SAMPLE_EVERY = 23  # a prime, so that the sample is no pattern of the pool's order


def places(poly):
    """The distinct real roots with their multiplicities."""
    found = {}
    for r in sympy.real_roots(poly):
        found[r] = found.get(r, 0) + 1
    return found.items()


def by_hand(r):
    return sympy.degree(sympy.minimal_polynomial(r, x), x) <= 2


def is_whole(v):
    return sympy.nsimplify(v).is_integer


def check(degree, values, f, failures):
    name = f"{values} {f.as_expr()}"
    if f.degree() != degree or any(not c.is_integer or abs(c) > LARGEST for c in f.all_coeffs()):
        failures.append(f"{name}: coefficients or degree")
    f1, f2 = f.diff(x), f.diff(x).diff(x)
    for r, _ in places(f):
        if not by_hand(r) or abs(r) > LARGEST:
            failures.append(f"{name}: zero {r}")
    for r, times in places(f1):
        y = sympy.simplify(f.as_expr().subs(x, r))
        whole_wanted = values != "wurzeln"
        if not by_hand(r) or abs(r) > LARGEST or abs(y) > LARGEST:
            failures.append(f"{name}: extreme or saddle place {r}")
        elif whole_wanted and not (is_whole(r) and is_whole(y)):
            failures.append(f"{name}: extreme or saddle point ({r}|{y}) not whole")
    for r, times in places(f2):
        y = sympy.simplify(f.as_expr().subs(x, r))
        inflection = times % 2 == 1
        if not by_hand(r) or abs(r) > LARGEST or abs(y) > LARGEST:
            failures.append(f"{name}: inflection place {r}")
        elif values == "ganz" and inflection and not (is_whole(r) and is_whole(y)):
            failures.append(f"{name}: inflection point ({r}|{y}) not whole")


def main():
    output = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True).stdout
    pools = {}
    for line in output.splitlines():
        words = line.split()
        coefficients = [sympy.Rational(w) for w in words[2:]]
        poly = sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x)
        pools.setdefault((int(words[0]), words[1]), []).append(poly)
    failures = []
    for (degree, values), pool in sorted(pools.items()):
        if len(pool) != len(set(p.as_expr() for p in pool)):
            failures.append(f"degree {degree} {values}: a function twice")
        for f in pool[::SAMPLE_EVERY]:
            check(degree, values, f, failures)
        print(f"degree {degree}, {values}: {len(pool)} exercises, {len(pool[::SAMPLE_EVERY])} checked")
    if len(pools) != 6:
        failures.append(f"expected 6 pools, found {len(pools)}")
    for failure in failures[:40]:
        print(failure)
    sys.exit(1 if failures else 0)


main()
