#!/usr/bin/env python3
"""Plays the game, kills or signals it at random moments, restarts it, and checks its save.

Each trial is a new game in a data folder of its own, played as a few runs in a row
(`--fast-for` of random length, a random `--seed`); each run is killed (SIGKILL), stopped
(SIGTERM or SIGINT) after a random delay or left to finish, and some runs meet a second run of
the game started on the same folder or another program holding a read lock on the save for a
second. A last run then plays a few game minutes on what the others left. The rules checked:

  save rules (always enforced)
    - every run ends as it should: 0 when it finished or was stopped, killed by SIGKILL when
      killed; never 1 (a refused save, a lost write); a second run on the folder exits 1 at once,
      naming the folder and the process that holds it;
    - the last run opens the save and plays on it (exit 0);
    - the save passes SQLite's integrity check, holds no pages past its header's count, and no
      compacted copy is left beside it (the working files of a migration or a new save that a
      stop left are counted, not failed: the save beside them is whole).
  money rules (reported always; enforced with --money)
    - balance: each currency's balance is its starting balance plus its ledger rows;
    - day costs: every day's costs (the rows of the daily cost kinds booked in its 23:59 minute)
      are booked once, no more and no less than on the other days;
    - take-off charges: each flight that took off has one take-off charge (an "AircraftCharges"
      row at its take-off time), and there is no other;
    - passenger charges: one "PaxCharges" row for each passenger flight marked as paid for its
      passengers ("pax_charged" 1), and every passenger flight that took off is marked so.

Usage: SaveKillHarness.py --airport PATH [--trials N] [--jobs N] [--money] [--content DIR] [--keep DIR]
The number of trials comes from --trials, else AIRPORT_KILL_TRIALS, else 30. Timings are
reported, never asserted. Exit status 1 when a rule enforced failed. The data folder and every
run's stderr of a failed trial are kept (under --keep, else in a temporary folder the report
names), and a run that ended wrongly has its sanitizer report printed, so a failure in CI shows
its stacks in CI's output.
"""

import argparse
import collections
import concurrent.futures
import glob
import json
import os
import random
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time

SAVE = "UserSave.db"
LOCK = "airport.lock"

# The ledger's operation ids of the daily costs (one row per equipment and day) and the shops'
# rent, booked together at 23:59 of each day.
DAY_COST_IDS = {
    "CheckInDeskCosts", "SecurityGateCosts", "PoliceControlCosts", "BoardingDeskCosts", "ShortHaulRampCosts",
    "MediumHaulRampCosts", "LongHaulRampCosts", "GeneralAviationRampCosts", "RunwayCosts", "TaxiwayCosts", "ShopCosts",
    "FuelServiceExpenses", "CateringServiceExpenses", "InspectionServiceExpenses", "ATCCosts",
    "AdministrativeBuildingExpenses", "VehicleDepotCosts", "PlaneHangarExpenses", "ShopRent",
}
TAKE_OFF_CHARGE_ID = "AircraftCharges"
PAX_CHARGE_ID = "PaxCharges"
# A run refused at start-up with this in its log met a take-off that the save holds in part (its
# charge and flight performance written, its flight not yet marked flown): the replay flies it
# again and its second performance is refused, at every start. A money failure (the take-off is
# not recorded once), which locks the player out.
TAKE_OFF_TWICE = "UNIQUE constraint failed: flight_performance.flight_id"
# Logged by a run when its play ends, before it lets its data folder go.
RUN_STOPPED = "[Airport] Stopped after"
# The longest wait for the first run to take its folder, and for a second run to be turned away:
# a bound on a hang, far above what either takes on a loaded machine.
SECOND_RUN_SECONDS = 60
DAY = 86400
DAY_PROCESSING = 86340  # 23:59:00


def parse_args():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--airport", required=True, help="the built game executable")
    parser.add_argument("--content", default=os.path.join(here, "..", "..", "data"), help="the content pack (for the starting balances)")
    parser.add_argument("--trials", type=int, default=int(os.environ.get("AIRPORT_KILL_TRIALS", "30")))
    parser.add_argument("--jobs", type=int, default=max(2, min(8, (os.cpu_count() or 4) // 2)), help="trials run side by side")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("AIRPORT_KILL_SEED", "0")) or None,
                        help="seed of the trials' random choices (default: a new one, printed)")
    parser.add_argument("--money", action="store_true", default=os.environ.get("AIRPORT_KILL_MONEY") == "1",
                        help="enforce the money rules too (default: report them only)")
    parser.add_argument("--max-delay", type=float, default=4.0, help="the longest wait, in seconds, before a run is killed or signalled")
    parser.add_argument("--keep", help="keep the data folders of failed trials under this folder (default: a new temporary folder)")
    return parser.parse_args()


def starting_balances(content):
    balances = {}
    for path in glob.glob(os.path.join(content, "config", "currencies", "*.json")):
        with open(path) as file:
            info = json.load(file)
        balances[info["id"]] = int(info.get("initialValue", 0))
    return balances


class Run:
    """One run of the game on a data folder, killed or signalled after a delay (None: left to end)."""

    def __init__(self, args, folder, seed, fast_for, stderr_path):
        self.command = [args.airport, "--data-dir", folder, "--seed", str(seed), "--fast-for", str(fast_for)]
        self.folder = folder
        self.stderr_path = stderr_path
        self.process = None

    def start(self):
        os.makedirs(self.folder, exist_ok=True)
        self.stderr = open(self.stderr_path, "w+")
        self.started = time.monotonic()
        self.process = subprocess.Popen(self.command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.stderr)

    def finish(self, timeout):
        try:
            code = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            code = "timeout"
        self.seconds = time.monotonic() - self.started
        self.stderr.seek(0)
        self.text = self.stderr.read()
        self.stderr.close()
        return code


def hold_read_lock(path, seconds):
    """Another program reading the save: a read transaction held open for `seconds` (read-only: a
    reader never makes the file when it is not there yet)."""
    try:
        db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5, isolation_level=None)
        db.execute("BEGIN")
        db.execute("SELECT COUNT(*) FROM sqlite_master").fetchall()
        time.sleep(seconds)
        db.execute("COMMIT")
        db.close()
    except sqlite3.Error:
        pass  # no save yet, or it is being replaced: nothing held


def header_pages(path):
    with open(path, "rb") as file:
        header = file.read(100)
    page_size = struct.unpack(">H", header[16:18])[0]
    page_size = 65536 if page_size == 1 else page_size
    return struct.unpack(">I", header[28:32])[0], page_size


def check_save(folder, leftovers):
    problems = []
    path = os.path.join(folder, SAVE)
    if not os.path.exists(path):
        return ["no save"]
    pages, page_size = header_pages(path)
    if pages * page_size != os.path.getsize(path):
        problems.append("the file holds %d bytes where its header counts %d pages of %d" % (os.path.getsize(path), pages, page_size))
    for leftover in glob.glob(path + ".*"):
        name = os.path.basename(leftover)
        if name.startswith(SAVE + ".compacting"):
            problems.append("a compacted copy is left beside the save: " + name)
        else:
            kind = name[len(SAVE):].split("-journal")[0]
            leftovers[".new" if kind.startswith(".new-") else kind] += 1
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        check = [row[0] for row in db.execute("PRAGMA integrity_check")]
        if check != ["ok"]:
            problems.append("integrity check: " + "; ".join(check[:3]))
    finally:
        db.close()
    return problems


def check_money(folder, balances):
    """The money rules on the save as it lies: {rule: [problem, ...]} for the rules broken."""
    broken = collections.defaultdict(list)
    db = sqlite3.connect("file:%s?mode=ro" % os.path.join(folder, SAVE), uri=True)
    try:
        # Balance = start + ledger, per currency.
        ledger = dict(db.execute("SELECT currency_id, SUM(value) FROM financial_operation GROUP BY currency_id"))
        for currency, value in db.execute("SELECT id, value FROM currency"):
            expected = balances.get(currency, 0) + (ledger.pop(currency, 0) or 0)
            if value != expected:
                broken["balance"].append("%s: balance %d, start + ledger %d" % (currency, value, expected))
        for currency, total in ledger.items():
            if total:
                broken["balance"].append("ledger rows of %r, which has no balance: %d" % (currency, total))

        # Each day's costs once: the daily rows of each day's 23:59 minute, by kind, the same every day.
        saved = db.execute("SELECT game_date FROM date").fetchone()[0]
        archived = db.execute("SELECT financial_operations_archiving_month FROM date").fetchone()[0] or 0
        marks = ",".join("?" * len(DAY_COST_IDS))
        rows = db.execute("SELECT operation_id, date FROM financial_operation WHERE operation_id IN (%s) AND date >= ?" % marks,
                          sorted(DAY_COST_IDS) + [archived]).fetchall()
        first = db.execute("SELECT MIN(start_datetime) FROM flight").fetchone()[0]
        per_day = collections.defaultdict(collections.Counter)
        for operation, date in rows:
            if date % DAY >= DAY_PROCESSING:
                per_day[date // DAY][operation] += 1
            else:
                broken["day costs"].append("%s booked at %d, outside its day's 23:59 minute" % (operation, date))
        last_day = saved // DAY if saved % DAY >= DAY_PROCESSING else saved // DAY - 1
        if per_day or last_day >= (first or saved) // DAY:
            start_day = min(per_day) if per_day else last_day
            if first is not None:
                start_day = min(start_day, first // DAY)
            days = range(max(start_day, archived // DAY), last_day + 1)
            usual = collections.Counter(tuple(sorted(per_day[day].items())) for day in days).most_common(1)[0][0] if days else ()
            if not usual and days:
                broken["day costs"].append("no day's costs were booked over %d days" % len(days))
            for day in days if usual else []:
                got = tuple(sorted(per_day[day].items()))
                if got != usual:
                    more = {k: v for k, v in (collections.Counter(dict(got)) - collections.Counter(dict(usual))).items()}
                    less = {k: v for k, v in (collections.Counter(dict(usual)) - collections.Counter(dict(got))).items()}
                    broken["day costs"].append("day %s: %s" % (time.strftime("%Y-%m-%d", time.gmtime(day * DAY)),
                                                               ("booked again " + str(more) if more else "") + (" missing " + str(less) if less else "")))

        # Each take-off one charge: the charges' dates are the take-off times of the flights that flew.
        charges = collections.Counter(date for (date,) in db.execute(
            "SELECT date FROM financial_operation WHERE operation_id = ? AND date >= ?", (TAKE_OFF_CHARGE_ID, archived)))
        take_offs = collections.Counter(date for (date,) in db.execute(
            "SELECT real_end_time FROM flight WHERE real_end_time > 0 AND real_end_time >= ? AND flight_id NOT LIKE 'general_aviation_ramp%' AND flight_id NOT LIKE 'ramp_general_aviation%' "
            "AND cancelled NOT IN ('true', 'True', '1')", (archived,)))
        twice = charges - take_offs
        never = take_offs - charges
        if twice:
            broken["take-off charges"].append("%d charges without their take-off (or a second one), at %s" % (sum(twice.values()), sorted(twice)[:3]))
        if never:
            broken["take-off charges"].append("%d take-offs without their charge, at %s" % (sum(never.values()), sorted(never)[:3]))

        # Each passenger flight's passengers paid for once: the rows against the flights marked paid
        # (a flight archived away with its rows is counted on neither side).
        pax_rows = db.execute("SELECT COUNT(*) FROM financial_operation WHERE operation_id = ? AND date >= ?", (PAX_CHARGE_ID, archived)).fetchone()[0]
        not_ga = "flight_id NOT LIKE 'general_aviation_ramp%' AND flight_id NOT LIKE 'ramp_general_aviation%'"
        marked = db.execute("SELECT COUNT(*) FROM flight WHERE pax_charged = 1 AND IFNULL(real_start_time, 0) >= ? AND " + not_ga,
                            (archived,)).fetchone()[0]
        unpaid = db.execute("SELECT COUNT(*) FROM flight WHERE real_end_time > 0 AND IFNULL(pax_charged, 0) != 1 AND " + not_ga +
                            " AND cancelled NOT IN ('true', 'True', '1')").fetchone()[0]
        if pax_rows != marked:
            broken["passenger charges"].append("%d passenger charges for %d flights marked paid" % (pax_rows, marked))
        if unpaid:
            broken["passenger charges"].append("%d flights took off without their passengers' charges marked" % unpaid)
    finally:
        db.close()
    return broken


def trial(index, args, base_seed, root, balances):
    rng = random.Random(base_seed * 100003 + index)
    folder = os.path.join(root, "trial%04d" % index, "data")
    result = {"index": index, "save": [], "money": {}, "runs": [], "events": collections.Counter(), "leftovers": collections.Counter()}
    runs = rng.randint(2, 4)
    for number in range(runs + 1):
        last = number == runs
        fast_for = 600 if last else rng.choice([3600, 4 * 3600, 86400, 2 * 86400, 3 * 86400])
        run = Run(args, folder, rng.randint(1, 10**6), fast_for, os.path.join(root, "trial%04d" % index, "run%d.stderr" % number))
        action = "none" if last else rng.choices(["kill", "term", "int", "none"], weights=[6, 2, 1, 1])[0]
        extra = None if last else rng.choices([None, "second", "reader"], weights=[8, 1, 1])[0]
        delay = rng.uniform(0.0, args.max_delay)
        run.start()
        extra_outcome = None
        if extra == "second":
            # Once the first run has taken the folder (first thing in its start-up, however slow
            # that is on a loaded machine), a second run on the folder must be turned away at once.
            deadline = time.monotonic() + SECOND_RUN_SECONDS
            while run.process.poll() is None and time.monotonic() < deadline and _lock_holder(folder) != str(run.process.pid):
                time.sleep(0.02)
            if run.process.poll() is None and _lock_holder(folder) == str(run.process.pid):
                try:
                    second = subprocess.run([args.airport, "--data-dir", folder, "--fast-for", "3600"], stdin=subprocess.DEVNULL,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=SECOND_RUN_SECONDS)
                    second_code, second_err = second.returncode, second.stderr
                except subprocess.TimeoutExpired as timeout:
                    output = timeout.stderr or ""
                    second_code, second_err = "timeout", output.decode(errors="replace") if isinstance(output, bytes) else output
                holder = _lock_holder(folder)
                # The first run lets the folder go when its play ends, a moment before its process
                # does (the exit's clean-up, long on a loaded machine): a second run that came in
                # that moment rightly had the folder. Judged only while the first was still playing.
                if run.process.poll() is None and RUN_STOPPED not in _read(run.stderr_path):
                    refusal = "the data folder %s is in use by another run of the game (%s" % (folder, "process " + holder if holder else "")
                    if second_code != 1 or refusal not in second_err:
                        result["save"].append("run %d: a second run on the folder in use ended %s: %s" % (number, second_code, second_err.strip()[-300:]))
                    extra_outcome = "second refused"
                else:
                    extra_outcome = "second after the first's play"
        reader = None
        if extra == "reader":
            wait = rng.uniform(0, 1.5)
            reader = threading.Thread(target=lambda: (time.sleep(wait), hold_read_lock(os.path.join(folder, SAVE), 1.0)))
            reader.start()
        if action != "none":
            end = time.monotonic() + delay
            while run.process.poll() is None and time.monotonic() < end:
                time.sleep(0.01)
            if run.process.poll() is None:
                run.process.send_signal({"kill": signal.SIGKILL, "term": signal.SIGTERM, "int": signal.SIGINT}[action])
            else:
                action = "none"  # it ended first
        code = run.finish(timeout=300)
        if reader:
            reader.join()
        stage = "play" if "[Airport] Started" in run.text else "start-up"
        expected = {"kill": [-signal.SIGKILL, 0], "term": [0, -signal.SIGTERM], "int": [0, -signal.SIGINT], "none": [0]}[action]
        result["runs"].append({"action": action, "extra": extra_outcome or extra, "code": code, "seconds": run.seconds, "stage": stage})
        result["events"][action + ("" if action == "none" else " at " + stage)] += 1
        if code not in expected:
            if code == 1 and TAKE_OFF_TWICE in run.text:
                result["money"] = {"take-off charges": ["run %d could not start: the replay flew again a flight whose take-off the save "
                                                        "holds in part, and its second performance was refused (%s): the save is locked out"
                                                        % (number, TAKE_OFF_TWICE)]}
                result["locked out by a take-off"] = True
                break
            lines = [line for line in run.text.strip().splitlines() if not line.lstrip().startswith("at ")]
            result["save"].append("run %d (%s after %.2f s, %s) ended %s: %s" % (number, action, delay, extra or "alone", code, " | ".join(lines[-2:])))
            result["report"] = sanitizer_report(run.text)
            break
    if not result["save"] and not result.get("locked out by a take-off"):
        result["save"] += check_save(folder, result["leftovers"])
        if not result["save"]:
            result["money"] = check_money(folder, balances)
    if result["save"] or result["money"]:
        shutil.copytree(os.path.dirname(folder), os.path.join(args.keep, "trial%04d" % index), dirs_exist_ok=True)
        result["kept"] = True
    shutil.rmtree(os.path.dirname(folder), ignore_errors=True)
    return result


# The longest part of a sanitizer's report printed for a failed run (its stacks); the whole is in
# the kept folder.
REPORT_LINES = 400


def sanitizer_report(text):
    """The sanitizer's report in a run's stderr (from its first "==PID==ERROR" line on), else ""."""
    lines = text.splitlines()
    for number, line in enumerate(lines):
        if line.startswith("==") and "ERROR:" in line:
            report = lines[number:]
            cut = len(report) - REPORT_LINES
            return "\n".join(report[:REPORT_LINES] + (["... (%d more lines)" % cut] if cut > 0 else []))
    return ""


def _read(path):
    try:
        with open(path, errors="replace") as file:
            return file.read()
    except OSError:
        return ""


def _lock_holder(folder):
    try:
        with open(os.path.join(folder, LOCK)) as file:
            text = file.read().strip()
        return text if text.isdigit() else ""
    except OSError:
        return ""


def main():
    args = parse_args()
    seed = args.seed or random.SystemRandom().randint(1, 10**9)
    balances = starting_balances(args.content)
    print("save kill harness: %d trials, %d side by side, seed %d (AIRPORT_KILL_SEED=%d repeats the choices), money rules %s"
          % (args.trials, args.jobs, seed, seed, "enforced" if args.money else "reported only"), flush=True)
    started = time.monotonic()
    root = tempfile.mkdtemp(prefix="airport-kill-")
    kept_by_default = not args.keep
    if kept_by_default:
        args.keep = tempfile.mkdtemp(prefix="airport-kill-failed-")
    results = []
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(trial, i, args, seed, root, balances) for i in range(args.trials)]
            for future in concurrent.futures.as_completed(futures):
                results.append(future.result())
    finally:
        shutil.rmtree(root, ignore_errors=True)
    results.sort(key=lambda r: r["index"])

    events = collections.Counter()
    runs = [run for result in results for run in result["runs"]]
    for result in results:
        events.update(result["events"])
    save_failed = [r for r in results if r["save"]]
    money_failed = collections.defaultdict(list)
    for result in results:
        for rule, problems in result["money"].items():
            money_failed[rule].append((result["index"], problems))
    for result in save_failed:
        print("SAVE FAILURE trial %d: %s" % (result["index"], "; ".join(result["save"])))
        if result.get("report"):
            print("the sanitizer's report of trial %d:\n%s" % (result["index"], result["report"]))
    if any(result.get("kept") for result in results):
        print("the failed trials' data folders and runs' stderr are kept in %s" % args.keep)
    elif kept_by_default:
        shutil.rmtree(args.keep, ignore_errors=True)
    enforced = {"balance", "day costs", "take-off charges", "passenger charges"} if args.money else set()
    for rule in sorted(money_failed):
        for index, problems in money_failed[rule][:5]:
            print("money%s trial %d, %s: %s" % (" FAILURE" if rule in enforced else " (reported)", index, rule, "; ".join(problems[:2])))
    print("runs: %d (%s)" % (len(runs), ", ".join("%s %d" % (name, count) for name, count in sorted(events.items()))))
    extras = collections.Counter(run["extra"] for run in runs if run["extra"])
    if extras:
        print("beside the runs: %s" % ", ".join("%s %d" % item for item in sorted(extras.items())))
    seconds = sorted(run["seconds"] for run in runs)
    if seconds:
        print("run time: median %.2f s, longest %.2f s; whole harness %.1f s" % (seconds[len(seconds) // 2], seconds[-1], time.monotonic() - started))
    print("save rules: %d of %d trials passed" % (len(results) - len(save_failed), len(results)))
    leftovers = collections.Counter()
    for result in results:
        leftovers.update(result["leftovers"])
    if leftovers:
        print("working files a stop left beside a whole save (not a rule): %s" % ", ".join("%s %d" % item for item in sorted(leftovers.items())))
    locked_out = sum(1 for r in results if r.get("locked out by a take-off"))
    if locked_out:
        print("locked out by a take-off held in part (counted under the take-off charges rule): %d trials" % locked_out)
    for rule in ["balance", "day costs", "take-off charges", "passenger charges"]:
        failed = len(money_failed.get(rule, []))
        print("money rule %s: %d of %d trials passed%s" % (rule, len(results) - len(save_failed) - failed, len(results) - len(save_failed),
                                                            "" if rule in enforced else " (not enforced)"))
    failures = len(save_failed) + len({i for rule, failed in money_failed.items() if rule in enforced for i, _ in failed})
    print("%d passed, %d failed" % (len(results) - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
