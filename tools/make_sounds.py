#!/usr/bin/env python3
"""Synthesises the game's music and effects into assets/sounds/.

    tools/make_sounds.py [NAME...]

Needs `oggenc` (vorbis-tools). A sound is a list of mono samples; the same script always writes the
same files. Times are in seconds, pitches in hertz, and music is counted in beats.
"""

import argparse
import functools
import math
import pathlib
import random
import struct
import subprocess

RATE = 44100
OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Loudness is the RMS of the loudest LOUDNESS_WINDOW, in dB below full scale. Attacks are the
# quietest because a dozen of them play at once.
MUSIC_DB = -18
ATTACK_DB = -21
INTERFACE_DB = -18
EVENT_DB = -14
LOUDNESS_WINDOW = 0.1
PEAK_CEILING = 0.75  # leaves room for the encoder's overshoot

# Sources and filters


def sine(phase):
    return math.sin(math.tau * phase)


def harmonics(*weights):
    """A waveform made of the given overtones, the fundamental first."""
    size = 4096
    table = [sum(weight * sine(number * i / size) for number, weight in enumerate(weights, 1))
             for i in range(size)]
    return lambda phase: table[int(phase * size) % size]


BRIGHT = harmonics(0.6, 0.42, 0.3, 0.2, 0.12, 0.08, 0.05, 0.03)
HOLLOW = harmonics(0.9, 0, 0.28, 0, 0.13, 0, 0.06)
BREATHY = harmonics(1, 0.22, 0.1, 0.03)
ROUND = harmonics(0.8, 0.5, 0.25, 0.1)


def samples(seconds):
    return round(seconds * RATE)


def tone(seconds, start, end=None, wave=sine, vibrato=0.0, vibrato_rate=5.5):
    """A pitch gliding from `start` to `end`; `vibrato` is a share of the pitch."""
    count = samples(seconds)
    glide = ((end or start) / start) ** (1 / count)
    sound, phase, frequency = [], 0.0, start
    for i in range(count):
        sound.append(wave(phase))
        phase += frequency * (1 + vibrato * sine(vibrato_rate * i / RATE)) / RATE
        frequency *= glide
    return sound


def noise(seconds, start, end=None, width=1.0):
    """Noise in a band whose centre glides from `start` to `end` (6 kHz at most)."""
    source = random.Random(round(start))
    count = samples(seconds)
    glide = ((end or start) / start) ** (1 / count)
    sound, low, band, centre = [], 0.0, 0.0, start
    for _ in range(count):
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - width * band)
        sound.append(band)
        centre *= glide
    return scaled(sound, 1 / peak(sound))


def peak(sound):
    return max(map(abs, sound))


def scaled(sound, gain):
    return [value * gain for value in sound]


def held(sound, attack, release):
    """Fades a sound in and out."""
    rise, fall, last = samples(attack), samples(release), len(sound) - 1
    return [value * min(1, i / rise, (last - i) / fall) for i, value in enumerate(sound)]


def struck(sound, damping=5.0):
    """Makes a sound start at once and die away."""
    count = len(sound)
    return held([v * math.exp(-damping * i / count) for i, v in enumerate(sound)], 0.002, 0.01)


def mix(*layers):
    """Adds up layers, each (start time, gain, sound)."""
    total = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        first = samples(start)
        span = slice(first, first + len(sound))
        total[span] = [old + gain * new for old, new in zip(total[span], sound)]
    return total


def echoed(sound, gain=0.25):
    """Puts a sound in a small room."""
    delays = (0.043, 0.079, 0.127, 0.191, 0.283)
    return mix((0, 1, sound), *((delay, gain * 0.7**i, sound) for i, delay in enumerate(delays)))


def pitch(note):
    """The frequency of a note such as "C4" or "Bb3"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


# Instruments: each takes a pitch and a length


def partials(frequency, seconds, overtones):
    """A struck object, from overtones given as (pitch ratio, gain, share of the length)."""
    return mix(*((0, gain, struck(tone(seconds * share, frequency * ratio)))
                 for ratio, gain, share in overtones if frequency * ratio < RATE / 2))


@functools.cache
def marimba(frequency, seconds):
    return partials(frequency, seconds + 0.25, ((1, 1, 1), (4, 0.3, 0.3), (9.2, 0.06, 0.1)))


@functools.cache
def bell(frequency, seconds):
    return partials(frequency, seconds + 0.3, ((1, 1, 1), (2, 0.3, 0.7), (3.01, 0.15, 0.4)))


@functools.cache
def flute(frequency, seconds):
    return held(tone(seconds, frequency, wave=BREATHY, vibrato=0.005), 0.03, 0.08)


@functools.cache
def brass(frequency, seconds):
    section = mix((0, 0.7, tone(seconds, frequency, wave=BRIGHT, vibrato=0.004)),
                  (0, 0.3, tone(seconds, frequency * 1.004, wave=BRIGHT)))
    return held(struck(section, 0.6), 0.02, 0.05)


@functools.cache
def pluck(frequency, seconds):
    return mix((0, 0.6, struck(tone(seconds + 0.1, frequency, wave=ROUND), 4)),
               (0, 0.5, struck(tone(0.1, frequency, wave=BRIGHT))))


@functools.cache
def bass(frequency, seconds):
    return struck(tone(seconds, frequency, wave=ROUND), 2)


def metal(frequency, seconds):
    return partials(frequency, seconds,
                    ((1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.5, 0.6), (2.76, 0.4, 0.4)))


def thump(seconds, start, end):
    return struck(tone(seconds, start, end, ROUND))


def burst(seconds, start, end=None):
    return struck(noise(seconds, start, end))


def whoosh(seconds, start, end):
    return held(noise(seconds, start, end, 0.5), seconds * 0.55, seconds * 0.45)


def rubble(seconds, pieces):
    source = random.Random(pieces)
    return mix(*((seconds * i / pieces + source.uniform(0, 0.03), 1 - 0.8 * i / pieces,
                  burst(0.09, source.uniform(300, 1400))) for i in range(pieces)))


# Scores


def melody(instrument, score, beat):
    """Plays notes written "E5:2" (two beats) or "E5" (one); "-" rests, "+" joins a chord."""
    layers, time = [], 0.0
    for word in score.replace("|", " ").split():
        notes, _, beats = word.partition(":")
        seconds = float(beats or 1) * beat
        if notes != "-":
            layers += [(time, 1, instrument(pitch(note), seconds)) for note in notes.split("+")]
        time += seconds
    return mix(*layers)


def drum(sound, pattern, bars, beat):
    """Repeats a one-bar pattern of half beats, in which "X" is loud and "x" soft."""
    gains = {"X": 1, "x": 0.5}
    return mix(*((i * beat / 2, gains[step], sound)
                 for i, step in enumerate(pattern * bars) if step in gains))


# Each chord: the bass's root and fifth, then three notes for the middle voice.
CHORDS = {
    "C": "C3 G2 E4 G4 C5", "F": "F2 C3 F4 A4 C5", "G": "G2 D3 D4 G4 B4", "Am": "A2 E2 E4 A4 C5",
    "Em": "E2 B2 E4 G4 B4", "Dm": "D2 A2 D4 F4 A4", "Bb": "Bb2 F2 D4 F4 Bb4",
    "Gm": "G2 D3 D4 G4 Bb4", "A": "A2 E2 C#4 E4 A4",
}


def accompany(instrument, figure, chords, beat):
    """Plays a one-bar figure, whose {0} to {4} are a chord's notes, over each chord in turn."""
    return melody(instrument, " ".join(figure.format(*CHORDS[c].split()) for c in chords), beat)


def looped(sound, seconds):
    """Folds what rings on past the end back onto the start, so that the seam is silent."""
    count = samples(seconds)
    return mix((0, 1, sound[:count]), (0, 1, sound[count:]))


def home_music():
    """A stroll in C major; the score's beat is a quaver, eight to the bar."""
    beat = 0.28
    chords = "C Am F G C Am G C F G Em Am F C Dm G".split()
    verse = """E5 G5 C6:2 G5 E5 G5:2 | A5:2 E5 C5 E5:4 | F5 A5 C6:2 A5 F5 A5:2 | G5:3 F5 D5:4 |
               E5 G5 C6:2 G5 E5 G5:2 | A5:2 C6 B5 A5:2 E5:2 | D5 G5 B5:2 A5 G5 D5:2 | C5:6 -:2"""
    chorus = """A5:3 G5 F5:2 A5:2 | B5:3 A5 G5:2 D5:2 | G5:2 B5:2 G5 F5 E5:2 | A5:6 -:2 |
                A5:3 B5 C6:2 A5:2 | G5:3 E5 C5:2 E5:2 | F5:2 A5:2 F5 E5 D5:2 | G5:4 F5:2 D5:2"""
    bars, half = len(chords), len(chords) * 4 * beat
    voices = mix(
        (0, 0.6, melody(marimba, verse + " " + chorus, beat)),
        (half, 0.2, melody(flute, chorus, beat)),
        (0, 0.17, accompany(pluck, "- {2} {3}+{4} {2} - {2} {3}+{4} {3}", chords, beat)))
    return looped(mix(
        (0, 1, echoed(voices)),
        (0, 0.36, accompany(bass, "{0}:3 {0} {1}:2 {0}:2", chords, beat)),
        (0, 0.3, drum(thump(0.16, 130, 50), "X.....x.X.......", bars, beat)),
        (0, 0.14, drum(metal(820, 0.06), "....X.......X..x", bars, beat)),
        (0, 0.1, drum(burst(0.06, 6000), "x.X.x.X.x.X.x.Xx", bars, beat))), 2 * half)


def battle_music():
    """A march in D minor; the score's beat is a quaver, eight to the bar."""
    beat = 0.21
    chords = "Dm Dm Bb C Dm Dm Gm A Bb C F Dm Gm Dm Bb A Dm Bb Gm A".split()
    call = """D4:2 A4:3 A4 G4 A4 | D5:3 C5 A4:4 | Bb4:2 D5:2 F5:2 D5:2 | E5:3 D5 C5:2 G4:2 |
              D4:2 A4:3 A4 G4 A4 | D5:3 E5 F5:4 | G5:2 F5 E5 D5:2 Bb4:2 | C#5:2 E5:2 A4:4"""
    answer = """F5:3 F5 D5:2 F5:2 | G5:3 G5 E5:2 C5:2 | A5:3 G5 F5:2 C5:2 | D5 E5 F5:2 D5:4 |
                G5:3 F5 D5:2 Bb4:2 | F5:3 E5 D5:2 A4:2 | Bb4 C5 D5:2 F5:2 D5:2 | E5:6 -:2"""
    rest = """D5 A4 D5 F5 A5:2 F5:2 | D5 Bb4 D5 F5 Bb5:2 F5:2 | G5 D5 G5 Bb5 A5 G5 F5 D5 |
              E5 C#5 E5 A5 G5 E5 C#5 A4"""
    bars, bar = len(chords), 8 * beat
    snare = mix((0, 1, burst(0.15, 3200)), (0, 0.4, thump(0.08, 220, 170)))
    voices = mix(
        (0, 0.4, melody(brass, call + " " + answer, beat)),
        (8 * bar, 0.2, melody(bell, answer, beat)),
        (16 * bar, 0.55, melody(marimba, rest, beat)),
        (0, 0.2, accompany(pluck, "{2}+{4} {3} {2} {3}+{4} {2} {3} {2}+{4} {3}", chords, beat)))
    return looped(mix(
        (0, 1, echoed(voices, 0.2)),
        (0, 0.36, accompany(bass, "{0} {0} {1} {0} {0} {0} {1} {1}", chords, beat)),
        (0, 0.45, drum(thump(0.2, 150, 45), "X.....x.X.x.....", bars, beat)),
        (0, 0.36, drum(snare, "....X.......X.xx", bars, beat)),
        (0, 0.1, drum(burst(0.04, 6000), "X.x.X.x.X.x.X.x.", bars, beat)),
        *((start * bar, 0.2, burst(1.2, 5500)) for start in (0, 8, 16))), bars * bar)


# Effects


def button_click():
    return mix((0, 1, struck(tone(0.09, 520, 1150))), (0, 0.25, burst(0.015, 3000)))


def button_close():
    return mix((0, 1, struck(tone(0.07, 760, 560))), (0.05, 1, struck(tone(0.1, 500, 300))))


def coin_drop():
    return mix((0, 1, metal(2100, 0.14)), (0.08, 0.6, metal(2250, 0.12)),
               (0.14, 0.3, metal(2350, 0.12)))


def coin_collect():
    return melody(bell, "D6 A6 D7:2", 0.045)


def upgrade_button():
    return mix((0, 1, melody(marimba, "C5 E5 G5 C6:2", 0.05)), (0.15, 0.4, bell(pitch("G6"), 0.1)))


def win():
    tune = "G4 C5 E5 G5:2 E5 F5+A5:3 G5+B5:3 C5+E5+G5+C6:8"
    return echoed(mix((0, 1, melody(brass, tune, 0.11)),
                      (0, 0.8, melody(bass, "C3:6 F2:3 G2:3 C3:8", 0.11)),
                      (1.32, 0.5, melody(bell, "C6 E6 G6 C7:6", 0.07)),
                      (1.32, 0.6, burst(1.0, 5500))))


def lose():
    sigh = held(tone(0.9, pitch("D4"), pitch("C#4"), BRIGHT, 0.015), 0.03, 0.6)
    return echoed(mix((0, 1, melody(brass, "A4 F4 E4", 0.3)), (0.9, 0.8, sigh),
                      (0, 0.7, melody(bass, "D3:2 A2 D2:3", 0.3))))


def gacha_open():
    return echoed(mix((0, 0.7, whoosh(0.7, 400, 4500)),
                      (0, 0.4, melody(marimba, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5", 0.06)),
                      (0.62, 0.8, thump(0.25, 220, 70)),
                      (0.62, 0.4, melody(bell, "C6+E6+G6", 0.7))))


def gacha_normal():
    return echoed(mix((0, 0.8, struck(tone(0.08, 300, 900))),
                      (0.04, 0.7, melody(bell, "G5 D6+G6:3", 0.08))))


def genesis_evolve():
    return echoed(mix((0, 0.7, whoosh(1.0, 200, 5000)),
                      (0, 0.4, melody(bell, "D4 A4 D5 E5 F#5 A5 D6 E6 F#6 A6", 0.09)),
                      (0.9, 1, thump(0.7, 140, 40)), (0.9, 0.4, burst(1.3, 5500)),
                      (0.9, 0.4, melody(brass, "D4+A4+D5 D4+A4+E5 D4+A4+D5+F#5+A5:7", 0.14))))


def crystal_die():
    shards = [(0.03 + 0.055 * i, 0.3 * 0.87**i, metal(frequency, 0.3)) for i, frequency in
              enumerate((2900, 2100, 3400, 1800, 2600, 3800, 2300, 3100, 1900, 2700))]
    return echoed(mix((0, 1, thump(0.8, 130, 35)), (0, 1, burst(1.1, 2500, 150)),
                      (0.2, 0.5, rubble(0.8, 11)), *shards))


def skill_golem():
    roar = held(tone(0.75, 115, 68, BRIGHT, 0.12, 31), 0.12, 0.4)
    return echoed(mix((0, 1, thump(0.5, 120, 38)), (0, 0.8, rubble(0.6, 9)), (0.35, 0.7, roar),
                      (0.35, 0.6, whoosh(0.7, 700, 300))))


def skill_slow():
    return echoed(mix((0, 0.7, whoosh(0.9, 5500, 700)),
                      (0, 0.5, melody(bell, "E7 B6:1.3 G6:1.7 E6:2.2 B5:5", 0.08)),
                      (0, 0.25, held(tone(1.0, 700, 170, vibrato=0.02), 0.1, 0.5))))


def skill_stun():
    zap = struck(tone(0.3, 1500, 140, BRIGHT, 0.4, 63), 3)
    dizzy = held(tone(0.6, 1200, 900, vibrato=0.12, vibrato_rate=9), 0.1, 0.4)
    return echoed(mix((0, 0.7, zap), (0, 1, burst(0.6, 4000, 200)), (0, 0.7, thump(0.4, 160, 45)),
                      (0.25, 0.2, dizzy)))


def attack_blunt():
    return mix((0, 1, thump(0.15, 270, 90)), (0, 0.8, burst(0.06, 1100)))


def attack_blade():
    return mix((0, 0.7, whoosh(0.06, 2000, 5000)), (0.035, 0.5, metal(1650, 0.22)),
               (0.035, 0.7, burst(0.05, 3500)))


def attack_throw():
    return whoosh(0.2, 450, 1700)


def attack_bow():
    return mix((0, 1, struck(tone(0.16, 330, 250, BRIGHT, 0.05, 45))),
               (0.02, 0.5, whoosh(0.15, 4200, 2000)))


def attack_gun():
    return mix((0, 1, burst(0.22, 3200, 500)), (0, 0.6, thump(0.1, 260, 80)))


def attack_cannon():
    return mix((0, 0.8, thump(0.45, 150, 38)), (0, 1, burst(0.55, 1200, 120)))


def attack_laser():
    return mix((0, 1, struck(tone(0.18, 2100, 330, HOLLOW), 3.5)),
               (0, 0.4, struck(tone(0.14, 1400, 240), 3.5)))


def attack_slam():
    return mix((0, 1, thump(0.38, 170, 40)), (0, 0.8, burst(0.2, 800, 200)),
               (0.06, 0.35, rubble(0.25, 4)))


def at_level(level, *recipes):
    return {recipe.__name__: (recipe, level) for recipe in recipes}


SOUNDS = {
    "home_sound": (home_music, MUSIC_DB),
    "battle_sound": (battle_music, MUSIC_DB),
    **at_level(INTERFACE_DB, button_click, button_close, coin_collect, upgrade_button,
               gacha_normal),
    **at_level(EVENT_DB, win, lose, gacha_open, genesis_evolve, crystal_die, skill_golem,
               skill_slow, skill_stun),
    **at_level(ATTACK_DB, coin_drop, attack_blunt, attack_blade, attack_throw, attack_bow,
               attack_gun, attack_cannon, attack_laser, attack_slam),
}

# Output


def loudness(sound):
    size = samples(LOUDNESS_WINDOW)
    energy = max(sum(value * value for value in sound[first:first + size])
                 for first in range(0, len(sound), size // 4))
    return 10 * math.log10(energy / size)


def levelled(sound, level):
    return scaled(sound, min(10 ** ((level - loudness(sound)) / 20), PEAK_CEILING / peak(sound)))


def encode(sound, path):
    data = struct.pack(f"<{len(sound)}h", *(round(value * 32767) for value in sound))
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}",
                    "--quality=4", "--serial=1", f"--output={path}", "-"], input=data, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", metavar="NAME", help="sounds to make (default: all)")
    names = parser.parse_args().names or list(SOUNDS)
    if unknown := [name for name in names if name not in SOUNDS]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names:
        recipe, level = SOUNDS[name]
        sound = levelled(recipe(), level)
        encode(sound, OUTPUT / f"{name}.ogg")
        print(f"{name:16}{len(sound) / RATE:6.2f} s  peak {20 * math.log10(peak(sound)):5.1f} dB"
              f"  loudness {loudness(sound):5.1f} dB")


if __name__ == "__main__":
    main()
