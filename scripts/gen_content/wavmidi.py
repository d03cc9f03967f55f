"""Short operation sounds as WAV files and melodies as standard MIDI files."""

import math
import struct

RATE = 22050


class Noise:
    """A tiny linear congruential generator, so that the noise in the sounds
    is the same on every run and every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) / float(1 << 24) * 2.0 - 1.0


def wav_bytes(samples, bits=16):
    """RIFF WAVE, mono, RATE Hz; samples are floats in -1..1."""
    if bits == 16:
        data = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32000))) for s in samples)
    else:
        data = bytes(int(round(max(-1.0, min(1.0, s)) * 120)) + 128 for s in samples)
    if len(data) % 2:
        data += b"\x00"  # chunks are word aligned
    block = bits // 8
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def _wave(kind, phase):
    p = phase - math.floor(phase)
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "saw":
        return 0.7 * (2 * p - 1)
    if kind == "pulse":
        return 0.6 if p < 0.2 else -0.3
    # "organ": fundamental with two overtones
    return 0.6 * math.sin(2 * math.pi * p) + 0.25 * math.sin(4 * math.pi * p) + 0.15 * math.sin(6 * math.pi * p)


def tone(segments, kind, duration, attack=0.005, decay=8.0, noise=0.0, seed=1, vibrato=0.0):
    """A sound of a few pitch segments: segments is a list of (start time,
    start frequency, end frequency); each runs until the next one starts."""
    n = int(RATE * duration)
    rnd = Noise(seed)
    out = []
    phase = 0.0
    seg = 0
    for i in range(n):
        t = i / RATE
        while seg + 1 < len(segments) and t >= segments[seg + 1][0]:
            seg += 1
        start = segments[seg][0]
        end = segments[seg + 1][0] if seg + 1 < len(segments) else duration
        f0, f1 = segments[seg][1], segments[seg][2]
        frac = (t - start) / max(1e-6, end - start)
        freq = f0 + (f1 - f0) * frac
        if vibrato:
            freq *= 1.0 + 0.02 * math.sin(2 * math.pi * vibrato * t)
        phase += freq / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-decay * t)
        tail = duration - t
        if tail < 0.01:
            env *= tail / 0.01  # no click at the end
        s = _wave(kind, phase) * (1.0 - noise) + rnd.next() * noise
        out.append(s * env * 0.8)
    return out


# ---------------------------------------------------------------- MIDI

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DIVISION = 480


def note_number(name):
    """"C4" is middle C (60); "F#4", "Bb3" as usual."""
    letter = name[0]
    rest = name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_BASE[letter] + shift


def _vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _track(events):
    """events: (tick, order, bytes); order puts note-offs before note-ons at
    the same tick."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    last = 0
    for tick, _order, raw in events:
        data += _vlq(tick - last) + raw
        last = tick
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


class Voice:
    """One line of notes on one channel: notes is a list of (name or
    list of names for a chord, or "R" for a rest, beats)."""

    def __init__(self, channel, program, notes, start=0.0, velocity=90, legato=0.92):
        self.channel = channel
        self.program = program
        self.notes = notes
        self.start = start
        self.velocity = velocity
        self.legato = legato

    def beats(self):
        return self.start + sum(b for _n, b in self.notes)


def midi_bytes(title, tempo_bpm, voices):
    """A format 1 file: a tempo track and one track per voice."""
    tracks = []
    tempo = int(round(60000000 / tempo_bpm))
    name = title.encode("gbk")
    meta = [
        (0, 0, b"\xff\x03" + _vlq(len(name)) + name),
        (0, 1, b"\xff\x51\x03" + struct.pack(">I", tempo)[1:]),
        (0, 2, b"\xff\x58\x04\x04\x02\x18\x08"),
    ]
    tracks.append(_track(meta))
    for v in voices:
        ch = v.channel & 0x0F
        ev = [(0, 0, bytes([0xC0 | ch, v.program & 0x7F]))]
        t = v.start
        for name_or_chord, beats in v.notes:
            on = int(round(t * DIVISION))
            off = int(round((t + beats * v.legato) * DIVISION))
            if name_or_chord != "R":
                chord = name_or_chord if isinstance(name_or_chord, (list, tuple)) else [name_or_chord]
                for nm in chord:
                    k = note_number(nm)
                    ev.append((on, 2, bytes([0x90 | ch, k, v.velocity])))
                    ev.append((off, 1, bytes([0x80 | ch, k, 0])))
            t += beats
        tracks.append(_track(ev))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIVISION)
    return header + b"".join(tracks)


def seconds(tempo_bpm, voices):
    return max(v.beats() for v in voices) * 60.0 / tempo_bpm
