#!/usr/bin/env python3
"""Draws a product's faceplate, its setup and product pictures and, for the VA39-001, the
panel icons.

The product is read from a product description (JSON: "product", and "pictures" with the file
names, the caption, the legends the product does not use and whether to draw the icons (true
for all of them, or a list of the icon names to draw); a
product with another face gives its "plate": size, legend columns and lines, legend places,
knobs and where its names go (and "window", the legend window's size, for legends longer than four
characters; "caption_size", the caption's letters in pixels, 11 unless given), and its setup and
main pictures as {"file", "size"}, a ".jpg" file
being written as JPEG; "more" lists further pictures of the plate as {"file", "size"}; a VA39-001
face with more controls above its buttons gives a "top_band": its height, which moves the whole
face down, and the labels of a row of knobs in it; a plate may have no legends, and its
"plate_of" (a description, a path from the repository) takes that one's plate;
"connectors" ([x, y, top row pins, label] each) draws D-shell connectors with their labels under them; "knob_pictures"
lists knobs of the plug-in's own that its panel turns over the plate, each {"file", "size"}, a
square with the pointer up on a clear ground; a product that shows another product's
faceplate or picture gives no "faceplate" or "picture" file); the drawings are PostScript written
here and rasterised by Ghostscript (gs on PATH).  A product without a face of its own (an
adapter) gives "diagrams" instead of a "plate": installation drawings, each {"file", "size",
"title", "boxes": [[x, y, w, h, label] ...], "links": [[x1, y1, x2, y2] ...]} on a light page (its
title's base line at "title_y", 40 unless given; a link [x1, y1, x2, y2, name] or [..., name,
"below"] is a signal path: an arrow to its end with its name above or below it (along an upright
path, on its left or right), and a list of numbers after its name, the rows of the product's model
whose controls the settings page stands on that path; the script refuses a path no longer than a
few arrow heads, a line along a box's edge and a name across one), or
{"file", "size", "switch": label} for a small switch-position overlay; a description with
"diagrams" and no "faceplate", "setup" or "picture" draws no plate at all:

    make_pictures.py [description] [output folder]

The description defaults to the VA39-001's, Corvane/src/va39/va39001/resources/
connector_forms.json; the output folder to the description's folder (pictures go to images/,
icons to icons/).
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
VA39001_DESCRIPTION = os.path.join(REPO, 'Corvane', 'src', 'va39', 'va39001', 'resources',
                                   'connector_forms.json')
DEFAULT_DESCRIPTION = VA39001_DESCRIPTION

WIDTH, HEIGHT = 980, 555

# Where the front panel puts its 19 legends (top-left corner of each legend, picture pixels):
# column x = 118 + 85 * column, one y per line.
COLUMNS = [118 + 85 * i for i in range(8)]
LINES = [18, 125, 166, 190, 197, 273]
LEGENDS = [(0, 0), (1, 0), (2, 0), (3, 0), (4, 0), (5, 0), (6, 0), (7, 0),
           (5, 1), (6, 1), (7, 1), (0, 2), (1, 2), (2, 3), (7, 4), (0, 5), (1, 5), (3, 5), (5, 5)]
# The legend text is 4 characters of 16 pixels, bold 17 px: the window leaves a small margin.
WINDOW_W, WINDOW_H = 68, 30
BUTTON_H = 24

PROLOG = """%!PS
/W {w} def /H {h} def
0 H translate 1 -1 scale
/rgb {{ 255 div 3 1 roll 255 div 3 1 roll 255 div 3 1 roll setrgbcolor }} def
% x y w h r roundrect -> path
/roundrect {{ /r exch def /hh exch def /ww exch def /yy exch def /xx exch def
  newpath xx r add yy moveto
  xx ww add yy xx ww add yy hh add r arcto 4 {{pop}} repeat
  xx ww add yy hh add xx yy hh add r arcto 4 {{pop}} repeat
  xx yy hh add xx yy r arcto 4 {{pop}} repeat
  xx yy xx ww add yy r arcto 4 {{pop}} repeat closepath }} def
% font size text x y ctext: text centred on x with its base line at y (y grows downwards)
/ctext {{ /ty exch def /tx exch def /tt exch def /ts exch def /tf exch def
  gsave tf findfont ts scalefont setfont tx ty translate 1 -1 scale
  tt stringwidth pop -2 div 0 moveto tt show grestore }} def
/ltext {{ /ty exch def /tx exch def /tt exch def /ts exch def /tf exch def
  gsave tf findfont ts scalefont setfont tx ty translate 1 -1 scale
  0 0 moveto tt show grestore }} def
% font size text x y vtext: text read upwards, centred on y, its base line upright at x
/vtext {{ /ty exch def /tx exch def /tt exch def /ts exch def /tf exch def
  gsave tf findfont ts scalefont setfont tx ty translate 1 -1 scale 90 rotate
  tt stringwidth pop -2 div 0 moveto tt show grestore }} def
% x y radius knob
/knob {{ /kr exch def /ky exch def /kx exch def
  30 30 32 rgb newpath kx ky kr 4 add 0 360 arc fill
  70 72 78 rgb newpath kx ky kr 0 360 arc fill
  110 112 118 rgb 1.5 setlinewidth
  0 30 359 {{ /a exch def newpath kx ky kr 0.8 mul a a 8 add arc stroke }} for
  140 142 148 rgb newpath kx ky kr 0.55 mul 0 360 arc fill
  240 240 240 rgb 3 setlinewidth newpath kx ky kr 0.55 mul sub moveto kx ky kr 0.95 mul sub lineto stroke }} def
% x y screw
/screw {{ /sy exch def /sx exch def
  150 150 155 rgb newpath sx sy 7 0 360 arc fill
  60 60 64 rgb 1.5 setlinewidth newpath sx 5 sub sy moveto sx 5 add sy lineto stroke
  newpath sx sy 5 sub moveto sx sy 5 add lineto stroke }} def
% x y jack
/jack {{ /jy exch def /jx exch def
  160 160 165 rgb newpath jx jy 13 0 360 arc fill
  20 20 20 rgb newpath jx jy 6 0 360 arc fill }} def
"""


def ps_string(text):
    return '(' + text.replace('\\', '\\\\').replace('(', '\\(').replace(')', '\\)') + ')'


def plate_size(pictures):
    plate = pictures.get('plate')
    if plate:
        return tuple(plate['size'])
    return WIDTH, HEIGHT + top_band(pictures).get('height', 0)


def top_band(pictures):
    return pictures.get('top_band', {})


def own_faceplate(product, pictures):
    """A plate of a description's own layout: legend buttons at its places, knobs, the names."""
    plate = pictures['plate']
    width, height = plate['size']
    columns, lines = plate['columns'], plate['lines']
    # Legends longer than four characters need wider windows.
    window_w, window_h = plate.get('window', (WINDOW_W, WINDOW_H))
    ps = [PROLOG.format(w=width, h=height)]
    ps.append('52 54 60 rgb 0 0 W H 0 roundrect fill')
    ps.append('72 75 82 rgb 4 4 W 8 sub H 8 sub 10 roundrect fill')
    ps.append('96 99 106 rgb 1 setlinewidth 4 4 W 8 sub H 8 sub 10 roundrect stroke')
    for x, y in ((16, 16), (width - 16, 16), (16, height - 16), (width - 16, height - 16)):
        ps.append('%d %d screw' % (x, y))
    places = [(columns[c], lines[l]) for c, l in plate['legends']]
    if places:
        left = min(x for x, _ in places) - 14
        right = max(x for x, _ in places) + window_w + 14
        ps.append('62 64 70 rgb %d 8 %d %d 8 roundrect fill' % (left, right - left, height - 16))
    # Each legend is the face of its push button, with the button's lamp beside it.
    for x, y in places:
        ps.append('34 35 38 rgb %d %d %d %d 6 roundrect fill' % (x - 8, y - 6, window_w + 16, window_h + 12))
        ps.append('150 152 158 rgb 1 setlinewidth %d %d %d %d 6 roundrect stroke' % (x - 8, y - 6, window_w + 16, window_h + 12))
        ps.append('12 12 14 rgb %d %d %d %d 3 roundrect fill' % (x - 1, y - 1, window_w + 2, window_h + 2))
        ps.append('90 220 120 rgb %d %d 4 8 1 roundrect fill' % (x + window_w + 2, y + window_h // 2 - 4))
    for x, y, radius, label in plate.get('knobs', []):
        ps.append('%d %d %d knob' % (x, y, radius))
        ps.append('240 240 240 rgb /Helvetica-Bold 12 %s %d %d ctext' % (ps_string(label), x, y + radius + 22))
    for x, y, pins, label in plate.get('connectors', []):
        # A D-shell: the metal flange, the trapezoid insulator, the top row of pins contacts and
        # one fewer below.
        w = 10 * pins + 14
        ps.append('170 172 178 rgb %d %d %d 44 6 roundrect fill' % (x - 18, y - 22, w + 36))
        ps.append('%d %d screw %d %d screw' % (x - 9, y, x + w + 9, y))
        ps.append('24 24 26 rgb newpath %d %d moveto %d %d lineto %d %d lineto %d %d lineto closepath fill'
                  % (x, y - 14, x + w, y - 14, x + w - 6, y + 14, x + 6, y + 14))
        for row, offset in enumerate((-6, 6)):
            for i in range(pins - row):
                ps.append('200 170 90 rgb newpath %d %d 2 0 360 arc fill' % (x + 12 + 10 * i + 5 * row, y + offset))
        ps.append('240 240 240 rgb /Helvetica-Bold 12 %s %d %d ctext' % (ps_string(label), x + w // 2, y + 42))
    cx, cy = plate['caption_at']
    ps.append('200 202 208 rgb /Helvetica %d %s %d %d ctext'
              % (plate.get('caption_size', 11), ps_string(pictures['caption']), cx, cy))
    px, py = plate['product_at']
    ps.append('255 255 255 rgb /Helvetica-Bold 22 %s %d %d ctext' % (ps_string(product), px, py))
    ps.append('showpage')
    return '\n'.join(ps) + '\n'


def faceplate(product, pictures):
    if 'plate' in pictures:
        return own_faceplate(product, pictures)
    unused = set(pictures.get('unused_legends', []))
    band = top_band(pictures)
    band_h = band.get('height', 0)
    height = HEIGHT + band_h
    ps = [PROLOG.format(w=WIDTH, h=height)]
    # Plate, bezel and mounting screws.
    ps.append('52 54 60 rgb 0 0 W H 0 roundrect fill')
    ps.append('72 75 82 rgb 6 6 W 12 sub H 12 sub 10 roundrect fill')
    ps.append('96 99 106 rgb 1 setlinewidth 6 6 W 12 sub H 12 sub 10 roundrect stroke')
    for x, y in ((22, 22), (WIDTH - 22, 22), (22, height - 22), (WIDTH - 22, height - 22)):
        ps.append('%d %d screw' % (x, y))
    if band_h:
        # A row of knobs above the buttons; the rest of the face lies band_h lower.
        labels = band.get('knobs', [])
        ps.append('62 64 70 rgb 100 8 700 %d 8 roundrect fill' % (band_h - 12))
        for i, label in enumerate(labels):
            x = 100 + 700 * (2 * i + 1) // (2 * len(labels))
            ps.append('%d %d 22 knob' % (x, band_h // 2 - 8))
            ps.append('240 240 240 rgb /Helvetica-Bold 11 %s %d %d ctext' % (ps_string(label), x, band_h - 14))
        if band.get('title'):
            ps.append('240 240 240 rgb /Helvetica-Bold 12 %s 880 %d ctext' % (ps_string(band['title']), band_h // 2))
        ps.append('0 %d translate' % band_h)
    # Button field behind the legends.
    ps.append('62 64 70 rgb 100 8 700 338 8 roundrect fill')
    # Legend windows (dark, the legends are white text) and the push buttons under them.
    for number, (column, line) in enumerate(LEGENDS, start=1):
        if number in unused:
            continue
        x, y = COLUMNS[column], LINES[line]
        ps.append('120 122 128 rgb %d %d %d %d 4 roundrect fill' % (x - 3, y - 3, WINDOW_W + 6, WINDOW_H + 6))
        ps.append('12 12 14 rgb %d %d %d %d 3 roundrect fill' % (x - 1, y - 1, WINDOW_W + 2, WINDOW_H + 2))
        by = y + WINDOW_H + 5
        ps.append('34 35 38 rgb %d %d %d %d 5 roundrect fill' % (x + 4, by, WINDOW_W - 12, BUTTON_H))
        ps.append('150 152 158 rgb 1 setlinewidth %d %d %d %d 5 roundrect stroke' % (x + 4, by, WINDOW_W - 12, BUTTON_H))
        ps.append('90 220 120 rgb %d %d 8 4 1 roundrect fill' % (x + WINDOW_W // 2 - 7, by + 4))
    # Knobs on the right: volume controls.
    knobs = [(880, 80, 'RX VOL'), (880, 200, 'ICS VOL'), (880, 320, 'VOX'), (880, 440, 'MUSIC')]
    for x, y, label in knobs:
        ps.append('%d %d 30 knob' % (x, y))
        ps.append('240 240 240 rgb /Helvetica-Bold 12 %s %d %d ctext' % (ps_string(label), x, y + 52))
    # Lower field: smaller knobs for the stations, jacks, name plate.
    ps.append('62 64 70 rgb 100 360 700 180 8 roundrect fill')
    for i, label in enumerate(('PILOT', 'COPILOT', 'PAX', 'SIDETONE')):
        x = 170 + 140 * i
        ps.append('%d 430 24 knob' % x)
        ps.append('240 240 240 rgb /Helvetica-Bold 11 %s %d 478 ctext' % (ps_string(label), x))
    for x, label in ((715, 'MUSIC IN'), (770, 'PHONES')):
        ps.append('%d 420 jack' % x)
        ps.append('240 240 240 rgb /Helvetica-Bold 9 %s %d 448 ctext' % (ps_string(label), x))
    ps.append('240 240 240 rgb /Helvetica-Bold 12 (VOLUME) 880 22 ctext')
    ps.append('200 202 208 rgb /Helvetica 11 %s 455 525 ctext' % ps_string(pictures['caption']))
    ps.append('255 255 255 rgb /Helvetica-Bold 22 %s 700 522 ltext' % ps_string(product))
    ps.append('showpage')
    return '\n'.join(ps) + '\n'


ICON_SIZE = 32

ICONS = {
    # name: (background colour, drawing)
    'va39001': ((70, 74, 82), 'plate'),
    'receivers': ((40, 120, 190), ('text', 'RX')),
    'transmitters': ((200, 80, 50), ('text', 'TX')),
    'sidetones': ((120, 90, 170), ('text', 'ST')),
    'audiomute': ((170, 60, 60), 'mute'),
    'cvr': ((60, 140, 90), ('text', 'CVR')),
    'music': ((190, 140, 30), 'note'),
    'ics': ((30, 140, 150), ('text', 'ICS')),
    'vox': ((110, 110, 40), ('text', 'VOX')),
    'connectors': ((90, 90, 100), 'pins'),
}


# Drawn only when a description names them, so that "icons": true keeps its set.
NAMED_ICONS = {
    'rx': ((40, 150, 110), ('text', 'RX')),
    'messages': ((200, 120, 40), 'speech'),
    'va13001': ((50, 110, 150), 'plate'),
}


def icon(name):
    colour, drawing = ICONS[name] if name in ICONS else NAMED_ICONS[name]
    s = ICON_SIZE
    ps = [PROLOG.format(w=s, h=s)]
    ps.append('%d %d %d rgb 1 1 %d %d 6 roundrect fill' % (colour + (s - 2, s - 2)))
    ps.append('255 255 255 rgb')
    if isinstance(drawing, tuple):
        text = drawing[1]
        size = 14 if len(text) < 3 else 10
        ps.append('/Helvetica-Bold %d %s 16 %d ctext' % (size, ps_string(text), 16 + size * 0.36))
    elif drawing == 'plate':
        ps.append('20 20 22 rgb 4 9 24 14 2 roundrect fill')
        for i in range(4):
            ps.append('255 255 255 rgb %d 12 4 3 0.5 roundrect fill' % (6 + 5.5 * i))
        ps.append('200 200 200 rgb newpath 24 19 2.5 0 360 arc fill')
    elif drawing == 'mute':
        ps.append('newpath 6 12 moveto 11 12 lineto 17 7 lineto 17 25 lineto 11 20 lineto 6 20 lineto closepath fill')
        ps.append('2.2 setlinewidth newpath 20 12 moveto 27 20 lineto stroke newpath 27 12 moveto 20 20 lineto stroke')
    elif drawing == 'note':
        ps.append('newpath 11 22 4 0 360 arc fill newpath 22 19 4 0 360 arc fill')
        ps.append('2 setlinewidth newpath 14.5 22 moveto 14.5 8 lineto 25.5 5 lineto 25.5 19 lineto stroke')
        ps.append('newpath 14.5 8 moveto 25.5 5 lineto 25.5 8.5 lineto 14.5 11.5 lineto closepath fill')
    elif drawing == 'speech':
        ps.append('4 6 24 14 4 roundrect fill newpath 9 19 moveto 9 27 lineto 16 19 lineto closepath fill')
        ps.append('%d %d %d rgb' % colour)
        for i, h in enumerate((4, 8, 6, 10, 5)):
            ps.append('%.1f %.1f 2 %d 0.5 roundrect fill' % (8.5 + 3.5 * i, 13 - h / 2, h))
    elif drawing == 'pins':
        ps.append('newpath 4 9 moveto 28 9 lineto 25 23 lineto 7 23 lineto closepath fill')
        ps.append('%d %d %d rgb' % colour)
        for i in range(5):
            ps.append('newpath %.1f 13.5 1.6 0 360 arc fill' % (8 + 4 * i))
        for i in range(4):
            ps.append('newpath %.1f 18.5 1.6 0 360 arc fill' % (10 + 4 * i))
    ps.append('showpage')
    return '\n'.join(ps) + '\n'


def render(postscript, width, height, out_file, alpha):
    device = 'pngalpha' if alpha else 'png16m'
    options = []
    if out_file.lower().endswith(('.jpg', '.jpeg')):
        device = 'jpeg'
        options = ['-dJPEGQ=90']
    subprocess.run(['gs', '-q', '-dSAFER', '-dBATCH', '-dNOPAUSE', '-sDEVICE=' + device, '-r72',
                    '-g%dx%d' % (width, height), '-dFIXEDMEDIA', '-dTextAlphaBits=4', '-dGraphicsAlphaBits=4']
                   + options + ['-sOutputFile=' + out_file, '-'], input=postscript.encode('latin-1'), check=True)


def fitted(plate, plate_w, plate_h, width, height):
    """The plate drawn as large as it fits, centred on a light page of the given size."""
    scale = min(width / plate_w, height / plate_h)
    x = (width - plate_w * scale) / 2
    y = (height - plate_h * scale) / 2
    page = ('0.93 0.93 0.94 setrgbcolor 0 0 %d %d rectfill %g %g translate %g %g scale'
            % (width, height, x, height - y, scale, -scale))
    return plate.replace('0 H translate 1 -1 scale', page)


def on_bench(plate, plate_w, plate_h, width, height):
    """The product picture: the plate as large as it fits, on a dark ground lit from the middle
    with the unit's shadow under it, so that the picture shows no blank bands around the plate."""
    scale = min(width / plate_w, height / plate_h)
    x = (width - plate_w * scale) / 2
    y = (height - plate_h * scale) / 2
    radius = max(width, height) * 0.75
    ground = ('<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [%g %g 0 %g %g %g] /Extend [true true] '
              '/Function << /FunctionType 2 /Domain [0 1] /C0 [0.36 0.37 0.40] /C1 [0.10 0.10 0.11] /N 1 >> >> shfill '
              % (width / 2, height / 2, width / 2, height / 2, radius))
    shadow = ''.join('%g setgray %g %g %g %g rectfill ' % (0.12 - 0.02 * i, x + 2 + 2 * i, y - 2 - 2 * i,
                                                            plate_w * scale, plate_h * scale) for i in range(4))
    page = ground + shadow + '%g %g translate %g %g scale' % (x, height - y, scale, -scale)
    return plate.replace('0 H translate 1 -1 scale', page)


def ps_text(text):
    return '(' + text.replace('\\', '\\\\').replace('(', '\\(').replace(')', '\\)') + ')'


# A signal path is longer than a few of its arrow heads; a line keeps this far from a box's edge
# it runs beside; a path's name is written in 11-point bold capitals about this wide a letter.
ARROW_HEAD = 12
SHORTEST_PATH = 3 * ARROW_HEAD
LINE_APART = 16
NAME_LETTER_WIDTH = 8
NAME_HEIGHT = 11
NAME_SIDE = 8


def path_parts(link):
    """The name, whether it is written below, and the rows of a signal path's link."""
    name = link[4]
    below = 'below' in link[5:]
    rows = [row for extra in link[5:] if isinstance(extra, list) for row in extra]
    return name, below, rows


def name_box(link):
    """Where a signal path's name is written: x, y, width, height. Above the line's middle, or
    below it with "below"; along an upright line, read upwards on its left, or on its right with
    "below"."""
    x1, y1, x2, y2 = link[:4]
    name, below, _ = path_parts(link)
    width = NAME_LETTER_WIDTH * len(name)
    if x1 == x2:
        x = x1 + NAME_SIDE if below else x1 - NAME_SIDE - NAME_HEIGHT
        return x, (y1 + y2) / 2 - width / 2, NAME_HEIGHT, width
    base = (y1 + y2) // 2 + (16 if below else -6)
    return (x1 + x2) / 2 - width / 2, base - NAME_HEIGHT, width, NAME_HEIGHT


def check_diagram(entry):
    """Refuses a drawing whose lines and boxes run into each other: a signal path that is hardly
    more than its arrow head, a line along a box's edge, a path's name across a box's edge."""
    boxes = entry.get('boxes', [])
    for link in entry.get('links', []):
        x1, y1, x2, y2 = link[:4]
        if len(link) > 4:
            name, _, rows = path_parts(link)
            if any(not isinstance(row, int) for row in rows):
                raise SystemExit('%s: the path "%s" names a row that is not a number' % (entry['file'], name))
            length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
            if length < SHORTEST_PATH:
                raise SystemExit('%s: the path "%s" is %d px long, no more than its arrow head'
                                 % (entry['file'], name, length))
            nx, ny, nw, nh = name_box(link)
            for bx, by, bw, bh, label in boxes if name else []:
                inside = bx <= nx and nx + nw <= bx + bw and by <= ny and ny + nh <= by + bh
                outside = nx + nw <= bx or bx + bw <= nx or ny + nh <= by or by + bh <= ny
                if not inside and not outside:
                    raise SystemExit('%s: the name of the path "%s" runs across the edge of the box "%s"'
                                     % (entry['file'], name, label))
        for bx, by, bw, bh, label in boxes:
            # A line beside an edge, along it: level with a top or bottom edge and overlapping it,
            # or upright beside a left or right edge.
            along = []
            if y1 == y2:
                span = (min(x1, x2), max(x1, x2))
                if span[0] < bx + bw and span[1] > bx:
                    along = [abs(y1 - by), abs(y1 - by - bh)]
            elif x1 == x2:
                span = (min(y1, y2), max(y1, y2))
                if span[0] < by + bh and span[1] > by:
                    along = [abs(x1 - bx), abs(x1 - bx - bw)]
            if any(away < LINE_APART for away in along):
                raise SystemExit('%s: a line at %s runs along the edge of the box "%s"'
                                 % (entry['file'], link[:4], label))


def diagram(entry):
    """An installation drawing: labelled boxes joined by wires, or a switch-position overlay."""
    width, height = entry['size']
    ps = [PROLOG.format(w=width, h=height)]
    if 'switch' in entry:
        ps.append('250 250 235 rgb 0 0 W H 4 roundrect fill')
        ps.append('180 30 30 rgb 2 setlinewidth 1 1 W 2 sub H 2 sub 4 roundrect stroke')
        ps.append('/Helvetica-Bold 11 %s W 2 div H 2 div 4 add ctext' % ps_text(entry['switch']))
        ps.append('showpage')
        return '\n'.join(ps)
    ps.append('238 238 240 rgb 0 0 W H 0 roundrect fill')
    ps.append('40 40 48 rgb /Helvetica-Bold 22 %s W 2 div %d ctext' % (ps_text(entry['title']), entry.get('title_y', 40)))
    ps.append('90 92 100 rgb 2 setlinewidth')
    for link in entry.get('links', []):
        if len(link) == 4:
            ps.append('newpath %d %d moveto %d %d lineto stroke' % tuple(link))
    for x, y, w, h, label in entry.get('boxes', []):
        ps.append('255 255 255 rgb %d %d %d %d 8 roundrect fill' % (x, y, w, h))
        ps.append('60 64 72 rgb 1.5 setlinewidth %d %d %d %d 8 roundrect stroke' % (x, y, w, h))
        ps.append('60 64 72 rgb /Helvetica-Bold 13 %s %d %d ctext' % (ps_text(label), x + w // 2, y + 24))
    # [x1, y1, x2, y2] is a wire between boxes, drawn under them; a signal path adds its name
    # (written above the line's middle, below it with "below") and runs over the boxes it passes
    # through, an arrow head at its end.
    ps.append('90 92 100 rgb 2 setlinewidth')
    for link in entry.get('links', []):
        if len(link) > 4:
            x1, y1, x2, y2 = link[:4]
            ps.append('90 92 100 rgb newpath %d %d moveto %d %d lineto stroke' % (x1, y1, x2, y2))
            label, below, _ = path_parts(link)
            dx, dy = x2 - x1, y2 - y1
            length = max((dx * dx + dy * dy) ** 0.5, 1)
            ux, uy = dx / length, dy / length
            head = min(ARROW_HEAD, length)
            ps.append('newpath %g %g moveto %g %g lineto %g %g lineto closepath fill'
                      % (x2, y2, x2 - head * ux - head / 2 * uy, y2 - head * uy + head / 2 * ux,
                         x2 - head * ux + head / 2 * uy, y2 - head * uy - head / 2 * ux))
            x, y, w, h = name_box(link)
            if label and x1 == x2:
                # Read upwards along the line; its letters stand left of their base line.
                ps.append('70 72 80 rgb /Helvetica-Bold 11 %s %d %d vtext' % (ps_text(label), x + w, (y1 + y2) // 2))
            elif label:
                ps.append('70 72 80 rgb /Helvetica-Bold 11 %s %d %d ctext' % (ps_text(label), (x1 + x2) // 2, y + h))
    ps.append('showpage')
    return '\n'.join(ps)


def main(description_file=DEFAULT_DESCRIPTION, out_dir=None):
    with open(description_file) as f:
        description = json.load(f)
    pictures = description['pictures']
    if 'plate_of' in pictures:
        # A variant with its base's face: the plate of that description, a path from the repository.
        with open(os.path.join(REPO, pictures['plate_of'])) as f:
            pictures = dict(pictures, plate=json.load(f)['pictures']['plate'])
    if out_dir is None:
        out_dir = os.path.dirname(os.path.abspath(description_file))
    images = os.path.join(out_dir, 'images')
    os.makedirs(images, exist_ok=True)
    for entry in pictures.get('diagrams', []):
        if 'switch' not in entry:
            check_diagram(entry)
    for entry in pictures.get('diagrams', []):
        width, height = entry['size']
        render(diagram(entry), width, height, os.path.join(images, entry['file']), False)
    if 'diagrams' in pictures and not any(pictures.get(k) for k in ('faceplate', 'setup', 'picture')):
        return
    plate = faceplate(description['product'], pictures)
    plate_w, plate_h = plate_size(pictures)
    if pictures.get('faceplate'):
        render(plate, plate_w, plate_h, os.path.join(images, pictures['faceplate']), False)
    # The setup page and the main panel show the same plate: smaller, or fitted to a size given
    # as {"file": name, "size": [width, height]}.
    for entry, scale in ((pictures.get('setup'), 0.6), (pictures.get('picture'), 0.4)):
        if not entry:
            continue
        if isinstance(entry, dict):
            width, height = entry['size']
            # The main picture shows the unit itself; a setup page has it on a sheet of paper.
            draw = on_bench if entry is pictures.get('picture') else fitted
            render(draw(plate, plate_w, plate_h, width, height), width, height,
                   os.path.join(images, entry['file']), False)
            continue
        small = plate.replace('0 H translate 1 -1 scale', '0 H %s mul translate %s dup neg scale' % (scale, scale))
        render(small, round(plate_w * scale), round(plate_h * scale), os.path.join(images, entry), False)
    for entry in pictures.get('more', []):
        width, height = entry['size']
        render(fitted(plate, plate_w, plate_h, width, height), width, height,
               os.path.join(images, entry['file']), False)
    for entry in pictures.get('knob_pictures', []):
        size = entry['size']
        ps = PROLOG.format(w=size, h=size) + '%g %g %g knob\nshowpage\n' % (size / 2, size / 2, size / 2 - 5)
        render(ps, size, size, os.path.join(images, entry['file']), True)
    wanted = pictures.get('icons', False)
    if wanted:
        icons = os.path.join(out_dir, 'icons')
        os.makedirs(icons, exist_ok=True)
        # True draws them all; a list only the icons named.
        for name in ICONS if wanted is True else wanted:
            render(icon(name), ICON_SIZE, ICON_SIZE, os.path.join(icons, name + '.png'), True)


if __name__ == '__main__':
    main(*sys.argv[1:3])
