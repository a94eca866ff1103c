#!/usr/bin/env python3
"""The points of class tests add up in every format.

Usage: check_point_sums.py SHEET_PROGRAM

Makes class tests of every kind of task and part, by default and with the
teacher's points, in BE and in Punkte, as HTML, LaTeX and Word, and reads
each back without the program (read_formats.py). In each version: every
step's share adds up to its part's points, the parts to their task's, each
task's "zusammen" to the sub-tasks' points and to the task's in the key,
the sub-tasks are the key's parts with the same points, and the tasks to
the test's total; "1 Punkt" in the singular, any other number in the
plural. Exits 1 with each sum that fails.
"""
import io
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from read_formats import faults, read_docx, read_html, read_latex  # noqa: E402

DISCUSSION = "--aufgabe=3:alle,graph --aufgabe=4:nullstellen,extrempunkte,monotonie,graph"
TESTS = [
    f"{DISCUSSION} --gruppen=2 --zufall=3",
    f"{DISCUSSION} --gruppen=2 --zufall=3 --punkte=alle:2",
    # The division written out in every format, with the same points.
    f"{DISCUSSION} --gruppen=2 --zufall=8 --division=polynomdivision --punkte=ableitungen:2",
    f"{DISCUSSION} --zufall=5 --punkte=nullstellen:7,extrempunkte:1,graph:5,symmetrie:0 --be",
    f"{DISCUSSION} --zufall=6 --kurz --punkte=wendepunkte:9",
    "--funktion=x^3-3x+1 --funktion=(x-2)^4 --teile=alle --punkte=nullstellen:3",
    "--aufgabe=tangente:tangente,normale,wendetangente,steigung,beruehrung,von-aussen,schnittwinkel "
    "--aufgabe=flaeche:stammfunktion,integral,flaeche,flaeche-intervall,flaeche-zwischen "
    "--gruppen=2 --zufall=4 --be",
    "--aufgabe=steckbrief:3 --aufgabe=steckbrief:4,nullstellen --aufgabe=steckbrief:2 --zufall=7 "
    "--punkte=steckbrief:13",
    # A task of one point: "1 Punkt".
    "--aufgabe=3:symmetrie --aufgabe=4:symmetrie,y-achse --zufall=2",
]


def number(text):
    return int(re.search(r"(\d+)", text).group(1))


def check_words(where, text):
    """"1 Punkt", "(2 Punkte)", "3 P.", "4 BE": the number and its word agree."""
    for value, word in re.findall(r"(\d+) (Punkte|Punkt)", text):
        if (word == "Punkt") != (value == "1"):
            faults.append(f"{where}: \"{value} {word}\" in \"{text}\"")


def check_version(where, exercises, key):
    """One version: its students' tasks and its key's."""
    # The students' sheet: each task its sub-tasks and their sum.
    tasks, subtasks = [], []
    total = None
    for kind, text in exercises:
        check_words(where, text)
        if kind == "subtask":
            subtasks.append(number(re.search(r"\((\d+ (?:P\.|BE))\)$", text).group(1)))
        elif kind == "together":
            if sum(subtasks) != number(text):
                faults.append(f"{where}: sub-tasks {subtasks} under \"{text}\"")
            tasks.append((subtasks, number(text)))
            subtasks = []
        elif kind == "reached":
            total = number(text.split("von", 1)[1])
    if total != sum(t for _, t in tasks):
        faults.append(f"{where}: the total {total} for tasks of {[t for _, t in tasks]}")
    # The key: each task its parts, each part its steps.
    key_tasks = []
    for kind, text in key:
        check_words(where + ", key", text)
        if kind == "task":
            key_tasks.append((number(text), []))
        elif kind == "part":
            key_tasks[-1][1].append([number(text), []])
        elif kind == "step":
            key_tasks[-1][1][-1][1].append(number(text))
    for n, (task_points, parts) in enumerate(key_tasks, 1):
        if sum(p for p, _ in parts) != task_points:
            faults.append(f"{where}: Aufgabe {n} of {task_points} over parts of "
                          f"{[p for p, _ in parts]}")
        for part_points, steps in parts:
            if sum(steps) != part_points:
                faults.append(f"{where}: Aufgabe {n}, a part of {part_points} over steps {steps}")
    students = [(s, t) for s, t in tasks]
    given = [([p for p, _ in parts], t) for t, parts in key_tasks]
    if students != given:
        faults.append(f"{where}: the students' sheet asks {students}, the key gives {given}")


def check_sheet(where, tagged):
    sections, at = [], None
    for kind, text in tagged:
        if kind == "section":
            at = []
            sections.append(at)
        elif at is not None:
            at.append((kind, text))
    # The exercises of each version, then the key of each, in the same order.
    half = len(sections) // 2
    if half == 0 or len(sections) != 2 * half:
        faults.append(f"{where}: {len(sections)} sections")
        return
    for v in range(half):
        check_version(f"{where}, version {v + 1}", sections[v], sections[half + v])


def main():
    program = sys.argv[1]
    checked = 0
    for options in TESTS:
        arguments = [program, *options.split(), "--klassenarbeit"]
        for name, read in (("html", lambda b: read_html(b.decode())),
                           ("latex", lambda b: read_latex(b.decode())),
                           ("docx", lambda b: read_docx(io.BytesIO(b)))):
            out = subprocess.run([*arguments, f"--format={name}"], capture_output=True,
                                 check=True).stdout
            check_sheet(f"{name} of {options}", read(out)["tagged"])
            checked += 1
    if faults:
        print("\n".join(faults), file=sys.stderr)
        sys.exit(1)
    print(f"{checked} sheets: every sum holds")


if __name__ == "__main__":
    main()
