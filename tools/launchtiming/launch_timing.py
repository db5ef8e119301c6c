#!/usr/bin/env python3
"""Times launches of the game to its first presented frame, in a window.

    tools/launchtiming/launch_timing.py [--vexa BINARY] [--runs N] [--scene NAME]

Each run starts the binary with VEXA_LAUNCH_TIMING=1, which makes it print one line on stderr
once its first frame is presented: the time of each start-up step and the steady clock at that
moment. The launch time is that clock minus the clock read here just before the process was
started, so it includes loading the binary and its libraries. Without DISPLAY the script starts
its own Xvfb. It prints every run, then the minimum, median and maximum of each step, and the
machine's load average, which the figures depend on (a busy machine gives slower launches).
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vexa", default=os.environ.get("VEXA",
                                                         ROOT / "build/release/app/vexa"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--scene", default="Splash")
    args = parser.parse_args()
    if not Path(args.vexa).is_file():
        sys.exit("launch_timing: no game binary at %s (build first, or pass --vexa)" % args.vexa)
    if args.runs < 1:
        sys.exit("launch_timing: --runs needs at least 1")

    env = dict(os.environ, VEXA_LAUNCH_TIMING="1")
    xvfb = None
    if not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="vexa-launch-") as user_data:
            # One launch first, unmeasured, so the binary and the assets are in the file cache
            # as they are for any launch after the first.
            one_launch(args.vexa, args.scene, env, user_data)
            load_before = os.getloadavg()
            totals, steps = [], {}
            for i in range(args.runs):
                total, parts = one_launch(args.vexa, args.scene, env, user_data)
                totals.append(total)
                for name, ms in parts.items():
                    steps.setdefault(name, []).append(ms)
                print("run %2d: %6.1f ms  (%s)" % (i + 1, total, ", ".join(
                    "%s %.1f" % (n, ms) for n, ms in parts.items())))
            load_after = os.getloadavg()
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()

    print("\n%-14s %8s %8s %8s" % ("step (ms)", "min", "median", "max"))
    for name, values in steps.items():
        print("%-14s %8.1f %8.1f %8.1f" % (name, min(values), statistics.median(values),
                                           max(values)))
    print("%-14s %8.1f %8.1f %8.1f" % ("launch", min(totals), statistics.median(totals),
                                       max(totals)))
    print("\n%d launches of %s to the first presented frame of \"%s\"; load average %.1f before, "
          "%.1f after (%d cores)" % (args.runs, args.vexa, args.scene, load_before[0],
                                     load_after[0], os.cpu_count()))


if __name__ == "__main__":
    main()
