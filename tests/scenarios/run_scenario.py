#!/usr/bin/env python3
"""Runs the headless game on a scenario file and checks the JSON lines it prints.

A scenario file is a runner script plus directive lines starting with "#!":
  #! args: --seed 3 --clock 2026-12-23T10:00:00   extra options (the data folder is given);
                                                   @NAME is the file NAME beside the scenario
  #! exit: 1                                       expected exit status (default 0)
  #! lines: 2                                      number of JSON lines printed
  #! expect 0: {"dump": {"frame": 10}}             line 0 contains this JSON (see match)
  #! has 0: {"dump": {"sdk": [{"call": "x"}]}}     the same, but each expected list element
                                                   may match any element of the actual list
  #! stderr: usage                                 standard error contains this text
  #! file: lang/English.xml @broken.xml            before the run, copy the file beside the
                                                   scenario to that path in the data folder
A line "---" starts another run of the game with the same data folder. A run whose args
hold --autoplay plays the built-in player instead of a script (its commands are ignored).
In an expectation, objects match when every expected key matches, "*" matches any value,
lists match element by element, and numbers match within 1e-6.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def match(expected, actual, path="$", subset=False):
    if expected == "*":
        return None
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return f"{path}: expected an object, got {json.dumps(actual)}"
        for key, value in expected.items():
            if key not in actual:
                return f"{path}: missing key {key!r}"
            problem = match(value, actual[key], f"{path}.{key}", subset)
            if problem:
                return problem
        return None
    if isinstance(expected, list) and subset:
        if not isinstance(actual, list):
            return f"{path}: expected a list, got {json.dumps(actual)}"
        for i, e in enumerate(expected):
            if all(match(e, a, f"{path}[?]", subset) for a in actual):
                return f"{path}: no element matches {json.dumps(e)}"
        return None
    if isinstance(expected, list):
        if not isinstance(actual, list) or len(actual) != len(expected):
            return f"{path}: expected {json.dumps(expected)}, got {json.dumps(actual)}"
        for i, (e, a) in enumerate(zip(expected, actual)):
            problem = match(e, a, f"{path}[{i}]")
            if problem:
                return problem
        return None
    if isinstance(expected, (int, float)) and not isinstance(expected, bool):
        if isinstance(actual, (int, float)) and not isinstance(actual, bool) and abs(expected - actual) <= 1e-6:
            return None
        return f"{path}: expected {expected}, got {json.dumps(actual)}"
    if expected != actual:
        return f"{path}: expected {json.dumps(expected)}, got {json.dumps(actual)}"
    return None


def parse_runs(text, here):
    runs = [{"script": [], "args": [], "exit": 0, "lines": None, "expect": [], "stderr": [], "files": []}]
    for line in text.splitlines():
        if line.strip() == "---":
            runs.append({"script": [], "args": [], "exit": 0, "lines": None, "expect": [], "stderr": [], "files": []})
            continue
        run = runs[-1]
        # Directives stay in the script as comments so error line numbers match the file.
        run["script"].append(line)
        if not line.startswith("#!"):
            continue
        directive, _, value = line[2:].partition(":")
        directive, value = directive.strip(), value.strip()
        if directive == "args":
            run["args"] += [os.path.join(here, a[1:]) if a.startswith("@") else a for a in value.split()]
        elif directive == "exit":
            run["exit"] = int(value)
        elif directive == "lines":
            run["lines"] = int(value)
        elif directive == "stderr":
            run["stderr"].append(value)
        elif directive == "file":
            dest, src = value.split()
            run["files"].append((dest, os.path.join(here, src[1:]) if src.startswith("@") else src))
        elif directive.startswith("expect "):
            run["expect"].append((int(directive.split()[1]), json.loads(value), False))
        elif directive.startswith("has "):
            run["expect"].append((int(directive.split()[1]), json.loads(value), True))
        else:
            raise SystemExit(f"unknown directive: {line}")
    return runs


def run_one(binary, run, data_dir, index):
    problems = []
    for dest, src in run["files"]:
        target = os.path.join(data_dir, dest)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(src, target)
    with tempfile.NamedTemporaryFile("w", suffix=".kcs", delete=False) as script:
        script.write("\n".join(run["script"]) + "\n")
    try:
        source = [] if "--autoplay" in run["args"] else ["--script", script.name]
        cmd = [binary, "--headless"] + source + ["--data-dir", data_dir] + run["args"]
        proc = subprocess.run(cmd, stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
    finally:
        os.unlink(script.name)
    out = proc.stdout.decode("utf-8", "replace")
    err = proc.stderr.decode("utf-8", "replace")
    lines = []
    for n, text in enumerate(out.splitlines()):
        try:
            lines.append(json.loads(text))
        except json.JSONDecodeError:
            problems.append(f"run {index}: stdout line {n} is not JSON: {text!r}")
    if proc.returncode != run["exit"]:
        problems.append(f"run {index}: exit status {proc.returncode}, expected {run['exit']}")
    if run["lines"] is not None and len(lines) != run["lines"]:
        problems.append(f"run {index}: {len(lines)} JSON lines, expected {run['lines']}")
    for n, expected, subset in run["expect"]:
        if n >= len(lines):
            problems.append(f"run {index}: no line {n} (got {len(lines)})")
            continue
        problem = match(expected, lines[n], subset=subset)
        if problem:
            problems.append(f"run {index}, line {n}: {problem}")
    for text in run["stderr"]:
        if text not in err:
            problems.append(f"run {index}: standard error lacks {text!r}")
    if problems:
        sys.stderr.write(f"--- run {index} stdout\n{out}--- run {index} stderr (tail)\n")
        sys.stderr.write("\n".join(err.splitlines()[-40:]) + "\n")
    return problems


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: run_scenario.py KNIFECOURSE SCENARIO")
    binary, scenario = sys.argv[1], sys.argv[2]
    with open(scenario, encoding="utf-8") as f:
        runs = parse_runs(f.read(), os.path.dirname(os.path.abspath(scenario)))
    problems = []
    with tempfile.TemporaryDirectory(prefix="kc-scenario-") as data_dir:
        for i, run in enumerate(runs):
            problems += run_one(binary, run, data_dir, i)
    for p in problems:
        print(f"{os.path.basename(scenario)}: {p}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
