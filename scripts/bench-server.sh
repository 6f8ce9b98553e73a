#!/usr/bin/env bash
# Load benchmark of the leaderboard server on 127.0.0.1 (release build): one kept-alive client on
# an idle server, 50 kept-alive clients making the game's calls, then ordinary requests beside 64
# slow clients and 3,000 idle connections, and the time SIGTERM takes with those still open.
# Prints requests/s and p50/p99 per call and checks the targets:
#   idle: no request on a kept-alive connection slower than 10 ms
#   50 clients: at least 5,000 requests/s overall, p99 at most 20 ms
#   slow clients: ordinary requests answered within 100 ms, stop within 2 s
# Then the idle and 50-client runs again on PostgreSQL (a throwaway cluster made with the package's
# initdb and pg_ctl in the temporary folder, as the postgres user when run as root), beside SQLite's
# figures; skipped when PostgreSQL's server programs are not installed.
# Usage: scripts/bench-server.sh [SECONDS]   (SECONDS for the 50-client runs, default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset release >/dev/null
cmake --build --preset release --target mecharally-leaderboard mecharally-leaderboard-load >/dev/null
server=build/release/mecharally-leaderboard
load=build/release/mecharally-leaderboard-load
work="$(mktemp -d "${TMPDIR:-/tmp}/mr-bench-server-XXXXXX")"
pid=""
pests=""
pgbin=""
as_pg=""
db="$work/lb.db"
cleanup() {
  [ -n "$pests" ] && kill "$pests" 2>/dev/null || true
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ -n "$pgbin" ] && [ -f "$work/pg/data/postmaster.pid" ]; then
    $as_pg "$pgbin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
failed=0
check() {  # check NAME VALUE OP LIMIT
  if awk -v v="$2" -v l="$4" "BEGIN { exit !(v $3 l) }"; then
    echo "  ok: $1 = $2 (target $3 $4)"
  else
    echo "  MISSED: $1 = $2 (target $3 $4)"
    failed=1
  fi
}
start_server() {
  rm -f "$work"/lb.db* "$work/log"
  "$server" --port 0 --db "$db" 2>"$work/log" &
  pid=$!
  port=""
  for _ in $(seq 1 200); do
    port="$(sed -n 's#.*listening on http://127.0.0.1:\([0-9]*\)/.*#\1#p' "$work/log" 2>/dev/null || true)"
    [ -n "$port" ] && return 0
    sleep 0.05
  done
  echo "the server did not start"; cat "$work/log"; exit 1
}
stop_server() {
  kill -s TERM "$pid"
  wait "$pid" || true
  pid=""
}
# The value of COLUMN (3 = req/s, 4 = p50, 5 = p99, 6 = max) in the row of CALL.
col() { awk -v c="$2" -v n="$3" '$1 == c { print $n }' "$1"; }

echo "== one kept-alive client, idle server, 5 s"
start_server
"$load" --port "$port" --clients 1 --seconds 5 | tee "$work/idle.txt"
stop_server
check "slowest request (ms)" "$(col "$work/idle.txt" all 6)" "<=" 10

echo "== 50 kept-alive clients, mixed calls, $seconds s"
start_server
"$load" --port "$port" --clients 50 --seconds "$seconds" | tee "$work/load.txt"
stop_server
check "requests/s" "$(awk '/requests\/s/ { print $(NF-1) }' "$work/load.txt")" ">=" 5000
check "p99 of all calls (ms)" "$(col "$work/load.txt" all 5)" "<=" 20

echo "== 4 kept-alive clients beside 64 slow clients and 3000 idle connections, 10 s"
start_server
"$load" --port "$port" --clients 4 --seconds 10 --slow 64 --idle 3000 | tee "$work/slow.txt"
check "slowest ordinary request (ms)" "$(col "$work/slow.txt" all 6)" "<=" 100
# The pests again, left running while the server is told to stop.
"$load" --port "$port" --clients 1 --seconds 60 --slow 64 --idle 3000 >/dev/null 2>&1 &
pests=$!
sleep 5
t0=$(date +%s%N)
stop_server
stop_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
echo "SIGTERM to exit with slow and idle clients connected: $stop_ms ms"
check "stop time (ms)" "$stop_ms" "<=" 2000
kill "$pests" 2>/dev/null || true
wait "$pests" 2>/dev/null || true
pests=""

if command -v ab >/dev/null; then
  echo "== ab on f=t3 (cross-check): -c1 -k, -c50 -k"
  start_server
  ab -q -n 5000 -c 1 -k "http://127.0.0.1:$port/?f=t3" | grep -E "Requests per second|Failed requests|Time per request.*mean\)"
  ab -q -n 50000 -c 50 -k "http://127.0.0.1:$port/?f=t3" | grep -E "Requests per second|Failed requests|99%"
  stop_server
fi
pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
if [ -n "$pgbin" ] && [ -x "$pgbin/initdb" ]; then
  mkdir -p "$work/pg"
  chmod 700 "$work/pg"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown postgres: "$work/pg"
    as_pg="runuser -u postgres --"
  fi
  pgport=$(( 20000 + RANDOM % 20000 ))
  $as_pg "$pgbin/initdb" -D "$work/pg/data" -U mr --auth=trust -E UTF8 --locale=C >"$work/initdb.log" 2>&1 \
    || { echo "initdb failed"; cat "$work/initdb.log"; exit 1; }
  $as_pg "$pgbin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" -w \
    -o "-p $pgport -k $work/pg -c listen_addresses=''" start >/dev/null
  "$pgbin/createdb" -h "$work/pg" -p "$pgport" -U mr board
  db="postgresql://mr@/board?host=$work/pg&port=$pgport"
  echo "== PostgreSQL: one kept-alive client, idle server, 5 s"
  start_server
  "$load" --port "$port" --clients 1 --seconds 5 | tee "$work/pg-idle.txt"
  stop_server
  echo "== PostgreSQL: 50 kept-alive clients, mixed calls, $seconds s"
  "$pgbin/createdb" -h "$work/pg" -p "$pgport" -U mr board2
  db="postgresql://mr@/board2?host=$work/pg&port=$pgport"
  start_server
  "$load" --port "$port" --clients 50 --seconds "$seconds" | tee "$work/pg-load.txt"
  stop_server
  echo "== side by side (50 clients): store, requests/s, p50 ms, p99 ms of all calls"
  printf "%-11s %10s %8s %8s\n" SQLite "$(awk '/requests\/s/ { print $(NF-1) }' "$work/load.txt")" \
    "$(col "$work/load.txt" all 4)" "$(col "$work/load.txt" all 5)"
  printf "%-11s %10s %8s %8s\n" PostgreSQL "$(awk '/requests\/s/ { print $(NF-1) }' "$work/pg-load.txt")" \
    "$(col "$work/pg-load.txt" all 4)" "$(col "$work/pg-load.txt" all 5)"
else
  echo "== PostgreSQL skipped: its server programs are not installed (package postgresql)"
fi
exit "$failed"
