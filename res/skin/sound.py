"""The default click of a button: two short, damped tones, like a small switch."""

import math
import struct
import wave

RATE = 22050
SECONDS = 0.05
RISE = 0.0004
TONES = ((1900, 0.004, 0.30), (620, 0.008, 0.22))  # hertz, seconds to fade to 1/e, level


def level(time):
    ring = sum(peak * math.exp(-time / fade) * math.sin(math.tau * hertz * time) for hertz, fade, peak in TONES)
    return ring * min(1, time / RISE)


def write(path):
    samples = [round(32767 * level(i / RATE)) for i in range(int(RATE * SECONDS))]
    with wave.open(str(path), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(RATE)
        sound.writeframes(struct.pack(f"<{len(samples)}h", *samples))
