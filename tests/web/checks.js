'use strict';
// Checks of the built page, run by run.py in headless Chromium: the engine's
// digits against the desktop's, questions in the address, typing, search,
// the table, constants, history, accessibility, the phone's width and the
// page without a network. Each check writes "ok NAME" or "not ok NAME: why".
(async function () {
  const report = document.getElementById('report');
  const say = (line) => { report.textContent += line + '\n'; };
  async function check(name, body) {
    try {
      const why = await body();
      say(why ? 'not ok ' + name + ': ' + why : 'ok ' + name);
    } catch (e) {
      say('not ok ' + name + ': ' + (e && e.stack || e));
    }
  }
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  async function until(test, what, ms = 20000) {
    for (const end = Date.now() + ms; Date.now() < end; await sleep(20)) {
      const v = test();
      if (v) return v;
    }
    throw new Error('timed out waiting for ' + what);
  }
  // The page in a frame, at a width, once it has answered what it was given.
  async function openPage(query, width = 1000) {
    const frame = document.createElement('iframe');
    frame.style.width = width + 'px';
    frame.style.height = '800px';
    frame.src = 'index.html' + (query || '');
    document.body.appendChild(frame);
    await until(() => frame.contentDocument?.documentElement?.dataset.ready === 'true', 'the page');
    return frame;
  }
  const same = (got, want) => (got === want ? '' : 'got ' + JSON.stringify(got) + ', want ' + JSON.stringify(want));

  // Every page shows fifteen digits in the general form.
  localStorage.clear();
  localStorage.setItem('tanikon.format', '0');
  localStorage.setItem('tanikon.digits', '15');

  const engine = await createTanikon();

  await check('every unit and note has the desktop digits (golden dump)', async () => {
    const want = (await (await fetch('catalogue_dump.txt')).text()).split('\n');
    const got = engine.dump().split('\n');
    const wrong = [];
    for (let i = 0; i < Math.max(want.length, got.length); ++i)
      if (want[i] !== got[i]) wrong.push('line ' + (i + 1) + ': got ' + JSON.stringify(got[i]) + ', want ' + JSON.stringify(want[i]));
    return wrong.length ? wrong.length + ' lines differ; ' + wrong.slice(0, 5).join('; ') : '';
  });

  // The result box's forms, as the desktop writes 1234.5.
  const forms = [[0, 3, '1.23E003'], [1, 2, '1234.50'], [2, 3, '1.23E+003'], [1, 0, '1235'], [0, 15, '1234.5']];
  for (const [format, digits, want] of forms)
    await check('1234.5 in form ' + format + ' with ' + digits + ' digits', () =>
      same(engine.convert({ page: 0, item: 0, from: 0, to: 0, input: '1234.5', format, digits }).result, want));

  await check('a refused input says why and has no result', () => {
    const o = engine.convert({ page: 0, item: 0, from: 0, to: 3, input: '1,000', format: 0, digits: 3 });
    return o.result !== undefined ? 'a result: ' + o.result : (o.message ? '' : 'no message');
  });

  await check('the notes tell the factor', () => {
    const kgf = engine.units(1, 1).findIndex((u) => u.label.trim() === 'kgf');
    const o = engine.convert({ page: 1, item: 1, from: kgf, to: 0, input: '1', format: 0, digits: 15 });
    return o.notes.some((n) => n.includes('9.80665')) ? same(o.result, '9.80665') : 'notes: ' + o.notes.join(' / ');
  });

  await check('the table has every unit and the chains', () => {
    const rows = engine.table({ page: 0, item: 0, from: 0, input: '1', format: 0, digits: 15 });
    const km = rows.find((r) => r.label.trim() === 'km');
    if (!km || km.result !== '0.001') return 'km row: ' + JSON.stringify(km);
    return rows.some((r) => r.chain && r.result) ? '' : 'no chain with a value';
  });

  await check('search finds units by any name, width and kana', () => {
    const first = (q) => (engine.search(q)[0] || {}).path || '(none)';
    const wrong = [];
    for (const [q, part] of [['tsubo', '坪'], ['ツボ', '坪'], ['つぼ', '坪'], ['ｋｇｆ／ｃｍ２', 'kgf/cm2'], ['kgf/cm²', 'kgf/cm2'], ['ｶﾞﾛﾝ', 'gal']])
      if (!first(q).includes(part)) wrong.push(q + ' -> ' + first(q));
    return wrong.join('; ');
  });

  await check('a constant changes the conversions and a bad one is refused', () => {
    const kgf = engine.units(1, 1).findIndex((u) => u.label.trim() === 'kgf');
    const refused = engine.setConstant('Gravity', 'abc');
    if (!refused || !refused.text) return 'abc was taken';
    engine.setConstant('Gravity', '10');
    const ten = engine.convert({ page: 1, item: 1, from: kgf, to: 0, input: '1', format: 0, digits: 15 }).result;
    engine.setConstant('Gravity', '');
    const back = engine.convert({ page: 1, item: 1, from: kgf, to: 0, input: '1', format: 0, digits: 15 }).result;
    return same(ten + ' ' + back, '10 9.80665');
  });

  // Questions in the address, answered on opening, with the desktop's digits.
  const questions = [
    ['5尺3寸 to cm', '160.606060606061', '尺', 'cm'],
    ['1 atm → kPa', '101.325', 'atm', 'kPa'],
    ['100 ft -> m', '30.48', 'ft', 'm'],
    ['10 ft 6 in to m', '3.2004', 'ft', 'm'],
    ['3.5 kgf/cm2 to MPa', '0.34323275', 'kgf/cm2', 'MPa'],
    ['100 ℃ to ℉', '212', '℃', '゜F'],
    ['1 坪 to m2', '3.30578512396694', '坪', 'm2'],
    ['1 号 to mm', '0.165586045159531', '号', 'mm'],
  ];
  for (const [q, want, fromName, toName] of questions)
    await check('?q=' + q, async () => {
      const frame = await openPage('?q=' + encodeURIComponent(q));
      const doc = frame.contentDocument;
      const selected = (id) => doc.getElementById(id).selectedOptions[0].textContent;
      const wrong = same(doc.getElementById('result').value, want) ||
        (selected('from').includes(fromName) && selected('to').includes(toName) ? '' : 'units ' + selected('from') + ' -> ' + selected('to'));
      frame.remove();
      return wrong;
    });

  await check('a question that names no unit says so', async () => {
    const frame = await openPage('?q=' + encodeURIComponent('5 to zzq'));
    const text = frame.contentDocument.getElementById('message').textContent;
    frame.remove();
    return text.includes('zzq') ? '' : 'message: ' + JSON.stringify(text);
  });

  await check('the address question went into the history', () => {
    const history = JSON.parse(localStorage.getItem('tanikon.history') || '[]');
    return history.some((line) => line.includes('=>') && line.includes('101.325')) ? '' : JSON.stringify(history.slice(-3));
  });

  await check('typing answers at once, and 変換 keeps it in the history', async () => {
    const frame = await openPage('?q=' + encodeURIComponent('1 m to km'));
    const doc = frame.contentDocument, input = doc.getElementById('input');
    input.value = '2500';
    input.dispatchEvent(new Event('input'));
    const typed = doc.getElementById('result').value;
    const before = doc.querySelectorAll('#history li').length;
    doc.getElementById('convert').click();
    const after = doc.querySelectorAll('#history li').length;
    frame.remove();
    return same(typed, '2.5') || (after === before + 1 ? '' : 'history ' + before + ' -> ' + after);
  });

  await check('a unit found by name becomes the source or the target unit', async () => {
    const frame = await openPage('?q=' + encodeURIComponent('2 m to cm'));
    const doc = frame.contentDocument, box = doc.getElementById('search');
    const pick = (query, asTarget) => {
      box.value = query;
      box.dispatchEvent(new Event('input'));
      doc.querySelector('#search-hits li:first-child ' + (asTarget ? '.as-target' : 'button')).click();
    };
    pick('shaku', false);
    pick('フィート', true);
    const got = doc.getElementById('from').selectedOptions[0].textContent + ' -> ' +
      doc.getElementById('to').selectedOptions[0].textContent + ' = ' + doc.getElementById('result').value;
    frame.remove();
    return same(got, '尺 （しゃく） -> ft （フィート） = 6.56167979002625');
  });

  await check('変換 without a quantity or a number says what is missing', async () => {
    const frame = await openPage('');
    const doc = frame.contentDocument, message = () => doc.getElementById('message').textContent;
    doc.getElementById('input').value = '';
    doc.getElementById('convert').click();
    const empty = message();
    doc.getElementById('tab-3').click();
    doc.getElementById('input').value = '1';
    doc.getElementById('convert').click();
    const none = message();
    frame.remove();
    return same(empty + ' / ' + none, '変換する数値を入力してください / 変換したい単位をどれか一つ選択してください');
  });

  await check('labels, roles and names for keyboard and screen reader', async () => {
    const frame = await openPage('?q=' + encodeURIComponent('1 m to km'));
    const doc = frame.contentDocument, wrong = [];
    if (doc.documentElement.lang !== 'ja') wrong.push('lang');
    for (const control of doc.querySelectorAll('input, select'))
      if (control.type !== 'radio' && !control.labels.length && !control.getAttribute('aria-label')) wrong.push('no label: #' + control.id);
    for (const radio of doc.querySelectorAll('input[type=radio]'))
      if (!radio.closest('label') || !radio.closest('label').textContent.trim()) wrong.push('radio without a caption');
    const tabs = doc.querySelectorAll('[role=tablist] [role=tab]');
    if (tabs.length !== 5) wrong.push(tabs.length + ' tabs');
    const selected = [...tabs].filter((t) => t.getAttribute('aria-selected') === 'true');
    if (selected.length !== 1 || selected[0].tabIndex !== 0) wrong.push('selected tab');
    const panel = doc.querySelector('[role=tabpanel]');
    if (!panel || !doc.getElementById(panel.getAttribute('aria-labelledby'))) wrong.push('tab panel label');
    for (const button of doc.querySelectorAll('button'))
      if (!(button.getAttribute('aria-label') || button.textContent.trim())) wrong.push('unnamed button');
    if (!doc.querySelector('#notes[role=log]')) wrong.push('notes role');
    if (!doc.querySelector('#message[role=status]')) wrong.push('message role');
    if (doc.querySelectorAll('#table th[scope=col]').length !== 2) wrong.push('table headers');
    // The arrow keys move between tabs.
    selected[0].dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
    if (doc.activeElement.textContent !== '重さ・力学') wrong.push('arrow key: focus on ' + doc.activeElement.textContent);
    frame.remove();
    return wrong.join('; ');
  });

  await check('readable at a phone width without sideways scrolling', async () => {
    const frame = await openPage('?q=' + encodeURIComponent('1 坪 to m2'), 360);
    const doc = frame.contentDocument;
    const overflow = doc.documentElement.scrollWidth - doc.documentElement.clientWidth;
    frame.remove();
    return overflow > 0 ? 'the page is ' + overflow + 'px wider than the screen' : '';
  });

  await check('the manifest names the app', async () => {
    const m = await (await fetch('manifest.webmanifest')).json();
    return m.name && m.start_url && m.icons && m.icons.length ? '' : JSON.stringify(m);
  });

  // Last: the service worker keeps the page, then the server goes away.
  await check('works offline once loaded', async () => {
    const first = await openPage('');
    const worker = first.contentWindow.navigator.serviceWorker;
    await worker.ready;
    await until(() => worker.controller || null, 'the service worker', 10000).catch(() => null);
    await fetch('/offline');
    first.remove();
    const frame = await openPage('?q=' + encodeURIComponent('1 atm to kPa'));
    const got = frame.contentDocument.getElementById('result').value;
    frame.remove();
    return same(got, '101.325');
  });

  await fetch('/report', { method: 'POST', body: report.textContent });
})().catch((e) => fetch('/report', { method: 'POST', body: 'not ok the checks themselves: ' + (e && e.stack || e) }));
