#!/usr/bin/env python3
"""How much of a build's compile time a change to some files brings back.

Reads a finished build folder: every object's compile time from .ninja_log and the headers it
was compiled from (`ninja -t deps`), and prints the share of the total compile time spent on the
objects that depend on any of the given files, with the slowest of them. Measure in a clean build
without ccache (CCACHE_DISABLE=1), else cached objects count as nothing.

  scripts/rebuild-share.py BUILD_DIR src/data/card_enums.h [more files] [--top N] [--times CLEAN_DIR]

--times takes the compile times from another clean build of the same targets (an object
missing there counts with its time here): the share of a change measured against the times of
the tree before it, without a second clean build.

Adding a card changes src/data/card_enums.h and the master tables (assets/master), which only
rebuild the data asset, so that one header stands for it.
"""
import argparse
import os
import subprocess
import sys


def compile_times(build):
    times = {}
    with open(os.path.join(build, ".ninja_log")) as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _mtime, output, _hash = line.rstrip("\n").split("\t")
            if output.endswith(".o"):
                times[output] = int(end) - int(start)  # the latest run of an object wins
    return times


def dependents(build, files):
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    wanted = tuple(os.path.normpath(f) for f in files)
    hit, current = set(), None
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
        elif current and os.path.normpath(line.strip()).endswith(wanted):
            hit.add(current)
    return hit


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("files", nargs="+")
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--times", help="a clean build folder to take the compile times from")
    a = parser.parse_args()
    times = compile_times(a.build)
    if a.times:
        times.update({o: t for o, t in compile_times(a.times).items() if o in times})
    if not times:
        sys.exit(f"{a.build}: no compiled objects in .ninja_log")
    hit = dependents(a.build, a.files) & times.keys()
    total = sum(times.values())
    spent = sum(times[o] for o in hit)
    print(f"objects: {len(times)}, compile time {total / 1000:.0f} s")
    print(f"depend on {' '.join(a.files)}: {len(hit)} objects, {spent / 1000:.0f} s, {100 * spent / total:.1f} % of the compile time")
    for t, o in sorted(((times[o], o) for o in hit), reverse=True)[: a.top]:
        print(f"  {t / 1000:6.1f} s  {o}")


if __name__ == "__main__":
    main()
