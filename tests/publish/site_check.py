#!/usr/bin/env python3
"""The published pages of a small tournament run through swissdraw-cli, read back with an HTML
parser (pages), served and probed for paths outside the folder (serve), and opened in headless
Chromium (browser).

usage: site_check.py SWISSDRAW_CLI pages|serve|browser
"""

import html.parser
import http.client
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

# Names that mean something in HTML, Windows-1252 letters beyond ASCII, and enough players for a
# draw with a bye.
NAMES = ['<script>x()</script>', "O'Neil & Sons", 'Jörg Müller', '€uro Kid',
         '<img src=x onerror=y>'] + ['Player %02d' % i for i in range(1, 13)]


class Page(html.parser.HTMLParser):
    """The parts of a page the checks read: its tables (cell texts), links, scripts, elements."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.tables, self.links, self.elements, self.scripts = [], [], [], []
        self.headings = {}
        self.hidden_rows = []
        self._cell = None
        self._heading = None
        self._in_script = False
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.elements.append((tag, attrs))
        if tag == 'table':
            self.tables.append([])
        elif tag == 'tr':
            self.tables[-1].append([])
            self.hidden_rows.append('hidden' in attrs)
        elif tag in ('td', 'th'):
            self._cell = ''
        elif tag in ('h1', 'h2', 'title'):
            self._heading = tag
            self.headings.setdefault(tag, '')
        elif tag == 'a':
            self.links.append(attrs.get('href'))
        elif tag == 'script':
            self._in_script = True
            self.scripts.append('')

    def handle_endtag(self, tag):
        if tag in ('td', 'th') and self._cell is not None:
            self.tables[-1][-1].append(self._cell.strip())
            self._cell = None
        elif tag == self._heading:
            self._heading = None
        elif tag == 'script':
            self._in_script = False

    def handle_data(self, data):
        if self._in_script:
            self.scripts[-1] += data
        if self._cell is not None:
            self._cell += data
        if self._heading:
            self.headings[self._heading] += data

    def body_rows(self, table=0):
        return [row for row in self.tables[table] if row and row != self.tables[table][0]]


def fail(why):
    print('FAILED: ' + why)
    sys.exit(1)


def expect(condition, why):
    if not condition:
        fail(why)


class Desk:
    """A data directory with one tournament, driven through swissdraw-cli."""

    def __init__(self, cli, root):
        self.cli, self.data = cli, os.path.join(root, 'data')
        os.makedirs(self.data)
        self.run('create', 'Night & Day <Cup>')
        self.code = next(n[:4] for n in os.listdir(self.data) if n.endswith('fast.dat'))
        for name in NAMES:
            self.run('enrol', self.code, name)
        self.run('draw', self.code)
        for table, first, second, _ in self.program(1):
            if table:
                self.run('result', self.code, table, '6', '3' if int(table) % 2 else '0')
        self.run('draw', self.code)
        self.run('result', self.code, '2', '4', '1')

    def run(self, *args, status=0):
        done = subprocess.run([self.cli, '--data', self.data, '--seed', '7', '--yes', *args],
                              capture_output=True, text=True, timeout=60)
        expect(done.returncode == status,
               '%s gave %d: %s%s' % (args, done.returncode, done.stdout, done.stderr))
        return done.stdout

    def lines(self, *args):
        return [line.split('\t') for line in self.run('show', self.code, *args).splitlines()[1:]]

    def program(self, round_no):
        """Table, first player, second player and result of each row, the bye row included."""
        rows = self.lines('program-by-table', str(round_no))[1:]
        return [(r[0], r[2], r[4], r[3].strip()) for r in rows]


def read_page(folder, name):
    with open(os.path.join(folder, name), 'rb') as f:
        text = f.read().decode('utf-8')  # fails on anything but UTF-8
    expect('<meta charset="utf-8">' in text, name + ' does not say it is UTF-8')
    return text, Page(text)


def check_pages(cli, root):
    desk = Desk(cli, root)
    site = os.path.join(root, 'site')
    desk.run('publish', desk.code, '--out', site)
    pages = sorted(os.listdir(site))
    expect(pages == sorted(['index.html', 'standings.html', 'round-1.html', 'round-2.html'] +
                           ['player-%d.html' % n for n in range(1, len(NAMES) + 1)]),
           'the folder holds ' + ' '.join(pages))

    for name in pages:
        text, page = read_page(site, name)
        expect(page.headings['h1'] == 'Night & Day <Cup>', name + ': heading ' +
               page.headings['h1'])
        # Self-contained: nothing is fetched, and no markup but the program's own.
        expect(not any(a.get('src') or a.get('srcset') for _, a in page.elements),
               name + ' fetches something')
        expect(not any(tag in ('img', 'link', 'iframe') for tag, _ in page.elements),
               name + ' has markup from a name')
        expect(all(link and '/' not in link and ':' not in link for link in page.links),
               name + ' links outside the folder')
        expect(len(page.scripts) == (1 if name == 'index.html' else 0),
               name + ' has %d scripts' % len(page.scripts))

    # The round's pairings by name: every player once, in name order, as the program by table
    # seats them, the bye included.
    _, index = read_page(site, 'index.html')
    rows = index.body_rows()
    expect([r[0] for r in rows] == sorted(NAMES, key=lambda n: (n.lower().encode('cp1252'))),
           'names by name: %s' % [r[0] for r in rows])
    seen = {}
    for table, first, second, result in desk.program(2):
        if not table:
            seen[first] = ['', '*** BYE ***', '']
            continue
        mirrored = '-'.join(reversed(result.split('-'))) if result else ''
        seen[first] = [table, second, result]
        seen[second] = [table, first, mirrored]
    expect({r[0]: [r[2], r[3], r[4]] for r in rows} == seen, 'pairings by name: %s' % rows)
    expect(sum(1 for r in rows if r[4]) == 2, 'one result in round 2: %s' % rows)

    # Every round by table, as the program by table shows it.
    for round_no in (1, 2):
        _, page = read_page(site, 'round-%d.html' % round_no)
        got = [(r[0], r[2], r[4], r[3]) for r in page.body_rows()]
        expect(got == desk.program(round_no), 'round %d: %s' % (round_no, got))

    # The standings in the order the program has them.
    _, standings = read_page(site, 'standings.html')
    expect(standings.body_rows() == desk.lines('standings')[1:],
           'standings: %s' % standings.body_rows())

    # A player's own page: the name as typed and both rounds.
    _, player = read_page(site, 'player-1.html')
    expect(player.headings['h2'] == NAMES[0], 'player 1: ' + player.headings['h2'])
    expect([r[0] for r in player.body_rows()] == ['1', '2'], 'player 1 rows')

    # A result entered later is published by the command that enters it.
    table = next(t for t, _, _, result in desk.program(2) if t and not result)
    desk.run('result', desk.code, table, '6', '0')
    _, index = read_page(site, 'index.html')
    expect(sum(1 for r in index.body_rows() if r[4]) == 4, 'republished after a result')


def request(port, path, method='GET'):
    connection = http.client.HTTPConnection('127.0.0.1', port, timeout=10)
    connection.putrequest(method, path, skip_accept_encoding=True)
    if method != 'GET':
        connection.putheader('Content-Length', '0')
    connection.endheaders()
    response = connection.getresponse()
    body = response.read()
    connection.close()
    return response.status, response.getheader('Content-Type', ''), body


def check_serve(cli, root):
    desk = Desk(cli, root)
    site = os.path.join(desk.data, 'site')  # the tournament's files one folder up
    server = subprocess.Popen([cli, '--data', desk.data, 'serve', desk.code, '--out', site,
                               '--port', '0'], stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline().strip()
        expect(line.startswith('Serving at http://127.0.0.1:'), 'serve printed ' + line)
        port = int(line.rsplit(':', 1)[1].strip('/'))
        status, kind, body = request(port, '/')
        expect(status == 200 and kind == 'text/html; charset=utf-8' and b'pairings' in body,
               'the index: %d %s' % (status, kind))
        expect(request(port, '/standings.html')[0] == 200, 'the standings')

        setup = open(os.path.join(desk.data, desk.code + 'fast.dat'), 'rb').read()
        os.symlink(os.path.join('..', desk.code + 'fast.dat'), os.path.join(site, 'linked.html'))
        os.symlink(desk.data, os.path.join(site, 'up'))
        for path in ['/../%sfast.dat' % desk.code, '/..%%2f%sfast.dat' % desk.code,
                     '/%%2e%%2e/%sfast.dat' % desk.code, '/%%2e%%2e%%2f%sfast.dat' % desk.code,
                     '/..%%5c%sfast.dat' % desk.code, '/up/%sfast.dat' % desk.code,
                     '/linked.html', '/index.html%00.dat', '/./index.html', '//index.html',
                     '/round-1.html/', '/%sfast.dat' % desk.code, '/.~new.index.html']:
            status, _, body = request(port, path)
            expect(status == 404 and setup not in body, '%s answered %d' % (path, status))
        # A pipe named like a page is no page, and answering it holds up no one.
        os.mkfifo(os.path.join(site, 'waiting.html'))
        expect(request(port, '/waiting.html')[0] == 404, 'a pipe was answered')
        # Every page is whole in one answer, so the connection closes after it: phones that
        # would keep theirs open hold none of the server's threads.
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=10)
        connection.request('GET', '/')
        response = connection.getresponse()
        response.read()
        expect(response.getheader('Connection') == 'close', 'the connection is kept open')
        connection.close()
        for method in ('POST', 'PUT', 'DELETE'):
            expect(request(port, '/', method)[0] >= 400, method + ' was accepted')

        # The desk goes on entering results while the folder is served.
        table = next(t for t, _, _, result in desk.program(2) if t and not result)
        desk.run('result', desk.code, table, '6', '0')
        _, _, body = request(port, '/')
        expect(sum(1 for r in Page(body.decode()).body_rows() if r[4]) == 4,
               'the served index follows a result')
        desk.run('clock', desk.code, 'start', '45')
        for _ in range(40):
            if b'Round 2 ends at' in request(port, '/')[2]:
                break
            time.sleep(0.25)
        else:
            fail('the served pages do not show the round clock')
    finally:
        server.send_signal(signal.SIGTERM)
        status = server.wait(timeout=10)
    expect(status == 0, 'serve ended with %d' % status)


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    expect(head[:8] == b'\x89PNG\r\n\x1a\n', 'the screenshot is no PNG')
    return struct.unpack('>II', head[16:24])


def check_browser(cli, root):
    chromium = shutil.which('chromium') or shutil.which('chromium-browser')
    if not chromium:
        print('SKIPPED: no chromium on this machine (scripts/install-deps.sh installs it)')
        sys.exit(SKIPPED)
    desk = Desk(cli, root)
    site = os.path.join(root, 'site')
    desk.run('publish', desk.code, '--out', site)
    index = 'file://' + os.path.join(site, 'index.html')

    def browse(*args):
        profile = tempfile.mkdtemp(dir=root)
        flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update',
                 '--disable-sync', '--user-data-dir=' + profile]
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        done = subprocess.run([chromium, *flags, *args], capture_output=True, text=True,
                              timeout=120)
        expect(done.returncode == 0, 'chromium gave %d: %s' % (done.returncode, done.stderr))
        return done.stdout

    # The search box, filled from the address as a typed query, leaves one player's row.
    dom = Page(browse('--dump-dom', index + '?q=j%C3%B6RG'))
    shown = [row for row, hidden in zip(dom.tables[0], dom.hidden_rows) if not hidden]
    expect([r[0] for r in shown[1:]] == ['Jörg Müller'], 'the search shows %s' % shown)
    dom = Page(browse('--dump-dom', index))
    expect(not any(dom.hidden_rows), 'rows hidden without a search')

    # A phone's width.
    shot = os.path.join(root, 'phone.png')
    browse('--screenshot=' + shot, '--window-size=390,844', '--hide-scrollbars', index)
    expect(png_size(shot) == (390, 844), 'the screenshot is %dx%d' % png_size(shot))


def main():
    cli, what = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix='swissdraw-site-') as root:
        {'pages': check_pages, 'serve': check_serve, 'browser': check_browser}[what](cli, root)
    print('ok')


if __name__ == '__main__':
    main()
