#!/usr/bin/env python3
"""slow_clients.py PORT TARGET [--clients N] [--seconds S]

Loopback only: holds N connections to 127.0.0.1:PORT that trickle the headers of a request one line
a second and never finish it (re-opening any the server closes), and meanwhile times fresh requests
for TARGET, each on a new connection, two a second. Prints one line:

    fresh request with N slow clients: median M ms, worst W ms (K requests)

or, when some got no answer in time, "T of K got no answer within 5 s" and the figures of the rest.

and ends after S seconds (default 8). Used by load_bench.sh.
"""
import argparse
import socket
import statistics
import threading
import time

HOST = "127.0.0.1"
FRESH_TIMEOUT = 5.0


def open_slow(port, target):
    s = socket.create_connection((HOST, port), timeout=2)
    s.sendall(f"GET {target} HTTP/1.1\r\nHost: {HOST}\r\n".encode())
    return s


def trickle(port, target, clients, stop, opened):
    conns = []
    while len(conns) < clients and not stop.is_set():
        try:
            conns.append(open_slow(port, target))
        except OSError:
            time.sleep(0.05)
    opened.set()
    n = 0
    while not stop.wait(1.0):
        n += 1
        for i, s in enumerate(conns):
            try:
                s.sendall(f"X-Slow-{n}: 1\r\n".encode())
            except OSError:
                s.close()
                try:
                    conns[i] = open_slow(port, target)
                except OSError:
                    pass
    for s in conns:
        s.close()


def fresh(port, target):
    start = time.monotonic()
    try:
        with socket.create_connection((HOST, port), timeout=FRESH_TIMEOUT) as s:
            s.settimeout(FRESH_TIMEOUT)
            s.sendall(f"GET {target} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\n\r\n".encode())
            answer = b""
            while chunk := s.recv(65536):
                answer += chunk
        if not answer.startswith(b"HTTP/1.1 200"):
            return None
    except OSError:
        return None
    return (time.monotonic() - start) * 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("target")
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=8)
    args = parser.parse_args()

    end = time.monotonic() + args.seconds
    stop, opened = threading.Event(), threading.Event()
    slow = threading.Thread(target=trickle, args=(args.port, args.target, args.clients, stop, opened))
    slow.start()
    opened.wait(args.seconds / 2)
    time.sleep(1)  # the server has taken them all in
    # A fresh request every half second, each on a thread of its own so that one left waiting does
    # not hold back the next; the last starts in time to end by the deadline.
    results, fresh_threads = [], []
    while True:
        t = threading.Thread(target=lambda: results.append(fresh(args.port, args.target)))
        t.start()
        fresh_threads.append(t)
        if time.monotonic() + 0.5 + FRESH_TIMEOUT > end:
            break
        time.sleep(0.5)
    for t in fresh_threads:
        t.join()
    stop.set()
    slow.join()
    times = [ms for ms in results if ms is not None]
    timedOut = len(results) - len(times)
    figures = f"median {statistics.median(times):.1f} ms, worst {max(times):.1f} ms" if times else ""
    total = len(times) + timedOut
    if timedOut:
        text = f"{timedOut} of {total} got no answer within {FRESH_TIMEOUT:.0f} s"
        text += f"; the others: {figures}" if figures else ""
    else:
        text = f"{figures} ({total} requests)"
    print(f"fresh request with {args.clients} slow clients: {text}")


if __name__ == "__main__":
    main()
