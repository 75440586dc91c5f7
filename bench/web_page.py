#!/usr/bin/env python3
"""The page's size (each file, raw and gzip-compressed as a server would
send it) and the time from opening index.html?q=… to its answer in headless
Chromium over the loopback: the first opening, then with the files cached.

usage: web_page.py BUILD_WEB_DIR [RUNS]
"""
import gzip
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), 'tests', 'web'))
import run  # noqa: E402


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = sys.argv[1]
    runs = sys.argv[2] if len(sys.argv) == 3 else '5'
    total = total_gz = 0
    print('%-24s %10s %10s' % ('file', 'bytes', 'gzip'))
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), 'rb') as f:
            data = f.read()
        gz = len(gzip.compress(data, 9))
        total, total_gz = total + len(data), total_gz + gz
        print('%-24s %10d %10d' % (name, len(data), gz))
    print('%-24s %10d %10d' % ('total', total, total_gz))
    page = os.path.join(HERE, 'web_first_answer.html')
    text = run.open_in_chromium([site, page], 'web_first_answer.html?runs=' + runs)
    if text is None:
        sys.exit('the timing page did not finish')
    print(text.rstrip())


if __name__ == '__main__':
    main()
