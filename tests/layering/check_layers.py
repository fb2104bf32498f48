#!/usr/bin/env python3
"""Fails when an include crosses the layers the code keeps.

  engine/ never includes game/, content/ or app/; engine/core/ includes no other engine
  folder; game/ never includes content/ or app/; content/ never includes app/;
  game/data/ and game/util/ (the ground floor) include no other game folder; and the
  folders of engine/ and of game/ include each other in no cycle.

Usage: check_layers.py [ROOT]. Prints one line per broken rule, exits 1 if any.
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LAYERS = ("engine", "game", "content", "app")


def folder(path):
    """('game', 'data') for game/data/X.h; ('content', '') for content/X.h."""
    parts = path.split("/")
    if parts[0] not in LAYERS:
        return None
    return parts[0], (parts[1] if len(parts) > 2 else "")


def edges():
    for layer in LAYERS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, layer)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    src, dst = folder(rel), folder(inc)
                    if src and dst and src != dst:
                        yield rel, inc, src, dst


def main():
    problems = []
    graph = {}
    for rel, inc, (sl, sf), (dl, df) in edges():
        order = {"engine": 0, "game": 1, "content": 2, "app": 3}
        if order[dl] > order[sl]:
            problems.append(f"{rel}: {sl}/ includes {dl}/ above it ({inc})")
        if sl == dl == "engine" and sf == "core":
            problems.append(f"{rel}: engine/core/ includes engine/{df}/ ({inc})")
        if sl == dl == "game" and sf in ("data", "util"):
            problems.append(f"{rel}: game/{sf}/ is the ground floor but includes game/{df}/ ({inc})")
        if sl == dl and sl in ("engine", "game"):
            graph.setdefault((sl, sf), {}).setdefault((dl, df), rel + " -> " + inc)
    # A cycle among the folders of one layer means one of them sits too low.
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt, why in graph.get(node, {}).items():
            if state.get(nxt) == "open":
                loop = path[path.index(nxt):] + [nxt] if nxt in path else [node, nxt]
                problems.append("folders include each other in a cycle: "
                                + " -> ".join(f"{l}/{f}/" for l, f in loop) + f" (e.g. {why})")
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
