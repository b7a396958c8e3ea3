#!/usr/bin/env bash
# serve.sh --port PORT --data DIR [--tool AD-SERVER] [--nginx NGINX] [--workers N]
#
# The studio's whole ad server on this machine, as a real host runs it (packaging/nginx): nginx on
# 127.0.0.1:PORT serves the configuration answers straight from DIR and hands uploads to the ad-server
# tool (build/release/ad-server unless --tool names one) on a private loopback port. --nginx names
# the nginx to run (default: the one installed), --workers its worker count (default: one per core).
# Prints "listening on http://127.0.0.1:PORT" once both are up, stays in the foreground, and stops
# both on SIGINT or SIGTERM, or when either of them ends.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

die() {
    echo "serve.sh: $*" >&2
    exit 1
}
usage() {
    echo "usage: serve.sh --port PORT --data DIR [--tool AD-SERVER] [--nginx NGINX] [--workers N]" >&2
    exit 2
}

port='' data='' tool=$repo/build/release/ad-server nginx='' workers=auto
while (($#)); do
    (($# >= 2)) || usage
    case $1 in
    --port) port=$2 ;;
    --data) data=$2 ;;
    --tool) tool=$2 ;;
    --nginx) nginx=$2 ;;
    --workers) workers=$2 ;;
    *) usage ;;
    esac
    shift 2
done
[[ $port =~ ^[0-9]{1,5}$ ]] && ((port >= 1 && port <= 65535)) || usage
[[ $workers =~ ^([1-9][0-9]{0,2}|auto)$ ]] || usage
[[ -n $data ]] || usage
[[ -d $data ]] || die "$data is not a folder"
data=$(cd "$data" && pwd)
# nginx would read these as variables, quotes or ends of its directives.
[[ $data != *[\$\"\\\;{}]* ]] || die "nginx cannot serve a folder whose path holds \$, \", \\, ;, { or }: $data"
[[ -n $nginx ]] || nginx=$(PATH=$PATH:/usr/sbin:/sbin command -v nginx) ||
    die "nginx is not installed (scripts/deps.sh installs Debian's nginx-light)"
[[ -x $nginx ]] || die "no nginx at $nginx"
[[ -x $tool ]] || die "no ad-server at $tool (build it, or name it with --tool)"

# As root, nginx's workers give up root for nobody, who must be able to read the data folder.
user_directive=''
if (($(id -u) == 0)); then
    user_directive="user nobody $(id -gn nobody);"
    runuser -u nobody -- test -r "$data/." -a -x "$data/." ||
        die "nginx's workers run as nobody when started as root, and nobody cannot read $data"
fi

prefix=$(mktemp -d "${TMPDIR:-/tmp}/bd-ad-server.XXXXXX")
chmod 755 "$prefix"
tool_pid='' nginx_pid='' stopping=0
stop() {
    stopping=1
    [[ -z $nginx_pid ]] || kill -TERM -- "-$nginx_pid" 2>/dev/null || true
    [[ -z $tool_pid ]] || kill -TERM "$tool_pid" 2>/dev/null || true
}
finish() {
    stop
    wait 2>/dev/null || true
    # nginx runs in a process group of its own, as its workers would outlive a master that was
    # killed: the server has stopped once the group is gone.
    if [[ -n $nginx_pid ]]; then
        for _ in $(seq 50); do
            kill -0 -- "-$nginx_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$nginx_pid" 2>/dev/null || true
    fi
    rm -rf "$prefix"
}
trap finish EXIT
trap stop INT TERM

# The tool first, on a port of its own choosing: its first line names it. (The file is there before
# the tool opens it, so that it can be read at once.)
: >"$prefix/tool.out"
"$tool" --data "$data" --host 127.0.0.1 --port 0 >>"$prefix/tool.out" &
tool_pid=$!
tool_address=''
for _ in $(seq 100); do
    line=$(head -n1 "$prefix/tool.out")
    if [[ $line =~ ^listening\ on\ http://(127\.0\.0\.1:[0-9]+)$ ]]; then
        tool_address=${BASH_REMATCH[1]}
        break
    fi
    kill -0 "$tool_pid" 2>/dev/null || die "the ad-server tool did not start"
    sleep 0.1
done
[[ -n $tool_address ]] || die "the ad-server tool did not say where it listens"

site=$(<"$repo/packaging/nginx/ad-server.conf.in")
site=${site//@LISTEN@/"127.0.0.1:$port"}
site=${site//@SERVER_NAME@/localhost}
site=${site//@DATA_DIR@/"$data"}
site=${site//@TOOL_ADDRESS@/"$tool_address"}
printf '%s\n' "$site" >"$prefix/ad-server.conf"
main=$(<"$repo/packaging/nginx/serve.conf.in")
printf '%s\n' "${main//@PREFIX@/"$prefix"}" >"$prefix/nginx.conf"

setsid "$nginx" -p "$prefix" -c "$prefix/nginx.conf" -e stderr \
    -g "daemon off; worker_processes $workers; $user_directive" &
nginx_pid=$!
# nginx writes its pid file once its socket listens.
for _ in $(seq 100); do
    [[ -s $prefix/nginx.pid ]] && break
    kill -0 "$nginx_pid" 2>/dev/null || die "nginx did not start on 127.0.0.1:$port"
    sleep 0.1
done
[[ -s $prefix/nginx.pid ]] || die "nginx did not start on 127.0.0.1:$port"

echo "listening on http://127.0.0.1:$port"
echo "uploads go to the ad-server tool on http://$tool_address"

# Either process ending stops the server. Polled rather than `wait -n`, which waits on for the other
# one when the first has ended (and been reaped) before it is called.
while ((!stopping)) && kill -0 "$nginx_pid" 2>/dev/null && kill -0 "$tool_pid" 2>/dev/null; do
    sleep 0.1 &
    wait $! || true
done
if ((!stopping)); then
    kill -0 "$nginx_pid" 2>/dev/null && what="the ad-server tool" || what=nginx
    die "$what ended; stopping the server"
fi
