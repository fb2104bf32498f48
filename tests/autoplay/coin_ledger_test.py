#!/usr/bin/env python3
"""Every coin that enters the balance is counted once: over 200 autoplay levels, with the
built-in player taking or declining videos by its seeded choice, the per-level coins of
the summary add up to its total and to the balance the store holds afterwards. One run
with every video watched, one with the cut streak and the multiplier meter, and one on the
prize-wheel ending where the double-cash and extra-life videos and the publisher's videos
are never watched to the end.

The 200-level run and the two shorter variant runs go at once, each in its own process.

Usage: coin_ledger_test.py BINARY [LEVELS]
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

STREAK_AND_METER = {"publisher": {"remote": {"useMeterRw": True, "useCutMultiplier": True}}}
FAILING_VIDEOS = {
    "publisher": {"rewardedWatched": False, "remote": {"useSpinnWheelEnd": True}},
    "ads": {"result": {"*": "success", "level_win_mfzs": "failed", "level_fail_mfzs": "failed"}},
}


def run(binary, levels, seed, tmp, sdk=None):
    data = os.path.join(tmp, f"data-{seed}")
    args = [binary, "--autoplay", str(levels), "--seed", str(seed), "--clock", "2026-12-23T10:00:00",
            "--data-dir", data]
    if sdk:
        path = os.path.join(tmp, f"sdk-{seed}.json")
        with open(path, "w") as f:
            json.dump(sdk, f)
        args += ["--sdk", path]
    out = subprocess.run(args, capture_output=True, text=True, timeout=900)
    assert out.returncode == 0, f"autoplay exited {out.returncode}: {out.stderr[-2000:]}"
    lines = [json.loads(l) for l in out.stdout.splitlines()]
    levels_out, summary = lines[:-1], lines[-1]["autoplay"]
    assert len(levels_out) == levels, f"{len(levels_out)} level lines for {levels} levels"
    got = subprocess.run([binary, "--headless", "--script", "-", "--data-dir", data], input="get MainScore\n",
                         capture_output=True, text=True, timeout=60)
    balance = json.loads(got.stdout.splitlines()[0])["value"]
    per_level = sum(l["coins"] for l in levels_out)
    assert all(l["coins"] >= 0 for l in levels_out), "a level took coins away"
    assert per_level == summary["coins"], f"levels add to {per_level}, summary says {summary['coins']}"
    assert balance == per_level, f"balance {balance}, levels add to {per_level}"
    assert summary["coinMismatches"] == 0, f"{summary['coinMismatches']} count-ups missed their goal"
    return summary


def main():
    binary = sys.argv[1]
    levels = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    # The variants exercise other endings and answers; a quarter of the levels reaches each
    # of them many times over.
    runs = ((5, None, levels), (7, STREAK_AND_METER, max(1, levels // 4)), (6, FAILING_VIDEOS, max(1, levels // 4)))
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(len(runs)) as pool:
        jobs = [(seed, n, pool.submit(run, binary, n, seed, tmp, sdk)) for seed, sdk, n in runs]
        for seed, n, job in jobs:
            s = job.result()
            print(f"seed {seed}, {n} levels: {s['wins']} wins, {s['fails']} fails, {s['coins']} coins")
    return 0


if __name__ == "__main__":
    sys.exit(main())
