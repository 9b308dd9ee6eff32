#!/usr/bin/env python3
"""lumivara-cli bill -o on a copy of the demo: each export, read back by a
reader of its own format (Python's csv and sqlite3), holds the articles of
the JSON bill, and the costs add up to its net total.

    bill-exports-read-back.py LUMIVARA_CLI DEMO_PROJECT
"""
import csv
import json
import math
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

cli, demo = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*arguments):
    done = subprocess.run([cli, "bill", *arguments], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"lumivara-cli bill {' '.join(arguments)}: status {done.returncode}\n{done.stderr}")
    return done.stdout


with tempfile.TemporaryDirectory() as folder:
    work = Path(folder)
    project = work / "demo.CQVZ"
    shutil.copy(demo, project)
    bill = json.loads(run(str(project), "--json", "--lang", "en"))
    articles = bill["articles"]
    check(len(articles) > 5, "the demo bill has articles")

    # CSV: the header, then the JSON's articles field by field.
    for name in ("bill.csv", "bill.txt", "bill.db"):
        run(str(project), "--lang", "en", "-o", str(work / name))
    raw = (work / "bill.csv").read_bytes()
    check(raw.startswith(b"\xef\xbb\xbf"), "CSV begins with a byte-order mark")
    with open(work / "bill.csv", encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    check(rows[0] == ["Code", "Short description", "Category", "Unit", "Quantity needed", "Quantity ordered",
                      "Content", "Packages", "Unit price", "Cost", "VAT %", "Description"], f"CSV header {rows[0]}")
    check(len(rows) == len(articles) + 1, f"CSV has {len(rows) - 1} articles, the bill {len(articles)}")
    for row, article in zip(rows[1:], articles):
        expected = [article["Codice"], article["dbREVE"], article["NomeFiltro"], article["um"]]
        check(row[:4] == expected, f"CSV texts {row[:4]} != {expected}")
        numbers = [float(v) for v in row[4:11]]
        # What is ordered is the units times their content; it comes in whole packages of the content.
        wanted = [article["QUANT"], article["N"] * article["conf"], None, None, article["PrezzoUN"], article["Costo"],
                  article["iva"]]
        check(all(b is None or math.isclose(a, b, abs_tol=1e-9) for a, b in zip(numbers, wanted)),
              f"{article['Codice']}: CSV numbers {numbers} != {wanted}")
        check(math.isclose(numbers[2] * numbers[3], numbers[1], abs_tol=1e-9),
              f"{article['Codice']}: {numbers[3]} packages of {numbers[2]} are not {numbers[1]}")
        check(row[8] == f"{article['PrezzoUN']:.2f}" and row[9] == f"{article['Costo']:.2f}",
              f"{article['Codice']}: price and cost with two decimals")
    total = sum(float(row[9]) for row in rows[1:])
    check(math.isclose(total, bill["totals"]["TNetto"], abs_tol=0.005), f"CSV costs {total} != TNetto")

    # Text: one line of seven fields per article, then one empty line.
    lines = (work / "bill.txt").read_bytes().decode("utf-8").split("\r\n")
    check(lines[-2:] == ["", ""], "text ends with one empty line")
    check(len(lines) == len(articles) + 2, f"text has {len(lines) - 2} lines for {len(articles)} articles")
    for line, article in zip(lines, articles):
        fields = line.split("\t")
        check(len(fields) == 8 and fields[7] == "", f"text line of seven fields: {line!r}")
        check(fields[0] == article["Codice"] and int(fields[3]) == article["QUANT"], f"text line {line!r}")

    # Layout database: one row per article, units billed as Cantidad.
    with sqlite3.connect(work / "bill.db") as layout:
        stored = layout.execute("SELECT Codigo, Cantidad, Precio FROM Layout ORDER BY rowid").fetchall()
    check(stored == [(a["Codice"], a["N"], a["PrezzoUN"]) for a in articles], f"layout rows {stored}")

    # Another extension writes nothing and is a usage error.
    done = subprocess.run([cli, "bill", str(project), "-o", str(work / "bill.ods")], capture_output=True)
    check(done.returncode == 2 and not (work / "bill.ods").exists(), "bill.ods is a usage error")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
