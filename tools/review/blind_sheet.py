#!/usr/bin/env python3
"""Prints a topic's typed answer boxes without their keys, for a blind reading.

    python3 tools/review/blind_sheet.py course 7 > sheet.txt
    python3 tools/review/blind_sheet.py course sample 60 20261213 > sample.txt

The second form draws 60 typed boxes of the whole course with the given seed and
prints only the pages that hold them, each with the boxes to fill.

Every box is named paper-page-letter (147-2-c is paper 147, page 2, box (c)),
as the pupil sees it. Passages keep their blanks as [(c) ___] and their marked
mistakes as [(c) goed]; nothing of the answers, explanations or areas is shown.
"""
import random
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


TYPED_SHAPES = {"cloze-with-bank", "editing", "cloze", "synthesis", "mock"}


def topic_pages(course, topic):
    """Yields (instructions, box ids, lines) for every page of a topic."""
    config = yaml.safe_load((course / "course.yaml").read_text())["topics"][topic - 1]
    for key in range(100 + 5 * topic - 4, 100 + 5 * topic + 1):
        pages = yaml.safe_load((course / "papers" / f"{key}.yaml").read_text())["pages"]
        for number, page in enumerate(pages, 1):
            out = [f"=== Paper {key}, page {number} ({config['name']}) ==="]
            box = 0
            for section in page.get("sections", [page]):
                box = print_section(section, key, number, box, out)
            yield config, [f"{key}-{number}-{letter(b + 1)}" for b in range(box)], out


def main():
    course = Path(sys.argv[1])
    if sys.argv[2] == "sample":
        count, seed = int(sys.argv[3]), int(sys.argv[4])
        topics = yaml.safe_load((course / "course.yaml").read_text())["topics"]
        pages = [page for t, c in enumerate(topics, 1) if c["shape"] in TYPED_SHAPES
                 for page in topic_pages(course, t)]
        boxes = sorted(random.Random(seed).sample([b for _, ids, _ in pages for b in ids], count))
        for config, ids, lines in pages:
            chosen = [b for b in ids if b in boxes]
            if chosen:
                print("\n".join([*lines, f"Instructions: {config['instructions']}",
                                 "Fill only: " + ", ".join(chosen), ""]))
        return
    topic = int(sys.argv[2])
    config = yaml.safe_load((course / "course.yaml").read_text())["topics"][topic - 1]
    out = [f"# {config['name']} (topic {topic})", f"Instructions: {config['instructions']}", ""]
    for _, _, lines in topic_pages(course, topic):
        out += lines + [""]
    print("\n".join(out))


if __name__ == "__main__":
    main()
