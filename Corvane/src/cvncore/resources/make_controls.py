#!/usr/bin/env python3
"""Draws the pictures of the front-panel controls that products place on their virtual panels:
toggle-switch levers in four colours and three positions ("<colour>up", "<colour>down",
"<colour>center"), the volume knobs ("rxknob", "voxknob", "icsknob"), the transmit selector
("txknob") and its position LED ("greenled"). PostScript written here, rasterised with
transparency by Ghostscript (gs on PATH):

    make_controls.py [output folder]

The output folder defaults to images/ beside this script.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

PROLOG = """%!PS
/W {w} def /H {h} def
0 H translate 1 -1 scale
/rgb {{ 255 div 3 1 roll 255 div 3 1 roll 255 div 3 1 roll setrgbcolor }} def
"""

COLOURS = {
    'white': (235, 235, 235),
    'blue': (60, 110, 220),
    'red': (210, 50, 45),
    'green': (60, 180, 80),
}

LEVER_W, LEVER_H = 48, 44
KNOB = 100
LED = 20


def lever(colour, position):
    """A bat-handle toggle seen from the front: the nut, and the lever up, down or towards the
    viewer (the centre position), its tip in the switch's colour."""
    r, g, b = COLOURS[colour]
    cx, cy = LEVER_W / 2, LEVER_H / 2
    ps = [PROLOG.format(w=LEVER_W, h=LEVER_H)]
    # The hex nut and the bushing.
    ps.append('110 112 118 rgb newpath %g %g 12 0 360 arc fill' % (cx, cy))
    ps.append('60 62 66 rgb 1.5 setlinewidth newpath %g %g 12 0 360 arc stroke' % (cx, cy))
    ps.append('170 172 178 rgb newpath %g %g 7 0 360 arc fill' % (cx, cy))
    if position == 'center':
        ps.append('%d %d %d rgb newpath %g %g 7 0 360 arc fill' % (r, g, b, cx, cy))
        ps.append('255 255 255 rgb newpath %g %g 2 0 360 arc fill' % (cx - 2, cy - 2))
    else:
        tip = 6 if position == 'up' else LEVER_H - 6
        ps.append('200 202 208 rgb 6 setlinewidth 1 setlinecap newpath %g %g moveto %g %g lineto stroke'
                  % (cx, cy, cx, tip))
        ps.append('%d %d %d rgb newpath %g %g 5.5 0 360 arc fill' % (r, g, b, cx, tip))
        ps.append('40 40 44 rgb 1 setlinewidth newpath %g %g 5.5 0 360 arc stroke' % (cx, tip))
    ps.append('showpage')
    return '\n'.join(ps) + '\n'


def knob(cap, pointer_width, ticks):
    """A round knob with a white pointer at 12 o'clock (the control turns the picture)."""
    c = KNOB / 2
    ps = [PROLOG.format(w=KNOB, h=KNOB)]
    ps.append('25 25 28 rgb newpath %g %g 48 0 360 arc fill' % (c, c))
    ps.append('%d %d %d rgb newpath %g %g 44 0 360 arc fill' % (cap + (c, c)))
    ps.append('110 112 118 rgb 1.5 setlinewidth')
    for angle in range(0, 360, 360 // ticks):
        ps.append('newpath %g %g 40 %d %d arc stroke' % (c, c, angle, angle + 6))
    ps.append('140 142 148 rgb newpath %g %g 26 0 360 arc fill' % (c, c))
    ps.append('245 245 245 rgb %g setlinewidth 1 setlinecap newpath %g %g moveto %g %g lineto stroke'
              % (pointer_width, c, c - 8, c, 8))
    ps.append('showpage')
    return '\n'.join(ps) + '\n'


def led():
    c = LED / 2
    ps = [PROLOG.format(w=LED, h=LED)]
    ps.append('40 120 40 rgb newpath %g %g 9.5 0 360 arc fill' % (c, c))
    ps.append('0 255 0 rgb newpath %g %g 7 0 360 arc fill' % (c, c))
    ps.append('200 255 200 rgb newpath %g %g 2.5 0 360 arc fill' % (c - 2, c - 2))
    ps.append('showpage')
    return '\n'.join(ps) + '\n'


def render(postscript, width, height, out_file):
    subprocess.run(['gs', '-q', '-dSAFER', '-dBATCH', '-dNOPAUSE', '-sDEVICE=pngalpha', '-r72',
                    '-g%dx%d' % (width, height), '-dFIXEDMEDIA', '-dTextAlphaBits=4', '-dGraphicsAlphaBits=4',
                    '-sOutputFile=' + out_file, '-'], input=postscript.encode('latin-1'), check=True)


def main(out_dir=None):
    out_dir = out_dir or os.path.join(HERE, 'images')
    os.makedirs(out_dir, exist_ok=True)
    for colour in COLOURS:
        for position in ('up', 'down', 'center'):
            render(lever(colour, position), LEVER_W, LEVER_H, os.path.join(out_dir, colour + position + '.png'))
    render(knob((70, 72, 78), 4, 12), KNOB, KNOB, os.path.join(out_dir, 'rxknob.png'))
    render(knob((78, 70, 72), 4, 12), KNOB, KNOB, os.path.join(out_dir, 'voxknob.png'))
    render(knob((70, 78, 74), 4, 12), KNOB, KNOB, os.path.join(out_dir, 'icsknob.png'))
    render(knob((55, 57, 62), 7, 6), KNOB, KNOB, os.path.join(out_dir, 'txknob.png'))
    render(led(), LED, LED, os.path.join(out_dir, 'greenled.png'))


if __name__ == '__main__':
    main(*sys.argv[1:2])
