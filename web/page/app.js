'use strict';
// The page: keeps the choices, asks the engine (tanikon.js) and shows its
// answers. Every number and text shown comes from the engine.
(async function () {
  const $ = (id) => document.getElementById(id);
  const HISTORY_LIMIT = 100;
  const store = {
    get(key, fallback) {
      try {
        const v = localStorage.getItem('tanikon.' + key);
        return v === null ? fallback : JSON.parse(v);
      } catch (e) {
        return fallback;
      }
    },
    set(key, value) {
      try { localStorage.setItem('tanikon.' + key, JSON.stringify(value)); } catch (e) { /* private mode: kept for this visit only */ }
    },
  };
  // Message boxes end lines with CR LF (some with LF CR); the page shows lines.
  const lines = (text) => text.replace(/\r\n|\n\r|\r/g, '\n').replace(/^\n+/, '');

  let engine;
  try {
    engine = await createTanikon();
  } catch (e) {
    $('loading').textContent = '計算部を読み込めませんでした。ページを再読み込みしてください。';
    return;
  }
  const pages = engine.pages();
  const state = {
    page: store.get('page', 0),
    items: store.get('items', pages.map((p, i) => (i === 0 ? 0 : -1))),
    from: store.get('from', 0),
    to: store.get('to', 0),
    format: store.get('format', 0),
    digits: store.get('digits', 3),
    history: store.get('history', []),
    units: [],
  };
  if (!(state.page >= 0 && state.page < pages.length)) state.page = 0;

  const tabs = $('tabs'), input = $('input'), from = $('from'), to = $('to'), result = $('result');

  function showMessage(text) {
    const box = $('message');
    box.hidden = !text;
    box.textContent = text ? lines(text) : '';
  }

  function showNotes(notes) {
    $('notes').textContent = notes.join('\n');
  }

  // Tabs: one tab stop; the arrow keys, Home and End move between them.
  function renderTabs() {
    tabs.textContent = '';
    pages.forEach((page, index) => {
      const tab = document.createElement('button');
      tab.type = 'button';
      tab.id = 'tab-' + index;
      tab.setAttribute('role', 'tab');
      tab.setAttribute('aria-controls', 'quantity-panel');
      tab.setAttribute('aria-selected', String(index === state.page));
      tab.tabIndex = index === state.page ? 0 : -1;
      tab.textContent = page.caption;
      tab.addEventListener('click', () => choosePage(index));
      tabs.appendChild(tab);
    });
    $('quantity-panel').setAttribute('aria-labelledby', 'tab-' + state.page);
  }
  tabs.addEventListener('keydown', (event) => {
    const moves = { ArrowRight: 1, ArrowLeft: -1, Home: -state.page, End: pages.length - 1 - state.page };
    if (!(event.key in moves)) return;
    event.preventDefault();
    const next = (state.page + moves[event.key] + pages.length) % pages.length;
    choosePage(next);
    $('tab-' + next).focus();
  });

  function renderQuantities() {
    const page = pages[state.page];
    $('quantities-legend').textContent = page.groupCaption;
    const list = $('quantity-list');
    list.style.setProperty('--columns', page.columns);
    list.textContent = '';
    page.items.forEach((caption, item) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'quantity';
      radio.value = item;
      radio.checked = item === state.items[state.page];
      radio.addEventListener('change', () => chooseQuantity(item));
      label.append(radio, caption);
      list.appendChild(label);
    });
  }

  function fillUnits() {
    const item = state.items[state.page];
    state.units = item >= 0 ? engine.units(state.page, item) : [];
    for (const list of [from, to]) {
      list.textContent = '';
      state.units.forEach((unit, index) => {
        const option = document.createElement('option');
        option.value = index;
        option.textContent = unit.label.trim();
        option.disabled = unit.heading;
        list.appendChild(option);
      });
    }
    const valid = (i) => i >= 0 && i < state.units.length;
    if (!valid(state.from)) state.from = 0;
    if (!valid(state.to)) state.to = 0;
    from.value = state.from;
    to.value = state.to;
  }

  function saveChoice() {
    store.set('page', state.page);
    store.set('items', state.items);
    store.set('from', state.from);
    store.set('to', state.to);
  }

  function choosePage(index) {
    state.page = index;
    renderTabs();
    renderQuantities();
    state.from = state.to = 0;
    fillUnits();
    saveChoice();
    refresh(false);
  }

  function chooseQuantity(item) {
    state.items[state.page] = item;
    state.from = state.to = 0;
    fillUnits();
    saveChoice();
    refresh(false);
  }

  function request(extra) {
    return Object.assign({
      page: state.page, item: state.items[state.page], from: state.from, to: state.to,
      input: input.value, format: state.format, digits: state.digits,
    }, extra || {});
  }

  // Converts what is in the box. keep: the conversion goes to the history
  // (a press of 変換 or Enter, a unit picked, a question in the address);
  // typing alone answers without filling the history.
  function refresh(keep) {
    // Typing into an empty box or without a quantity is no request yet; a
    // press of 変換 is, and the engine says what is missing.
    if (!keep && (state.items[state.page] < 0 || input.value === '')) {
      result.value = '';
      showMessage('');
      renderTable([]);
      return;
    }
    const outcome = engine.convert(request());
    if (outcome.notesChanged) showNotes(outcome.notes);
    if (outcome.error) {
      result.value = '';
      showMessage(outcome.error.text);
    } else {
      result.value = outcome.result !== undefined ? outcome.result : '';
      showMessage(outcome.message ? outcome.message.text : '');
      if (keep && outcome.historyLine) addHistory(outcome.historyLine);
    }
    renderTable(outcome.result !== undefined && !outcome.error ? engine.table(request()) : []);
  }

  function renderTable(rows) {
    const body = $('table').tBodies[0];
    body.textContent = '';
    for (const row of rows) {
      const tr = document.createElement('tr');
      if (row.heading) {
        tr.className = 'heading';
        const th = document.createElement('th');
        th.colSpan = 2;
        th.scope = 'colgroup';
        th.textContent = row.label.trim();
        tr.appendChild(th);
      } else {
        if (row.chain) tr.className = 'chain';
        else if (row.unit === state.to) tr.className = 'current';
        const unit = document.createElement('td');
        unit.textContent = row.label.trim();
        const value = document.createElement('td');
        value.className = 'value';
        value.textContent = row.result !== undefined ? row.result : (row.error || '');
        tr.append(unit, value);
      }
      body.appendChild(tr);
    }
  }

  function renderHistory() {
    const list = $('history');
    list.textContent = '';
    for (const line of state.history) {
      const li = document.createElement('li');
      li.textContent = line.trim();
      list.appendChild(li);
    }
  }

  function addHistory(line) {
    state.history.push(line);
    if (state.history.length > HISTORY_LIMIT) state.history.splice(0, state.history.length - HISTORY_LIMIT);
    store.set('history', state.history);
    renderHistory();
  }

  async function copyResult() {
    if (!result.value) return;
    try {
      await navigator.clipboard.writeText(result.value);
    } catch (e) {
      result.select();
      document.execCommand('copy');
    }
    showMessage('コピーしました：' + result.value);
  }

  function renderDisplayForm() {
    const digits = $('digits');
    for (let d = 0; d <= 15; ++d) {
      const option = document.createElement('option');
      option.value = d;
      option.textContent = d + ' 桁';
      digits.appendChild(option);
    }
    digits.value = state.digits;
    $('format').value = state.format;
  }

  function renderConstants() {
    const form = $('constants');
    const texts = store.get('constants', {});
    form.textContent = '';
    for (const c of engine.constants()) {
      const id = 'const-' + c.field;
      const label = document.createElement('label');
      label.htmlFor = id;
      label.textContent = c.entry.replace(/[=＝]\s*$/, '').trim() + '（' + c.unit + '）';
      const field = document.createElement('input');
      field.id = id;
      field.type = 'text';
      field.inputMode = 'decimal';
      field.value = texts[c.field] !== undefined ? texts[c.field] : c.defaultText;
      field.addEventListener('change', () => setConstant(c.field, field));
      const div = document.createElement('div');
      div.append(label, field);
      form.appendChild(div);
      if (texts[c.field] !== undefined) setConstant(c.field, field, true);
    }
  }

  function setConstant(field, box, quiet) {
    const refused = engine.setConstant(field, box.value.trim());
    box.setAttribute('aria-invalid', refused ? 'true' : 'false');
    if (refused) {
      if (!quiet) showMessage(refused.text);
      return;
    }
    const texts = store.get('constants', {});
    texts[field] = box.value.trim();
    store.set('constants', texts);
    if (!quiet) refresh(false);
  }

  function search(query) {
    const list = $('search-hits');
    list.textContent = '';
    if (!query.trim()) return [];
    const hits = engine.search(query).slice(0, 30);
    for (const hit of hits) {
      const li = document.createElement('li');
      const source = document.createElement('button');
      source.type = 'button';
      source.textContent = hit.path + '（' + hit.matched + '）';
      source.setAttribute('aria-label', hit.path + '（' + hit.matched + '）を変換前の単位にする');
      source.addEventListener('click', () => useHit(hit, false));
      const target = document.createElement('button');
      target.type = 'button';
      target.className = 'as-target';
      target.textContent = '変換後に';
      target.setAttribute('aria-label', hit.path + 'を変換後の単位にする');
      target.addEventListener('click', () => useHit(hit, true));
      li.append(source, target);
      list.appendChild(li);
    }
    return hits;
  }

  // A unit found by name becomes the source unit of its quantity, or the
  // target; the other unit stays where the quantity is the same.
  function useHit(hit, asTarget) {
    const sameQuantity = state.page === hit.page && state.items[hit.page] === hit.item;
    state.page = hit.page;
    state.items[hit.page] = hit.item;
    renderTabs();
    renderQuantities();
    if (!sameQuantity) state.from = state.to = 0;
    if (asTarget) state.to = hit.unit;
    else state.from = hit.unit;
    fillUnits();
    saveChoice();
    $('search').value = '';
    search('');
    input.focus();
    refresh(false);
  }

  function ask(question) {
    const reading = engine.ask(question);
    input.value = reading.input !== undefined ? reading.input : question;
    if (reading.message) {
      showMessage(reading.message);
      return;
    }
    state.page = reading.page;
    state.items[reading.page] = reading.item;
    renderTabs();
    renderQuantities();
    state.from = reading.from;
    state.to = reading.to;
    fillUnits();
    saveChoice();
    refresh(true);
  }

  input.addEventListener('input', () => refresh(false));
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') refresh(true);
  });
  $('convert').addEventListener('click', () => refresh(true));
  from.addEventListener('change', () => { state.from = Number(from.value); saveChoice(); refresh(input.value !== ''); });
  to.addEventListener('change', () => { state.to = Number(to.value); saveChoice(); refresh(input.value !== ''); });
  $('swap').addEventListener('click', () => {
    [state.from, state.to] = [state.to, state.from];
    from.value = state.from;
    to.value = state.to;
    [input.value, result.value] = [result.value, input.value];
    saveChoice();
  });
  $('copy').addEventListener('click', copyResult);
  $('format').addEventListener('change', (e) => { state.format = Number(e.target.value); store.set('format', state.format); refresh(false); });
  $('digits').addEventListener('change', (e) => { state.digits = Number(e.target.value); store.set('digits', state.digits); refresh(false); });
  $('clear-history').addEventListener('click', () => { state.history = []; store.set('history', []); renderHistory(); });
  $('reset-constants').addEventListener('click', () => {
    for (const c of engine.constants()) engine.setConstant(c.field, '');
    store.set('constants', {});
    renderConstants();
    refresh(false);
  });
  $('search').addEventListener('input', (e) => search(e.target.value));
  $('search').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    const hits = search(event.target.value);
    if (hits.length) useHit(hits[0], false);
  });

  renderTabs();
  renderQuantities();
  fillUnits();
  renderDisplayForm();
  renderConstants();
  renderHistory();
  $('loading').remove();
  $('app').setAttribute('aria-busy', 'false');

  const question = new URLSearchParams(location.search).get('q');
  if (question) ask(question);
  document.documentElement.dataset.ready = 'true';
  // The search index is built once; after the first answer, not before it.
  setTimeout(() => engine.prepareSearch(), 0);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it, only not offline */ });
  }
})();
