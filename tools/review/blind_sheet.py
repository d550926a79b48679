#!/usr/bin/env python3
"""Prints a topic's typed answer boxes without their keys, for a blind reading.

    python3 tools/review/blind_sheet.py course 7 > sheet.txt

Every box is named paper-page-letter (147-2-c is paper 147, page 2, box (c)),
as the pupil sees it. Passages keep their blanks as [(c) ___] and their marked
mistakes as [(c) goed]; nothing of the answers, explanations or areas is shown.
"""
import re
import sys
from pathlib import Path

import yaml

MARKER = re.compile(r"\[(\d+)(?::([^\]]*))?\]")


def letter(n):
    return "abcdefghijklmnopqrstuvwxyz"[n - 1]


def passage_text(text):
    text = re.sub(r"\\[ \t]*\n", " / ", text)  # a kept line break shows as " / "
    paragraphs = [" ".join(p.split()) for p in re.split(r"\n\s*\n", text.strip())]

    def show(match):
        box = letter(int(match.group(1)))
        return f"[({box}) {match.group(2)}]" if match.group(2) is not None else f"[({box}) ___]"

    return "\n\n".join(MARKER.sub(show, p) for p in paragraphs)


def item_text(item):
    if "sentences" in item:
        return ("Join: " + " ".join(item["sentences"]) + "\n      -> " + item["combined"])
    return item["question"]


def print_section(section, key, page, box, out):
    if section.get("title"):
        out.append(f"## {section['title']}")
    if section.get("instructions"):
        out.append(f"Instructions: {section['instructions']}")
    if section.get("bank"):
        out.append("Word bank: " + ", ".join(section["bank"]))
    if section.get("passage"):
        out.append(passage_text(section["passage"]))
        count = len(MARKER.findall(section["passage"]))
        out.append("Boxes: " + ", ".join(f"{key}-{page}-{letter(box + i + 1)}" for i in range(count)))
        box += count
    for item in section.get("items", []):
        box += 1
        out.append(f"{key}-{page}-{letter(box)}  {item_text(item)}")
    return box


def main():
    course, topic = Path(sys.argv[1]), int(sys.argv[2])
    config = yaml.safe_load((course / "course.yaml").read_text())["topics"][topic - 1]
    out = [f"# {config['name']} (topic {topic})", f"Instructions: {config['instructions']}", ""]
    for key in range(100 + 5 * topic - 4, 100 + 5 * topic + 1):
        pages = yaml.safe_load((course / "papers" / f"{key}.yaml").read_text())["pages"]
        for number, page in enumerate(pages, 1):
            out.append(f"=== Paper {key}, page {number} ===")
            sections = page.get("sections", [page])
            box = 0
            for section in sections:
                box = print_section(section, key, number, box, out)
            out.append("")
    print("\n".join(out))


if __name__ == "__main__":
    main()
