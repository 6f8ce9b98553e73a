#!/usr/bin/env bash
# Starts the leaderboard program, leaves 64 connections in the middle of a request header and
# 300 idle ones open, checks that an ordinary request is still answered, then that SIGTERM stops
# the program promptly (the bound is generous: the tests run under sanitizers).
set -euo pipefail
server="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/mr-server-slow-XXXXXX")"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ulimit -n 4096 2>/dev/null || true

"$server" --port 0 --db "$work/lb.db" 2>"$work/log" &
pid=$!
port=""
for _ in $(seq 1 200); do
  port="$(sed -n 's#.*listening on http://127.0.0.1:\([0-9]*\)/.*#\1#p' "$work/log" 2>/dev/null || true)"
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "no port in the log"; cat "$work/log"; exit 1; }

fds=()
for i in $(seq 1 64); do
  exec {fd}<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET /?f=t3 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ' >&"$fd"
  fds+=("$fd")
done
for i in $(seq 1 300); do
  exec {fd}<>"/dev/tcp/127.0.0.1/$port"
  fds+=("$fd")
done

exec {ask}<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /?f=t3 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&"$ask"
answer="$(timeout 10 cat <&"$ask" || true)"
exec {ask}<&-
case "$answer" in *'"rr":"true"'*) ;; *) echo "no answer beside the slow clients: $answer"; exit 1 ;; esac

start=$(date +%s%N)
kill -s TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/log"; exit 1; }
[ "$elapsed_ms" -lt 5000 ] || { echo "SIGTERM took $elapsed_ms ms"; exit 1; }
echo "stopped in $elapsed_ms ms with ${#fds[@]} slow and idle connections open"
