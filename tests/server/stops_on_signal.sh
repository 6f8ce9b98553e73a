#!/usr/bin/env bash
# Starts the leaderboard program on a free loopback port, registers once over HTTP, then checks
# that SIGINT and SIGTERM each stop it cleanly (exit 0, "stopped" logged, database kept), and that
# SIGTERM also stops it while it still waits for a PostgreSQL server.
set -euo pipefail
server="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/mr-server-stop-XXXXXX")"
trap 'rm -rf "$work"' EXIT

for sig in INT TERM; do
  # A log of its own per run: the next run must not read the port of the one before.
  log="$work/log-$sig"
  "$server" --port 0 --db "$work/lb.db" 2>"$log" &
  pid=$!
  port=""
  for _ in $(seq 1 200); do
    port="$(sed -n 's#.*listening on http://127.0.0.1:\([0-9]*\)/.*#\1#p' "$log" 2>/dev/null || true)"
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "no port in the log"; cat "$log"; exit 1; }
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET /?f=r&cpid=x HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
  answer="$(cat <&3)"
  exec 3<&-
  case "$answer" in *'"rr":"true"'*) ;; *) echo "bad answer: $answer"; exit 1 ;; esac
  kill -s "$sig" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$sig: exit status $status"; cat "$log"; exit 1; }
  grep -q "SIG$sig, stopping" "$log" && grep -q " stopped" "$log" || { cat "$log"; exit 1; }
  [ -s "$work/lb.db" ] || { echo "no database file"; exit 1; }
done
# A server still waiting for its database stops on SIGTERM too (nothing listens on port 1).
"$server" --port 0 --db "postgresql://nobody@127.0.0.1:1/none" --db-wait 600 2>"$work/log-waiting" &
pid=$!
sleep 1
kill -s TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || { echo "waiting for the database, SIGTERM: exit status $status"; exit 1; }
grep -q "SIGTERM before the database could be reached" "$work/log-waiting" || { cat "$work/log-waiting"; exit 1; }
echo "stopped cleanly on SIGINT and SIGTERM, also while waiting for the database"
