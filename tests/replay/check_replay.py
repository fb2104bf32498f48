#!/usr/bin/env python3
"""Records runs and replays them: the replay's final dump must equal the recorded one byte
for byte, and a recording whose inputs were tampered with must be reported as different.
  check_replay.py PATH/TO/knifecourse
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, **kw)


def last_json(stdout):
    lines = [l for l in stdout.splitlines() if l.strip()]
    return [json.loads(l) for l in lines]


def check(game, tmp, name, record_args):
    rec = os.path.join(tmp, name + ".jsonl")
    r = run([game, "--data-dir", os.path.join(tmp, name), "--record", rec] + record_args)
    if r.returncode != 0:
        return f"{name}: the recorded run failed ({r.returncode}): {r.stderr[-400:]}"
    lines = [json.loads(l) for l in open(rec) if l.strip()]
    if "record" not in lines[0] or "end" not in lines[-1]:
        return f"{name}: the recording has no header or no end"
    recorded = lines[-1]["dump"]
    p = run([game, "--replay", rec])
    out = last_json(p.stdout)
    if p.returncode != 0 or not out or "dump" not in out[-1]:
        return f"{name}: the replay failed ({p.returncode}): {p.stdout[-400:]} {p.stderr[-400:]}"
    replayed = out[-1]["dump"]
    a = json.dumps(recorded, sort_keys=True, ensure_ascii=False)
    b = json.dumps(replayed, sort_keys=True, ensure_ascii=False)
    if a != b:
        return f"{name}: the replay's dump differs from the recording's"
    print(f"ok   {name}: {len(lines) - 2} inputs, frame {recorded['frame']}, "
          f"knife at {recorded['knife']['position'] if recorded.get('knife') else None}, "
          f"MainScore {recorded['values'].get('MainScore')}")

    # Without its taps the run cannot end the same way: the replay must say so.
    if any("pointer" in l for l in lines):
        tampered = os.path.join(tmp, name + "-tampered.jsonl")
        moved = [l for l in lines if "pointer" not in l]
        with open(tampered, "w") as f:
            f.write("\n".join(json.dumps(l) for l in moved) + "\n")
        t = run([game, "--replay", tampered])
        out = last_json(t.stdout)
        if t.returncode != 1 or not out or "differs from the recording" not in out[-1].get("error", ""):
            return f"{name}: a tampered recording was not reported ({t.returncode}): {t.stdout[-300:]}"
        print(f"ok   {name}: a tampered recording is reported: {out[-1]['error']}")

    # A command no recorder writes (one that would write a file) is skipped, not run.
    injected = os.path.join(tmp, name + "-injected.jsonl")
    shot = os.path.join(tmp, name + "-injected.png")
    with open(injected, "w") as f:
        f.write("\n".join(json.dumps(l) for l in lines[:1] + [{"frame": 3, "command": "screenshot " + shot}]
                          + lines[1:]) + "\n")
    i = run([game, "--replay", injected])
    if i.returncode != 0 or "skipped the command" not in i.stderr or os.path.exists(shot):
        return f"{name}: an injected command was not skipped ({i.returncode})"
    print(f"ok   {name}: an injected command is skipped")
    return None


def check_bad_files(game, tmp):
    """A file that is not a recording is a bad option; one cut short plays to its last input."""
    junk = os.path.join(tmp, "junk.jsonl")
    with open(junk, "w") as f:
        f.write('{"frame": 3, "pointer": [1, 2], "down": true}\n')
    j = run([game, "--replay", junk])
    if j.returncode != 2 or "is not a recording" not in j.stderr or j.stdout.strip():
        return f"a file that is not a recording was not refused ({j.returncode}): {j.stderr[-200:]}"
    print("ok   a file that is not a recording is refused: " + j.stderr.strip().splitlines()[-1])
    lines = [l for l in open(os.path.join(tmp, "script.jsonl")) if l.strip()]
    cut = os.path.join(tmp, "cut.jsonl")
    with open(cut, "w") as f:
        f.writelines(lines[:-1])
    c = run([game, "--replay", cut])
    out = last_json(c.stdout)
    last_input = json.loads(lines[-2])["frame"]
    if c.returncode != 0 or not out or out[-1]["dump"]["frame"] != last_input or "has no end" not in c.stderr:
        return f"a recording cut short did not play to its last input ({c.returncode})"
    print(f"ok   a recording cut short plays to its last input (frame {last_input})")
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    game = sys.argv[1]
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(HERE, "recorded.script")
        for name, args in [
            ("autoplay", ["--autoplay", "1", "--seed", "5", "--clock", "2026-12-23T10:00:00"]),
            ("script", ["--headless", "--script", script, "--seed", "3", "--fps", "50"]),
        ]:
            problem = check(game, tmp, name, args)
            if problem:
                problems.append(problem)
        problem = check_bad_files(game, tmp)
        if problem:
            problems.append(problem)
    for p in problems:
        print("FAIL " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
