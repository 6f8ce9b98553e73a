#!/usr/bin/env python3
"""The balance report: every level raced by the headless game, idle and with the autopilot, per
hero, by the casual driver, and a campaign through the menus from a fresh profile, summed up in
one table per level.

    python3 tools/balance.py [--game build/release/mecharally] [--seeds 3] [--levels 1-32]
                             [--jobs 6] [--no-campaign] [--idle-only] [--markdown FILE] [--json FILE]
                             [--check]

Every race is its own game process (at most --jobs side by side) on a throw-away profile; the
campaign plays on a fresh profile folder in a temporary directory that is removed afterwards.
With --check the run fails (exit 1) when idle play wins a race from level 3 on, or when a
campaign does not pass every level of the run.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

# The hero a new player starts with, and the heroes raced at their first level.
START_HERO = 101
HEROES = [101, 201, 301, 401, 501]
# Idle play may win the tutorial levels; from this level on it must lose.
FIRST_IDLE_LOSS_LEVEL = 3
# The game's local time at the start of a campaign (strength and sign-in follow the game clock).
CAMPAIGN_NOW = "2027-01-02T10:00:00"
# Game seconds one race may take before the game gives up on it.
RACE_SECONDS = 1200


def parse_levels(text):
    if "-" in text:
        lo, hi = text.split("-", 1)
        levels = list(range(int(lo), int(hi) + 1))
    else:
        levels = [int(x) for x in text.split(",") if x]
    if not levels or min(levels) < 1:
        raise argparse.ArgumentTypeError("levels are a range such as 1-32 or a list such as 3,4,5")
    return levels


def json_lines(text):
    out = []
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("{"):
            try:
                out.append(json.loads(line))
            except json.JSONDecodeError:
                pass
    return out


def run_game(game, args, timeout):
    """Runs the game; returns (exit code, JSON lines, stderr)."""
    try:
        done = subprocess.run([game] + args, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return 124, [], "timed out after %d s" % timeout
    return done.returncode, json_lines(done.stdout), done.stderr


def race(game, level, seed, hero, pilot):
    args = ["--headless", "--race", str(level), "--hero", str(hero), "--seed", str(seed),
            "--max-seconds", str(RACE_SECONDS)]
    if pilot in ("auto", "casual"):
        args.append("--autopilot")
    if pilot == "casual":
        args.append("--casual")
    rc, lines, err = run_game(game, args, timeout=300)
    results = [l for l in lines if "rule" in l]
    if rc != 0 or len(results) != 1:
        raise RuntimeError("level %d seed %d hero %d %s: exit %d, %d result lines: %s" %
                           (level, seed, hero, pilot, rc, len(results), err.strip()[-400:]))
    return results[0]


def campaign(game, seed, races):
    folder = tempfile.mkdtemp(prefix="mecharally-balance-")
    try:
        args = ["--headless", "--campaign", str(races), "--seed", str(seed), "--now", CAMPAIGN_NOW,
                "--data-dir", os.path.join(folder, "profile")]
        rc, lines, err = run_game(game, args, timeout=1800)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    results = [l for l in lines if "rule" in l]
    summary = next((l for l in lines if "campaign" in l), None)
    return {"seed": seed, "rc": rc, "races": results, "summary": summary, "error": err.strip()[-400:]}


def rate(results):
    if not results:
        return None
    return sum(1 for r in results if r["won"]) / len(results)


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def pct(x):
    return "—" if x is None else "%d %%" % round(100 * x)


def num(x, fmt="%.1f"):
    return "—" if x is None else fmt % x


def campaign_by_level(camp, levels):
    """Per level of one campaign, up to the race that passed the last level (it plays on after
    that): the hero of the first try, the tries, what was earned."""
    last_level = max(levels)
    races = camp["races"]
    passed_at = next((i for i, r in enumerate(races) if r["won"] and r["level"] == last_level), None)
    upto = races if passed_at is None else races[:passed_at + 1]
    per = {}
    for r in upto:
        entry = per.setdefault(r["level"], {"hero": r["hero"], "tries": 0, "won": False, "coins": 0, "jewels": 0})
        entry["tries"] += 1
        entry["coins"] += r.get("coins", 0)
        entry["jewels"] += r.get("jewels", 0)
        entry["won"] = entry["won"] or r["won"]
    camp["passed_all"] = all(per.get(lv, {}).get("won") for lv in levels)
    # No strength left after a race: the next one waited for the regeneration.
    camp["waits"] = sum(1 for r in upto[:-1] if r.get("strength", 1) == 0)
    camp["races_to_pass"] = None if passed_at is None else passed_at + 1
    camp["per_level"] = per
    return per


def affordable_levels(camp, last_level):
    """The level at which the campaign bought each hero (it buys the cheapest as soon as it can),
    up to the last level of the run (a campaign plays on past it)."""
    bought = {}
    if camp["summary"]:
        for b in camp["summary"].get("heroes_bought", []):
            if b["at_level"] <= last_level:
                bought.setdefault(b["hero"] // 100, b["at_level"])
    return bought


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default="build/release/mecharally")
    ap.add_argument("--seeds", type=int, default=3)
    ap.add_argument("--levels", type=parse_levels, default=None, help="e.g. 1-32 (default: every level)")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--no-campaign", action="store_true")
    ap.add_argument("--idle-only", action="store_true", help="only the idle races (the quick check)")
    ap.add_argument("--markdown", help="also write the report to this file")
    ap.add_argument("--json", help="write every race's result line and the campaigns to this file")
    ap.add_argument("--check", action="store_true",
                    help="exit 1 when idle play wins from level 3 on or a campaign does not pass every level")
    opts = ap.parse_args()
    if opts.seeds < 1 or opts.jobs < 1:
        ap.error("--seeds and --jobs need a number from 1")
    if not os.access(opts.game, os.X_OK):
        ap.error("no game at %s (build it: make build)" % opts.game)
    levels = opts.levels or list(range(1, count_levels() + 1))
    seeds = list(range(1, opts.seeds + 1))
    campaign_on = not opts.no_campaign and not opts.idle_only
    if campaign_on and min(levels) != 1:
        ap.error("a campaign starts at level 1: give --levels 1-N or --no-campaign")

    jobs = concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs)
    plan = []
    for lv in levels:
        for s in seeds:
            plan.append(("idle", lv, s, START_HERO))
            if opts.idle_only:
                continue
            plan.append(("casual", lv, s, START_HERO))
            for h in HEROES:
                plan.append(("auto", lv, s, h))
    futures = {jobs.submit(race, opts.game, lv, s, h, k): (k, lv, s, h)
               for (k, lv, s, h) in plan}
    camp_futures = []
    if campaign_on:
        # Enough races for every level with a retry each, and then some.
        races = 2 * len(levels) + 8
        camp_futures = [jobs.submit(campaign, opts.game, s, races) for s in seeds]

    runs = {}
    failures = []
    for f in concurrent.futures.as_completed(futures):
        key = futures[f]
        try:
            runs[key] = f.result()
        except Exception as e:  # noqa: BLE001 - reported and counted below
            failures.append(str(e))
    camps = [f.result() for f in camp_futures]

    # The heroes the campaigns raced: the best a steady player could afford by each level.
    best = {}
    for camp in camps:
        per = campaign_by_level(camp, levels)
        for lv, e in per.items():
            best[(lv, camp["seed"])] = e["hero"]
    best_futures = {}
    for (lv, s), h in best.items():
        if ("auto", lv, s, h) in runs:
            continue
        best_futures[jobs.submit(race, opts.game, lv, s, h, "auto")] = ("auto", lv, s, h)
    for f in concurrent.futures.as_completed(best_futures):
        try:
            runs[best_futures[f]] = f.result()
        except Exception as e:  # noqa: BLE001
            failures.append(str(e))
    jobs.shutdown()

    def pick(kind, lv, hero=None, per_seed_hero=None):
        out = []
        for s in seeds:
            h = per_seed_hero(s) if per_seed_hero else hero
            r = runs.get((kind, lv, s, h))
            if r is not None:
                out.append(r)
        return out

    rows = []
    problems = []
    for lv in levels:
        idle = pick("idle", lv, START_HERO)
        row = {"level": lv, "rule": idle[0]["rule"] if idle else "?", "idle": rate(idle)}
        if opts.idle_only:
            rows.append(row)
        else:
            auto = pick("auto", lv, START_HERO)
            casual = pick("casual", lv, START_HERO)
            bestr = pick("auto", lv, per_seed_hero=lambda s, lv=lv: best.get((lv, s), START_HERO))
            row.update({
                "auto": rate(auto), "casual": rate(casual),
                "best": rate(bestr) if camps else None,
                "best_hero": best.get((lv, seeds[0])) if camps else None,
                "margin": median([r.get("margin") for r in auto]),
                "gap": max([r.get("leader_gap", 0.0) for r in auto + bestr] or [0.0]),
                "heroes": [rate(pick("auto", lv, h)) for h in HEROES],
            })
            if camps:
                entries = [c["per_level"].get(lv) for c in camps]
                entries = [e for e in entries if e]
                row["coins"] = median([e["coins"] for e in entries])
                row["jewels"] = median([e["jewels"] for e in entries])
                row["tries"] = median([e["tries"] for e in entries])
            rows.append(row)
        if lv >= FIRST_IDLE_LOSS_LEVEL:
            for r in idle:
                if r["won"]:
                    problems.append("idle play wins level %d (seed %d)" % (lv, r["seed"]))
    for camp in camps:
        if camp["rc"] != 0 and not camp["passed_all"]:
            problems.append("campaign seed %d stopped (exit %d): %s" % (camp["seed"], camp["rc"], camp["error"]))
        if not camp["passed_all"]:
            missing = [lv for lv in levels if not camp["per_level"].get(lv, {}).get("won")]
            problems.append("campaign seed %d does not pass level(s) %s" % (camp["seed"], missing))
    problems += failures

    if opts.json:
        with open(opts.json, "w") as f:
            json.dump({"races": [dict(r, pilot=k[0]) for k, r in sorted(runs.items())], "campaigns": camps}, f)
    report = render(opts, levels, seeds, rows, camps)
    print(report)
    if opts.markdown:
        with open(opts.markdown, "w") as f:
            f.write(report + "\n")
    if problems:
        print("\n".join("balance: " + p for p in problems), file=sys.stderr)
    if failures or (opts.check and problems):
        return 1
    return 0


def count_levels():
    """The levels the shipped level table holds."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Data", "GameLevelData.csv")
    with open(table, newline="") as f:
        ids = [line.split(",", 1)[0] for line in f.read().splitlines()[1:]]
    return sum(1 for i in ids if i.strip().isdigit())


def render(opts, levels, seeds, rows, camps):
    out = []
    cmd = "python3 tools/balance.py --seeds %d" % opts.seeds
    if opts.levels:
        cmd += " --levels %d-%d" % (min(levels), max(levels))
    if opts.idle_only:
        cmd += " --idle-only"
    elif opts.no_campaign:
        cmd += " --no-campaign"
    out.append("Balance report: levels %d-%d, %d seed(s) per level and pilot (`%s`)." %
               (min(levels), max(levels), len(seeds), cmd))
    out.append("")
    if opts.idle_only:
        out.append("| level | rule | idle wins |")
        out.append("|---|---|---|")
        for r in rows:
            out.append("| %d | %s | %s |" % (r["level"], r["rule"], pct(r["idle"])))
        return "\n".join(out)
    out.append("| level | rule | idle | autopilot 101 | campaign hero | autopilot, campaign hero | casual 101 "
               "| margin 101 (s) | max gap to leader (s) | campaign tries | coins | jewels |")
    out.append("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        out.append("| %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            r["level"], r["rule"], pct(r["idle"]), pct(r["auto"]),
            r["best_hero"] if r.get("best_hero") else "—", pct(r.get("best")), pct(r["casual"]),
            num(r["margin"]), num(r["gap"]), num(r.get("tries"), "%g"), num(r.get("coins"), "%g"),
            num(r.get("jewels"), "%g")))
    out.append("")
    out.append("Autopilot per hero at its first level (win rate):")
    out.append("")
    out.append("| level | " + " | ".join(str(h) for h in HEROES) + " |")
    out.append("|---|" + "---|" * len(HEROES))
    for r in rows:
        out.append("| %d | " % r["level"] + " | ".join(pct(x) for x in r["heroes"]) + " |")
    out.append("")

    def overall(key):
        vals = [r[key] for r in rows if r.get(key) is not None]
        return sum(vals) / len(vals) if vals else None

    out.append("Over all levels: idle %s, autopilot 101 %s, autopilot with the campaign's hero %s, casual %s; "
               "largest gap to the leader %s s." % (pct(overall("idle")), pct(overall("auto")), pct(overall("best")),
                                                  pct(overall("casual")),
                                                  num(max([r["gap"] for r in rows] or [0.0]))))
    early = [r["auto"] for r in rows if r["level"] <= 10 and r.get("auto") is not None]
    late_idle = [r["idle"] for r in rows if r["level"] >= FIRST_IDLE_LOSS_LEVEL and r.get("idle") is not None]
    best = [r["best"] for r in rows if r.get("best") is not None]
    out.append("")
    out.append("Against the curve: idle from level %d %s; autopilot 101 on levels 1-10 %s; autopilot with the "
               "campaign's hero %s, its lowest level %s; levels whose gap to the leader reaches 10 s: %s." % (
                   FIRST_IDLE_LOSS_LEVEL, pct(sum(late_idle) / len(late_idle)) if late_idle else "—",
                   pct(sum(early) / len(early)) if early else "—", pct(sum(best) / len(best)) if best else "—",
                   pct(min(best)) if best else "—",
                   ", ".join(str(r["level"]) for r in rows if r["gap"] >= 10.0) or "none"))
    if camps:
        out.append("")
        out.append("Campaigns from a fresh profile (`--campaign`, `--now %s`):" % CAMPAIGN_NOW)
        out.append("")
        out.append("| seed | passed every level | races to pass | strength waits | heroes bought at level | "
                   "hero on the last level | coins earned |")
        out.append("|---|---|---|---|---|---|---|")
        for c in camps:
            bought = affordable_levels(c, max(levels))
            heroes = ", ".join("%d01: %d" % (t, lv) for t, lv in sorted(bought.items())) or "none"
            upto = c["races"][:c["races_to_pass"]] if c["races_to_pass"] else c["races"]
            last = next((r["hero"] for r in reversed(upto) if r["level"] == max(levels)), None)
            out.append("| %d | %s | %s | %d | %s | %s | %d |" % (
                c["seed"], "yes" if c["passed_all"] else "no", num(c["races_to_pass"], "%d"), c["waits"], heroes,
                last or "—", sum(r.get("coins", 0) for r in upto)))
    return "\n".join(out)


if __name__ == "__main__":
    sys.exit(main())
