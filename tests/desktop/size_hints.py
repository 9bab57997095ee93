#!/usr/bin/env python3
"""size_hints.py WINDOW: prints the smallest size that a window asks the window manager for, as "WIDTH HEIGHT"."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long), ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("min_width", ctypes.c_int), ("min_height", ctypes.c_int),
                ("max_width", ctypes.c_int), ("max_height", ctypes.c_int), ("width_inc", ctypes.c_int),
                ("height_inc", ctypes.c_int), ("aspects", ctypes.c_int * 4), ("base_width", ctypes.c_int),
                ("base_height", ctypes.c_int), ("win_gravity", ctypes.c_int)]


MINIMUM_SIZE_GIVEN = 1 << 4
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
hints = SizeHints()
supplied = ctypes.c_long()
if not x11.XGetWMNormalHints(display, int(sys.argv[1]), ctypes.byref(hints), ctypes.byref(supplied)):
    sys.exit("the window gives no size hints")
x11.XCloseDisplay(display)
if not hints.flags & MINIMUM_SIZE_GIVEN:
    sys.exit("the window asks for no smallest size")
print(hints.min_width, hints.min_height)
