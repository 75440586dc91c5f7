#!/usr/bin/env python3
"""Opens the built page in headless Chromium through a server on the
loopback and reports the checks of checks.html, one a line.

usage: run.py BUILD_WEB_DIR
"""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TIMEOUT_SECONDS = 180


class Handler(http.server.SimpleHTTPRequestHandler):
    """Serves the page; after GET /offline every request fails, as without a
    network. A page posts its report to /report when it is done."""
    offline = False
    report = None
    reported = threading.Event()

    def do_POST(self):
        if self.path != '/report':
            self.send_error(404)
            return
        length = int(self.headers.get('Content-Length', 0))
        Handler.report = self.rfile.read(length).decode('utf-8')
        Handler.reported.set()
        self.send_response(204)
        self.end_headers()

    def do_GET(self):
        if self.path == '/offline':
            Handler.offline = True
            self.send_response(204)
            self.end_headers()
            return
        if Handler.offline:
            self.send_error(503)
            return
        super().do_GET()

    def log_message(self, *args):
        pass


Handler.extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                              **{'.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'})


def chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    sys.exit('run.py: no chromium (scripts/install-deps.sh web installs it)')


def open_in_chromium(site_files, page):
    """Serves the first of site_files (a directory) with the other files
    beside it, opens page in headless Chromium with a fresh profile in real
    time and returns the report the page posts, or None when none came."""
    site = tempfile.mkdtemp(prefix='tanikon-web-site-')
    profile = tempfile.mkdtemp(prefix='tanikon-web-profile-')
    Handler.offline = False
    Handler.report = None
    Handler.reported.clear()
    try:
        shutil.copytree(site_files[0], site, dirs_exist_ok=True)
        for extra in site_files[1:]:
            shutil.copy(extra, site)
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=site))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = 'http://127.0.0.1:%d/%s' % (server.server_address[1], page)
        command = [chromium(), '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
                   '--user-data-dir=' + profile, url]
        browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            Handler.reported.wait(TIMEOUT_SECONDS)
        finally:
            browser.terminate()
            try:
                browser.wait(10)
            except subprocess.TimeoutExpired:
                browser.kill()
                browser.wait()
            server.shutdown()
        return Handler.report
    finally:
        shutil.rmtree(site, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    text = open_in_chromium([sys.argv[1], os.path.join(HERE, 'checks.html'), os.path.join(HERE, 'checks.js'),
                             os.path.join(ROOT, 'tests', 'golden', 'catalogue_dump.txt')], 'checks.html')
    if text is None:
        print('web checks did not finish within %d seconds' % TIMEOUT_SECONDS)
        return 1
    print(text.rstrip())
    failed = [line for line in text.splitlines() if line.startswith('not ok')]
    print('%d web checks failed' % len(failed) if failed else 'all web checks passed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
