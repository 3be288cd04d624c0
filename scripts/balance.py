#!/usr/bin/env python3
"""The balance sweep: the greedy bot climbs every mountain of both climbers, and A05 and A10 at
every challenge level (each run split into --jobs shards played side by side, with GNU parallel
when it is installed, and merged back by `alpenglow-sim merge`), then this writes the clear rates with their standard errors, the most
played and most winning cards, a check of the balance targets, and a picture (gnuplot).

A player meets challenge level 1 only after clearing every mountain, with the whole collection
unlocked; so the challenge levels are played from such a save: the greedy bot's own campaign
(`alpenglow-sim --campaign K --write-save`, same seed) up to the climb that clears the main
climber's last mountain. The levels above ask the player to clear A10 on the levels below, which
adds nothing that plays (the climber's level and unlocks are full by then), so the one save
stands for every level. The same sweep from a fresh save is shown beside it.

    balance.py SIM OUT [--climbs N] [--jobs J] [--seed S] [--data FILE]

SIM is build/alpenglow-sim; OUT the folder for balance.md, balance.png and the data files; --data
a data asset other than the one built with the simulator (tables being tried out).
"""
import argparse
import json
import math
import os
import re
import shlex
import shutil
import subprocess
import sys
import time

CLIMBERS = [("player", "A"), ("friend", "B")]
CHALLENGE_MOUNTAINS = ["A05", "A10"]
LEVELS = range(0, 11)


def play_shards(base, jobs, folder):
    """Plays the run as `jobs` shards side by side (GNU parallel when installed) into `folder`;
    returns the shard files and the closing line of each shard."""
    os.makedirs(folder, exist_ok=True)
    ks = [str(k) for k in range(1, jobs + 1)]
    files = [os.path.join(folder, f"shard-{k}.txt") for k in ks]
    logs = [os.path.join(folder, f"shard-{k}.log") for k in ks]
    if shutil.which("parallel"):
        one = " ".join(shlex.quote(x) for x in base) + f" --shard {{}}/{jobs}" + \
            " > " + shlex.quote(folder) + "/shard-{}.txt 2> " + shlex.quote(folder) + "/shard-{}.log"
        done = subprocess.run(["parallel", "--will-cite", "--halt", "now,fail=1", "-j", str(jobs), one, ":::"] + ks,
                              stderr=subprocess.PIPE, text=True)
        failed = done.returncode != 0
    else:
        running = []
        for k, f, log in zip(ks, files, logs):
            with open(f, "w") as out, open(log, "w") as err:
                running.append(subprocess.Popen(base + ["--shard", f"{k}/{jobs}"], stdout=out, stderr=err))
        failed = any(p.wait() != 0 for p in running)
    closing = []
    for log in logs:
        with open(log) as f:
            lines = f.read().strip().splitlines()
        if failed:
            sys.stderr.write("\n".join(lines) + "\n")
        closing.append(lines[-1] if lines else "")
    if failed:
        sys.exit("balance: a shard of the simulator failed: " + " ".join(base))
    return files, closing


def run_sim(sim, args, jobs, climbs, seed, data, folder):
    """One run of the simulator, played in shards and merged back into the whole run's lines."""
    base = [sim, "--climbs", str(climbs), "--seed", str(seed), "--json", "--card-stats"] + args
    if data:
        base += ["--data", data]
    started = time.monotonic()
    files, closing = play_shards(base, jobs, folder)
    done = subprocess.run([sim, "merge"] + files, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        sys.exit("balance: the shards did not merge: " + " ".join(base))
    wall = time.monotonic() - started
    summaries, cards = {}, {}
    for line in done.stdout.splitlines():
        o = json.loads(line)
        if "clear_rate" in o:
            summaries[o["mountain"]] = o
        elif "cards" in o:
            cards[o["mountain"]] = o
    total = sum(o["climbs"] for o in summaries.values())
    # Each shard's closing line says how many climbs it played per processor second.
    per_cpu = [float(m.group(1)) for m in (re.search(r"([0-9.]+) climbs per processor second", c) for c in closing) if m]
    timing = f"{total} climbs in {wall:.1f} s over {jobs} shards ({total / wall if wall > 0 else 0:.0f} climbs/s"
    if per_cpu:
        timing += f", {sum(per_cpu) / len(per_cpu):.0f} climbs per processor second"
    return summaries, cards, timing + ")"


def campaign_save(sim, seed, data, out, mountains):
    """Plays the greedy campaign until it has cleared `mountains` mountains and writes the save
    as it stands then; returns the save's path and that climb's line."""
    extra = ["--data", data] if data else []
    base = [sim, "--campaign", "400", "--climber", "player", "--seed", str(seed), "--json"] + extra
    done = subprocess.run(base, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    climbs = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    reached = next((c for c in climbs if c["mountains"] >= mountains), None)
    if reached is None:
        sys.stderr.write(done.stderr)
        sys.exit(f"balance: the campaign did not clear all {mountains} mountains in {len(climbs)} climbs")
    path = os.path.join(out, "challenge.save")
    wrote = subprocess.run([sim, "--campaign", str(reached["campaign"]), "--climber", "player", "--seed", str(seed),
                            "--write-save", path] + extra, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if wrote.returncode != 0:
        sys.stderr.write(wrote.stderr)
        sys.exit("balance: the campaign's save was not written")
    return path, reached


def se(p, n):
    return math.sqrt(p * (1.0 - p) / n) if n > 0 else 0.0


def se_diff(a, b):
    """The standard error of the difference of two clear rates: both are measured, both are noisy."""
    return math.hypot(se(a["clear_rate"], a["climbs"]), se(b["clear_rate"], b["climbs"]))


def card_table(cards_by_mountain):
    """Plays (attack cards and items) over all mountains, all plays, turns (attack cards), and the
    clear rate of the climbs whose deck held each card."""
    total_turns = 0
    total_plays = 0
    per = {}
    for c in cards_by_mountain.values():
        total_turns += c["turns"]
        total_plays += c["plays"]
        for x in c["cards"]:
            s = per.setdefault(x["card"], {"played": 0, "decks": 0, "won": 0})
            s["played"] += x["played"]
            s["decks"] += x["decks"]
            s["won"] += x["won"]
    return total_turns, total_plays, per


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sim")
    ap.add_argument("out")
    ap.add_argument("--climbs", type=int, default=2000)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--data", default="")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)

    mountains, cards, timings = {}, {}, []
    for climber, letter in CLIMBERS:
        s, c, t = run_sim(a.sim, ["--mountain", "all", "--climber", climber], a.jobs, a.climbs, a.seed, a.data,
                          os.path.join(a.out, "shards", climber))
        mountains[climber], cards[climber] = s, c
        timings.append(f"{climber}: {t}")
    save, reached = campaign_save(a.sim, a.seed, a.data, a.out, len(mountains["player"]))
    # challenges: from the campaign's save (the targets are checked there); fresh: from a fresh save.
    challenges, fresh = {}, {}
    for m in CHALLENGE_MOUNTAINS:
        for level in LEVELS:
            for table, extra, tag in ((challenges, ["--save", save], "save"), (fresh, [], "fresh")):
                s, _, t = run_sim(a.sim, ["--mountain", m, "--challenge", str(level)] + extra, a.jobs, a.climbs, a.seed,
                                  a.data, os.path.join(a.out, "shards", f"{m}-{level}-{tag}"))
                table[(m, level)] = s[m]
                timings.append(f"{m} level {level} ({tag} save): {t}")

    # Data files for the picture: index, then clear rate and standard error per series.
    with open(os.path.join(a.out, "mountains.dat"), "w") as f:
        f.write("# index  player  se  friend  se\n")
        for i in range(15):
            row = [str(i)]
            for climber, letter in CLIMBERS:
                o = mountains[climber][f"{letter}{i:02d}"]
                row += [f"{o['clear_rate']:.4f}", f"{se(o['clear_rate'], o['climbs']):.4f}"]
            f.write(" ".join(row) + "\n")
    with open(os.path.join(a.out, "challenges.dat"), "w") as f:
        f.write("# level  " + "  ".join(f"{m} se" for m in CHALLENGE_MOUNTAINS) + "  (campaign save, then fresh save)\n")
        for level in LEVELS:
            row = [str(level)]
            for table in (challenges, fresh):
                for m in CHALLENGE_MOUNTAINS:
                    o = table[(m, level)]
                    row += [f"{o['clear_rate']:.4f}", f"{se(o['clear_rate'], o['climbs']):.4f}"]
            f.write(" ".join(row) + "\n")

    md = [f"# Balance: greedy bot, {a.climbs} climbs per point, seed {a.seed}", ""]
    md += ["## Clear rate by mountain (challenge 0)", "", "| mountain | main climber | ± | companion | ± |", "|---|---|---|---|---|"]
    for i in range(15):
        row = [f"{i:02d}"]
        for climber, letter in CLIMBERS:
            o = mountains[climber][f"{letter}{i:02d}"]
            row += [f"{o['clear_rate']:.3f}", f"{se(o['clear_rate'], o['climbs']):.3f}"]
        md.append("| " + " | ".join(row) + " |")
    md += ["", "## Clear rate by challenge level", "",
           f"Played from the save of the greedy bot's campaign (seed {a.seed}) at the climb that cleared the main "
           f"climber's last mountain: climb {reached['campaign']}, climber level {reached['level']}, "
           f"{reached['cards']} cards and {reached['gears']} gears unlocked, as a player meets level 1; "
           "the levels above add no unlocks. Beside it the same climbs from a fresh save (for comparison; "
           "the targets are checked on the campaign's save).", "",
           "| level | " + " | ".join(f"{m} | ±" for m in CHALLENGE_MOUNTAINS) + " | "
           + " | ".join(f"{m} fresh | ±" for m in CHALLENGE_MOUNTAINS) + " |",
           "|---|" + "---|---|" * (2 * len(CHALLENGE_MOUNTAINS))]
    for level in LEVELS:
        row = [str(level)]
        for table in (challenges, fresh):
            for m in CHALLENGE_MOUNTAINS:
                o = table[(m, level)]
                row += [f"{o['clear_rate']:.3f}", f"{se(o['clear_rate'], o['climbs']):.3f}"]
        md.append("| " + " | ".join(row) + " |")

    last_fallback = {}
    for climber, letter in CLIMBERS:
        turns, plays, per = card_table(cards[climber])
        climbs = sum(o["climbs"] for o in mountains[climber].values())
        played = sorted(per.items(), key=lambda kv: -kv[1]["played"])[:10]
        # Winning: the clear rate of the climbs that held the card, among cards in at least 5 % of them.
        held = [(k, v) for k, v in per.items() if v["decks"] >= 0.05 * climbs]
        winning = sorted(held, key=lambda kv: -(kv[1]["won"] / kv[1]["decks"]))[:10]
        md += ["", f"## Cards of the {'main climber' if climber == 'player' else 'companion'} (all mountains)", "",
               "| most played | share of plays | most winning | clear rate when held | held in |", "|---|---|---|---|---|"]
        for i in range(max(len(played), len(winning))):
            p = played[i] if i < len(played) else None
            w = winning[i] if i < len(winning) else None
            md.append("| " + " | ".join([
                p[0] if p else "", f"{p[1]['played'] / max(1, plays):.3f}" if p else "",
                w[0] if w else "", f"{w[1]['won'] / w[1]['decks']:.3f}" if w else "",
                f"{w[1]['decks'] / climbs:.2f}" if w else ""]) + " |")
        nullity = per.get("FNullity" if climber == "friend" else "Nullity", {"played": 0})["played"]
        last = cards[climber].get(f"{letter}14")
        last_null = 0.0
        if last:
            for x in last["cards"]:
                if x["card"] in ("Nullity", "FNullity"):
                    last_null = x["played"] / max(1, last["turns"])
        md.append("")
        md.append("Plays count attack cards and items alike; the share is of all plays.")
        md.append(f"Forced fallback card: {nullity / max(1, turns):.4f} of all turns; on {letter}14 {last_null:.4f}.")
        last_fallback[letter] = last_null

    # The targets the content is held to.
    checks = []
    for climber, letter in CLIMBERS:
        rates = [mountains[climber][f"{letter}{i:02d}"] for i in range(15)]
        first, last = rates[0]["clear_rate"], rates[14]["clear_rate"]
        checks.append((f"{letter}00 clears at least 0.90", first >= 0.90, f"{first:.3f}"))
        checks.append((f"{letter}14 clears at most 0.25", last <= 0.25, f"{last:.3f}"))
        rises = []
        for i in range(1, 15):
            p0, p1 = rates[i - 1]["clear_rate"], rates[i]["clear_rate"]
            if p1 - p0 > se_diff(rates[i - 1], rates[i]):
                rises.append(f"{letter}{i:02d} {p1:.3f} > {letter}{i - 1:02d} {p0:.3f}")
        checks.append((f"{letter} mountains never rise by more than one standard error", not rises, "; ".join(rises) or "none"))
        # Penalty cards should hurt, not leave the hand with nothing but the forced Stand Still.
        checks.append((f"{letter}14: Stand Still under 4 % of the turns", last_fallback[letter] < 0.04, f"{last_fallback[letter]:.4f}"))
    for m in CHALLENGE_MOUNTAINS:
        rises = []
        for level in range(1, 11):
            p0 = challenges[(m, level - 1)]["clear_rate"]
            o = challenges[(m, level)]
            if o["clear_rate"] - p0 > se_diff(challenges[(m, level - 1)], o):
                rises.append(f"level {level} {o['clear_rate']:.3f} > {p0:.3f}")
        checks.append((f"{m}: no level clears more than the one below it", not rises, "; ".join(rises) or "none"))
        p9, p10 = challenges[(m, 9)], challenges[(m, 10)]
        gap = p9["clear_rate"] - p10["clear_rate"]
        clear = gap > 2 * se(p9["clear_rate"], p9["climbs"]) and all(
            p10["clear_rate"] < challenges[(m, level)]["clear_rate"] for level in range(10))
        checks.append((f"{m}: level 10 is clearly the hardest", clear, f"{p10['clear_rate']:.3f}, {gap:.3f} below level 9"))
    md += ["", "## Targets", ""]
    for name, ok, detail in checks:
        md.append(f"- {'ok' if ok else 'MISSED'}: {name} ({detail})")
    md += ["", "## Runs", ""] + [f"- {t}" for t in timings]
    with open(os.path.join(a.out, "balance.md"), "w") as f:
        f.write("\n".join(md) + "\n")

    plot = f"""
set terminal pngcairo size 1400,560 font "Sans,11"
set output "{os.path.join(a.out, 'balance.png')}"
set multiplot layout 1,2 title "Clear rate, greedy bot, {a.climbs} climbs per point"
set yrange [0:1]
set grid ytics
set key top right
set xlabel "mountain (00 the first, 14 the last)"
set ylabel "clear rate"
set xrange [-0.5:14.5]
set xtics 1
plot "{os.path.join(a.out, 'mountains.dat')}" using 1:2:3 with yerrorlines lw 2 pt 7 title "main climber (A)", \\
     "" using 1:4:5 with yerrorlines lw 2 pt 5 title "companion (B)"
set xlabel "challenge level"
set xrange [-0.5:10.5]
plot "{os.path.join(a.out, 'challenges.dat')}" using 1:2:3 with yerrorlines lw 2 pt 7 lc 1 title "A05", \\
     "" using 1:4:5 with yerrorlines lw 2 pt 5 lc 2 title "A10", \\
     "" using 1:6:7 with yerrorlines lw 1 dt 2 pt 6 lc 1 title "A05, fresh save", \\
     "" using 1:8:9 with yerrorlines lw 1 dt 2 pt 4 lc 2 title "A10, fresh save"
unset multiplot
"""
    with open(os.path.join(a.out, "balance.gp"), "w") as f:
        f.write(plot)
    drawn = subprocess.run(["gnuplot", os.path.join(a.out, "balance.gp")], stderr=subprocess.PIPE, text=True)
    if drawn.returncode != 0:
        sys.stderr.write(drawn.stderr)
        sys.exit("balance: gnuplot could not draw the picture")
    print("\n".join(md))
    print(f"\nwrote {os.path.join(a.out, 'balance.md')} and {os.path.join(a.out, 'balance.png')}")


if __name__ == "__main__":
    main()
