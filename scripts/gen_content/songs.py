"""The melodies of the program: public-domain tunes written out note by note,
an original start-up fanfare, and three music materials."""

from wavmidi import Voice, midi_bytes, seconds


def seq(text):
    """"E4 1 E4 .5 R 1 ..." -> [(name, beats), ...]; a chord is "C4+E4+G4"."""
    items = text.split()
    out = []
    for i in range(0, len(items), 2):
        name = items[i]
        beats = float(items[i + 1])
        out.append((name.split("+") if "+" in name else name, beats))
    return out


def bass(roots, beats_each, octave=3, fifth=False):
    """A bass line from chord roots ("Am" plays A): one note per chord, or
    root and the fifth above it splitting the chord's time."""
    letters = "CDEFGAB"
    fifths = {"C": "G", "D": "A", "E": "B", "F": "C", "G": "D", "A": "E", "B": "F#"}
    out = []
    for r in roots.split():
        root = r[0]
        if fifth:
            f = fifths[root]
            f_octave = octave + (1 if letters.index(f[0]) < letters.index(root) else 0)
            out.append((root + str(octave), beats_each / 2))
            out.append((f + str(f_octave), beats_each / 2))
        else:
            out.append((root + str(octave), beats_each))
    return out


def arpeggio(chords, beats_each, octave=4):
    """Eighth-note broken chords: root, third, fifth, third."""
    tones = {
        "D": ["D", "F#", "A"], "A": ["A", "C#", "E"], "Bm": ["B", "D", "F#"], "F#m": ["F#", "A", "C#"],
        "G": ["G", "B", "D"],
    }
    order = "C C# D D# E F F# G G# A A# B".split()
    out = []
    for ch in chords.split():
        t = tones[ch]
        notes = []
        base = order.index(t[0])
        for name in t:
            o = octave + (1 if order.index(name) < base else 0)
            notes.append(name + str(o))
        pattern = [notes[0], notes[1], notes[2], notes[1]]
        n = int(beats_each / 0.5)
        for i in range(n):
            out.append((pattern[i % 4], 0.5))
    return out


# ---------------------------------------------------------------- songs

TWINKLE = seq("""
C4 1 C4 1 G4 1 G4 1 A4 1 A4 1 G4 2  F4 1 F4 1 E4 1 E4 1 D4 1 D4 1 C4 2
G4 1 G4 1 F4 1 F4 1 E4 1 E4 1 D4 2  G4 1 G4 1 F4 1 F4 1 E4 1 E4 1 D4 2
C4 1 C4 1 G4 1 G4 1 A4 1 A4 1 G4 2  F4 1 F4 1 E4 1 E4 1 D4 1 D4 1 C4 2
""")
TWINKLE_BASS = "C C F C G C G C C G C G C G C G C C F C G C G C"

ODE = seq("""
E4 1 E4 1 F4 1 G4 1  G4 1 F4 1 E4 1 D4 1  C4 1 C4 1 D4 1 E4 1  E4 1.5 D4 .5 D4 2
E4 1 E4 1 F4 1 G4 1  G4 1 F4 1 E4 1 D4 1  C4 1 C4 1 D4 1 E4 1  D4 1.5 C4 .5 C4 2
D4 1 D4 1 E4 1 C4 1  D4 1 E4 .5 F4 .5 E4 1 C4 1  D4 1 E4 .5 F4 .5 E4 1 D4 1  C4 1 D4 1 G3 2
E4 1 E4 1 F4 1 G4 1  G4 1 F4 1 E4 1 D4 1  C4 1 C4 1 D4 1 E4 1  D4 1.5 C4 .5 C4 2
""")
ODE_BASS = ("C C G G C C G G  C C G G C C G C  G C G C G C C G  C C G G C C G C")

JASMINE = seq("""
E4 1 E4 .5 G4 .5 A4 .5 C5 .5 C5 .5 A4 .5 G4 1 G4 .5 A4 .5 G4 2
E4 1 E4 .5 G4 .5 A4 .5 C5 .5 C5 .5 A4 .5 G4 1 G4 .5 A4 .5 G4 2
G4 1 G4 1 G4 1 E4 .5 G4 .5 A4 1 A4 1 G4 2
E4 1 D4 .5 E4 .5 G4 1 E4 .5 D4 .5 C4 1 C4 .5 D4 .5 C4 2
E4 .5 D4 .5 C4 .5 E4 .5 D4 1.5 E4 .5 G4 1 A4 .5 C5 .5 G4 2
D4 1 E4 .5 G4 .5 D4 .5 E4 .5 C4 .5 A3 .5 G3 4
A3 1 C4 1 D4 1.5 E4 .5 C4 .5 D4 .5 C4 .5 A3 .5 G3 2
""")
JASMINE_BASS = "C C F C  C C F C  C F F C  C G C C  C G C C  G C G C  F G C C"

FRERE = seq("""
C4 1 D4 1 E4 1 C4 1  C4 1 D4 1 E4 1 C4 1  E4 1 F4 1 G4 2  E4 1 F4 1 G4 2
G4 .5 A4 .5 G4 .5 F4 .5 E4 1 C4 1  G4 .5 A4 .5 G4 .5 F4 .5 E4 1 C4 1
C4 1 G3 1 C4 2  C4 1 G3 1 C4 2
""")

GREENSLEEVES = seq("""
A4 1
C5 2 D5 1  E5 1.5 F5 .5 E5 1  D5 2 B4 1  G4 1.5 A4 .5 B4 1
C5 2 A4 1  A4 1.5 G#4 .5 A4 1  B4 2 G#4 1  E4 2 A4 1
C5 2 D5 1  E5 1.5 F5 .5 E5 1  D5 2 B4 1  G4 1.5 A4 .5 B4 1
C5 1.5 B4 .5 A4 1  G#4 1.5 F#4 .5 G#4 1  A4 3  A4 2 R 1
G5 3  G5 1.5 F#5 .5 E5 1  D5 2 B4 1  G4 1.5 A4 .5 B4 1
C5 2 A4 1  A4 1.5 G#4 .5 A4 1  B4 2 G#4 1  E4 3
G5 3  G5 1.5 F#5 .5 E5 1  D5 2 B4 1  G4 1.5 A4 .5 B4 1
C5 1.5 B4 .5 A4 1  G#4 1.5 F#4 .5 G#4 1  A4 3  A4 3
""")
GREENSLEEVES_BASS = ("A C G G A A E E  A C G G A E A A  C C G G A A E E  C C G G A E A A")

_ELISE_A = """
E5 .25 D#5 .25 E5 .25 B4 .25 D5 .25 C5 .25  A4 .5 R .25 C4 .25 E4 .25 A4 .25
B4 .5 R .25 E4 .25 G#4 .25 B4 .25  C5 .5 R .25 E4 .25 E5 .25 D#5 .25
E5 .25 D#5 .25 E5 .25 B4 .25 D5 .25 C5 .25  A4 .5 R .25 C4 .25 E4 .25 A4 .25
B4 .5 R .25 E4 .25 C5 .25 B4 .25
"""
ELISE = seq("E5 .25 D#5 .25" + _ELISE_A + "A4 .5 R .5 E5 .25 D#5 .25" + _ELISE_A
            + "A4 .5 R .25 B4 .25 C5 .25 D5 .25"
            + """
E5 .75 G4 .25 F5 .25 E5 .25  D5 .75 F4 .25 E5 .25 D5 .25  C5 .75 E4 .25 D5 .25 C5 .25
B4 .5 R .25 E4 .25 E5 .25 R .25  R .5 E5 .25 D#5 .25 E5 .25 D#5 .25
""" + _ELISE_A + "A4 1.5")
ELISE_BASS = seq("""
R .5 R 1.5  A2+E3+A3 1.5 E2+E3+G#3 1.5 A2+E3+A3 1.5 R 1.5 A2+E3+A3 1.5 E2+E3+G#3 1.5 A2+E3+A3 1.5
R 1.5 A2+E3+A3 1.5 E2+E3+G#3 1.5 A2+E3+A3 1.5 R 1.5 A2+E3+A3 1.5 E2+E3+G#3 1.5 A2+E3+A3 1.5
C3+G3+C4 1.5 G2+G3+B3 1.5 A2+E3+A3 1.5 E2+E3+G#3 1.5 R 1.5
R 1.5 A2+E3+A3 1.5 E2+E3+G#3 1.5 A2+E3+A3 1.5 R 1.5 A2+E3+A3 1.5 E2+E3+G#3 1.5 A2+E3+A3 1.5
""")

AULD = seq("""
G3 1
C4 1.5 C4 .5 C4 1 E4 1  D4 1.5 C4 .5 D4 1 E4 1  C4 1.5 C4 .5 E4 1 G4 1  A4 3 A4 1
G4 1.5 E4 .5 E4 1 C4 1  D4 1.5 C4 .5 D4 1 E4 1  C4 1.5 A3 .5 A3 1 G3 1  C4 3 A4 1
G4 1.5 E4 .5 E4 1 C4 1  D4 1.5 C4 .5 D4 1 A4 1  G4 1.5 E4 .5 E4 1 G4 1  A4 3 C5 1
G4 1.5 E4 .5 E4 1 C4 1  D4 1.5 C4 .5 D4 1 E4 1  C4 1.5 A3 .5 A3 1 G3 1  C4 4
""")
AULD_BASS = "C G C F C G F C C G C F C G F C"

JINGLE = seq("""
E4 1 E4 1 E4 2  E4 1 E4 1 E4 2  E4 1 G4 1 C4 1.5 D4 .5  E4 4
F4 1 F4 1 F4 1.5 F4 .5  F4 1 E4 1 E4 1 E4 .5 E4 .5  E4 1 D4 1 D4 1 E4 1  D4 2 G4 2
E4 1 E4 1 E4 2  E4 1 E4 1 E4 2  E4 1 G4 1 C4 1.5 D4 .5  E4 4
F4 1 F4 1 F4 1.5 F4 .5  F4 1 E4 1 E4 1 E4 .5 E4 .5  G4 1 G4 1 F4 1 D4 1  C4 4
""")
JINGLE_BASS = "C C C C F C D G C C C C F C G C"

MINUET = seq("""
D5 1 G4 .5 A4 .5 B4 .5 C5 .5  D5 1 G4 1 G4 1  E5 1 C5 .5 D5 .5 E5 .5 F#5 .5  G5 1 G4 1 G4 1
C5 1 D5 .5 C5 .5 B4 .5 A4 .5  B4 1 C5 .5 B4 .5 A4 .5 G4 .5  F#4 1 G4 .5 A4 .5 B4 .5 G4 .5  A4 3
D5 1 G4 .5 A4 .5 B4 .5 C5 .5  D5 1 G4 1 G4 1  E5 1 C5 .5 D5 .5 E5 .5 F#5 .5  G5 1 G4 1 G4 1
C5 1 D5 .5 C5 .5 B4 .5 A4 .5  B4 1 C5 .5 B4 .5 A4 .5 G4 .5  A4 1 B4 .5 A4 .5 G4 .5 F#4 .5  G4 3
""")
MINUET_BASS = "G G C G C G D D G G C G C G D G"

LONDON = seq("""
G4 1.5 A4 .5 G4 1 F4 1  E4 1 F4 1 G4 2  D4 1 E4 1 F4 2  E4 1 F4 1 G4 2
G4 1.5 A4 .5 G4 1 F4 1  E4 1 F4 1 G4 2  D4 2 G4 2  E4 1 C4 3
""")
LONDON_BASS = "C C G C C C G C"

CANON_CHORDS = "D A Bm F#m G D G A"
CANON_BASS = seq("D3 2 A2 2 B2 2 F#2 2 G2 2 D2 2 G2 2 A2 2")
CANON_TOP = (seq("F#5 2 E5 2 D5 2 C#5 2 B4 2 A4 2 B4 2 C#5 2")
             + seq("D5 2 C#5 2 B4 2 A4 2 G4 2 F#4 2 G4 2 E4 2"))

FANFARE_TOP = seq("C4 .25 E4 .25 G4 .25 C5 .25 E5+G5+C6 1.5 R .25 G4 .25 A4 .25 B4 .25 C5+E5+G5 2.5")
FANFARE_BASS = seq("R 1 C3+G3 1.5 R .25 G2 .75 C3+G3 2.5")


def _twice(notes):
    return list(notes) + list(notes)


def all_songs():
    """(relative path, title, tempo, voices) of every MIDI file shipped."""
    return [
        ("song/y2.mid", "Vexaly", 120, [Voice(0, 61, FANFARE_TOP, velocity=100), Voice(1, 48, FANFARE_BASS, velocity=80)]),
        ("song/song1.mid", "小星星", 96, [Voice(0, 10, TWINKLE), Voice(1, 0, bass(TWINKLE_BASS, 2), velocity=70)]),
        ("song/song2.mid", "欢乐颂", 110, [Voice(0, 0, ODE), Voice(1, 32, bass(ODE_BASS, 2), velocity=75)]),
        ("song/song3.mid", "茉莉花", 66, [Voice(0, 73, JASMINE), Voice(1, 46, bass(JASMINE_BASS, 2), velocity=65)]),
        ("song/song4.mid", "两只老虎（轮唱）", 120, [Voice(0, 71, FRERE), Voice(1, 68, FRERE, start=8, velocity=80),
                                              Voice(2, 70, FRERE, start=16, velocity=75)]),
        ("song/song5.mid", "绿袖子", 100, [Voice(0, 24, GREENSLEEVES), Voice(1, 32, bass(GREENSLEEVES_BASS, 3), start=1, velocity=70)]),
        ("song/song6.mid", "致爱丽丝", 100, [Voice(0, 0, ELISE, legato=0.98), Voice(1, 0, ELISE_BASS, velocity=55)]),
        ("song/song7.mid", "友谊地久天长", 84, [Voice(0, 21, AULD), Voice(1, 32, bass(AULD_BASS, 4, fifth=True), start=1, velocity=70)]),
        ("song/song8.mid", "铃儿响叮当", 130, [Voice(0, 9, JINGLE), Voice(1, 32, bass(JINGLE_BASS, 4, fifth=True), velocity=75)]),
        ("song/音乐素材/小步舞曲.mid", "小步舞曲", 120, [Voice(0, 6, MINUET), Voice(1, 0, bass(MINUET_BASS, 3), velocity=60)]),
        ("song/音乐素材/伦敦桥.mid", "伦敦桥", 110, [Voice(0, 11, _twice(LONDON)), Voice(1, 32, bass(LONDON_BASS + " " + LONDON_BASS, 4, fifth=True), velocity=70)]),
        ("song/音乐素材/卡农.mid", "卡农", 70, [Voice(0, 48, [("R", 16)] + CANON_TOP + arpeggio(CANON_CHORDS, 2), velocity=80, legato=0.98),
                                          Voice(1, 42, CANON_BASS * 4, velocity=75, legato=0.98)]),
    ]


def render_all():
    out = []
    for path, title, tempo, voices in all_songs():
        out.append((path, midi_bytes(title, tempo, voices), seconds(tempo, voices)))
    return out
