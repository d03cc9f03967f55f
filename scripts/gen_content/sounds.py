"""The sixteen operation sound sets and the typing click."""

from wavmidi import tone, wav_bytes

WAVES = ["sine", "square", "triangle", "organ", "pulse", "saw"]


def sound_set(n):
    """Five sounds of set n (1..16): button, open, menu, window, refresh.
    Each set has its own waveform, pitch and envelope so that the sets are
    told apart at once."""
    kind = WAVES[(n - 1) % len(WAVES)]
    base = 330.0 * 2 ** (((n * 7) % 19 - 6) / 12.0)  # each set in its own register
    decay = 10.0 + (n % 4) * 6.0
    noise = 0.15 if n in (6, 12, 16) else 0.0
    vib = 6.0 if n % 5 == 0 else 0.0
    bits = 8 if n % 2 == 0 else 16
    seed = n * 101
    sounds = {
        # button: one short blip
        "2.wav": tone([(0, base * 2, base * 2)], kind, 0.09 + 0.005 * (n % 3), decay=decay * 2.5, noise=noise, seed=seed),
        # open: two rising notes
        "3.wav": tone([(0, base, base), (0.09, base * 1.5, base * 1.5)], kind, 0.2, decay=decay * 0.6, noise=noise, seed=seed + 1, vibrato=vib),
        # menu: a soft tick with a short downward glide
        "4.wav": tone([(0, base * 3, base * 2.5)], kind, 0.1, attack=0.002, decay=decay * 3, noise=noise + 0.1, seed=seed + 2),
        # window: a glide upwards, the longest of the set
        "5.wav": tone([(0, base * 0.75, base * 1.6)], kind, 0.3 + 0.01 * (n % 5), attack=0.03, decay=decay * 0.35, noise=noise, seed=seed + 3, vibrato=vib),
        # refresh: three falling notes
        "6.wav": tone([(0, base * 2, base * 2), (0.07, base * 1.5, base * 1.5), (0.14, base * 1.25, base * 1.25)], kind, 0.24,
                      decay=decay * 0.4, noise=noise, seed=seed + 4),
    }
    return {name: wav_bytes(samples, bits) for name, samples in sounds.items()}


def typing_click():
    """A dry key click: a burst of noise over a low thump."""
    return wav_bytes(tone([(0, 180.0, 90.0)], "sine", 0.1, attack=0.001, decay=45.0, noise=0.55, seed=7), 16)
