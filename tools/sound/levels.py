#!/usr/bin/env python3
"""Levels of a recording of the game's mixed output, cut into scenes by the game's log.

The game (with --debug-log) writes "sound: scene NAME at T s of output" at every scene change and
"sound: se CUE at T s of output" at every effect it starts, T on the output's own clock. The
recording is what SDL's disk audio driver wrote: signed 16-bit little-endian stereo at 44100 Hz.

  levels.py LOG RAW              prints each scene's RMS (dBFS) and how far effects stand out
  levels.py LOG RAW --check      also fails (exit 1) when a scene that must sound is silent
"""
import argparse
import array
import math
import re
import sys

RATE = 44100
CHANNELS = 2
SILENT_DB = -60.0
# Scenes that play music (and the stage its environment); a recording must hear them.
MUST_SOUND = ["Title", "WorldMap", "GameDeal", "GameMain", "GameCamp"]


def read_pcm(path):
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return data


def rms_db(pcm, start_s, end_s):
    a = max(0, int(start_s * RATE) * CHANNELS)
    b = min(len(pcm), int(end_s * RATE) * CHANNELS)
    if b <= a:
        return None
    total = 0.0
    step = 1 if b - a < 200000 else 4  # long stretches: every fourth sample is plenty
    n = 0
    for i in range(a, b, step):
        v = pcm[i]
        total += v * v
        n += 1
    if n == 0 or total == 0:
        return -120.0
    return 20.0 * math.log10(math.sqrt(total / n) / 32768.0)


def events(log_path):
    scenes, effects = [], []
    pattern = re.compile(r"sound: (scene|se) (\S+) at ([0-9.]+) s of output")
    with open(log_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = pattern.search(line)
            if not m:
                continue
            (scenes if m.group(1) == "scene" else effects).append((m.group(2), float(m.group(3))))
    return scenes, effects


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("log")
    ap.add_argument("raw")
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    pcm = read_pcm(args.raw)
    length = len(pcm) / CHANNELS / RATE
    scenes, effects = events(args.log)
    print(f"recording: {length:.1f} s, {len(scenes)} scene changes, {len(effects)} effects")
    loudest = {}
    for i, (name, t) in enumerate(scenes):
        end = scenes[i + 1][1] if i + 1 < len(scenes) else length
        # The first and last half second are fades between scenes.
        level = rms_db(pcm, t + 0.5, end - 0.5) if end - t > 1.5 else None
        shown = "-" if level is None else f"{level:6.1f} dBFS"
        print(f"  {name:16s} {t:7.2f} .. {end:7.2f} s  {shown}")
        if level is not None:
            loudest[name] = max(level, loudest.get(name, -120.0))
    # An effect stands out when the 120 ms after its start are louder than the 400 ms before.
    lifts = []
    for cue, t in effects:
        before, after = rms_db(pcm, t - 0.4, t), rms_db(pcm, t, t + 0.12)
        if before is not None and after is not None:
            lifts.append(after - before)
    if lifts:
        lifts.sort()
        print(f"  effects: median lift {lifts[len(lifts) // 2]:+.1f} dB over the 0.4 s before, "
              f"{sum(1 for x in lifts if x > 1.0)} of {len(lifts)} louder by more than 1 dB")
    if not args.check:
        return 0
    failed = False
    for name in MUST_SOUND:
        if name not in loudest:
            continue
        if loudest[name] < SILENT_DB:
            print(f"silent: {name} ({loudest[name]:.1f} dBFS)", file=sys.stderr)
            failed = True
    if not any(name in loudest for name in MUST_SOUND):
        print("none of the scenes that play music was recorded", file=sys.stderr)
        failed = True
    if effects and not any(x > 1.0 for x in lifts):
        print("no effect stood out of the mix", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
