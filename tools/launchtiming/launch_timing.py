#!/usr/bin/env python3
"""Times launches of the game to its first presented frame, in a window.

    tools/launchtiming/launch_timing.py [--vexa BINARY]... [--runs N] [--scene NAME]

Each run starts the binary with VEXA_LAUNCH_TIMING=1, which makes it print one line on stderr
once its first frame is presented: the time of each start-up step and the steady clock at that
moment. The launch time is that clock minus the clock read here just before the process was
started, so it includes loading the binary and its libraries. Without DISPLAY the script starts
its own Xvfb. It prints every run, then the minimum, median and maximum of each step, and the
machine's load average, which the figures depend on (a busy machine gives slower launches).
Given several binaries, it takes turns between them, so that they are compared under the same
load.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STEP = re.compile(r" ([a-z ]+?) ([0-9.]+) ms,")
CLOCK = re.compile(r"steady clock ([0-9]+) ns")


def start_xvfb():
    """A private Xvfb on a free display; returns (process, display)."""
    if not shutil.which("Xvfb"):
        sys.exit("launch_timing: no DISPLAY and no Xvfb to start")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("launch_timing: Xvfb did not start")
    return xvfb, ":" + number


def one_launch(vexa, scene, env, user_data):
    """Starts the game once; returns (launch ms, {step: ms}) or exits with its error output."""
    command = [str(vexa), "--scene", scene, "--seconds", "0.001", "--dt", "0.0001",
               "--user-data", user_data]
    before = time.monotonic_ns()
    run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True, timeout=60)
    line = next((l for l in run.stderr.splitlines() if l.startswith("launch:")), None)
    if run.returncode != 0 or line is None:
        sys.exit("launch_timing: %s exited with %d and printed no timing:\n%s"
                 % (vexa, run.returncode, run.stderr))
    presented = int(CLOCK.search(line).group(1))
    steps = {name: float(ms) for name, ms in STEP.findall(line)}
    steps["before main"] = (presented - before) / 1e6 - float(
        re.search(r"main to first frame ([0-9.]+) ms", line).group(1))
    return (presented - before) / 1e6, steps


def summary(steps, totals):
    print("%-20s %8s %8s %8s" % ("step (ms)", "min", "median", "max"))
    for name, values in list(steps.items()) + [("launch", totals)]:
        print("%-20s %8.1f %8.1f %8.1f" % (name, min(values), statistics.median(values),
                                           max(values)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vexa", action="append",
                        help="game binary (repeatable; default build/release/app/vexa)")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--scene", default="Splash")
    args = parser.parse_args()
    binaries = [str(Path(v).resolve()) for v in
                args.vexa or [os.environ.get("VEXA", str(ROOT / "build/release/app/vexa"))]]
    for vexa in binaries:
        if not Path(vexa).is_file():
            sys.exit("launch_timing: no game binary at %s (build first, or pass --vexa)" % vexa)
    if args.runs < 1:
        sys.exit("launch_timing: --runs needs at least 1")

    env = dict(os.environ, VEXA_LAUNCH_TIMING="1")
    xvfb = None
    if not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
    results = {vexa: ([], {}) for vexa in binaries}
    try:
        with tempfile.TemporaryDirectory(prefix="vexa-launch-") as user_data:
            # One launch of each first, unmeasured, so that the binaries and the assets are in
            # the file cache as they are for any launch after the first.
            for vexa in binaries:
                one_launch(vexa, args.scene, env, user_data)
            load_before = os.getloadavg()
            for i in range(args.runs):
                for vexa in binaries:
                    total, parts = one_launch(vexa, args.scene, env, user_data)
                    totals, steps = results[vexa]
                    totals.append(total)
                    for name, ms in parts.items():
                        steps.setdefault(name, []).append(ms)
                    print("run %2d%s: %6.1f ms  (%s)" % (
                        i + 1, "" if len(binaries) == 1 else " of " + vexa, total,
                        ", ".join("%s %.1f" % (n, ms) for n, ms in parts.items())))
            load_after = os.getloadavg()
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()

    for vexa in binaries:
        totals, steps = results[vexa]
        print("\n%s:" % vexa)
        summary(steps, totals)
    print("\n%d launches each to the first presented frame of \"%s\"; load average %.1f before, "
          "%.1f after (%d cores)" % (args.runs, args.scene, load_before[0], load_after[0],
                                     os.cpu_count()))


if __name__ == "__main__":
    main()
