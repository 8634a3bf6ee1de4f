#!/usr/bin/env python3
"""Writes testconnector.cvnt: the connector sheet form of the test product (TEST-001).

A one-page US Letter PDF: a drawing of a four-pin connector with one empty text field per pin
("1" to "4") and the title-block fields "DOCNO", "PRODUCT" and "SHEET". No outside library is
needed, so the form can be regenerated anywhere:  python3 make-testconnector-form.py [out]
"""
import sys

PAGE_W, PAGE_H = 612, 792
PINS = 4

# (name, x, y, width, height) in points from the lower-left corner.
FIELDS = [("DOCNO", 72, 60, 468, 22), ("PRODUCT", 72, 700, 240, 22), ("SHEET", 440, 700, 100, 22)]
FIELDS += [(str(pin), 260, 560 - (pin - 1) * 60, 280, 22) for pin in range(1, PINS + 1)]


def drawing():
    ops = ["0.5 w", "36 36 540 720 re S", "36 96 m 576 96 l S",
           "BT /Helv 14 Tf 72 740 Td (P1 CONNECTOR) Tj ET",
           "BT /Helv 8 Tf 72 86 Td (DOCUMENT) Tj ET",
           "BT /Helv 8 Tf 72 724 Td (PRODUCT) Tj ET", "BT /Helv 8 Tf 440 724 Td (SHEET) Tj ET",
           "1 w", "120 300 80 320 re S"]
    for pin in range(1, PINS + 1):
        y = 571 - (pin - 1) * 60
        ops.append("%d %d m %d %d l S" % (200, y, 250, y))
        ops.append("BT /Helv 12 Tf 150 %d Td (%d) Tj ET" % (y - 4, pin))
        ops.append("%d %d 6 6 re f" % (197, y - 3))
    return "\n".join(ops).encode("latin-1")


def build():
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    font = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    content = drawing()
    stream = add(b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
    page_number = len(objects) + 1 + len(FIELDS)
    field_numbers = []
    for name, x, y, w, h in FIELDS:
        field_numbers.append(add(("<< /Type /Annot /Subtype /Widget /FT /Tx /T (%s) /V () /F 4 "
                                  "/Rect [%d %d %d %d] /DA (/Helv 10 Tf 0 g) /MK << >> /P %d 0 R >>"
                                  % (name, x, y, x + w, y + h, page_number)).encode("latin-1")))
    refs = " ".join("%d 0 R" % n for n in field_numbers)
    pages_number = page_number + 1
    add(("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Contents %d 0 R "
         "/Resources << /Font << /Helv %d 0 R >> >> /Annots [%s] >>"
         % (pages_number, PAGE_W, PAGE_H, stream, font, refs)).encode("latin-1"))
    add(("<< /Type /Pages /Kids [%d 0 R] /Count 1 >>" % page_number).encode("latin-1"))
    catalog = add(("<< /Type /Catalog /Pages %d 0 R /AcroForm << /Fields [%s] "
                   "/DR << /Font << /Helv %d 0 R >> >> /DA (/Helv 10 Tf 0 g) >> >>"
                   % (pages_number, refs, font)).encode("latin-1"))

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, catalog, xref)
    return bytes(out)


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "testconnector.cvnt"
    with open(target, "wb") as f:
        f.write(build())
