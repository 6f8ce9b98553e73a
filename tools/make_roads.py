#!/usr/bin/env python3
"""Builds the control points of the game's road loops and prints them as RoadData rows.

Each loop is drawn like a turtle: straights and arcs (radius, degrees; right turns positive)
whose headings add up to one full turn. The two straights that need the least change are then
stretched or shortened so the loop closes exactly, gentle hills are added (whole sine waves over the lap, so the height
closes too), and control points are sampled along the way. Before printing, every loop is
smoothed the way the race smooths it (uniform Catmull-Rom, 100 samples per point) and checked:
length of the control polygon, tightest bend, steepest slope and the closest approach of two
stretches of road that are far apart along the loop.

Usage: tools/make_roads.py > rows.csv   (then paste the rows into assets/Data/RoadData.csv)
       tools/make_roads.py --check      (only report the figures)
"""

import math
import sys

# World frame: y up, z forward, x right; heading 0 drives along +z, a right turn adds degrees.
ROAD_HALF_WIDTH = 18.0
MIN_GAP = 75.0          # centre lines of unrelated stretches stay this far apart
MIN_RADIUS = 30.0       # tightest bend of the smoothed line (inner kerb stays clear of the centre)
MAX_SLOPE = 0.09        # rise per unit along the road
STRAIGHT_STEP = 110.0   # control point spacing on straights
ARC_STEP_DEG = 22.5     # control point spacing on arcs

# id, note, type, segments, hills [(amplitude, waves, phase)]
TRACKS = [
    (1, "Harbour Loop: quay straight and the pier hairpin", "Level",
     [("S", 480), ("R", 80, 90), ("S", 100), ("R", 80, 90), ("S", 160),
      ("L", 50, 90), ("S", 120), ("R", 50, 180), ("S", 120), ("L", 50, 90),
      ("S", 120), ("R", 80, 90), ("S", 100), ("R", 80, 90)], [(2.5, 2, 0.0), (1.0, 5, 1.0)]),
    (2, "Canyon Run: mesa straights; sweeping arroyo bends and a switchback", "Level",
     [("S", 300), ("R", 150, 60), ("S", 250), ("R", 150, 60), ("S", 300), ("R", 120, 60),
      ("S", 250), ("R", 50, 180), ("S", 150), ("L", 50, 180), ("S", 200), ("R", 130, 90),
      ("S", 300), ("R", 130, 90)], [(4.5, 3, 0.4), (1.5, 7, 2.0)]),
    (3, "Snowy Pass: two switchbacks up the col and a long run-out", "Level",
     [("S", 500), ("R", 90, 90), ("S", 300), ("L", 50, 180), ("S", 200), ("R", 50, 180),
      ("S", 300), ("R", 90, 90), ("S", 700), ("R", 90, 90), ("S", 400), ("R", 90, 90)],
     [(5.0, 2, 1.2), (1.5, 6, 0.0)]),
    (4, "Forest Lakes: lakeside esses; the bridge straight and a pine hairpin", "Level",
     [("S", 300), ("L", 120, 45), ("R", 120, 90), ("L", 120, 45), ("S", 160), ("R", 100, 90),
      ("S", 550), ("R", 100, 90), ("S", 800), ("R", 100, 90), ("S", 150), ("L", 50, 90),
      ("S", 150), ("R", 50, 180), ("S", 150), ("L", 50, 90), ("S", 200), ("R", 100, 90)],
     [(3.5, 3, 0.7), (1.0, 8, 0.0)]),
    (5, "Neon Night: boulevard sprint; square city blocks and the plaza hairpin", "Level",
     [("S", 700), ("R", 50, 90), ("S", 500), ("R", 50, 90), ("S", 150), ("R", 50, 90),
      ("S", 120), ("L", 50, 90), ("S", 200), ("L", 50, 90), ("S", 120), ("R", 50, 90),
      ("S", 150), ("R", 50, 90), ("S", 150), ("L", 50, 90), ("S", 100), ("R", 50, 180),
      ("S", 100), ("L", 50, 90), ("S", 150), ("R", 50, 90)], [(2.0, 2, 0.0), (0.8, 6, 1.5)]),
    (6, "Volcano Ridge: lava-field straights; ridge sweepers and the crater hairpin", "Level",
     [("S", 560), ("R", 160, 60), ("S", 350), ("L", 140, 60), ("S", 240), ("R", 50, 180),
      ("S", 1020), ("L", 120, 50), ("R", 120, 100), ("S", 300), ("R", 150, 90), ("S", 200),
      ("R", 120, 40)], [(5.0, 3, 0.2), (2.0, 5, 1.1)]),
    (7, "Harbour Grand Tour: the waterfront; pier; container yard and lighthouse bend", "Level",
     [("S", 450), ("R", 120, 90), ("S", 630), ("R", 120, 90), ("S", 160), ("L", 50, 90),
      ("S", 140), ("R", 50, 180), ("S", 140), ("L", 50, 90), ("S", 120), ("R", 100, 90),
      ("S", 200), ("L", 60, 90), ("S", 120), ("R", 60, 90), ("S", 100), ("R", 60, 90),
      ("S", 120), ("L", 60, 90), ("S", 100), ("R", 130, 90)], [(3.0, 3, 0.5), (1.5, 7, 0.0)]),
    (8, "Endless canyon: mesa straights and a switchback", "Endless",
     [("S", 200), ("R", 100, 90), ("S", 350), ("R", 100, 90), ("S", 200), ("R", 50, 180),
      ("S", 150), ("L", 50, 180), ("S", 150), ("R", 100, 90), ("S", 150), ("R", 100, 90)],
     [(4.0, 2, 0.3), (1.2, 5, 0.0)]),
    (9, "Endless snow: the frozen lake circuit", "Endless",
     [("S", 520), ("R", 80, 90), ("S", 150), ("R", 80, 90), ("S", 200), ("L", 60, 45),
      ("R", 60, 90), ("L", 60, 45), ("S", 150), ("R", 80, 90), ("S", 150), ("R", 80, 90)],
     [(3.5, 2, 1.0), (1.0, 6, 0.0)]),
    (10, "Endless forest: the ring road round the big lake", "Endless",
     [("S", 190), ("R", 110, 60), ("L", 110, 60), ("R", 110, 90), ("S", 120), ("R", 90, 90),
      ("S", 400), ("R", 90, 90), ("S", 250), ("R", 90, 90)], [(3.0, 3, 0.0), (1.0, 7, 0.6)]),
    (11, "Endless neon: the downtown block", "Endless",
     [("S", 590), ("R", 50, 90), ("S", 200), ("R", 50, 90), ("S", 120), ("R", 50, 90),
      ("S", 100), ("L", 50, 90), ("S", 150), ("L", 50, 90), ("S", 100), ("R", 50, 90),
      ("S", 120), ("R", 50, 90), ("S", 200), ("R", 50, 90)], [(1.5, 2, 0.0), (0.6, 5, 1.0)]),
    (12, "Endless volcano: round the caldera rim", "Endless",
     [("S", 90), ("R", 120, 100), ("S", 530), ("R", 50, 160), ("S", 400), ("L", 90, 40),
      ("R", 120, 140)], [(4.5, 2, 0.8), (1.5, 6, 0.0)]),
]


def direction(heading_deg):
    a = math.radians(heading_deg)
    return (math.sin(a), math.cos(a))


def trace(segments):
    """End point of the turtle walk and the heading of every segment's start."""
    x = z = 0.0
    h = 0.0
    starts = []
    for seg in segments:
        starts.append(h)
        if seg[0] == "S":
            dx, dz = direction(h)
            x += dx * seg[1]
            z += dz * seg[1]
        else:
            r, deg = seg[1], seg[2]
            sign = 1.0 if seg[0] == "R" else -1.0
            # Centre of the arc lies to the turning side.
            rx, rz = direction(h + 90.0 * sign)
            cx, cz = x + rx * r, z + rz * r
            h2 = h + sign * deg
            bx, bz = direction(h2 - 90.0 * sign)
            x, z = cx + bx * r, cz + bz * r
            h = h2
    return (x, z), h, starts


def close_loop(segments):
    """Stretches or shortens the two straights that need the least change so the walk ends where
    it began (two straights of clearly different headings always can)."""
    (ex, ez), h, starts = trace(segments)
    if abs(abs(h) - 360.0) > 1e-6:
        raise SystemExit("headings add up to %.1f, not 360" % h)
    straights = [i for i, seg in enumerate(segments) if seg[0] == "S"]
    best = None
    for ia, a in enumerate(straights):
        for b in straights[ia + 1:]:
            ax, az = direction(starts[a])
            bx, bz = direction(starts[b])
            det = ax * bz - az * bx
            if abs(det) < 0.5:
                continue
            # da·dirA + db·dirB = −end
            da = (-ex * bz + ez * bx) / det
            db = (-ax * ez + az * ex) / det
            la, lb = segments[a][1] + da, segments[b][1] + db
            if la < 60 or lb < 60:
                continue
            cost = abs(da) + abs(db)
            if best is None or cost < best[0]:
                best = (cost, a, la, b, lb)
    if best is None:
        raise SystemExit("no pair of straights can close the loop")
    segs = list(segments)
    segs[best[1]] = ("S", best[2])
    segs[best[3]] = ("S", best[4])
    return segs


def arc_chord(seg):
    """Spacing of the control points on an arc."""
    r, deg = seg[1], seg[2]
    n = max(2, math.ceil(deg / ARC_STEP_DEG))
    return r * math.radians(deg) / n


def straight_stations(length, before, after):
    """Distances of the control points on a straight: close to the neighbouring arcs' spacing at
    its ends, growing by at most 40 % per point towards the middle (uneven spacing makes the
    uniform spline overshoot into kinks)."""
    def wanted(t):
        return min(STRAIGHT_STEP, before + 0.4 * t, after + 0.4 * (length - t))
    stations = [0.0]
    t = 0.0
    while True:
        step = wanted(t)
        if t + step >= length - 0.5 * wanted(length):
            break
        t += step
        stations.append(t)
    # Spread the remainder evenly so the last step matches the one before the next arc.
    if len(stations) > 1:
        scale = length / (stations[-1] + wanted(length))
        stations = [x * scale for x in stations]
    return stations


def sample(segments):
    """Control points (x, z, distance) along the closed walk, the start not repeated."""
    pts = []
    x = z = 0.0
    h = 0.0
    s = 0.0
    count = len(segments)
    for k, seg in enumerate(segments):
        if seg[0] == "S":
            prev_seg = segments[(k - 1) % count]
            next_seg = segments[(k + 1) % count]
            before = arc_chord(prev_seg) if prev_seg[0] != "S" else STRAIGHT_STEP
            after = arc_chord(next_seg) if next_seg[0] != "S" else STRAIGHT_STEP
            dx, dz = direction(h)
            for t in straight_stations(seg[1], before, after):
                pts.append((x + dx * t, z + dz * t, s + t))
            x += dx * seg[1]
            z += dz * seg[1]
            s += seg[1]
        else:
            r, deg = seg[1], seg[2]
            sign = 1.0 if seg[0] == "R" else -1.0
            rx, rz = direction(h + 90.0 * sign)
            cx, cz = x + rx * r, z + rz * r
            n = max(2, math.ceil(deg / ARC_STEP_DEG))
            for i in range(n):
                hh = h + sign * deg * i / n
                bx, bz = direction(hh - 90.0 * sign)
                pts.append((cx + bx * r, cz + bz * r, s + r * math.radians(deg) * i / n))
            h += sign * deg
            bx, bz = direction(h - 90.0 * sign)
            x, z = cx + bx * r, cz + bz * r
            s += r * math.radians(deg)
    return pts, s


def catmull_rom_closed(points):
    """The race's smoothing: the loop closed by repeating the first point, 100 samples each."""
    p = points + [points[0]]
    m = len(p)
    c = [p[m - 2]] + p + [p[1]]
    sections = m - 1
    out = []
    n = 100 * m
    for i in range(n + 1):
        t = i / n
        sec = min(int(t * sections), sections - 1)
        u = t * sections - sec
        a, b, cc, d = c[sec], c[sec + 1], c[sec + 2], c[sec + 3]
        out.append(tuple(0.5 * ((-a[k] + 3 * b[k] - 3 * cc[k] + d[k]) * u ** 3 +
                                (2 * a[k] - 5 * b[k] + 4 * cc[k] - d[k]) * u ** 2 +
                                (-a[k] + cc[k]) * u + 2 * b[k]) for k in range(3)))
    return out


def measure(points):
    """Polygon length, smoothed length, tightest radius, steepest slope, closest far approach."""
    poly = sum(math.dist(points[i], points[(i + 1) % len(points)]) for i in range(len(points)))
    smooth = catmull_rom_closed(points)
    cum = [0.0]
    for i in range(1, len(smooth)):
        cum.append(cum[-1] + math.dist(smooth[i - 1], smooth[i]))
    total = cum[-1]
    # Tightest bend from points about 6 units apart.
    step = 6
    min_r = float("inf")
    max_slope = 0.0
    for i in range(step, len(smooth) - step, step):
        a, b, c = smooth[i - step], smooth[i], smooth[i + step]
        ab = math.dist((a[0], a[2]), (b[0], b[2]))
        bc = math.dist((b[0], b[2]), (c[0], c[2]))
        ac = math.dist((a[0], a[2]), (c[0], c[2]))
        area2 = abs((b[0] - a[0]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[0] - a[0]))
        if area2 > 1e-9:
            min_r = min(min_r, ab * bc * ac / (2 * area2))
        run = math.dist((a[0], a[2]), (c[0], c[2]))
        if run > 1e-6:
            max_slope = max(max_slope, abs(c[1] - a[1]) / run)
    # Closest approach of two stretches at least 3 road widths apart along the loop.
    coarse = list(range(0, len(smooth) - 1, 8))
    gap = float("inf")
    far = 6 * ROAD_HALF_WIDTH + 200
    for ii, i in enumerate(coarse):
        for j in coarse[ii + 1:]:
            along = cum[j] - cum[i]
            if min(along, total - along) < far:
                continue
            d = math.dist((smooth[i][0], smooth[i][2]), (smooth[j][0], smooth[j][2]))
            gap = min(gap, d)
    return poly, total, min_r, max_slope, gap


def build(track):
    tid, note, kind, segments, hills = track
    segs = close_loop(segments)
    flat, length = sample(segs)
    pts = []
    for x, z, s in flat:
        y = sum(amp * math.sin(2 * math.pi * waves * s / length + phase) for amp, waves, phase in hills)
        # Start on level ground: the first point is the reference height.
        pts.append((x, y, z))
    y0 = pts[0][1]
    pts = [(x, y - y0, z) for x, y, z in pts]
    return tid, note, kind, pts


def fmt(v):
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def main():
    check_only = "--check" in sys.argv
    ok = True
    for track in TRACKS:
        tid, note, kind, pts = build(track)
        poly, total, min_r, slope, gap = measure(pts)
        fine = 1500 <= poly <= 4000 and min_r >= MIN_RADIUS and slope <= MAX_SLOPE and gap >= MIN_GAP
        ok &= fine
        print("road %2d: %2d points, polygon %6.0f, smoothed %6.0f, tightest %5.1f, slope %.3f, gap %5.0f %s"
              % (tid, len(pts), poly, total, min_r, slope, gap, "" if fine else "  <-- out of bounds"),
              file=sys.stderr)
        if "," in note:
            raise SystemExit("road %d: a note cannot hold a comma (cells are split at commas)" % tid)
        if not check_only:
            content = "^".join("*".join(fmt(c) for c in p) for p in pts)
            print("%d,%s,%s,%s" % (tid, note, kind, content), end="\r\n")
    if not ok:
        sys.exit(1)


if __name__ == "__main__":
    main()
