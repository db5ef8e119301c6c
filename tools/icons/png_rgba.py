"""The one PNG writer the icon scripts share: 8-bit RGBA, no interlace, rows as given."""
import struct
import zlib


def rgba_png(width, height, scanlines):
    """A PNG file's bytes. `scanlines` holds each row as a filter byte (0) and width × 4 bytes."""

    def chunk(tag, body):
        c = struct.pack(">I", len(body)) + tag + body
        return c + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(scanlines, 9))
        + chunk(b"IEND", b"")
    )
