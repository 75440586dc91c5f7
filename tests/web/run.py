#!/usr/bin/env python3
"""Opens the built page in headless Chromium through a server on the
loopback and reports the checks of checks.html, one a line.

usage: run.py BUILD_WEB_DIR
"""
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TIMEOUT_SECONDS = 180


class Handler(http.server.SimpleHTTPRequestHandler):
    """Serves the page; after GET /offline every request fails, as without a network."""
    offline = False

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
    """Serves build/web with site_files beside it, opens page in headless
    Chromium with a fresh profile and returns the DOM it leaves."""
    site = tempfile.mkdtemp(prefix='tanikon-web-site-')
    profile = tempfile.mkdtemp(prefix='tanikon-web-profile-')
    Handler.offline = False
    try:
        shutil.copytree(site_files[0], site, dirs_exist_ok=True)
        for extra in site_files[1:]:
            shutil.copy(extra, site)
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=site))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = 'http://127.0.0.1:%d/%s' % (server.server_address[1], page)
        command = [chromium(), '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
                   '--user-data-dir=' + profile, '--virtual-time-budget=120000', '--dump-dom', url]
        try:
            return subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT_SECONDS).stdout
        except subprocess.TimeoutExpired:
            return ''
        finally:
            server.shutdown()
    finally:
        shutil.rmtree(site, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)


def report_of(dom):
    """The text of <pre id="report">, or None when the page did not finish."""
    report = re.search(r'<pre id="report"[^>]*>(.*?)</pre>', dom, re.S)
    if not report or 'data-done="true"' not in dom:
        return None
    return report.group(1).replace('&lt;', '<').replace('&gt;', '>').replace('&quot;', '"').replace('&amp;', '&')


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    dom = open_in_chromium([sys.argv[1], os.path.join(HERE, 'checks.html'), os.path.join(HERE, 'checks.js'),
                            os.path.join(ROOT, 'tests', 'golden', 'catalogue_dump.txt')], 'checks.html')
    text = report_of(dom)
    if text is None:
        print('web checks did not finish; the page as Chromium left it:\n' + dom[-4000:])
        return 1
    print(text.rstrip())
    failed = [line for line in text.splitlines() if line.startswith('not ok')]
    print('%d web checks failed' % len(failed) if failed else 'all web checks passed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
