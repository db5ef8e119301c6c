#!/usr/bin/python3
"""A finger on a desktop: drives the X pointer with the XTest extension (libXtst, no extra
packages), for window runs of the game under Xvfb. The left button is the game's touch 0.

usage: drag.py WAIT X0 Y0 X1 Y1 HOLD
  waits WAIT seconds, presses the left button at (X0, Y0) (screen pixels from the top left),
  moves to (X1, Y1) over 0.2 s, holds for HOLD seconds and lets go.
"""
import ctypes
import sys
import time


def main(argv):
    if len(argv) != 7:
        sys.stderr.write(__doc__)
        return 2
    wait, x0, y0, x1, y1, hold = (float(a) for a in argv[1:])
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                          ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                          ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.stderr.write("drag.py: cannot open the display\n")
        return 1

    def move(x, y):
        xtst.XTestFakeMotionEvent(display, -1, int(x), int(y), 0)
        x11.XFlush(display)

    def button(down):
        xtst.XTestFakeButtonEvent(display, 1, 1 if down else 0, 0)
        x11.XFlush(display)

    time.sleep(wait)
    move(x0, y0)
    time.sleep(0.05)
    button(True)
    steps = 10
    for i in range(1, steps + 1):
        time.sleep(0.02)
        move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
    time.sleep(hold)
    button(False)
    x11.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
