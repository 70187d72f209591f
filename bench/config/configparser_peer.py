#!/usr/bin/env python3
"""The configuration benchmark's work done with Python's configparser.

    configparser_peer.py work FILE             prints load, lookup, change, save in ms
    configparser_peer.py get FILE SECTION KEY
    configparser_peer.py set FILE SECTION KEY VALUE
"""
import configparser
import sys
import time


def parser():
    p = configparser.RawConfigParser(strict=False)
    p.optionxform = str
    return p


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "get":
        p = parser()
        p.read(path, encoding="utf-8")
        print(p.get(sys.argv[3], sys.argv[4]))
        return
    if mode == "set":
        p = parser()
        p.read(path, encoding="utf-8")
        p.set(sys.argv[3], sys.argv[4], sys.argv[5])
        with open(path, "w", encoding="utf-8") as f:
            p.write(f)
        return
    t0 = time.perf_counter()
    p = parser()
    p.read(path, encoding="utf-8")
    t1 = time.perf_counter()
    total = 0
    for i in range(1000):
        total += len(p.get("CatCategory %04d" % ((i * 2) % 2000), "50"))
    t2 = time.perf_counter()
    p.set("CatCategory 1000", "50", "changed")
    t3 = time.perf_counter()
    with open(path, "w", encoding="utf-8") as f:
        p.write(f)
    t4 = time.perf_counter()
    ms = lambda a, b: "%.3f" % ((b - a) * 1000)
    print("\t".join([ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4)]))


main()
