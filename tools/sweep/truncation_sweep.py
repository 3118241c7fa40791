#!/usr/bin/env python3
"""The truncation sweep: does every shipped file that breaks get named?

Each file under the assets folder is cut, in a copy of the folder, to half its bytes and to none,
one cut per run; the game then plays about ten seconds headless on that copy, with a fresh store,
through a script that visits the begin screen, the store, the home and back, and play (a tap to
start, then a held finger). Per file and cut the run is one of:

  crash   the program died of a signal, an AddressSanitizer or UBSan report, or ran past its time
  named   it said which file broke (the file's resource path is in its error lines)
  silent  it said nothing of the file

Exit status 1 when any run crashed or was silent. The summary line counts each.

  tools/sweep/truncation_sweep.py [--program build/release/app/corneroffice] [--assets DIR] [-j 4]
                                  [--only SUBSTRING] [--verbose]
"""

import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Seconds of game time at --dt 0.02: the begin screen's store button, the store's close button once
# it has slid in, the home button, the home screen's work button once the mask has opened, then a
# tap on the begin screen's start area and a finger held in play to the end. Positions are
# fractions of the game area from its lower-left corner.
SCRIPT = """\
# the store, and back
at 0.2 down 0.106 0.578
at 0.3 up
at 1.2 down 0.921 0.727
at 1.3 up
# the home, and back to work
at 2.0 down 0.106 0.469
at 2.1 up
at 4.4 down 0.1435 0.091
at 4.5 up
# play: the start tap, then work
at 7.0 down 0.5 0.5
at 7.1 up
at 7.4 down 0.5 0.4
"""
FRAMES = 500  # ten seconds at 0.02
TIMEOUT = 120  # wall seconds a run may take before it counts as a hang

CRASH_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "Segmentation fault")


def shipped_files(assets):
    return sorted(p.relative_to(assets).as_posix() for p in assets.rglob("*") if p.is_file())


def names(err, rel):
    """Whether the run's lines name rel: its file name or its resource path (no extension)."""
    stem = rel.rsplit(".", 1)[0]
    return rel in err or f"'{stem}'" in err or f"{stem}:" in err or f"{stem} " in err


def run_one(program, assets, rel, cut, scratch):
    """One run on a copy of the assets with rel cut ("half" or "zero"): (verdict, exit, first line)."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="sweep-", dir=scratch))
    try:
        copy = work / "assets"
        shutil.copytree(assets, copy, symlinks=False)
        target = copy / rel
        data = target.read_bytes()
        target.write_bytes(data[: len(data) // 2] if cut == "half" else b"")
        script = work / "script.txt"
        script.write_text(SCRIPT)
        env = dict(os.environ, XDG_STATE_HOME=str(work / "state"), XDG_DATA_HOME=str(work / "data"))
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        args = [program, "--headless", "--frames", str(FRAMES), "--dt", "0.02", "--seed", "1",
                "--assets", str(copy), "--prefs", str(work / "prefs.db"), "--script", str(script)]
        try:
            p = subprocess.run(args, env=env, capture_output=True, text=True, errors="replace", timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return "crash", "timeout", ""
        err = p.stderr
        lines = [l for l in err.splitlines() if l.strip()]
        if p.returncode < 0 or any(m in err for m in CRASH_MARKS):
            return "crash", p.returncode, lines[-1] if lines else ""
        if names(err, rel):
            first = next((l for l in lines if names(l, rel)), "")
            return "named", p.returncode, first
        return "silent", p.returncode, lines[0] if lines else ""
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=str(ROOT / "build/release/app/corneroffice"))
    parser.add_argument("--assets", default=str(ROOT / "assets"))
    parser.add_argument("-j", "--jobs", type=int, default=4)
    parser.add_argument("--only", default="", help="sweep only files whose path holds this")
    parser.add_argument("--verbose", action="store_true", help="print the line that named each file")
    a = parser.parse_args()

    program = str(pathlib.Path(a.program).resolve())
    assets = pathlib.Path(a.assets).resolve()
    if not os.access(program, os.X_OK):
        sys.exit(f"truncation_sweep: no program at {program} (build the release preset)")
    if not assets.is_dir():
        sys.exit(f"truncation_sweep: {assets} is not a folder")
    files = [f for f in shipped_files(assets) if a.only in f]
    cases = [(f, cut) for f in files for cut in ("half", "zero")]

    counts = {"crash": 0, "named": 0, "silent": 0}
    with tempfile.TemporaryDirectory(prefix="corneroffice-sweep-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
            futures = {pool.submit(run_one, program, assets, f, cut, scratch): (f, cut) for f, cut in cases}
            results = {}
            for future in concurrent.futures.as_completed(futures):
                results[futures[future]] = future.result()
    for f, cut in cases:
        verdict, code, line = results[(f, cut)]
        counts[verdict] += 1
        detail = f"  {line}" if (a.verbose or verdict != "named") and line else ""
        print(f"{verdict:6} {cut:4} exit {code!s:7} {f}{detail}")
    print(f"truncation_sweep: {len(cases)} runs over {len(files)} files: "
          f"{counts['crash']} crash, {counts['named']} named, {counts['silent']} silent")
    return 1 if counts["crash"] or counts["silent"] else 0


if __name__ == "__main__":
    sys.exit(main())
