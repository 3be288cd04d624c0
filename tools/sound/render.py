#!/usr/bin/env python3
"""Renders one cue of the game's sound into an Ogg Vorbis file.

  render.py music  SCORE.abc  OUT.ogg --soundfont SF2 --work DIR
  render.py effect RECIPE.sox OUT.ogg --work DIR

Music: the ABC score goes through abc2midi and fluidsynth; a looping score is cut on its loop
boundary and carries LOOPSTART/LOOPLENGTH (in samples) as Vorbis comments. The score says how
it loops in a comment line:

  % render: intro=2 body=16 overlap=2 gain=0.5 room=0.6 level=-18

intro/body/overlap are bars (the loop runs from intro+overlap to intro+overlap+body, so the join
lands in the second pass of the body, where the first pass's notes have rung out exactly as they
do at the loop's end); "once" instead of body= makes a piece that ends. gain is fluidsynth's
output gain, reverb/room/wet sox's reverb (reverberance and room scale in %, wet gain in dB),
level the RMS the piece is brought to (dBFS).

Effects and ambience: a recipe of sox commands (see assets/sound/README.md); ambience recipes
end with a seamless loop made by a crossfade of the loop's tail into its head.

Every tool runs with fixed seeds, so the same inputs give the same bytes. So a made cue is kept in
a cache keyed by everything that goes into it (this script, the score or recipe, the SoundFont,
the tools' versions, the quality): a second build tree, a fresh clone or a CI phase copies it
instead of rendering again. The cache is $ALPENGLOW_SOUND_CACHE, else $XDG_CACHE_HOME/alpenglow/sound
(~/.cache/alpenglow/sound); ALPENGLOW_SOUND_CACHE=off renders every time.
"""
import argparse
import fractions
import hashlib
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import wave

RATE = 44100


def run(cmd):
    try:
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except subprocess.CalledProcessError as e:
        sys.exit("render: %s failed:\n%s" % (" ".join(cmd), e.stderr.decode(errors="replace")))
    except FileNotFoundError:
        sys.exit("render: %s is not installed (scripts/setup-deps.sh installs it)" % cmd[0])


def sox(*args):
    # -R: repeatable noise and dither; -V1: errors only.
    run(["sox", "-R", "-V1"] + [str(a) for a in args])


def stats(path):
    """RMS and peak level (dBFS) of a sound file, from sox."""
    out = subprocess.run(["sox", "-R", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        m = re.match(r"^(RMS lev dB|Pk lev dB)\s+(\S+)", line)
        if m:
            values[m.group(1)] = float(m.group(2)) if m.group(2) not in ("-inf", "inf") else -200.0
    return values.get("RMS lev dB", -200.0), values.get("Pk lev dB", -200.0)


def frames(path):
    with wave.open(path) as w:
        return w.getnframes()


def read_window(path, start, count):
    """Interleaved 16-bit samples of `count` frames from `start`, as a list of per-frame tuples."""
    with wave.open(path) as w:
        ch = w.getnchannels()
        start = max(0, min(start, w.getnframes()))
        w.setpos(start)
        data = w.readframes(count)
    values = struct.unpack("<%dh" % (len(data) // 2), data)
    return [values[i:i + ch] for i in range(0, len(values), ch)]


def join_jump(path, loop_start, loop_end):
    """How much larger the step across the loop join is than the steps the music makes around it
    (1 = no larger). The join is heard as a click when this is well above 1."""
    before = read_window(path, loop_end - 64, 64)
    after = read_window(path, loop_start, 64)
    if len(before) < 64 or len(after) < 64:
        return 0.0
    def steps(a):
        return [max(abs(x - y) for x, y in zip(p, q)) for p, q in zip(a, a[1:])]
    typical = max(8, sorted(steps(before) + steps(after))[-8])
    jump = max(abs(x - y) for x, y in zip(before[-1], after[0]))
    return jump / typical


def encode(wav, out, comments, quality):
    cmd = ["oggenc", "-Q", "-q", str(quality), "-o", out]
    for c in comments:
        cmd += ["-c", c]
    run(cmd + [wav])


def level_gain(path, rms_target, peak_limit):
    rms, peak = stats(path)
    if rms < -150:
        sys.exit("render: %s is silent" % path)
    return min(rms_target - rms, peak_limit - peak)


# ---------------------------------------------------------------------------------------------
# Music


def score_settings(text):
    m = re.search(r"^%\s*render:(.*)$", text, re.M)
    if not m:
        sys.exit("render: the score has no '% render:' line")
    settings = {}
    for word in m.group(1).split():
        if "=" in word:
            key, value = word.split("=", 1)
            settings[key] = value
        else:
            settings[word] = "1"
    return settings


def header(text, field):
    m = re.search(r"^%s:\s*(\S+)" % field, text, re.M)
    return m.group(1) if m else None


def bar_length(text):
    """A bar as a fraction of a whole note, from the score's M: field."""
    meter = header(text, "M")
    if not meter or not re.match(r"^\d+/\d+$", meter):
        sys.exit("render: a looping score needs a meter M: n/d")
    n, d = (int(x) for x in meter.split("/"))
    return fractions.Fraction(n, d)


NOTE = re.compile(r"[\^_=]*([A-Ga-gzx])[,']*(\d*)(/*)(\d*)")


def note_length(m):
    num = int(m.group(2)) if m.group(2) else 1
    slashes, den = m.group(3), m.group(4)
    if den:
        d = int(den)
    else:
        d = 2 ** len(slashes)
    return fractions.Fraction(num, d)


def check_bars(text, score):
    """Every bar of every voice holds exactly one bar of the meter (a wrong bar would shift the
    loop points, and the voices apart). Knows the notation our scores use: notes, rests, chords,
    ties, broken rhythms, triplets, chord symbols, decorations and repeats."""
    meter = bar_length(text)
    unit = header(text, "L")
    unit = fractions.Fraction(*map(int, unit.split("/"))) if unit else fractions.Fraction(1, 8)
    voices, voice = {}, "1"
    in_body = False
    for line in text.splitlines():
        if line.startswith("%"):
            continue
        line = line.split("%", 1)[0]
        m = re.match(r"^([A-Za-z]):\s*(.*)$", line)
        if m:
            if m.group(1) == "K":
                in_body = True
            if m.group(1) == "V":
                voice = m.group(2).split()[0]
            continue
        if in_body:
            voices.setdefault(voice, []).append(line)
    problems = []
    # abc2midi takes a drum pattern's numbers on trust (too many crash it): a program and a
    # velocity for every "d".
    for m in re.finditer(r"^%%MIDI drum (\S+)((?: \d+)*)\s*$", text, re.M):
        hits, numbers = m.group(1).count("d"), len(m.group(2).split())
        if numbers != 2 * hits:
            problems.append("the drum pattern %s has %d hits and %d numbers, not %d"
                            % (m.group(1), hits, numbers, 2 * hits))
    lengths = {}
    for voice, lines in voices.items():
        music = " ".join(lines)
        music = re.sub(r'"[^"]*"|![^!]*!|\{[^}]*\}', "", music)
        bars, current, tuplet, pending = [], fractions.Fraction(0), [], None
        i = 0
        while i < len(music):
            c = music[i]
            if c in "|:":
                j = i
                while j < len(music) and music[j] in "|:[]12":
                    j += 1
                if "|" in music[i:j] or "::" in music[i:j]:
                    if current:
                        bars.append(current)
                    current = fractions.Fraction(0)
                i = j
                continue
            if c == "(" and i + 1 < len(music) and music[i + 1].isdigit():
                n = int(music[i + 1])
                tuplet = [fractions.Fraction({2: 3, 3: 2, 4: 3, 6: 2}.get(n, 2), n)] * n
                i += 2
                continue
            if c == "[":
                j = music.index("]", i)
                inner = NOTE.search(music, i + 1, j)
                length = note_length(inner) if inner else fractions.Fraction(0)
                after = NOTE.match("c" + music[j + 1:j + 6])
                mult = note_length(after) if after and (after.group(2) or after.group(3)) else 1
                k = j + 1 + (after.end() - 1 if after and (after.group(2) or after.group(3)) else 0)
                pending = length * mult
                i = k
            else:
                m = NOTE.match(music, i)
                if not m:
                    i += 1
                    continue
                pending = note_length(m)
                i = m.end()
            if tuplet:
                pending *= tuplet.pop()
            # Broken rhythm: a>b is a dotted note and a short one.
            while i < len(music) and music[i] == " ":
                i += 1
            if i < len(music) and music[i] in "<>":
                ratio = fractions.Fraction(3, 2) if music[i] == ">" else fractions.Fraction(1, 2)
                current += pending * ratio
                i += 1
                m = NOTE.match(music, i)
                if m:
                    current += note_length(m) * (2 - ratio)
                    i = m.end()
            else:
                current += pending
        if current:
            bars.append(current)
        want = meter / unit
        for n, b in enumerate(bars, 1):
            if b != want:
                problems.append("voice %s bar %d holds %s units, not %s" % (voice, n, b, want))
        lengths[voice] = len(bars)
    if len(set(lengths.values())) > 1:
        problems.append("the voices have different numbers of bars: %s" % lengths)
    if problems:
        sys.exit("render: %s:\n  %s" % (score, "\n  ".join(problems)))
    return max(lengths.values()) if lengths else 0



# fluidsynth's player starts notes on whole milliseconds, at the first 64-frame block that has
# reached them: a stretch of music renders to the same samples wherever it lies only when its
# length is a whole number of both, i.e. of 640 ms (28224 frames).
GRID_FRAMES = 28224
GRID_US = 640000


def division(mid):
    return struct.unpack(">H", open(mid, "rb").read()[12:14])[0]


def fit_tempo(mid, bars):
    """Sets the MIDI file's one tempo to the nearest value that makes `bars` bars (a fraction of
    whole notes) a whole number of the render grid above. Only then do the two passes of the
    body render to the same samples, so the loop joins without a click. The change is at most
    a percent or two of the written tempo. Returns the frames per MIDI tick."""
    data = bytearray(open(mid, "rb").read())
    division = struct.unpack(">H", data[12:14])[0]
    if division & 0x8000:
        sys.exit("render: %s: SMPTE time is not supported" % mid)
    spots = [m.start() for m in re.finditer(re.escape(b"\xff\x51\x03"), data)]
    tempos = {struct.unpack(">I", b"\0" + data[i + 3:i + 6])[0] for i in spots}
    if len(tempos) != 1:
        sys.exit("render: a looping score keeps one tempo (found %d)" % len(tempos))
    tempo = tempos.pop()
    ticks = bars * 4 * division  # a whole note is four quarters
    if ticks.denominator != 1:
        sys.exit("render: the loop is not a whole number of MIDI ticks")
    ticks = int(ticks)
    # The body lasts ticks * t / division microseconds for a tempo of t us per quarter.
    unit = GRID_US * division
    best = min((t for t in range(tempo * 97 // 100, tempo * 103 // 100) if (ticks * t) % unit == 0),
               key=lambda t: abs(t - tempo), default=None)
    if best is None:
        sys.exit("render: no tempo within 3%% of %d us per beat fits the loop to the render grid"
                 % tempo)
    for i in spots:
        data[i + 3:i + 6] = struct.pack(">I", best)[1:]
    open(mid, "wb").write(data)
    return fractions.Fraction(best * RATE, division * 1000000)


def render_music(score, out, soundfont, work, quality):
    text = open(score, encoding="utf-8").read()
    s = score_settings(text)
    name = os.path.splitext(os.path.basename(score))[0]
    mid = os.path.join(work, name + ".mid")
    raw = os.path.join(work, name + ".raw.wav")
    final = os.path.join(work, name + ".wav")
    bars = check_bars(text, score)
    run(["abc2midi", score, "1", "-o", mid, "-quiet", "-silent"])
    looping = "once" not in s
    if looping:
        intro, body = int(s.get("intro", "0")), int(s["body"])
        overlap = int(s.get("overlap", "2"))
        # Frames per bar from the tempo the MIDI file ends up with (see fit_tempo).
        bar = bar_length(text) * 4 * division(mid) * fit_tempo(mid, body * bar_length(text))
        loop_start = round((intro + overlap) * bar)
        loop_length = int(body * bar)
    # fluidsynth's own reverb and chorus are modulated, so they would sound different in the
    # second pass of the body; sox's reverb is the same every time.
    dry = os.path.join(work, name + ".dry.wav")
    run(["fluidsynth", "-ni", "-q", "-g", s.get("gain", "0.5"), "-r", str(RATE),
         "-o", "synth.reverb.active=0", "-o", "synth.chorus.active=0", "-F", dry, soundfont, mid])
    sox(dry, raw, "reverb", s.get("reverb", "50"), "50", s.get("room", "70"), "100", "8",
        s.get("wet", "-3"))
    total = frames(raw)
    comments = []
    if not looping:
        # A piece that ends: its own ring-out, a short fade so the last sample is silence.
        gain = level_gain(raw, float(s.get("level", "-18")), -1.0)
        # The ring-out is cut where it has fallen below -60 dB.
        cut = os.path.join(work, name + ".cut.wav")
        sox(raw, cut, "gain", "%.3f" % gain, "reverse", "silence", "1", "0.05", "-60d", "reverse")
        sox(cut, final, "fade", "q", "0.005", "-0", "0.4")
    else:
        loop_end = loop_start + loop_length
        if intro + body != bars:
            sys.exit("render: %s: intro and body make %d bars, the score has %d" % (score, intro + body, bars))
        if loop_end + RATE // 10 > total:
            sys.exit("render: %s: the loop ends at %.2f s but the render is %.2f s long; the score "
                     "must play its body twice" % (score, loop_end / RATE, total / RATE))
        ratio = join_jump(raw, loop_start, loop_end)
        if ratio > 4.0:
            sys.exit("render: %s: the loop join jumps %.1f times the music's own steps (a click)"
                     % (score, ratio))
        # Level from the loop itself; the file ends exactly on the loop's end.
        looped = os.path.join(work, name + ".loop.wav")
        sox(raw, looped, "trim", "0s", "%ds" % loop_end)
        gain = level_gain(looped, float(s.get("level", "-18")), -1.0)
        sox(looped, final, "gain", "%.3f" % gain, "fade", "q", "0.005")
        comments = ["LOOPSTART=%d" % loop_start, "LOOPLENGTH=%d" % loop_length]
    encode(final, out, comments + ["TITLE=" + name], quality)


# ---------------------------------------------------------------------------------------------
# Effects and ambience


def parse_recipe(path):
    recipe = {"length": None, "channels": 1, "layers": [], "events": [], "post": [], "loop": None,
              "peak": -6.0, "rms": None}
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        where = "%s:%d" % (path, number)
        if word == "length":
            recipe["length"] = float(rest)
        elif word == "channels":
            recipe["channels"] = int(rest)
        elif word == "layer":
            args = rest.split()
            wide = bool(args) and args[0] == "wide"
            recipe["layers"].append((wide, args[1:] if wide else args))
        elif word == "event":
            head, sep, args = rest.partition("|")
            if not sep:
                sys.exit("render: %s: an event is 'event TIMES [pan P] | sox arguments'" % where)
            words = head.split()
            pan = 0.0
            if "pan" in words:
                i = words.index("pan")
                pan = float(words[i + 1])
                words = words[:i] + words[i + 2:]
            recipe["events"].append(([float(t) for t in words], pan, args.split()))
        elif word == "post":
            recipe["post"] += rest.split()
        elif word == "loop":
            recipe["loop"] = float(rest)
        elif word == "peak":
            recipe["peak"] = float(rest)
        elif word == "rms":
            recipe["rms"] = float(rest)
        else:
            sys.exit("render: %s: unknown line '%s'" % (where, word))
    if recipe["length"] is None or (not recipe["layers"] and not recipe["events"]):
        sys.exit("render: %s needs a length and at least one layer or event" % path)
    return recipe


def render_effect(path, out, work, quality):
    r = parse_recipe(path)
    name = os.path.splitext(os.path.basename(path))[0]
    ch = r["channels"]
    fade = r["loop"] or 0.0
    span = r["length"] + fade  # a loop renders its crossfade on top
    fmt = ["-r", RATE, "-c", ch, "-b", 32, "-e", "floating-point"]
    mono = ["-r", RATE, "-c", 1, "-b", 32, "-e", "floating-point"]
    parts = []
    for i, (wide, args) in enumerate(r["layers"]):
        part = os.path.join(work, "%s.layer%d.wav" % (name, i))
        if wide and ch == 2:
            # Two stretches of one mono render, one per side: noise that fills the stereo field.
            twice = part + ".twice.wav"
            sox("-n", *mono, twice, *[a.replace("{len}", "%g" % (2 * span)) for a in args])
            sox(twice, part + ".l.wav", "trim", "0", "%g" % span)
            sox(twice, part + ".r.wav", "trim", "%g" % span, "%g" % span)
            sox("-M", part + ".l.wav", part + ".r.wav", part)
        else:
            sox("-n", *fmt, part, *[a.replace("{len}", "%g" % span) for a in args])
        # Every layer spans the whole sound, so the mix and the loop see one length.
        fitted = part + ".fit.wav"
        sox(part, fitted, "pad", "0", "%g" % span, "trim", "0", "%g" % span)
        parts.append(fitted)
    for i, (times, pan, args) in enumerate(r["events"]):
        one = os.path.join(work, "%s.event%d.wav" % (name, i))
        sox("-n", *mono, one, *args)
        if ch == 2:
            # Equal-power pan of the mono event, -1 left to +1 right.
            angle = (pan + 1) * math.pi / 4
            sox(one, one + ".pan.wav", "remix", "1v%.3f" % math.cos(angle), "1v%.3f" % math.sin(angle))
            one = one + ".pan.wav"
        for j, t in enumerate(times):
            placed = os.path.join(work, "%s.event%d.%d.wav" % (name, i, j))
            sox(one, placed, "pad", "%g" % t, "%g" % span, "trim", "0", "%g" % span)
            parts.append(placed)
    mix = os.path.join(work, name + ".mix.wav")
    if len(parts) == 1:
        shutil.copyfile(parts[0], mix)
    else:
        inputs = []
        for p in parts:
            inputs += ["-v", "1", p]
        sox("-m", *inputs, mix)
    shaped = os.path.join(work, name + ".post.wav")
    sox(mix, shaped, *r["post"]) if r["post"] else shutil.copyfile(mix, shaped)
    looped = os.path.join(work, name + ".shaped.wav")
    if r["loop"]:
        make_loop(shaped, looped, r["length"], fade, work, name)
    else:
        # Clean ends: a short rise and fall, so neither end clicks.
        sox(shaped, looped, "trim", "0", "%g" % r["length"], "fade", "q", "0.002", "-0", "0.012")
    final = os.path.join(work, name + ".wav")
    target = r["rms"]
    if target is None:
        _, peak = stats(looped)
        gain = r["peak"] - peak
    else:
        gain = level_gain(looped, target, r["peak"])
    if r["loop"]:
        sox(looped, "-b", "16", final, "gain", "%.3f" % gain)
    else:
        # A few milliseconds of silence around an effect: the codec's smear at the ends of the
        # file falls there, so the decoded sound starts and ends at zero.
        sox(looped, "-b", "16", final, "gain", "%.3f" % gain, "pad", "0.004", "0.02")
    comments = ["TITLE=" + name]
    if r["loop"]:
        comments += ["LOOPSTART=0", "LOOPLENGTH=%d" % frames(final)]
    encode(final, out, comments, quality)


def make_loop(src, dst, length, fade, work, name):
    """A loop of `length` seconds from a render of length + fade: the render's tail past the
    loop is crossfaded (equal power) into its head, so the last sample leads into the first."""
    w = lambda tag: os.path.join(work, "%s.%s.wav" % (name, tag))
    sox(src, w("head"), "trim", "0", "%g" % fade, "fade", "q", "%g" % fade)
    sox(src, w("body"), "trim", "%g" % fade, "%g" % (length - fade))
    sox(src, w("tail"), "trim", "%g" % length, "%g" % fade, "fade", "q", "0", "%g" % fade, "%g" % fade)
    sox("-m", "-v", "1", w("tail"), "-v", "1", w("head"), w("cross"))
    sox(w("body"), w("cross"), dst)


def tool_versions():
    out = []
    for cmd in (["sox", "--version"], ["fluidsynth", "--version"], ["oggenc", "--version"], ["abc2midi", "-ver"]):
        try:
            r = subprocess.run(cmd, capture_output=True, text=True, timeout=20)
            out.append((r.stdout + r.stderr).strip().splitlines()[:1])
        except (OSError, subprocess.SubprocessError):
            out.append(None)
    return repr(out)


def cache_path(a):
    """Where the cue made from these inputs is kept, or None when the cache is off."""
    root = os.environ.get("ALPENGLOW_SOUND_CACHE")
    if root == "off":
        return None
    if not root:
        base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
        root = os.path.join(base, "alpenglow", "sound")
    h = hashlib.sha256()
    for part in (a.kind, str(a.quality), tool_versions()):
        h.update(part.encode() + b"\0")
    for path in (os.path.abspath(__file__), a.source):
        with open(path, "rb") as f:
            h.update(f.read() + b"\0")
    if a.kind == "music":
        st = os.stat(a.soundfont)
        h.update(("%s %d %d" % (os.path.realpath(a.soundfont), st.st_size, int(st.st_mtime))).encode())
    return os.path.join(root, h.hexdigest() + ".ogg")


def from_cache(cached, out):
    try:
        shutil.copyfile(cached, out + ".part")
    except OSError:
        return False
    os.replace(out + ".part", out)
    return True


def into_cache(out, cached):
    # Best effort: a cache that cannot be written only costs the next build a render.
    try:
        os.makedirs(os.path.dirname(cached), exist_ok=True)
        tmp = "%s.%d.part" % (cached, os.getpid())
        shutil.copyfile(out, tmp)
        os.replace(tmp, cached)
    except OSError:
        pass


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("kind", choices=["music", "effect"])
    p.add_argument("source")
    p.add_argument("out")
    p.add_argument("--soundfont")
    p.add_argument("--work", required=True, help="a folder for scratch files")
    p.add_argument("--quality", type=float, default=None)
    a = p.parse_args()
    if a.kind == "music" and (not a.soundfont or not os.path.exists(a.soundfont)):
        sys.exit("render: the SoundFont %s is missing (fluid-soundfont-gm)" % a.soundfont)
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    cached = cache_path(a)
    if cached and os.path.exists(cached) and from_cache(cached, a.out):
        return
    # A scratch folder of this cue's own, gone once the cue is made.
    a.work = os.path.join(a.work, os.path.splitext(os.path.basename(a.source))[0])
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work, exist_ok=True)
    tmp = a.out + ".part"
    if a.kind == "music":
        render_music(a.source, tmp, a.soundfont, a.work, a.quality if a.quality is not None else 3)
    else:
        render_effect(a.source, tmp, a.work, a.quality if a.quality is not None else 4)
    os.replace(tmp, a.out)
    shutil.rmtree(a.work, ignore_errors=True)
    if cached:
        into_cache(a.out, cached)


if __name__ == "__main__":
    main()
