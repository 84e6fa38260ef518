"""Sound effects and the two music loops, synthesised with sox and brought to one loudness.

Every sound is a list of voices; a voice is a chain of sox synth segments (a note or a rest)
played one after another. Voices are mixed, given a little room, then scaled to one loudness
without the peak passing -1 dBFS. An effect's loudness is the RMS of its loudest 100 ms (the
whole sound when shorter): over a whole file, a long tail or the gaps of a rattle would pull the
figure down and the sound would be pushed louder than its neighbours. A music loop plays on, so
its RMS over the whole loop is its loudness.
"""

import array
import itertools
import math
import os
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

RATE = 44100
EFFECT_LOUDEST_DB = -15.0
# The loops sit about 3 dB under the effects: their loudest 100 ms come out near -18.
MUSIC_RMS_DB = -26.0
PEAK_LIMIT_DB = -1.0
WINDOW_S = 0.1


def hz(note):
    """'C4', 'F#3', 'Bb5' -> frequency."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", note)
    semis = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[m.group(1)]
    semis += {"#": 1, "b": -1, "": 0}[m.group(2)]
    midi = 12 * (int(m.group(3)) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def seg(dur, wave=None, note=None, gain=0.0, decay=None, fx=""):
    """One segment of a voice: a note (wave at note) or, without wave, a rest."""
    if wave is None:
        return f"synth {dur:.4f} sine 0"
    f = hz(note) if isinstance(note, str) else note
    fade_out = dur * 0.9 if decay is None else min(decay, dur)
    # 6 dB of headroom: plucked strings and filters overshoot full scale.
    return (f"synth {dur:.4f} {wave} {f:.3f} gain {gain - 6:.1f} "
            f"fade q 0.004 {dur:.4f} {fade_out:.4f} {fx}").strip()


def _run(cmd, no_clipping=False):
    # sox's noise and dither draw random numbers; -R seeds them alike every time, so every
    # build makes the same sounds and the loudness check cannot pass once and fail the next.
    cmd = re.sub(r"(^|&& )sox ", r"\1sox -R ", cmd)
    r = subprocess.run(cmd, shell=True, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if no_clipping and "clipped" in r.stderr:
        raise RuntimeError(f"sox clipped samples: {cmd}\n{r.stderr}")


def _stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr
    vals = {}
    for line in out.splitlines():
        parts = line.rsplit(None, 1)
        if len(parts) == 2:
            vals[parts[0].strip()] = parts[1]
    return float(vals["Pk lev dB"]), float(vals["RMS lev dB"])


def loudest_window_db(path):
    """RMS level of the loudest WINDOW_S of a sound (the whole sound when shorter)."""
    raw = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-"], capture_output=True, check=True).stdout
    s = array.array("f", raw)
    k = min(len(s), int(WINDOW_S * RATE))
    sums = [0.0, *itertools.accumulate(x * x for x in s)]
    best = max(sums[i + k] - sums[i] for i in range(len(s) - k + 1))
    return 10 * math.log10(max(best / k, 1e-12))


def render(voices, wav_out, work, target_db, room="", loop=None):
    """Renders voices [(mix volume, [segments])] to a 16-bit mono wav at the loudness target_db
    (loudest window for an effect, whole-file RMS for a loop); fails when the peak limit would
    leave it more than 0.5 dB short.

    loop: the loop's length in seconds. The voices are then played twice over through the room
    and only the second pass is kept, so the room's tail from the end of the loop already sounds
    at its start and the wrap-around has no seam."""
    def voice(i, segments):
        p = os.path.join(work, f"{os.path.basename(wav_out)}.v{i}.wav")
        _run(f"sox -n -r {RATE} -b 32 -e float -c 1 {p} " + " : ".join(segments), no_clipping=True)
        if loop:
            # Each note is rounded to whole samples, so a voice's pass drifts from the loop's
            # length; cut every pass to exactly that length, or the wrap-around would click.
            one = f"{p}.1.wav"
            _run(f"sox {p} {one} pad 0 {loop} trim 0 {loop} && sox {one} {one} {p} && rm {one}")
        return p
    with ThreadPoolExecutor(max_workers=len(voices)) as pool:
        paths = list(pool.map(voice, range(len(voices)), [segs for _, segs in voices]))
    # sox mixes in fixed point: share the headroom out so the sum cannot clip.
    parts = [(vol / len(voices), p) for (vol, _), p in zip(voices, paths)]
    mixed = os.path.join(work, os.path.basename(wav_out) + ".mix.wav")
    if len(parts) == 1:
        ins = f"-v {parts[0][0]} {parts[0][1]}"
    else:
        ins = "-m " + " ".join(f"-v {v} {p}" for v, p in parts)
    trim = f" trim {loop} {loop}" if loop else ""
    _run(f"sox {ins} -b 32 -e float {mixed} {room}{trim}", no_clipping=True)
    peak, rms = _stats(mixed)
    level = rms if loop else loudest_window_db(mixed)
    gain, headroom = target_db - level, PEAK_LIMIT_DB - peak
    if gain > headroom + 0.5:
        raise RuntimeError(f"{wav_out}: {gain - headroom:.1f} dB short of {target_db} dB below the peak limit")
    gain = min(gain, headroom)
    _run(f"sox {mixed} -b 16 {wav_out} gain {gain:.2f} dither", no_clipping=True)
    for _, p in parts:
        os.remove(p)
    os.remove(mixed)


ROOM = "lowpass 7000 reverb 30 50 60 gain -3"


def _bell(note, dur):
    """A struck bell: the note and two inharmonic partials, the higher ones dying first."""
    f = hz(note)
    return (f"synth {dur:.3f} sine {f:.2f} sine {f * 2.76:.2f} sine {f * 5.4:.2f} gain -10 "
            f"fade q 0.003 {dur:.3f} {dur * 0.95:.3f} lowpass 5000")


def effects():
    """name -> (voices, room effect)."""
    def rattle(gaps, lead, centre):
        """One die: a click per bounce, each softer than the last."""
        out = [seg(lead)] if lead else []
        for i, gap in enumerate(gaps):
            out.append(f"synth 0.022 whitenoise gain {-6 - 1.8 * i:.1f} fade q 0.001 0.022 0.02 "
                       f"bandpass {centre + 350 * (i % 3)} 1.2q lowpass 6000")
            out.append(seg(gap))
        return out
    clicks = rattle((0.045, 0.03, 0.07, 0.04, 0.09, 0.05, 0.12), 0, 2400)
    clicks2 = rattle((0.05, 0.06, 0.035, 0.08, 0.06, 0.1), 0.018, 1900)
    thud = [f"synth 0.06 brownnoise gain -6 fade q 0.002 0.06 0.055 lowpass 500"]
    return {
        "cursor": ([(1.0, [seg(0.07, "pluck", "A6", decay=0.06) + " highpass 600"])], ""),
        # A wooden checker set down on wood: the knock of the disc (a short, damped resonance
        # of two partials), the click of the edges meeting, and the dull thump of the board.
        "move": ([(1.0, ["synth 0.07 sine 740 sine 1960 gain -8 fade q 0.001 0.07 0.066 bandpass 1100 1.5q"]),
                  (0.7, ["synth 0.012 whitenoise gain -6 fade q 0.0005 0.012 0.011 bandpass 3200 1.4q"]),
                  (0.9, ["synth 0.05 brownnoise gain -6 fade q 0.001 0.05 0.048 lowpass 380"])],
                 "reverb 8 50 20"),
        "dice": ([(1.0, clicks), (0.85, clicks2), (0.6, thud)], "reverb 15 50 40"),
        "start": ([(1.0, [seg(0.09, "pluck", n) for n in ("C5", "E5", "G5")] + [seg(0.5, "pluck", "C6")]),
                   (0.5, [seg(0.27), seg(0.5, "sine", "C5", -6)])], ROOM),
        # A soft two-note chime: bell partials (1, 2.76, 5.4 times the note) that fade
        # slowly, the second note let ring over the first.
        "myturn": ([(1.0, [_bell("G5", 1.1)]), (0.55, [seg(0.14), _bell("C6", 1.0)]),
                    (0.25, [seg(0.14), seg(0.9, "sine", "C5", -6, decay=0.85)])], ROOM),
        "time": ([(1.0, ["synth 0.03 square 1100 gain -6 fade q 0.001 0.03 0.028 lowpass 2500"])], ""),
        "win": ([(1.0, [seg(0.12, "pluck", n) for n in ("C5", "E5", "G5", "C6")] + [seg(0.9, "pluck", "E6")]),
                 (0.7, [seg(0.48)] + [seg(0.9, "sine", "C5", -8)]),
                 (0.7, [seg(0.48)] + [seg(0.9, "sine", "G5", -8)]),
                 (0.6, [seg(0.48)] + [seg(0.9, "pluck", "C4")])], ROOM),
        "defeat": ([(1.0, [seg(0.22, "pluck", n) for n in ("G4", "Eb4", "D4")] + [seg(0.8, "pluck", "C4")]),
                    (0.7, [seg(0.66)] + [seg(0.8, "sine", "C3", -6)])], ROOM),
    }


def _loop(chords, beat, arp_pattern, arp_wave="pluck", bass_every=2, pad_gain=-16, melody=None, pad_in=None):
    """A loop over chords (list of 4-note lists, two bars each) with arpeggio, bass, pad and
    optionally a bell melody (one symbol a beat over the two bars, chord tones an octave up;
    one pattern for every chord, or a list with one pattern per chord)."""
    arp, bass, pads, bell = [], [], [[], [], []], []
    bar = 4 * beat
    pad_in = bar * 0.5 if pad_in is None else pad_in
    melodies = melody if isinstance(melody, list) else [melody] * len(chords)
    for chord, tune in zip(chords, melodies):
        root, third, fifth, top = chord
        tones = {"r": root, "t": third, "f": fifth, "o": top}
        for _ in range(2):
            step = bar / len(arp_pattern)
            for k in arp_pattern:
                if k == "-":
                    arp.append(seg(step))
                else:
                    arp.append(seg(step, arp_wave, tones[k], -2 if k == "o" else 0))
            n = 4 // bass_every
            for _ in range(n):
                bass.append(seg(bar / n, "pluck", _octave_down(root, 2), 0, decay=bar / n * 0.95))
        for k in tune or "":
            if k == "-":
                bell.append(seg(beat))
            else:
                bell.append(seg(beat, "sine", _octave_down({"r": root, "t": third, "f": fifth, "o": top}[k], -1),
                                -3, decay=beat * 0.95))
        for i, n in enumerate((root, third, fifth)):
            # Short swells in and out: the pads hold the chord to its end, so the music never
            # drops out at a chord change.
            pads[i].append(seg(2 * bar, "sine", n, pad_gain, decay=0.12, fx=f"fade h {pad_in:.3f} {2 * bar:.3f} 0.12"))
    voices = [(1.0, arp), (0.8, bass)] + [(0.5, p) for p in pads]
    return voices + ([(0.6, bell)] if bell else [])


def _octave_down(note, n=1):
    m = re.fullmatch(r"([A-G][#b]?)(-?\d)", note)
    return f"{m.group(1)}{int(m.group(2)) - n}"


def music():
    # Two sections each, A then B, so a long match repeats less often.
    c, am, f, g = ["C4", "E4", "G4", "C5"], ["A3", "C4", "E4", "A4"], ["F3", "A3", "C4", "F4"], ["G3", "B3", "D4", "G4"]
    dm, e = ["D3", "F3", "A3", "D4"], ["E3", "G#3", "B3", "E4"]
    title_chords = [c, am, f, g, f, c, dm, g]
    title_tune = ["o-t-f-t-", "o-t-f-t-", "o-t-f-t-", "o-f-t---", "t-o-f-o-", "f-t-o---", "t-f-o-t-", "o-t-f---"]
    title = _loop(title_chords, beat=0.625, arp_pattern="rfotofto", melody=title_tune)
    match_chords = [am, f, c, g, dm, am, f, e]
    match = _loop(match_chords, beat=0.75, arp_pattern="rf-t-oft", bass_every=2, pad_gain=-15, pad_in=0.08,
                  melody=[None, None, None, None, "o---t---", "f---o---", "t---f---", "o-------"])
    title_len = len(title_chords) * 2 * 4 * 0.625
    match_len = len(match_chords) * 2 * 4 * 0.75
    return {"titlemenu": (title, "lowpass 3800 reverb 40 50 70", title_len),
            "ingame": (match, "lowpass 3200 reverb 45 60 80", match_len)}


def encode_ogg(wav, ogg):
    _run(f"oggenc -Q -q 4 -o {ogg} {wav}")
