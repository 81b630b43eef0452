#!/usr/bin/env python3
"""Prints an exported file as the independent readers see it, one JSON value per line:
for .xlsx every sheet's rows (openpyxl), number formats and comments of the "Data"
sheet; for .csv the rows (Python's csv module). Exit 2 when openpyxl is missing."""
import csv
import json
import sys

path = sys.argv[1]
if path.endswith(".csv"):
    with open(path, newline="", encoding="utf-8-sig") as f:
        print(json.dumps({"rows": list(csv.reader(f))}))
    sys.exit(0)
try:
    import openpyxl
except ImportError:
    sys.exit(2)
book = openpyxl.load_workbook(path)
# A comparison's workbook has a sheet per side and "Difference" instead of "Data".
data = book["Data"] if "Data" in book.sheetnames else book.worksheets[0]
print(json.dumps({
    "sheets": book.sheetnames,
    "rows": [list(r) for r in data.iter_rows(values_only=True)],
    "formats": [[c.number_format for c in r] for r in data.iter_rows()],
    "comments": [[c.comment.text if c.comment else None for c in r] for r in data.iter_rows()],
    "bold": [c.font.bold for c in data[int(data.freeze_panes[1:]) - 1]],
    "freeze": data.freeze_panes,
    "about": [list(r) for r in book["About"].iter_rows(values_only=True)],
    "sheetRows": {sheet.title: [list(r) for r in sheet.iter_rows(values_only=True)]
                  for sheet in book.worksheets},
}))
