#!/usr/bin/env python3
"""The hostile files of the GUI sweep: for each window kind the largest file of its kind that a
few hundred kilobytes make, written by the independent generators (trkdocs.py, tdochain.py,
race.py, datfile.py through fileviews.py, bitmap.py).

    sweep_files.py OUTDIR   writes, under OUTDIR:
      games/n4/tracks/Shared/Shared.dat  one track segment of 255 cross and 255 floor sections
                                         named 32,767 times (133 KB); the window of its track
                                         is opened as Shared.track
      n4/shared.ptf                      the same track as a 3D object (133 KB)
      n4/chain.3do                       tdochain.py's chain of 150 groups (206 KB)
      n4/page.mip                        an N4 MIP of one imploded 4096 x 4096 32-bit level
                                         (64 MiB of pixels in 389 KB)
      games/gpl/tracks/Plan/PLAN.TRK     the plan loop of trkviews.py, the replays' track
      games/gpl/replays/drivers.rpy      255 drivers, each with two tables of 215 laps
                                         (109,650 laps, 489 KB)
      games/gpl/replays/laps.rpy         three drivers: the first with 255 tables of 255 laps,
                                         the second with 255 of 215, the third with one of 255
                                         (120,105 laps, 496 KB)
      gpl/controls.lyt                   600 layout controls of 255-character names (485 KB)
      gpl/cameras.cam                    a GPL camera file of 8,000 TV1 cameras (448 KB)
      big/big.dat                        an N4 archive of 10,000 entries (372 KB)
      gpl/dump.bin                       500 KiB of seeded bytes, shown as a hexadecimal dump
      others/...                         for each of those files (Shared.dat for the track),
                                         another valid file of its kind at the same path below
                                         others/, small and unlike it in every pane's first
                                         rows: the disk step puts it in the file's place

The GPL files lie in a folder of their own, the N4 ones in another, so that each folder's game
is the files' own.

Standard library only.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.join(HERE, '..', '..', '..')
for folder in ('Vantrel/View', 'Vantrel/Rows', 'Papy/Race', 'Papy/Bitmap', 'Papy/Container', 'Papy/N4'):
    sys.path.insert(0, os.path.join(TESTS, folder))

import bitmap  # noqa: E402
import fileviews  # noqa: E402
import race  # noqa: E402
import tdochain  # noqa: E402
import trkdocs  # noqa: E402
import trkviews  # noqa: E402
from trkviews import trk  # noqa: E402


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def replay(drivers, tables):
    """A GPL replay on track "plan" of the drivers (ids 0 up); tables(d) gives driver d's lap
    tables, each a list of lap ends."""
    p = race.replay_model(2, 0x40)
    p['track'] = 'plan'
    p['drivers'] = [('Bob', 'Bravo', d, 2, bytes(32)) if d == 2 else ('Car', 'No%d' % d, d, 100 + d, bytes(32))
                    for d in range(drivers)]
    count = max(len(tables(d)) for d in range(drivers))
    p['laps'] = [[(d, tables(d)[t]) for d in range(drivers) if t < len(tables(d))] for t in range(count)]
    return race.build_rpy(p)


def lap_ends(d, t, laps):
    return [1000 * (k + 1) + 7 * t + d for k in range(laps)]


def cameras(count):
    tv1 = [([race.f32(0.5 * i + 0.25 * k) for k in range(13)], i % 2, 0) for i in range(count)]
    return race.gpl_cam(0, tv1, [], race.pit_record([race.f32(0.5 * k) for k in range(9)]))


def layout(count):
    records = [race.lyt_record(('Control %d ' % i).ljust(255, 'x'), i % 8, i, 2 * i, 40, 20, i, i % 5, 0,
                               i - 1, i, (0, 0, 0, 0)) for i in range(count)]
    return race.lyt_file(records)


def others(out):
    """The other file of each kind, under out/others at the hostile file's path."""
    out = os.path.join(out, 'others')
    trkdocs.shared(out, 3)
    os.makedirs(os.path.join(out, 'n4'), exist_ok=True)
    os.replace(os.path.join(out, 'shared.ptf'), os.path.join(out, 'n4/shared.ptf'))
    write(os.path.join(out, 'n4/chain.3do'), trkdocs.n4archive.archive_bytes(tdochain.wide(5)))
    write(os.path.join(out, 'games/gpl/replays/drivers.rpy'), replay(3, lambda d: [lap_ends(d, 0, 4)]))
    write(os.path.join(out, 'games/gpl/replays/laps.rpy'), replay(4, lambda d: [lap_ends(d, t, 3) for t in range(2)]))
    write(os.path.join(out, 'gpl/controls.lyt'), layout(3))
    write(os.path.join(out, 'gpl/cameras.cam'), cameras(5))
    fileviews.big_dat(out, 7)
    write(os.path.join(out, 'n4/page.mip'), bitmap.zero_n4_mip(7, 6, 5, 1, 255))
    write(os.path.join(out, 'gpl/dump.bin'), random.Random(64).randbytes(300 * 1024 + 5))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    trkdocs.shared(out)
    os.makedirs(os.path.join(out, 'n4'), exist_ok=True)
    os.replace(os.path.join(out, 'shared.ptf'), os.path.join(out, 'n4/shared.ptf'))
    write(os.path.join(out, 'n4/chain.3do'), trkdocs.n4archive.archive_bytes(tdochain.chain()))
    games = os.path.join(out, 'games', 'gpl')
    write(os.path.join(games, 'tracks/Plan/PLAN.TRK'), trk.write_gpl(trkviews.plan_track()))
    write(os.path.join(games, 'replays/drivers.rpy'), replay(255, lambda d: [lap_ends(d, t, 215) for t in range(2)]))
    write(os.path.join(games, 'replays/laps.rpy'),
          replay(3, lambda d: [lap_ends(d, t, (255, 215, 255)[d]) for t in range((255, 255, 1)[d])]))
    write(os.path.join(out, 'gpl/controls.lyt'), layout(600))
    write(os.path.join(out, 'gpl/cameras.cam'), cameras(8000))
    fileviews.big_dat(out, 10000)
    write(os.path.join(out, 'n4/page.mip'), bitmap.zero_n4_mip(7, 12, 12, 1, 255))
    write(os.path.join(out, 'gpl/dump.bin'), random.Random(63).randbytes(500 * 1024))
    others(out)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
