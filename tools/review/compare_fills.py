#!/usr/bin/env python3
"""Sets two blind readings of a topic beside its key, one line per typed box.

    python3 tools/review/compare_fills.py course 7 fills-A.tsv fills-B.tsv > table.tsv

Columns: box, key (accepted answers joined by " | "), reader A's fills, reader B's
fills, and a flag: "open" when a reader wrote a fill (not marked "?") that the key
does not accept, "doubt" when only "?" fills differ, empty when both agree with it.
Fills files are the readers' own: box, tab, fills joined by " | ", tab, comment.
"""
import sys
from pathlib import Path

import yaml

from blind_sheet import letter


def accepted(answer):
    value = answer["answer"] if isinstance(answer, dict) else answer
    return [str(v) for v in value] if isinstance(value, list) else [str(value)]


def keys(course, topic):
    out = {}
    for key in range(100 + 5 * topic - 4, 100 + 5 * topic + 1):
        pages = yaml.safe_load((course / "papers" / f"{key}.yaml").read_text())["pages"]
        for number, page in enumerate(pages, 1):
            box = 0
            for section in page.get("sections", [page]):
                answers = list(section.get("answers", []))
                answers += [item["answer"] for item in section.get("items", [])]
                for answer in answers:
                    box += 1
                    out[f"{key}-{number}-{letter(box)}"] = accepted(answer)
    return out


def fills(path):
    out = {}
    for line in Path(path).read_text().splitlines():
        parts = line.split("\t")
        if len(parts) >= 2:
            out[parts[0].strip()] = ([f.strip() for f in parts[1].split("|") if f.strip()],
                                     parts[2].strip() if len(parts) > 2 else "")
    return out


def fold(text):
    return " ".join(text.lower().split())


def main():
    course, topic = Path(sys.argv[1]), int(sys.argv[2])
    readings = [fills(p) for p in sys.argv[3:]]
    for box, key in keys(course, topic).items():
        known = {fold(k) for k in key}
        flag = ""
        columns = []
        for reading in readings:
            found, comment = reading.get(box, ([], "missing"))
            for fill in found:
                if fold(fill.lstrip("?")) not in known:
                    flag = "doubt" if fill.startswith("?") and flag != "open" else "open"
            columns.append(" | ".join(found) + (f"  ({comment})" if comment else ""))
        print("\t".join([box, " | ".join(key), *columns, flag]))


if __name__ == "__main__":
    main()
