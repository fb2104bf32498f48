#!/usr/bin/env python3
"""The level report: a page with one plot per figure, both from a real autoplay run and
from recorded lines that include lost levels.

Usage: level_report_test.py BINARY
"""
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "level-report")
FIGURES = ["win-rate", "seconds", "cuts", "coins", "death-causes", "death-places"]


def check_page(path):
    text = open(path, encoding="utf-8").read()
    assert "<script" not in text and "http://" not in text.replace('xmlns="http://www.w3.org/2000/svg"', ""), \
        "the page must be self-contained"
    for fid in FIGURES:
        section = re.search(rf'<section id="{fid}">(.*?)</section>', text, re.S)
        assert section, f"no figure {fid}"
        assert section.group(1).count('<svg class="plot"') == 1, f"figure {fid} holds no single plot"
    return text


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        played = os.path.join(tmp, "played.html")
        subprocess.run([SCRIPT, "3", "--seeds", "1", "--binary", binary, "--out", played], check=True,
                       capture_output=True)
        check_page(played)

        lines = [
            {"level": 1, "world": 0, "result": "win", "cuts": 5, "coins": 90, "seconds": 20, "seed": 1},
            {"level": 1, "world": 0, "result": "fail", "cuts": 2, "coins": 0, "seconds": 9, "seed": 2,
             "cause": "death", "progress": 0.42},
            {"level": 2, "world": 1, "result": "fail", "cuts": 1, "coins": 0, "seconds": 120, "seed": 1,
             "cause": "timeout", "progress": 0.95},
        ]
        source = os.path.join(tmp, "run.jsonl")
        with open(source, "w") as f:
            f.write("not json\n" + "\n".join(json.dumps(l) for l in lines) + "\n")
        recorded = os.path.join(tmp, "recorded.html")
        subprocess.run([SCRIPT, "--from", source, "--out", recorded], check=True, capture_output=True)
        text = check_page(recorded)
        causes = re.search(r'<section id="death-causes">(.*?)</section>', text, re.S).group(1)
        assert ">death<" in causes and ">timeout<" in causes, "both causes are plotted"
        assert "world 1" in text, "worlds are marked"
        assert "Below 75 % won: 1, 2" in text, "hard levels are named"
    print("level report ok")


if __name__ == "__main__":
    main()
