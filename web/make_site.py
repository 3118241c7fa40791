#!/usr/bin/env python3
"""Finishes the web build's site folder: copies the page's files (web/page) beside the program and
writes the service worker's list of files and its version, a hash of every file it lists, so that
a build that changed anything installs anew on the players' next visit.

  make_site.py --page web/page --site build/web/site
"""
import argparse
import hashlib
import os
import shutil

PROGRAM = ["corneroffice.js", "corneroffice.wasm", "corneroffice.data"]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--page", required=True)
    ap.add_argument("--site", required=True)
    args = ap.parse_args()
    page = sorted(n for n in os.listdir(args.page) if n != "sw.js")
    for name in page:
        shutil.copyfile(os.path.join(args.page, name), os.path.join(args.site, name))
    listed = ["./"] + page + PROGRAM
    digest = hashlib.sha256()
    for name in page + PROGRAM:
        with open(os.path.join(args.site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(args.page, "sw.js")) as f:
        worker = f.read()
    files = ", ".join(f'"{n}"' for n in listed)
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", files)
    with open(os.path.join(args.site, "sw.js"), "w") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
