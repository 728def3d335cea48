# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

"""Drives a take of 200 sound events at a fast player's pace, or counts the events heard in it.

pace.py game|baseline RAW EVENTS GAME_DIR   plays; writes one line per event: kind, byte mark
pace.py count RAW EVENTS WORK_DIR          prints "heard total"

Every sound keeps its notes in a band of its own (tools/make-sounds): a peg is heard round nappi's
note, a row result (or a won level) in the band below nappi's.
"""
import array
import os
import subprocess
import sys
import time

PACE = 0.150
EVENTS = 200
ROWS_PER_GAME = 7            # level 1 has eight rows: the game never ends, no Top-20 window
BYTES_PER_S = 44100 * 2 * 2  # the recorder: s16le stereo
# nappi is a sine at 3729 Hz; a narrow band round it leaves out the overtones of the row results
# (lostu5's triangle at 1319 Hz has one at 3956 Hz)
PEG_BAND = "3650-3810"
ROW_BAND = "100-3400"
HEARD = 0.01                 # band RMS of a sound that played (a peg gives ~0.07)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False, timeout=5,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def level_up_open():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Yes!$"],
                         capture_output=True, text=True, timeout=5).stdout
    return out.split()[0] if out.split() else None


def play(mode, raw, events_path, game_dir):
    row_sound = ["lostu0.dat", "lostu4.dat", "lostu5.dat", "lostu6.dat", "lostu7.dat"]
    events = []
    start = time.monotonic()
    step = 0
    row = 0
    peg = 0
    players = []
    while len(events) < EVENTS:
        target = start + step * PACE
        delay = target - time.monotonic()
        if delay > 0:
            time.sleep(delay)
        step += 1
        kind = "peg" if peg < 4 else "row"
        mark = os.stat(raw).st_size
        if mode == "game":
            xdo("key", str(1 + (row + peg) % 6) if kind == "peg" else "Return")
        else:
            sound = "nappi.dat" if kind == "peg" else row_sound[row % len(row_sound)]
            # a new sound cuts off the one playing, as the game's do
            for p in players:
                p.kill()
            players = [subprocess.Popen(["paplay", os.path.join(game_dir, sound)])]
        events.append((kind, mark))
        if kind == "peg":
            peg += 1
            continue
        peg = 0
        row += 1
        if mode == "game":
            won = level_up_open()
            if won:          # a lucky guess: leave the dialog, start over
                xdo("windowfocus", won)
                xdo("key", "Return")
                time.sleep(0.3)
                xdo("windowfocus", os.environ["GAME"])
                xdo("key", "F2")
                row = 0
            elif row % ROWS_PER_GAME == 0:
                xdo("key", "F2")
    for p in players:
        p.wait()
    with open(events_path, "w") as f:
        for kind, mark in events:
            f.write(f"{kind} {mark}\n")


def band_envelope(raw, band, work):
    """RMS of the left channel in the band, per 5 ms frame."""
    out = os.path.join(work, f"band-{band}.raw")
    subprocess.run(["sox", "-t", "raw", "-r", "44100", "-e", "signed", "-b", "16", "-c", "2", raw,
                    "-t", "raw", "-e", "signed", "-b", "16", out, "remix", "1", "sinc", "-n", "4096", band],
                   check=True, stderr=subprocess.DEVNULL)
    samples = array.array("h")
    with open(out, "rb") as f:
        samples.frombytes(f.read())
    frame = 220
    env = []
    for i in range(0, len(samples) - frame + 1, frame):
        chunk = samples[i:i + frame]
        env.append((sum(s * s for s in chunk) / frame) ** 0.5 / 32768)
    return env


def count(raw, events_path, work):
    events = [(k, int(m)) for k, m in (line.split() for line in open(events_path))]
    envs = {"peg": band_envelope(raw, PEG_BAND, work), "row": band_envelope(raw, ROW_BAND, work)}
    frame_s = 220 / 44100

    def frame_of(mark):
        return int(mark / BYTES_PER_S / frame_s)

    # The delay from an event's mark to its sound, taken from the pegs: the first loud frame.
    delays = []
    for kind, mark in events:
        if kind != "peg":
            continue
        env, f0 = envs["peg"], frame_of(mark)
        for d in range(0, int(0.14 / frame_s)):
            if f0 + d < len(env) and env[f0 + d] > HEARD:
                delays.append(d)
                break
    delays.sort()
    lag = delays[len(delays) // 2] if delays else 0
    heard = 0
    for kind, mark in events:
        env = envs[kind]
        f0 = frame_of(mark) + lag
        window = env[max(0, f0 - 4):f0 + int(0.09 / frame_s)]
        if window and max(window) > HEARD:
            heard += 1
    print(heard, len(events))


if __name__ == "__main__":
    if sys.argv[1] == "count":
        count(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        play(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4])
