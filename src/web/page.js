'use strict';
// The page: the form that makes a sheet with aufgabenblatt's code in a
// worker, and the generator's dialogue in a terminal, also in a worker, so
// that long work never freezes the page.
(function () {
  const INT32_MIN = -2147483648n;
  const INT32_MAX = 2147483647n;
  const LARGEST_START = 18446744073709551615n;
  const LARGEST_COUNT = 1000n;
  // Polynomials checked per second, for the estimate shown before wide
  // bounds: about 2e8 natively and 1.5e8 in Chromium on a two-core
  // machine; halved for slower school computers.
  const POLYNOMIALS_PER_SECOND = 7.5e7;
  const LONGEST_WALK_SECONDS = 3600;
  const MOMENT_MS = 300;

  const $ = (id) => document.getElementById(id);
  const form = $('blatt-formular');

  function workerFrom(scriptId) {
    const source = $(scriptId).textContent;
    return new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  }

  function download(parts, type, name) {
    const url = URL.createObjectURL(new Blob(parts, { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function german(number) {
    return number.toLocaleString('de-DE');
  }

  function duration(seconds) {
    if (seconds < 90) return `${german(Math.max(1, Math.round(seconds)))} Sekunden`;
    if (seconds < 5400) return `${german(Math.round(seconds / 60))} Minuten`;
    if (seconds < 172800) return `${german(Math.round(seconds / 3600))} Stunden`;
    if (seconds < 63072000) return `${german(Math.round(seconds / 86400))} Tage`;
    return `${german(Math.round(seconds / 31557600))} Jahre`;
  }

  // How many polynomials lie between the bounds, and about how long the
  // walk over them takes.
  function walkSize(lower, upper) {
    const polynomials = Number(upper - lower + 1n) ** 3;
    return { polynomials, seconds: polynomials / POLYNOMIALS_PER_SECOND };
  }

  // ---- The sheet's fields ------------------------------------------------

  for (const [id, largest] of [['nullstellen', 4], ['extrempunkte', 3], ['wendepunkte', 2]]) {
    const select = $(id);
    select.add(new Option('beliebig', ''));
    for (let n = 0; n <= largest; ++n) select.add(new Option(String(n), String(n)));
  }

  function freshStart() {
    const words = crypto.getRandomValues(new Uint32Array(1));
    return String(1 + (words[0] % 999999999));
  }

  // A whole number as typed ("−5" with the minus sign of print as well),
  // or null.
  function whole(text) {
    const cleaned = text.trim().replace(/^[\u2212\u2013]/, '-');
    return /^[+-]?\d{1,30}$/.test(cleaned) ? BigInt(cleaned) : null;
  }

  function setError(id, text) {
    $(`${id}-fehler`).textContent = text;
    $(id).setAttribute('aria-invalid', text ? 'true' : 'false');
  }

  // The form's state, checked: the options, or null after the messages
  // have been put beside their fields.
  function readForm() {
    for (const id of ['untere', 'obere', 'anzahl', 'titel', 'startwert']) setError(id, '');
    let ok = true;
    const fail = (id, text) => {
      if (ok) $(id).focus();
      setError(id, text);
      ok = false;
    };
    const bound = (id) => {
      const value = whole($(id).value);
      if (value === null || value < INT32_MIN || value > INT32_MAX) {
        fail(id, 'Bitte eine ganze Zahl von −2147483648 bis 2147483647 eingeben.');
        return null;
      }
      return value;
    };
    const lower = bound('untere');
    const upper = bound('obere');
    if (lower !== null && upper !== null) {
      if (lower > upper) {
        fail('obere', 'Die obere Grenze darf nicht kleiner als die untere sein.');
      } else {
        const { polynomials, seconds } = walkSize(lower, upper);
        if (seconds > LONGEST_WALK_SECONDS) {
          fail('obere', `Zwischen diesen Grenzen liegen etwa ${german(Number(polynomials.toPrecision(2)))} Polynome; ` +
                        `das würde etwa ${duration(seconds)} dauern. Bitte engere Grenzen wählen.`);
        }
      }
    }
    const count = whole($('anzahl').value);
    if (count === null || count < 1n || count > LARGEST_COUNT) {
      fail('anzahl', `Bitte eine ganze Zahl von 1 bis ${LARGEST_COUNT} eingeben.`);
    }
    const title = $('titel').value;
    if (title.trim() === '') {
      fail('titel', 'Bitte einen Titel eingeben.');
    } else if (/[\u0000-\u001f\u007f]/.test(title)) {
      fail('titel', 'Der Titel darf keine Steuerzeichen enthalten.');
    }
    const start = whole($('startwert').value);
    if (start === null || start < 0n || start > LARGEST_START) {
      fail('startwert', `Bitte eine ganze Zahl von 0 bis ${LARGEST_START} eingeben.`);
    }
    if (!ok) return null;
    return {
      untere: String(lower), obere: String(upper), anzahl: String(count),
      nullstellen: $('nullstellen').value, extrempunkte: $('extrempunkte').value,
      wendepunkte: $('wendepunkte').value, umfang: $('umfang').value, weg: $('weg').value,
      gruppen: $('gruppen').value, verschieben: $('verschieben').value, titel: title,
      startwert: String(start),
    };
  }

  // The command line that makes the same sheet with the installed program.
  function argumentsOf(o) {
    const list = ['aufgabenblatt', `--grenzen=${o.untere},${o.obere}`, '-n', o.anzahl,
                  `--zufall=${o.startwert}`, `--titel=${o.titel}`];
    for (const kind of ['nullstellen', 'extrempunkte', 'wendepunkte']) {
      if (o[kind] !== '') list.push(`--${kind}=${o[kind]}`);
    }
    if (o.umfang === 'alle') list.push('--teile=alle');
    if (o.weg === 'kurz') list.push('--kurz');
    if (o.gruppen !== '1') list.push(`--gruppen=${o.gruppen}`);
    if (o.verschieben !== '0') list.push(`--verschieben=${o.verschieben}`);
    return list;
  }

  const fieldIds = ['untere', 'obere', 'anzahl', 'nullstellen', 'extrempunkte', 'wendepunkte',
                    'umfang', 'weg', 'gruppen', 'verschieben', 'titel', 'startwert'];

  function fillForm(params) {
    for (const id of fieldIds) {
      if (!params.has(id)) continue;
      const field = $(id);
      const value = params.get(id);
      if (field.tagName === 'SELECT' && ![...field.options].some((o) => o.value === value)) continue;
      field.value = value;
    }
  }

  // ---- Making a sheet ----------------------------------------------------

  let sheetWorker = null;
  let sheet = null;          // {bytes, start} of the sheet shown
  let startEdited = false;   // the user typed a start value of their own
  let running = false;

  function message(text, isError) {
    $('meldung').textContent = text;
    $('meldung').classList.toggle('fehlerhaft', Boolean(isError));
  }

  function showWork(visible) {
    $('arbeit').hidden = !visible;
    $('erstellen').disabled = visible;
  }

  function stopWork() {
    if (sheetWorker) sheetWorker.terminate();
    sheetWorker = null;
    running = false;
    showWork(false);
  }

  function makeSheet() {
    if (running) return;
    if (sheet && !startEdited && $('startwert').value === sheet.start) {
      $('startwert').value = freshStart();
    }
    const options = readForm();
    if (!options) {
      message('Bitte die markierten Angaben berichtigen.', true);
      return;
    }
    history.replaceState(null, '', `#${new URLSearchParams(options)}`);
    const { polynomials, seconds } = walkSize(BigInt(options.untere), BigInt(options.obere));
    message(seconds >= 2
      ? `Zwischen ${options.untere} und ${options.obere} liegen ${german(polynomials)} Polynome; das dauert etwa ${duration(seconds)}.`
      : 'Das Blatt wird berechnet …');
    running = true;
    $('fortschritt').value = 0;
    const momentLater = setTimeout(() => { if (running) showWork(true); }, MOMENT_MS);
    if (!sheetWorker) sheetWorker = workerFrom('blatt-worker');
    sheetWorker.onmessage = (event) => {
      const answer = event.data;
      if ('ready' in answer) return;
      if ('progress' in answer) {
        $('fortschritt').value = answer.progress;
        return;
      }
      clearTimeout(momentLater);
      running = false;
      showWork(false);
      const notes = answer.messages.replace(/^aufgabenblatt: /gm, '').trim();
      if (answer.status !== 0) {
        message(notes || 'Das Blatt konnte nicht erstellt werden.', true);
        document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: answer }));
        return;
      }
      sheet = { bytes: answer.sheet, start: options.startwert };
      startEdited = false;
      const frame = $('blatt');
      frame.srcdoc = new TextDecoder().decode(answer.sheet);
      frame.hidden = false;
      $('drucken').disabled = false;
      $('speichern').disabled = false;
      message(notes || 'Das Blatt ist fertig: „Drucken“ druckt es, „Speichern“ legt es als HTML-Datei ab.');
      document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: answer }));
    };
    sheetWorker.onerror = (event) => {
      clearTimeout(momentLater);
      stopWork();
      message(`Interner Fehler: ${event.message}`, true);
      document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: { status: -1 } }));
    };
    sheetWorker.postMessage({ arguments: argumentsOf(options) });
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    makeSheet();
  });
  $('startwert').addEventListener('input', () => { startEdited = true; });
  $('abbrechen').addEventListener('click', () => {
    stopWork();
    message('Abgebrochen.');
  });
  $('drucken').addEventListener('click', () => $('blatt').contentWindow.print());
  $('speichern').addEventListener('click', () => {
    if (sheet) download([sheet.bytes], 'text/html;charset=utf-8', `arbeitsblatt-${sheet.start}.html`);
  });

  function fromAddress() {
    const params = new URLSearchParams(location.hash.slice(1));
    if (![...params.keys()].some((key) => fieldIds.includes(key))) return false;
    fillForm(params);
    startEdited = true;
    return true;
  }
  window.addEventListener('hashchange', () => {
    if (fromAddress()) makeSheet();
  });

  // ---- The generator in a terminal ---------------------------------------

  let term = null;
  let generatorWorker = null;
  let session = [];       // the program's output, byte for byte
  let line = [];          // the line being typed, as characters
  const encoder = new TextEncoder();

  function generatorMessage(text) {
    $('generator-meldung').textContent = text;
  }

  function latin1(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }

  function endGenerator(text) {
    if (generatorWorker) generatorWorker.terminate();
    generatorWorker = null;
    generatorMessage(text);
  }

  function startGenerator() {
    if (generatorWorker) generatorWorker.terminate();
    session = [];
    line = [];
    term.reset();
    generatorMessage('');
    generatorWorker = workerFrom('generator-worker');
    generatorWorker.onmessage = (event) => {
      const answer = event.data;
      if (answer.output) {
        session.push(answer.output);
        term.write(latin1(answer.output));
      } else if (answer.messages) {
        term.write(latin1(answer.messages));
      } else if ('ended' in answer) {
        endGenerator('Der Generator ist fertig. „Neu starten“ beginnt von vorn.');
      }
    };
    generatorWorker.onerror = (event) => endGenerator(`Interner Fehler: ${event.message}`);
    term.focus();
  }

  function send(bytes) {
    if (generatorWorker) generatorWorker.postMessage({ input: bytes });
  }

  // A terminal in canonical mode: the line is edited here and sent whole.
  function typed(data) {
    for (const character of data.replace(/\x1b\[[0-9;]*[A-Za-z~]|\x1bO./g, '')) {
      if (character === '\r' || character === '\n') {
        term.write('\r\n');
        send(encoder.encode(line.join('') + '\n'));
        line = [];
      } else if (character === '\x7f' || character === '\b') {
        if (line.length > 0) {
          line.pop();
          term.write('\b \b');
        }
      } else if (character === '\x04') {
        send(encoder.encode(line.join('')));
        line = [];
      } else if (character === '\x03') {
        term.write('^C\r\n');
        line = [];
        endGenerator('Abgebrochen. „Neu starten“ beginnt von vorn.');
      } else if (character === '\x15') {
        term.write('\b \b'.repeat(line.length));
        line = [];
      } else if (character >= ' ' && character !== '\x7f') {
        line.push(character);
        term.write(character);
      }
    }
  }

  function openGenerator() {
    if (!term) {
      term = new Terminal({ convertEol: true, cursorBlink: true, rows: 24, cols: 80,
                            scrollback: 10000, fontFamily: 'ui-monospace, "DejaVu Sans Mono", Consolas, monospace' });
      term.open($('terminal'));
      term.onData(typed);
      // Tab moves on to the buttons, as everywhere else on the page: no
      // keyboard user is caught in the terminal. The dialogue needs no tab.
      term.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
      startGenerator();
    }
    term.focus();
  }

  $('neu-starten').addEventListener('click', startGenerator);
  $('generator-abbrechen').addEventListener('click', () => {
    if (generatorWorker) endGenerator('Abgebrochen. „Neu starten“ beginnt von vorn.');
  });
  $('sitzung-speichern').addEventListener('click', () => {
    download(session, 'text/plain;charset=iso-8859-1', 'sitzung.txt');
  });

  // ---- Tabs ----------------------------------------------------------------

  const tabs = [$('reiter-blatt'), $('reiter-generator')];
  function choose(tab) {
    for (const other of tabs) {
      const selected = other === tab;
      other.setAttribute('aria-selected', String(selected));
      other.tabIndex = selected ? 0 : -1;
      $(other.getAttribute('aria-controls')).hidden = !selected;
    }
    if (tab.id === 'reiter-generator') openGenerator();
  }
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => choose(tab));
    tab.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowRight' && event.key !== 'ArrowLeft') return;
      const next = tabs[(index + (event.key === 'ArrowRight' ? 1 : tabs.length - 1)) % tabs.length];
      next.focus();
      choose(next);
    });
  });

  $('startwert').value = freshStart();
  if (fromAddress()) {
    makeSheet();
  } else {
    // Loaded and warmed while the form is filled in.
    sheetWorker = workerFrom('blatt-worker');
    sheetWorker.onmessage = (event) => {
      if ('ready' in event.data) document.documentElement.dataset.bereit = 'ja';
    };
  }
})();
