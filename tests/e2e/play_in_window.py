#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program in a real X server, with real mouse and keyboard events:
    scripts/in-x-session.sh --screen 2048x1536 play_in_window.py <program> <scale> <out-dir>
With scale 2 (QT_SCALE_FACTOR=2) the whole window must scale as one and the table must be
drawn at device resolution. Screenshots of the window are left in <out-dir>. Every point it
clicks or reads comes from the layout (scripts/lib/layout.py)."""

import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

from PIL import Image, ImageGrab

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "scripts" / "lib"))
import layout  # noqa: E402

BLACK, WHITE, BLUE, RED = (0, 0, 0), (255, 255, 255), (0, 0, 255), (255, 0, 0)
# The seats as shown: M for blue (a man), W for red (a woman), a dot for white (empty).
SEAT_LETTERS = {BLUE: "M", RED: "W", WHITE: "."}
# A pixel of text: darker than this on a scale of 0 (black) to 255 (white).
INK_LEVEL = 96


class Failure(Exception):
    pass


def run(*args: str) -> str:
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def xdotool(*args: str) -> str:
    return run("xdotool", *args)


def wait_until(what: str, unmet: Callable[[], Optional[str]], seconds: float = 30,
               pause: float = 0.25) -> None:
    """Waits until `unmet` returns None; it returns what it sees instead, which the failure
    tells when the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        seen = unmet()
        if seen is None:
            return
        if time.monotonic() >= deadline:
            raise Failure(f"{what}: {seen}")
        time.sleep(pause)


def placement(*xwininfo_args: str) -> tuple[int, int, int, int]:
    """Where a window (xwininfo's -id <id> or -root) stands on the screen: x, y, width,
    height."""
    info = run("xwininfo", *xwininfo_args)
    fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
    return tuple(int(re.search(rf"^\s*{f}:\s*(-?\d+)", info, re.MULTILINE).group(1))
                 for f in fields)


def property_value(window: str, name: str) -> Optional[str]:
    """An X property of a window as xprop prints it after "=", or None while unset."""
    shown = subprocess.run(["xprop", "-id", window, name], capture_output=True,
                           text=True).stdout
    return shown.split("=", 1)[1].strip() if "=" in shown else None


def viewable(window: str) -> bool:
    shown = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    return shown.returncode == 0 and "IsViewable" in shown.stdout


@dataclass
class Ink:
    """The ink of a row of a value label, in device pixels from the row's left."""

    width: int  # of the row, from the label's left edge to the client area's right edge
    last: int  # the last inked column
    value: int  # the last column of the value: ink in the bottom quarter of the text, which
    # every digit reaches and an asterisk does not
    star: int  # the first column right of the value; -1 for each when there is none


class Game:
    """The program under test, its window and the last screenshot of it."""

    def __init__(self, program: str, scale: int, out: Path, work: Path):
        self.program, self.scale, self.out, self.work = program, scale, out, work
        self.layout = layout.Layout()
        self.table = self.layout.table()
        self.form = self.layout.rect("TForm1")
        self.process: Optional[subprocess.Popen] = None
        self.screen: Optional[Image.Image] = None
        self.window = ""
        self.origin = (0, 0)
        self.size = (0, 0)
        self.box = ""

    # The program and its window.

    def start(self) -> None:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(self.scale),
                   QT_ENABLE_HIGHDPI_SCALING="1")
        # Under LeakSanitizer, leaks inside system libraries are not the program's.
        suppressions = f"suppressions={HERE / 'lsan-system-libraries.supp'}"
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), suppressions]))
        # The program reads no command line: Qt's own options must change neither the
        # caption, nor the layout's direction, nor the window's size and place. Every check
        # runs with them.
        with open(self.work / "program.log", "wb") as log:
            self.process = subprocess.Popen(
                [self.program, "-qwindowtitle", "X", "-reverse", "-qwindowgeometry",
                 "200x200+0+0"], stdout=log, stderr=subprocess.STDOUT, env=env)
        found = subprocess.run([ROOT / "scripts" / "wait-for-window.sh", str(self.process.pid)],
                               capture_output=True, text=True)
        if found.returncode != 0:
            raise Failure(f"the program showed no window ({found.stderr.strip()})")
        self.window = found.stdout.strip()

    def frame_offset(self) -> Optional[tuple[int, int]]:
        """Twice the distance between the frame's centre and the screen's, in device pixels;
        None until the window manager tells the frame's extents."""
        extents = property_value(self.window, "_NET_FRAME_EXTENTS")
        if extents is None:
            return None
        left, right, top, bottom = (int(e) for e in extents.split(","))
        x, y, w, h = placement("-id", self.window)
        _, _, screen_w, screen_h = placement("-root")
        return (2 * (x - left) + left + w + right - screen_w,
                2 * (y - top) + top + h + bottom - screen_h)

    def stop(self) -> None:
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    # Input, in the window's own (unscaled) pixels.

    def click(self, point: tuple[int, int]) -> None:
        x, y = point
        xdotool("mousemove", "--window", self.window, str(x * self.scale), str(y * self.scale),
                "click", "1")

    def press(self, control: str) -> None:
        self.click(self.layout.rect(control).click_point())

    def type_seat_count(self, count: int) -> None:
        """The seat count typed into Edit1 over what it held."""
        self.press("Edit1")
        xdotool("key", "ctrl+a")
        xdotool("type", str(count))

    # The screen.

    def shot(self) -> None:
        self.screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])

    def device_box(self, x: int, y: int, w: int, h: int) -> tuple[int, int, int, int]:
        s, (ox, oy) = self.scale, self.origin
        return ox + x * s, oy + y * s, ox + (x + w) * s, oy + (y + h) * s

    def crop(self, x: int, y: int, w: int, h: int) -> Image.Image:
        """A part of the client area in the last screenshot, given in unscaled pixels."""
        return self.screen.crop(self.device_box(x, y, w, h))

    def colour_at(self, point: tuple[int, int]) -> tuple[int, int, int]:
        x, y = point
        return self.screen.getpixel((self.origin[0] + x * self.scale,
                                     self.origin[1] + y * self.scale))

    def table_square(self) -> Image.Image:
        side = 2 * self.table.centre_x
        return self.crop(0, 0, side, side)

    def pixels_of(self, colour: tuple[int, int, int], area: Optional[tuple] = None) -> int:
        """How many pixels of the colour a part of the client area shows (x, y, width, height
        in unscaled pixels), the whole table by default."""
        part = self.crop(*area) if area else self.table_square()
        return sum(n for n, c in part.getcolors(part.width * part.height) if c == colour)

    def shown_seats(self, seats: int) -> str:
        return "".join(SEAT_LETTERS.get(self.colour_at(self.table.seat_point(i, seats)), "?")
                       for i in range(seats))

    def window_colour(self) -> tuple[int, int, int]:
        """The colour near the table square's top left corner, far outside the outer circle."""
        return self.colour_at((5, 5))

    def label_ink(self, label: str) -> Ink:
        r = self.layout.rect(label)
        row = self.crop(r.x, r.y, self.form.width - r.x, r.height).convert("L")
        inked = [(i % row.width, i // row.width) for i, level in enumerate(row.getdata())
                 if level < INK_LEVEL]
        if not inked:
            return Ink(row.width, -1, -1, -1)
        top = min(y for _, y in inked)
        bottom = max(y for _, y in inked)
        value = max((x for x, y in inked if 4 * y > top + 3 * bottom), default=-1)
        star = min((x for x, _ in inked if x > value), default=-1)
        return Ink(row.width, max(x for x, _ in inked), value, star)

    def save_window(self, name: str) -> None:
        """The client area of the last screenshot, kept as <out-dir>/<name>-<scale>x.png."""
        self.crop(0, 0, self.form.width, self.form.height).save(
            self.out / f"{name}-{self.scale}x.png")


# What a step waits for: a check of a fresh screenshot that returns None once it holds, or
# what the screen shows instead.
Unmet = Callable[[Game], Optional[str]]


def seats(count: int, expected: str) -> Unmet:
    def unmet(game: Game) -> Optional[str]:
        seen = game.shown_seats(count)
        return None if seen == expected else f"the table shows {seen}, expected {expected}"
    return unmet


def no_colour(game: Game) -> Optional[str]:
    """No blue and no red anywhere on the table: what PLAY leaves, whatever the couples
    painted before left on the rim of the table."""
    blue, red = game.pixels_of(BLUE), game.pixels_of(RED)
    return None if blue == red == 0 else f"the table still shows {blue} blue and {red} red pixels"


def blue_and_red(blue_area: tuple, red_area: tuple) -> Unmet:
    def unmet(game: Game) -> Optional[str]:
        blue, red = game.pixels_of(BLUE, blue_area), game.pixels_of(RED, red_area)
        return None if blue > 0 and red > 0 else f"{blue} blue and {red} red pixels"
    return unmet


def blank_table(game: Game) -> Optional[str]:
    """Before the first PLAY the table area is blank, in the window's own colour."""
    corner = game.window_colour()
    centre = game.colour_at((game.table.centre_x, game.table.centre_y))
    return (None if centre == corner != WHITE
            else f"the table area is not blank (centre {centre}, corner {corner})")


def value_shown(label: str, star: bool) -> Unmet:
    """A row of value labels (Label17 for the computer's, Label19 for the human's) shows a
    value, with a star after it when asked."""
    def unmet(game: Game) -> Optional[str]:
        ink = game.label_ink(label)
        if ink.value < 0:
            return "no value is shown"
        if star and ink.star <= ink.value:
            return "no star after the value"
        if not star and ink.star >= 0:
            return f"ink after the value from column {ink.star}, where none belongs"
        return None
    return unmet


def message_box_shown(game: Game) -> Optional[str]:
    """A visible window titled exactly Tevalune: the message box."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tevalune"],
                           capture_output=True, text=True).stdout.split()
    game.box = next((w for w in found if xdotool("getwindowname", w).strip() == "Tevalune"), "")
    return None if game.box else "no message box titled Tevalune appeared"


def all_of(*checks: Unmet) -> Unmet:
    def unmet(game: Game) -> Optional[str]:
        return next((seen for seen in (check(game) for check in checks) if seen), None)
    return unmet


# Checks made once a step's screen has come up; each raises Failure.

def only_drawn_colours(game: Game) -> None:
    """The table is drawn without smoothing: every pixel of the table square is black,
    white, blue, red or the window's colour."""
    drawn = {BLACK, WHITE, BLUE, RED, game.window_colour()}
    table = game.table_square()
    others = {c for _, c in table.getcolors(table.width * table.height)} - drawn
    if others:
        raise Failure(f"the table has colours that were not drawn: {sorted(others)}")


def at_device_resolution(game: Game) -> None:
    """Drawn at device resolution, not drawn small and enlarged: an enlarged picture consists
    of whole scale x scale blocks of one colour, so it equals itself sampled down and up."""
    if game.scale == 1:
        return
    table = game.table_square()
    small = table.resize((table.width // game.scale, table.height // game.scale),
                         Image.Resampling.NEAREST)
    blocky = small.resize(table.size, Image.Resampling.NEAREST)
    differing = sum(a != b for a, b in zip(table.getdata(), blocky.getdata()))
    if differing <= 1000:
        raise Failure(f"the table is not drawn at device resolution ({differing} pixels finer "
                      "than the blocks)")
    print(f"table drawn at device resolution: {differing} pixels finer than "
          f"{game.scale}x{game.scale} blocks")


def couples_counted(game: Game) -> None:
    print(f"100,000 seats: the couples show, {game.pixels_of(BLUE)} blue and "
          f"{game.pixels_of(RED)} red pixels")


def value_whole(label: str, what: str) -> Callable[[Game], None]:
    """The value stands whole inside the client area: no ink in its last column, which cuts
    any text that runs over."""
    def check(game: Game) -> None:
        ink = game.label_ink(label)
        if ink.last >= ink.width - 1:
            raise Failure(f"{what}: the text runs to the window's edge (ink up to column "
                          f"{ink.last} of {ink.width})")
        print(f"{what}: value inked up to column {ink.value}, star from {ink.star}, "
              f"last ink {ink.last} of {ink.width}")
    return check


def saved(name: str) -> Callable[[Game], None]:
    return lambda game: game.save_window(name)


def said(text: str) -> Callable[[Game], None]:
    return lambda game: print(text)


def box_offers_no_minimise_or_maximise(game: Game) -> None:
    """The box asks for no minimise and no maximise (Motif functions 0x08 and 0x10; openbox
    keeps its buttons all the same, by its own policy). Its size is fixed, so even openbox
    offers no maximise for it."""
    hints = property_value(game.box, "_MOTIF_WM_HINTS") or ""
    functions = hints.split(",")[1].strip() if "," in hints else ""
    if not functions or int(functions, 0) & 0x18:
        raise Failure(f"the message box may be minimised or maximised (Motif hints: {hints})")
    actions = property_value(game.box, "_NET_WM_ALLOWED_ACTIONS") or ""
    if "_NET_WM_ACTION_MOVE" not in actions:
        raise Failure(f"the window manager has not yet told what the box allows: {actions}")
    if "MAXIMIZE" in actions or "RESIZE" in actions:
        raise Failure(f"the window manager lets the message box be maximised or resized: "
                      f"{actions}")


def box_centred_on_window(game: Game) -> None:
    box_x, box_y, box_w, box_h = placement("-id", game.box)
    off_centre = 2 * box_x + box_w - 2 * game.origin[0] - game.size[0]
    if abs(off_centre) > 6 * game.scale:
        raise Failure(f"the message box stands {off_centre // 2} pixels off the window's "
                      "centre line")
    game.screen.crop((box_x - 1, box_y - 25, box_x + box_w + 1, box_y + box_h + 5)).save(
        game.out / f"message-box-{game.scale}x.png")


def box_closed_by_return(game: Game) -> None:
    activated = subprocess.run(["xdotool", "windowactivate", "--sync", game.box],
                               capture_output=True)
    if activated.returncode != 0:
        xdotool("windowfocus", "--sync", game.box)
    xdotool("key", "Return")
    wait_until("Return did not close the message box",
               lambda: "the box is still shown" if viewable(game.box) else None,
               seconds=10, pause=0.1)


@dataclass
class Step:
    what: str  # said when the step's screen does not come up
    act: Callable[[Game], None]
    until: Unmet
    then: tuple[Callable[[Game], None], ...] = ()


def press(control: str) -> Callable[[Game], None]:
    return lambda game: game.press(control)


def click_anywhere(game: Game) -> None:
    t = game.table
    game.click((t.centre_x // 2, t.centre_y * 3 // 2))


def click_boundary(boundary: int, count: int) -> Callable[[Game], None]:
    """A press on line `boundary` of a `count`-seat table, in the middle of the ring."""
    return lambda game: game.click(game.table.boundary_point(boundary, count))


def new_game(count: int, first: Optional[str] = None) -> Callable[[Game], None]:
    """PLAY on `count` seats, after choosing RadioButton1 (the human first) or RadioButton2
    when given."""
    def act(game: Game) -> None:
        if first:
            game.press(first)
        game.type_seat_count(count)
        game.press("Button1")
    return act


def keys_on_play(count: int, key: str) -> Callable[[Game], None]:
    """Shift+Tab from the seat count goes back to PLAY, the first tab stop, and the key
    presses it."""
    def act(game: Game) -> None:
        game.type_seat_count(count)
        xdotool("key", "shift+Tab")
        xdotool("key", key)
    return act


def then_pause(act: Callable[[Game], None], seconds: float) -> Callable[[Game], None]:
    def both(game: Game) -> None:
        act(game)
        time.sleep(seconds)
    return both


def then_activated(act: Callable[[Game], None]) -> Callable[[Game], None]:
    def activated_first(game: Game) -> None:
        xdotool("windowactivate", "--sync", game.window)
        act(game)
    return activated_first


def opened_by_computer(count: int) -> str:
    """The computer, first, seats its opening couple at the right-hand end: a woman in seat
    0 and a man in the last."""
    return "W" + "." * (count - 2) + "M"


def nothing(game: Game) -> None:
    pass


def anything(game: Game) -> Optional[str]:
    return None


def scenario(table: layout.Table) -> list[Step]:
    inner, outer = table.inner_radius, table.outer_radius
    cx, cy = table.centre_x, table.centre_y
    right_end = (cx + inner - 5, cy - 10, outer - inner + 10, 20)
    return [
        Step("before PLAY", nothing, blank_table),
        # The start-up settings: 22 seats, the human first. The table comes up empty.
        Step("PLAY at start-up", press("Button1"), seats(22, "." * 22)),
        # The first press, anywhere, seats the opening couple: a man in seat 21, a woman in
        # seat 0. The computer, second player, answers at boundary 2 (woman in seat 1, man in
        # seat 2): that leaves one run of 18 seats between two men, worth 0 without a star,
        # lost for the human.
        Step("the opening and the answer", click_anywhere,
             seats(22, "WWM" + "." * 18 + "M")),
        # The human seats a couple at boundary 6 (man in 5, woman in 6). The computer's first
        # legal boundary, 8 (4 is barred by the man in seat 2), leaves runs of 2 and 12 seats
        # between men, again 0 without a star, so it takes 8.
        Step("the human at boundary 6, the computer at 8", click_boundary(6, 22),
             seats(22, "WWM..MWWM............M"),
             (saved("window"), only_drawn_colours, at_device_resolution)),
        # A new PLAY on the same 22 seats, where the couples at boundaries 6 and 8 touched the
        # outer circle: the table comes up with no colour left at all.
        Step("PLAY after a game of 22 seats", press("Button1"),
             all_of(seats(22, "." * 22), no_colour)),
        # 100,000 seats, each narrower than a pixel: every couple still shows as a blue and a
        # red line across the ring. The opening couple lies at the right-hand end, the human's
        # couple at boundary 25,000, straight up, with its man just right of the vertical and
        # its woman just left of it.
        Step("PLAY on 100,000 seats", new_game(100000), no_colour),
        Step("the opening couple of 100,000 seats at the right-hand end", click_anywhere,
             blue_and_red(right_end, right_end)),
        Step("the human's couple at boundary 25,000 of 100,000 as a blue and a red line",
             click_boundary(25000, 100000),
             blue_and_red((cx, cy - outer, 3, outer - inner),
                          (cx - 3, cy - outer, 3, outer - inner)),
             (couples_counted, saved("huge-table"))),
        Step("PLAY after a game of 100,000 seats", press("Button1"), no_colour),
        # A long value: 46 seats, the computer first. Its opening leaves 2^-14,
        # "6.103515625E-5", which must show whole: before, it was cut to "6.10351562" at the
        # window's edge.
        Step("46 seats, the computer's value", new_game(46, "RadioButton2"),
             all_of(seats(46, opened_by_computer(46)), value_shown("Label17", star=False)),
             (value_whole("Label17", "46 seats, the computer's value"), saved("long-value"))),
        # A long value with a star: 41 seats, the human first, the opening and a couple at
        # boundary 7 leave "0.0009765625" with a star in the human's row; the star stands
        # after the value.
        Step("PLAY on 41 seats", new_game(41, "RadioButton1"), seats(41, "." * 41)),
        Step("the opening of 41 seats", then_pause(click_anywhere, 0.5), anything),
        Step("41 seats, the human's value", click_boundary(7, 41),
             value_shown("Label19", star=True),
             (value_whole("Label19", "41 seats, the human's value"), saved("value-and-star"))),
        # Enter, keypad Enter and Space each press the focused PLAY; each count shows that its
        # own PLAY ran.
        Step("the computer first", press("RadioButton2"), anything),
        Step("Return on PLAY", keys_on_play(5, "Return"), seats(5, opened_by_computer(5)),
             (said("Return on the focused PLAY started a game of 5 seats"),)),
        Step("KP_Enter on PLAY", keys_on_play(7, "KP_Enter"), seats(7, opened_by_computer(7)),
             (said("KP_Enter on the focused PLAY started a game of 7 seats"),)),
        Step("space on PLAY", keys_on_play(9, "space"), seats(9, opened_by_computer(9)),
             (said("space on the focused PLAY started a game of 9 seats"),)),
        # Second player on 3 seats: the computer's opening leaves the human no move, and a
        # message box says so. It is answered from the keyboard.
        Step("the box on 3 seats", then_activated(new_game(3, "RadioButton2")),
             all_of(message_box_shown, seats(3, "W.M")),
             (box_offers_no_minimise_or_maximise, box_centred_on_window, box_closed_by_return)),
    ]


def play(game: Game) -> None:
    game.start()
    shown = xdotool("getwindowname", game.window).rstrip("\n")
    if shown != game.layout.title():
        raise Failure(f'the window is titled "{shown}", not "{game.layout.title()}"')

    # The frame, title bar included, stands centred on the screen (openbox has no panels, so
    # the available area is the whole screen). The window manager tells the frame's extents
    # only after mapping, so the window may move once more.
    offset = None

    def off_centre() -> Optional[str]:
        nonlocal offset
        offset = game.frame_offset()
        return None if offset and max(map(abs, offset)) <= 4 else f"twice its offset: {offset}"
    wait_until("the window's frame is not centred on the screen", off_centre, seconds=5,
               pause=0.1)
    print(f"frame centred: twice its offset from the screen's centre is {offset} pixels")
    x, y, w, h = placement("-id", game.window)
    game.origin, game.size = (x, y), (w, h)
    wanted = (game.form.width * game.scale, game.form.height * game.scale)
    if (w, h) != wanted:
        raise Failure(f"the client area is {w}x{h}, not {wanted[0]}x{wanted[1]}")
    print(f"window {game.window}: client {w}x{h} at ({x}, {y}), scale {game.scale}")

    for step in scenario(game.table):
        step.act(game)

        def unmet(step: Step = step) -> Optional[str]:
            game.shot()
            return step.until(game)
        wait_until(step.what, unmet)
        for check in step.then:
            check(game)

    # Closed as a window manager closes a window: a polite request, then the program ends by
    # itself.
    run("wmctrl", "-i", "-c", game.window)
    try:
        status = game.process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure("the program is still running 15 s after its window was asked to close")
    if status != 0:
        raise Failure(f"the program ended with status {status}")
    print(f"PASS: played, answered the box and closed at scale {game.scale}; exit status 0")


def main(program: str, scale: str, out: str) -> int:
    out_dir = Path(out)
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        game = Game(program, int(scale), out_dir, Path(work))
        try:
            play(game)
        except (Failure, subprocess.CalledProcessError) as failure:
            print(f"FAIL: {failure}")
            if game.screen is not None:
                shot = out_dir / f"failure-{scale}x.png"
                game.screen.save(shot)
                print(f"  screen at the failure: {shot}")
            game.stop()
            print("  program output:")
            log = Path(work) / "program.log"
            for line in (log.read_text(errors="replace").splitlines() if log.exists() else []):
                print(f"  {line}")
            return 1
        finally:
            game.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
