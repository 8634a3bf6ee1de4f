#!/usr/bin/env python3
"""Draws the core library's small toolbar pictures as 24x24 PNG files (no extra packages)."""
import hashlib, struct, sys, zlib, os, math

SIZE = 24

def png(pixels):
    raw = b''.join(b'\x00' + bytes(sum((list(p) for p in row), [])) for row in pixels)
    def chunk(kind, data):
        c = struct.pack('>I', len(data)) + kind + data
        return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', len(pixels[0]), len(pixels), 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

def colour(name):
    h = hashlib.md5(name.encode()).digest()
    return (60 + h[0] % 140, 60 + h[1] % 140, 60 + h[2] % 140, 255)

def inside_round_rect(x, y):
    r = 5; lo, hi = 1, SIZE - 2
    cx = min(max(x, lo + r), hi - r); cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi

def glyph(kind, x, y):
    c = SIZE / 2 - 0.5
    dx, dy = x - c, y - c
    if kind == 'plus':  return (abs(dx) < 1.6 and abs(dy) < 7) or (abs(dy) < 1.6 and abs(dx) < 7)
    if kind == 'minus': return abs(dy) < 1.6 and abs(dx) < 7
    if kind == 'cross': return (abs(dx - dy) < 2.2 or abs(dx + dy) < 2.2) and abs(dx) < 7 and abs(dy) < 7
    if kind == 'right': return dx > -5 and dx < 6 and abs(dy) < (6 - dx) * 0.8
    if kind == 'left':  return dx < 5 and dx > -6 and abs(dy) < (6 + dx) * 0.8
    if kind == 'up':    return dy > -6 and dy < 5 and abs(dx) < (6 + dy) * 0.8
    if kind == 'down':  return dy < 6 and dy > -5 and abs(dx) < (6 - dy) * 0.8
    if kind == 'square': return abs(dx) < 5 and abs(dy) < 5
    if kind == 'ring':  return 4 < math.hypot(dx, dy) < 7
    if kind == 'lines': return abs(dx) < 7 and any(abs(dy - k) < 1.1 for k in (-5, 0, 5))
    if kind == 'check': return (abs(dy + dx - 2) < 2 and -2 <= dx < 7 and dy < 4) or (abs(dy - dx - 6) < 2 and -6 < dx < -1)
    return math.hypot(dx, dy) < 3.5

KINDS = {
    'add': 'plus', 'new': 'plus', 'newrecord': 'plus', 'remove': 'minus', 'delete': 'cross',
    'clear': 'cross', 'esf-clear': 'cross', 'esf-clear-active': 'cross', 'esf-clear-hover': 'cross',
    'closetab': 'cross', 'mark-delete': 'cross', 'arrow': 'right', 'arrow-right': 'right',
    'arrow-left': 'left', 'play': 'right', 'stop': 'square', 'save': 'square', 'upload': 'up',
    'download': 'down', 'export': 'up', 'import': 'down', 'refresh': 'ring', 'arrow-refresh': 'ring',
    'update': 'ring', 'revert': 'left', 'undelete': 'left', 'burger-menu': 'lines',
    'burger-settings': 'lines', 'settings': 'ring', 'submit': 'check', 'selectcolumn': 'lines',
    'filter': 'down', 'esf-search': 'ring', 'view': 'ring', 'connect': 'plus', 'disconnect': 'minus',
}

# The search box: a light frame stretched as its border image, and 18x18 button faces (a style
# sheet background is not scaled, so the faces have the button's size).
ESF_BUTTON = 18
ESF_CLEAR_GREYS = {'esf-clear': 160, 'esf-clear-hover': 120, 'esf-clear-active': 80}

def draw_esf(name):
    if name == 'esf-border':
        rows = []
        for y in range(SIZE):
            row = []
            for x in range(SIZE):
                edge = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
                corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y) < 2
                if corner:
                    row.append((0, 0, 0, 0))
                elif edge == 0:
                    row.append((140, 140, 140, 255))
                elif edge == 1:
                    row.append((225, 225, 225, 255))
                else:
                    row.append((255, 255, 255, 255))
            rows.append(row)
        return png(rows)
    c = (ESF_BUTTON - 1) / 2
    rows = []
    for y in range(ESF_BUTTON):
        row = []
        for x in range(ESF_BUTTON):
            dx, dy = x - c, y - c
            if name == 'esf-search':
                lens = 3.2 < math.hypot(dx + 2, dy + 2) < 5.0
                handle = abs(dx - dy) < 1.5 and 1.5 < dx < 6.5
                row.append((90, 90, 90, 255) if lens or handle else (0, 0, 0, 0))
            else:
                grey = ESF_CLEAR_GREYS[name]
                cross = (abs(dx - dy) < 1.3 or abs(dx + dy) < 1.3) and abs(dx) < 3.2 and abs(dy) < 3.2
                if math.hypot(dx, dy) > 7:
                    row.append((0, 0, 0, 0))
                elif cross:
                    row.append((255, 255, 255, 255))
                else:
                    row.append((grey, grey, grey, 255))
        rows.append(row)
    return png(rows)

def draw(name):
    if name.startswith('esf-'):
        return draw_esf(name)
    bg = colour(name); kind = KINDS.get(name, 'dot')
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if not inside_round_rect(x, y):
                row.append((0, 0, 0, 0))
            elif glyph(kind, x, y):
                row.append((255, 255, 255, 255))
            else:
                row.append(bg)
        rows.append(row)
    return png(rows)

def main(out_dir, names):
    os.makedirs(out_dir, exist_ok=True)
    for n in names:
        base = os.path.splitext(n)[0]
        with open(os.path.join(out_dir, n if n.endswith('.png') else n + '.png'), 'wb') as f:
            f.write(draw(base))

if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
