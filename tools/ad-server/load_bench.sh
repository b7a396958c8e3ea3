#!/usr/bin/env bash
# load_bench.sh [--seconds S] [--tool AD-SERVER]
#
# The ad server under load, on loopback only, in one run: the ad-server tool alone, then nginx in
# front of it (serve.sh), each answering the same 852-byte configuration. For each: wrk's keep-alive
# requests a second and latency at 50 connections (4 threads, S seconds: 1 to 99, default 10), then
# the time a fresh request takes while 200 connections trickle headers (slow_clients.py). Prints a
# Markdown table and whether the goals are met: through nginx at least 100 x the 507 requests a
# second the tool once managed, p99 at most 5 ms, a fresh request under 50 ms with the 200 slow
# clients open. Not part of the tests; takes about 2 x (S + 15) seconds. Needs wrk, nginx
# (scripts/deps.sh) and python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

seconds=10 tool=$repo/build/release/ad-server
while (($#)); do
    case ${1:-}/${2:-} in
    --seconds/[1-9] | --seconds/[1-9][0-9]) seconds=$2 ;;
    --tool/?*) tool=$2 ;;
    *)
        echo "usage: load_bench.sh [--seconds S] [--tool AD-SERVER]" >&2
        exit 2
        ;;
    esac
    shift 2
done
command -v wrk >/dev/null || {
    echo "load_bench.sh: wrk is not installed (scripts/deps.sh installs it)" >&2
    exit 1
}
[[ -x $tool ]] || {
    echo "load_bench.sh: no ad-server at $tool (build it, or name it with --tool)" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/bd-ad-bench.XXXXXX")
chmod 755 "$work"
server_pid=''
finish() {
    [[ -z $server_pid ]] || { kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null; } || true
    rm -rf "$work"
}
trap finish EXIT

bundle=com.zarnikastudio.bridalduel
mkdir -p "$work/data/$bundle"
chmod -R 755 "$work/data"
# A configuration of two placements and their ids, padded to 852 bytes.
python3 - "$work/data/$bundle/Google.json" <<'PY'
import json, sys
placement = {"name": "Gameplay", "banner_ad": "Admob", "banner_ad_size": "AdaptiveBanner",
             "banner_ad_position": "Bottom", "interstitial_sequence": ["Admob", "Velmo"],
             "failover_interstitial": "Velmo", "rewarded_sequence": ["Velmo", "Admob"],
             "failover_rewarded": "Admob", "mrec_ad": "None", "mrec_ad_position": "Bottom"}
answer = json.dumps({"hide_ads": "0", "serving_affected_version": "0", "ad_show_mechanism": "Priority",
                     "scenes": [placement, placement],
                     "ids": {"Velmo": {"app_id": "5120734", "ad_unit_interstitial": "Interstitial_Android",
                                       "ad_unit_rewarded": "Rewarded_Android"}}})
open(sys.argv[1], "w").write(answer.ljust(852))
PY
target="/api/fetch-app-data.php?b_id=$bundle&platform=Google"

# The group of regex $2 in file $1, once the file holds a match (within 20 s).
first_match() {
    local file=$1 pattern=$2
    for _ in $(seq 200); do
        if [[ $(cat "$file") =~ $pattern ]]; then
            echo "${BASH_REMATCH[1]}"
            return 0
        fi
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "load_bench.sh: the server did not come up:" >&2
    cat "$file" >&2
    return 1
}

# wrk's latency in ms from a figure like 66.00us, 1.20ms or 1.03s.
in_ms() {
    awk -v v="$1" 'BEGIN { n = v + 0; if (v ~ /us$/) n /= 1000; else if (v ~ /[0-9]s$/) n *= 1000; printf "%.2f", n }'
}

rows=() nginx_rate='' nginx_p99='' nginx_fresh=''
measure() {
    local name=$1 port=$2
    local url="http://127.0.0.1:$port$target"
    local refused
    refused=$(wrk -t1 -c1 -d1s "$url" | awk '/Non-2xx/ { print "refused" }')
    [[ -z $refused ]] || {
        echo "load_bench.sh: $name does not answer $target with 200" >&2
        exit 1
    }
    wrk -t4 -c50 -d"${seconds}s" --latency "$url" >"$work/wrk.txt"
    local rate median p99 errors fresh
    rate=$(awk '/^Requests\/sec:/ { printf "%d", $2 }' "$work/wrk.txt")
    median=$(in_ms "$(awk '$1 == "50%" { print $2 }' "$work/wrk.txt")")
    p99=$(in_ms "$(awk '$1 == "99%" { print $2 }' "$work/wrk.txt")")
    errors=$(awk '/Socket errors|Non-2xx/ { sub(/^ +/, ""); printf "%s; ", $0 }' "$work/wrk.txt")
    fresh=$(timeout 60 python3 "$here/slow_clients.py" "$port" "$target" --clients 200 --seconds 12)
    fresh=${fresh#*: }
    rows+=("| $name | $rate | $median ms / $p99 ms | ${errors:-none} | $fresh |")
    if [[ $name == nginx* ]]; then
        nginx_rate=$rate nginx_p99=$p99 nginx_fresh=$fresh
    fi
}

load=$(cut -d' ' -f1 /proc/loadavg)
# The tool alone.
: >"$work/tool.out"
"$tool" --data "$work/data" --port 0 >>"$work/tool.out" 2>/dev/null &
server_pid=$!
port=$(first_match "$work/tool.out" 'listening on http://127\.0\.0\.1:([0-9]+)')
measure "ad-server alone" "$port"
kill -TERM "$server_pid"
wait "$server_pid" || true

# nginx in front of it.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
: >"$work/serve.out"
"$here/serve.sh" --port "$port" --data "$work/data" --tool "$tool" >>"$work/serve.out" 2>"$work/serve.err" &
server_pid=$!
first_match "$work/serve.out" '(listening on)' >/dev/null || {
    cat "$work/serve.err" >&2
    exit 1
}
measure "nginx front (serve.sh)" "$port"

echo "Loopback, $(nproc) cores (load average $load at the start); wrk -t4 -c50 -d${seconds}s, keep-alive;" \
    "200 slow clients trickling headers."
echo
echo "| server | keep-alive req/s | median / p99 | errors | fresh request with 200 slow clients |"
echo "|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
# Only a run in which every fresh request was answered has a worst time.
fresh_worst=$(sed -n '/no answer/!s/.*worst \([0-9.]*\) ms.*/\1/p' <<<"$nginx_fresh")
verdict() { if awk "BEGIN { exit !($1) }"; then echo "met"; else echo "missed"; fi; }
echo "Goals through nginx: req/s >= 50,700: $(verdict "$nginx_rate >= 50700");" \
    "p99 <= 5 ms: $(verdict "$nginx_p99 <= 5");" \
    "fresh request under 50 ms: $(verdict "${fresh_worst:-1e9} < 50")."
