#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `trivane --export-weeks FIL` without any display: the kept weeks as CSV, byte for byte, oldest
# first; a file that cannot be written says why on standard error and exits 1.
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
header=$'\xef\xbb\xbfVecka;Omg\xc3\xa5ng;Rader;Insats;F\xc3\xb6rv\xc3\xa4ntat;R\xc3\xa4tt;Vinst;Netto\r\n'

# No weeks yet: the column names alone, and the database begun.
err=$("$program" --export-weeks "$work/tom.csv" 2>&1 >/dev/null) || fail "no weeks exited $?"
[ -z "$err" ] || fail "no weeks said: $err"
cmp <(printf '%s' "$header") "$work/tom.csv" || fail "no weeks wrote: $(xxd "$work/tom.csv")"
database=$XDG_DATA_HOME/Trivane/Trivane-veckor.sqlite
[ -f "$database" ] || fail "no database at $database"

# Two weeks as the program keeps them, the later one first: one settled (the mixed system's
# 480 rows, 65 446,00 kr paid), one read from its report.
python3 - "$database" <<'PY' || fail "could not add the weeks"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
columns = ("moment, report_path, sign_codes, rows, stake_ore, draw_number, close_of_play, "
           "expected_kronor, turnover_kronor, jackpot_kronor, own_percent, result_row, rows_13, "
           "rows_12, rows_11, rows_10, amount_13_ore, amount_12_ore, amount_11_ore, amount_10_ore, "
           "payout_ore, best_right")
mixed = "S1  U X S X2U  2U1  S1X2U X U1  S  2U  2U1  U X U1  "
startup = "S1  " * 4 + "U1  " * 9
rows = [
    ("2026-12-26 10:15:00", "/home/spelare/Trivane-261226.txt", mixed, 480, 48000, 4985,
     "2026-12-26T15:59:00+01:00", 390.4, 20000000, None, ";" * 12, "11X211XX22XX1", 1, 6, 20,
     49, 5926600, 73600, 4900, 1600, 6544600, 13),
    ("2026-12-19 09:30:00", "/home/spelare/Trivane-261219.txt", startup, 80, 8000) + (None,) * 17,
]
db.executemany("INSERT INTO weeks (%s) VALUES (%s)" % (columns, ",".join("?" * 22)), rows)
db.commit()
PY
"$program" --export-weeks "$work/veckor.csv" || fail "two weeks exited $?"
cmp <(printf '%s%s\r\n%s\r\n' "$header" "2026-12-19;;80;80,00;;;;" \
    "2026-12-26;4985;480;480,00;390,40;13;65446,00;64966,00") "$work/veckor.csv" ||
    fail "two weeks wrote: $(xxd "$work/veckor.csv")"

# Files that cannot be written.
err=$("$program" --export-weeks "$work/saknas/veckor.csv" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "a missing folder exited $status"
[ "$err" = "trivane: Filen veckor.csv kunde inte sparas: mappen $work/saknas finns inte" ] ||
    fail "a missing folder said: $err"
mkdir "$work/mapp.csv"
err=$("$program" --export-weeks "$work/mapp.csv" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "a folder in the way exited $status"
[ "$err" = "trivane: Filen mapp.csv kunde inte sparas: det finns en mapp med det namnet" ] ||
    fail "a folder in the way said: $err"

# The option wants its file, and opens no report beside it.
"$program" --export-weeks >/dev/null 2>&1 && fail "--export-weeks without a file exited 0"
err=$("$program" --export-weeks "$work/x.csv" rapport.txt 2>&1 >/dev/null) &&
    fail "--export-weeks with a report exited 0"
[ "$err" = $'trivane: --export-weeks öppnar ingen rapport\nSe trivane --help.' ] ||
    fail "--export-weeks with a report said: $err"
[ ! -e "$work/x.csv" ] || fail "--export-weeks with a report wrote the file"
"$program" --help | grep -q '^  --export-weeks FIL ' || fail "--help does not list --export-weeks"
echo "PASS: the kept weeks as CSV, and the files that cannot be written"
