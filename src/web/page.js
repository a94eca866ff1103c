'use strict';
// The page: the form that makes a sheet with aufgabenblatt's code in a
// worker, and the generator's dialogue in a terminal, also in a worker, so
// that long work never freezes the page.
(async function () {
  const INT32_MIN = -2147483648n;
  const INT32_MAX = 2147483647n;
  const LARGEST_START = 18446744073709551615n;
  const LARGEST_COUNT = 1000n;
  // Polynomials checked per second, for the estimate shown before wide
  // bounds: about 2e8 natively and 1.5e8 in Chromium on a two-core
  // machine; halved for slower school computers.
  const POLYNOMIALS_PER_SECOND = 7.5e7;
  const LONGEST_WALK_SECONDS = 3600;
  // Work estimated longer than this is started only when asked again, so
  // that a link cannot keep a computer busy without the user's word.
  const ASK_SECONDS = 5;
  // Seconds for one own function, and for each digit in it (numbers of
  // many digits ask for more exact arithmetic): from about 0.5 ms natively
  // for a textbook quartic and up to 40 ms for 40 digits, times four for
  // the page on a slower school computer.
  const OWN_FUNCTION_SECONDS = 0.003;
  const OWN_DIGIT_SECONDS = 0.001;
  const MOMENT_MS = 300;
  // "Sitzung speichern" keeps at most this much of the generator's output;
  // the terminal shows all of it.
  const SESSION_LIMIT = 64 * 1024 * 1024;

  const $ = (id) => document.getElementById(id);
  const form = $('blatt-formular');

  // The workers' scripts, their WebAssembly and the terminal widget stand
  // in the page compressed; each is unpacked once, by the browser where it
  // can.
  async function unpackedBytes(scriptId) {
    // (atob passes over the line breaks.)
    const text = atob($(scriptId).textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    if (typeof DecompressionStream === 'function') {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
      return new Uint8Array(await new Response(stream).arrayBuffer());
    }
    return inflate(bytes);
  }
  // Each once, when first needed: the sheet's worker at the start, the
  // generator's and the terminal widget when the generator is opened.
  const scriptUrls = new Map();
  function scriptUrl(scriptId) {
    if (!scriptUrls.has(scriptId)) {
      scriptUrls.set(scriptId, unpackedBytes(scriptId).then(
        (bytes) => URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' }))));
    }
    return scriptUrls.get(scriptId);
  }
  // A worker's script and its WebAssembly, which it is handed first.
  async function workerParts(scriptId, wasmId) {
    const [url, wasm] = await Promise.all([scriptUrl(scriptId), unpackedBytes(wasmId)]);
    return { url, wasm };
  }
  const workerSources = { 'blatt-worker': await workerParts('blatt-worker', 'blatt-wasm') };

  function workerFrom(scriptId) {
    const { url, wasm } = workerSources[scriptId];
    const worker = new Worker(url);
    worker.postMessage({ wasm });
    return worker;
  }

  async function loadTerminalWidget() {
    const url = await scriptUrl('xterm-skript');
    await new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = url;
      script.onload = resolve;
      script.onerror = () => reject(new Error('xterm.js'));
      document.head.append(script);
    });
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

  // The fixed points of every part and the parts' names, from the program's
  // tables.
  $('punkte-hilfe').textContent = `leer: fest je Teil, gleich für jede Funktion (${PROGRAM_TABLES.defaultPoints}); `
    + `Teile: ${PROGRAM_TABLES.parts.map(([name]) => name).join(', ')}`;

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

  // The first control character in a text (C0, DEL, C1; a tab is a space),
  // named by its code point, or null: none may reach the program, where a
  // NUL would even end an argument.
  function controlIn(text, tabs = false) {
    const found = (tabs ? /[\u0000-\u001f\u007f-\u009f]/ : /[\u0000-\u0008\u000a-\u001f\u007f-\u009f]/).exec(text);
    if (!found) return null;
    // The place as the field shows it, counted in characters from 1.
    const place = [...text.slice(0, found.index)].length + 1;
    return `U+${found[0].codePointAt(0).toString(16).toUpperCase().padStart(4, '0')} an Stelle ${place}`;
  }
  // The longest title: a heading, not a text; a longer one is refused
  // before it reaches the program or the page's layout.
  const LARGEST_TITLE = 1000;

  // How long the own functions take, about.
  function ownSeconds(lines) {
    const digits = lines.join('').replace(/\D/g, '').length;
    return lines.length * OWN_FUNCTION_SECONDS + digits * OWN_DIGIT_SECONDS;
  }

  function setError(id, text) {
    $(`${id}-fehler`).textContent = text;
    $(id).setAttribute('aria-invalid', text ? 'true' : 'false');
  }

  // The form's state, checked: the options, or null after the messages
  // have been put beside their fields.
  function readForm() {
    for (const id of fieldIds) setError(id, '');
    let ok = true;
    const fail = (id, text) => {
      if (ok) $(id).focus();
      setError(id, text);
      ok = false;
    };
    // The title and the start value, checked where they stand in the form.
    const checkedTitle = () => {
      const title = $('titel').value;
      if (title.trim() === '') {
        fail('titel', 'Bitte einen Titel eingeben.');
      } else if (controlIn(title)) {
        fail('titel', `Der Titel darf keine Steuerzeichen enthalten (${controlIn(title)}).`);
      } else if ([...title].length > LARGEST_TITLE) {
        fail('titel', `Der Titel ist länger als ${LARGEST_TITLE} Zeichen.`);
      }
      return title;
    };
    const checkedStart = () => {
      const start = whole($('startwert').value);
      if (start === null || start < 0n || start > LARGEST_START) {
        fail('startwert', `Bitte eine ganze Zahl von 0 bis ${LARGEST_START} eingeben.`);
      }
      return start;
    };
    for (const [id, text] of addressErrors) fail(id, text);
    const own = ownFunctions();
    const tasks = taskRows();
    if (tasks.length > 0) {
      // The tasks one by one: each row's own functions are checked here as
      // those of the field above; the program checks the rest.
      const failAt = (input, text) => {
        if (ok) input.focus();
        setError('aufgaben', text);
        ok = false;
      };
      if (own.length > 0) {
        fail('funktionen', 'Mit Aufgaben einzeln stehen eigene Funktionen in deren Zeilen (Art „eigene Funktion“); bitte dieses Feld leeren.');
      }
      if (tasks.length > LARGEST_TASKS) failAt($('aufgabe-hinzu'), `Bitte höchstens ${LARGEST_TASKS} Aufgaben anlegen.`);
      const groups = Number($('gruppen').value);
      const rows = [...$('aufgaben-zeilen').rows];
      tasks.forEach((task, i) => {
        const inputs = rows[i].querySelectorAll('input.funktion');
        if (controlIn(task.teile)) {
          failAt(rows[i].querySelector('input.teile'), `Aufgabe ${i + 1}: die Teile dürfen keine Steuerzeichen enthalten.`);
        }
        if (task.art !== 'eigene') return;
        for (let g = 0; g < groups; ++g) {
          const f = task.funktionen[g];
          if (f === '') {
            failAt(inputs[g], `Aufgabe ${i + 1}: bitte die Funktion der Gruppe ${GROUP_LETTERS[g]} eingeben.`);
          } else if (controlIn(f, true)) {
            // A tab too: the cells of the rows stand apart by tabs.
            failAt(inputs[g], `Aufgabe ${i + 1}, Gruppe ${GROUP_LETTERS[g]}: das Steuerzeichen ${controlIn(f, true)} ist nicht erlaubt.`);
          } else if (f.length > 1000) {
            failAt(inputs[g], `Aufgabe ${i + 1}, Gruppe ${GROUP_LETTERS[g]}: die Funktion ist länger als 1000 Zeichen.`);
          }
        }
      });
      const title = checkedTitle();
      const start = checkedStart();
      const test = readClassTest(fail);
      if (!ok) return null;
      return { aufgaben: tasksValue(), werte: $('werte').value, umfang: $('umfang').value, weg: $('weg').value,
               formel: quadraticFormula(), division: division(), gruppen: $('gruppen').value, ...test, titel: title,
               startwert: String(start) };
    }
    if (own.length > 0) {
      const title = checkedTitle();
      const lines = $('funktionen').value.split('\n');
      const withControl = lines.findIndex((line) => controlIn(line.replace(/\r$/, '')));
      if (withControl >= 0) {
        fail('funktionen', `Zeile ${withControl + 1}: das Steuerzeichen ${controlIn(lines[withControl])} ist nicht erlaubt.`);
      } else if (own.some((line) => line.length > 1000)) {
        fail('funktionen', 'Eine Zeile ist länger als 1000 Zeichen.');
      } else if (BigInt(own.length) > LARGEST_COUNT) {
        fail('funktionen', `Bitte höchstens ${LARGEST_COUNT} Funktionen eingeben.`);
      }
      const test = readClassTest(fail);
      if (!ok) return null;
      return { funktionen: own.join('\n'), umfang: $('umfang').value, weg: $('weg').value,
               formel: quadraticFormula(), division: division(), ...test, titel: title };
    }
    const built = $('quelle').value !== 'familie';
    const bound = (id) => {
      const value = whole($(id).value);
      if (value === null || value < INT32_MIN || value > INT32_MAX) {
        fail(id, 'Bitte eine ganze Zahl von −2147483648 bis 2147483647 eingeben.');
        return null;
      }
      return value;
    };
    const lower = built ? null : bound('untere');
    const upper = built ? null : bound('obere');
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
    const title = checkedTitle();
    const start = checkedStart();
    const test = readClassTest(fail);
    if (!ok) return null;
    // The source first: the address reads as the form does.
    const source = built ? { quelle: $('quelle').value, werte: $('werte').value }
      : { quelle: 'familie', untere: String(lower), obere: String(upper), verschieben: $('verschieben').value };
    return {
      ...source, anzahl: String(count),
      nullstellen: $('nullstellen').value, extrempunkte: $('extrempunkte').value,
      wendepunkte: $('wendepunkte').value, umfang: $('umfang').value, weg: $('weg').value,
      formel: quadraticFormula(), division: division(), gruppen: $('gruppen').value, ...test, titel: title, startwert: String(start),
    };
  }

  // The formula shows only in the whole way to the solution.
  const quadraticFormula = () => ($('weg').value === 'kurz' ? 'abc' : $('formel').value);
  const division = () => ($('weg').value === 'kurz' ? 'horner' : $('division').value);

  // The class test's fields, checked; its details only for a class test.
  // The points and the grade key are checked by the program, which names
  // what is wrong.
  const classTestDetails = ['zeit', 'hilfsmittel', 'punkte', 'einheit', 'noten', 'notenschluessel'];
  function readClassTest(fail) {
    if ($('klassenarbeit').value !== 'ja') return { klassenarbeit: 'nein' };
    const minutes = $('zeit').value.trim();
    if (minutes !== '' && !(/^\d{1,3}$/.test(minutes) && Number(minutes) >= 1 && Number(minutes) <= 600)) {
      fail('zeit', 'Bitte die Minuten als ganze Zahl von 1 bis 600 eingeben, oder nichts.');
    }
    const aids = $('hilfsmittel').value.trim();
    if (controlIn(aids)) fail('hilfsmittel', 'Die Hilfsmittel dürfen keine Steuerzeichen enthalten.');
    if (controlIn($('punkte').value)) fail('punkte', 'Die Punkte dürfen keine Steuerzeichen enthalten.');
    if (controlIn($('notenschluessel').value)) {
      fail('notenschluessel', 'Der Notenschlüssel darf keine Steuerzeichen enthalten.');
    }
    const upper = $('noten').value === 'notenpunkte';
    return {
      klassenarbeit: 'ja', einheit: $('einheit').value, zeit: minutes, hilfsmittel: aids,
      punkte: $('punkte').value.replace(/\s/g, ''), noten: $('noten').value,
      notenschluessel: upper ? '' : $('notenschluessel').value.replace(/\s/g, ''),
    };
  }

  function classTestArguments(o) {
    if (o.klassenarbeit !== 'ja') return [];
    const list = ['--klassenarbeit'];
    if (o.zeit) list.push(`--zeit=${o.zeit}`);
    if (o.hilfsmittel) list.push(`--hilfsmittel=${o.hilfsmittel}`);
    if (o.punkte) list.push(`--punkte=${o.punkte}`);
    if (o.noten === 'notenpunkte') list.push('--notenpunkte');
    if (o.notenschluessel) list.push(`--notenschluessel=${o.notenschluessel}`);
    if (o.einheit === 'be') list.push('--be');
    return list;
  }

  // An own function, or the properties of one (a Steckbrief, "Grad 3;
  // W(0|0); H(2|4)"), as its option.
  const ownArgument = (f, group = '') => `--${/;|^\s*grad\b/i.test(f) ? 'steckbrief' : 'funktion'}=${group}${f}`;

  // The command line that makes the same sheet with the installed program.
  function argumentsOf(o) {
    if (o.aufgaben !== undefined) {
      const rows = o.aufgaben.split('\n').map((line) => line.split('\t'));
      const list = ['aufgabenblatt', ...rows.map(([kind, parts]) => `--aufgabe=${kind}${parts ? `:${parts}` : ''}`)];
      // Each own function with its group's letter, row by row.
      for (const [kind, , ...functions] of rows) {
        if (kind !== 'eigene') continue;
        functions.slice(0, Number(o.gruppen)).forEach((f, g) => list.push(ownArgument(f, `${GROUP_LETTERS[g]}:`)));
      }
      list.push(`--zufall=${o.startwert}`, `--titel=${o.titel}`);
      if (o.werte !== 'klassenarbeit') list.push(`--werte=${o.werte}`);
      if (o.umfang === 'alle') list.push('--teile=alle');
      if (o.weg === 'kurz') list.push('--kurz');
      if (o.formel === 'pq') list.push('--formel=pq');
      if (o.division === 'polynomdivision') list.push('--division=polynomdivision');
      if (o.gruppen !== '1') list.push(`--gruppen=${o.gruppen}`);
      return [...list, ...classTestArguments(o)];
    }
    if (o.funktionen !== undefined) {
      const own = ['aufgabenblatt', ...o.funktionen.split('\n').map((f) => ownArgument(f)), `--titel=${o.titel}`];
      if (o.umfang === 'alle') own.push('--teile=alle');
      if (o.weg === 'kurz') own.push('--kurz');
      if (o.formel === 'pq') own.push('--formel=pq');
      if (o.division === 'polynomdivision') own.push('--division=polynomdivision');
      return [...own, ...classTestArguments(o)];
    }
    const source = o.quelle === 'familie' ? [`--grenzen=${o.untere},${o.obere}`]
      : [`--grad=${o.quelle}`, ...(o.werte === 'klassenarbeit' ? [] : [`--werte=${o.werte}`])];
    const list = ['aufgabenblatt', ...source, '-n', o.anzahl,
                  `--zufall=${o.startwert}`, `--titel=${o.titel}`];
    for (const kind of ['nullstellen', 'extrempunkte', 'wendepunkte']) {
      if (o[kind] !== '') list.push(`--${kind}=${o[kind]}`);
    }
    if (o.umfang === 'alle') list.push('--teile=alle');
    if (o.weg === 'kurz') list.push('--kurz');
    if (o.formel === 'pq') list.push('--formel=pq');
    if (o.division === 'polynomdivision') list.push('--division=polynomdivision');
    if (o.gruppen !== '1') list.push(`--gruppen=${o.gruppen}`);
    list.push(...classTestArguments(o));
    if (o.verschieben !== undefined && o.verschieben !== '0') list.push(`--verschieben=${o.verschieben}`);
    return list;
  }

  const fieldIds = ['aufgaben', 'funktionen', 'quelle', 'werte', 'untere', 'obere', 'anzahl', 'nullstellen', 'extrempunkte',
                    'wendepunkte', 'umfang', 'weg', 'formel', 'division', 'gruppen', 'klassenarbeit', 'zeit', 'hilfsmittel',
                    'punkte', 'einheit', 'noten', 'notenschluessel', 'verschieben', 'titel', 'startwert'];

  // ---- Tasks one by one ----------------------------------------------------

  // The kinds of --aufgabe, as the program names them, and as the form does.
  // (Both from the program's tables, which the build writes into the page.)
  const TASK_KINDS = PROGRAM_TABLES.kinds;
  const GROUP_LETTERS = Array.from({ length: PROGRAM_TABLES.mostGroups },
    (_, i) => String.fromCharCode(65 + i));
  const LARGEST_TASKS = 50;
  let rowsMade = 0;  // ids stay unique when rows are removed

  // A row for one task: its kind, its parts, the own function of each group.
  function addTaskRow(cells = [], bulk = false) {
    const [kind = '3', parts = '', ...functions] = cells;
    const n = ++rowsMade;
    const row = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    row.append(number);
    const cell = (element) => {
      const td = document.createElement('td');
      td.append(element);
      row.append(td);
      return td;
    };
    const select = document.createElement('select');
    select.id = `aufgabe-art-${n}`;
    for (const [value, text] of TASK_KINDS) select.add(new Option(text, value));
    select.value = TASK_KINDS.some(([value]) => value === kind) ? kind : '3';
    cell(select);
    const partsInput = document.createElement('input');
    partsInput.id = `aufgabe-teile-${n}`;
    partsInput.className = 'teile';
    partsInput.autocomplete = 'off';
    partsInput.spellcheck = false;
    partsInput.placeholder = 'wie oben';
    partsInput.value = parts;
    cell(partsInput);
    GROUP_LETTERS.forEach((letter, g) => {
      const input = document.createElement('input');
      input.id = `aufgabe-funktion-${n}-${letter}`;
      input.className = 'funktion';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.value = functions[g] ?? '';
      cell(input).className = 'gruppe';
    });
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Entfernen';
    cell(remove);
    remove.addEventListener('click', () => {
      row.remove();
      tasksChanged();
      $('aufgabe-hinzu').focus();
    });
    row.addEventListener('input', tasksChanged);
    row.addEventListener('change', tasksChanged);
    $('aufgaben-zeilen').append(row);
    // Rows from an address are numbered once, after the last.
    if (!bulk) tasksChanged();
    return row;
  }
  function taskRows() {
    return [...$('aufgaben-zeilen').rows].map((row) => ({
      art: row.querySelector('select').value,
      teile: row.querySelector('input.teile').value.replace(/\s/g, ''),
      funktionen: [...row.querySelectorAll('input.funktion')].map((f) => f.value.trim()),
    }));
  }
  // The rows as one value, for the address: a line each, its cells apart
  // by tabs (which no field can hold: a control character is refused).
  const tasksValue = () => taskRows().map((t) => [t.art, t.teile, ...t.funktionen].join('\t')).join('\n');
  function rowsFromValue() {
    $('aufgaben-zeilen').replaceChildren();
    const lines = $('aufgaben').value.split('\n').filter((line) => line !== '');
    // Counted before any row is made: an address of thousands of rows
    // makes none.
    if (lines.length > LARGEST_TASKS) {
      tasksChanged();
      addressErrors.set('aufgaben', `Die Adresse nennt ${lines.length} Aufgaben; höchstens ${LARGEST_TASKS} sind möglich.`);
      return;
    }
    for (const line of lines) addTaskRow(line.split('\t'), true);
    tasksChanged();
    const unknown = lines.map((line) => line.split('\t')[0]).find((kind) => !TASK_KINDS.some(([value]) => value === kind));
    if (unknown !== undefined) {
      addressErrors.set('aufgaben', `„${shortened(unknown)}“ ist keine mögliche Art; bitte eine aus der Liste wählen.`);
    }
  }
  // Numbers and names every row, and shows a function's field only for an
  // own function and for the groups the sheet has.
  function tasksChanged() {
    const groups = Number($('gruppen').value);
    [...$('aufgaben-zeilen').rows].forEach((row, i) => {
      const task = `Aufgabe ${i + 1}`;
      row.cells[0].textContent = String(i + 1);
      row.querySelector('select').setAttribute('aria-label', `${task}: Art`);
      row.querySelector('input.teile').setAttribute('aria-label', `${task}: Teile`);
      row.querySelector('button').setAttribute('aria-label', `${task} entfernen`);
      const own = row.querySelector('select').value === 'eigene';
      row.querySelectorAll('input.funktion').forEach((input, g) => {
        input.setAttribute('aria-label', `${task}: Funktion der Gruppe ${GROUP_LETTERS[g]}`);
        input.disabled = !own;
        input.placeholder = own ? 'etwa x^3 - 3x' : '';
        input.parentElement.hidden = g >= groups;
      });
    });
    document.querySelectorAll('#aufgaben-tabelle th.gruppe').forEach((th, g) => { th.hidden = g >= groups; });
    $('aufgaben').value = tasksValue();
    setError('aufgaben', '');
    addressErrors.delete('aufgaben');
    showSource();
  }
  $('aufgabe-hinzu').addEventListener('click', () => addTaskRow().querySelector('select').focus());
  $('gruppen').addEventListener('change', tasksChanged);

  // The teacher's own functions, one a line, blank lines left out; with
  // them the fields that choose from the family step aside.
  const ownFunctions = () => $('funktionen').value.split('\n').map((line) => line.trim())
    .filter((line) => line !== '');
  const familyFieldsets = ['familie-koeffizienten', 'familie-aufgaben'];
  // A field that does not apply is off, and says why beside it.
  function applies(id, reason) {
    const field = $(id);
    field.disabled = reason !== '';
    let note = document.getElementById(`${id}-grund`);
    if (!note) {
      note = document.createElement('span');
      note.id = `${id}-grund`;
      note.className = 'hilfe grund';
      field.after(note);
      field.setAttribute('aria-describedby', `${field.getAttribute('aria-describedby') ?? ''} ${note.id}`.trim());
    }
    note.textContent = reason;
    note.hidden = reason === '';
  }
  function showSource() {
    const tasks = $('aufgaben-zeilen').rows.length > 0;
    const own = ownFunctions().length > 0 && !tasks;
    const built = $('quelle').value !== 'familie' || tasks;
    for (const id of familyFieldsets) $(id).disabled = own || tasks;
    $('quelle-wahl').disabled = own;
    applies('quelle', tasks ? 'Die Aufgaben stehen einzeln in ihren Zeilen.' : '');
    $('familie-koeffizienten').disabled = own || built;
    const forOwn = 'Gilt nicht für eigene Funktionen.';
    applies('werte', own ? forOwn : built ? '' : 'Nur für Funktionen 3. und 4. Grades.');
    applies('gruppen', own ? 'Eigene Funktionen je Gruppe: unter „Aufgaben einzeln“ mit der Art „eigene Funktion“.' : '');
    const test = $('klassenarbeit').value === 'ja';
    for (const id of classTestDetails) applies(id, test ? '' : 'Nur für eine Klassenarbeit.');
    if (test && $('noten').value === 'notenpunkte') {
      applies('notenschluessel', 'Die Notenpunkte haben ihren eigenen Schlüssel.');
    }
    // With tasks one by one, the count and the kind stand in each row: the
    // fields say so instead of being left out in silence.
    for (const id of ['anzahl', 'nullstellen', 'extrempunkte', 'wendepunkte']) {
      applies(id, own ? forOwn
        : tasks ? (id === 'anzahl' ? 'Eine Zeile je Aufgabe.' : `Je Aufgabe unter „Teile“, etwa ${id}=2.`) : '');
    }
    applies('verschieben', own ? forOwn
      : built ? 'Die Funktionen 3. und 4. Grades sind schon vollständig.' : '');
    if (!tasks) applies('quelle', '');
    applies('startwert', own ? forOwn : '');
    applies('formel', $('weg').value === 'kurz' ? 'Nur im ausführlichen Lösungsweg.' : '');
    applies('division', $('weg').value === 'kurz' ? 'Nur im ausführlichen Lösungsweg.' : '');
  }
  $('funktionen').addEventListener('input', showSource);
  $('quelle').addEventListener('change', showSource);
  $('klassenarbeit').addEventListener('change', showSource);
  $('noten').addEventListener('change', showSource);
  $('weg').addEventListener('change', showSource);

  // What the address said wrong, by field: shown beside the field like a
  // wrong entry, until the field is changed.
  const addressErrors = new Map();

  function shortened(text) {
    return text.length > 40 ? `${text.slice(0, 40)}…` : text;
  }

  // Takes the fields from the address. A value that a list does not offer,
  // or a field named twice, is noted as that field's error; text fields get
  // their value as typed and are checked like typed entries.
  function fillForm(params) {
    addressErrors.clear();
    // An address from before the built functions meant the family.
    if (!params.has('quelle')) $('quelle').value = 'familie';
    // A class test's details the address leaves out are not given.
    for (const id of classTestDetails) $(id).value = id === 'noten' ? 'noten' : id === 'einheit' ? 'punkte' : '';
    // Nor are tasks one by one.
    $('aufgaben').value = '';
    for (const id of fieldIds) {
      const values = params.getAll(id);
      if (values.length === 0) continue;
      const field = $(id);
      if (values.length > 1) {
        addressErrors.set(id, 'Diese Angabe steht in der Adresse mehr als einmal.');
      } else if (field.tagName === 'SELECT' && ![...field.options].some((o) => o.value === values[0])) {
        addressErrors.set(id, `„${shortened(values[0])}“ ist hier keine mögliche Angabe; bitte eine aus der Liste wählen.`);
      } else {
        field.value = values[0];
      }
    }
  }
  for (const id of fieldIds) {
    $(id).addEventListener('change', () => addressErrors.delete(id));
    $(id).addEventListener('input', () => addressErrors.delete(id));
  }

  // ---- Making a sheet ----------------------------------------------------

  let sheetWorker = null;
  let sheet = null;          // {bytes, start} of the last sheet made; bytes null once hidden
  let running = false;
  let momentLater = null;    // shows the progress bar once work takes a moment

  function message(text, isError, isWarning) {
    $('meldung').textContent = text;
    $('meldung').classList.toggle('fehlerhaft', Boolean(isError));
    $('meldung').classList.toggle('warnung', Boolean(isWarning));
  }

  // "Drucken" and "Speichern" act only on a sheet that matches the form;
  // otherwise they say why not.
  function setSheetButtons(usable, reason = '') {
    for (const id of ['drucken', 'speichern']) {
      $(id).disabled = !usable;
      $(id).title = usable ? '' : reason;
    }
  }

  function showWork(visible) {
    $('arbeit').hidden = !visible;
    $('erstellen').disabled = visible;
  }

  function stopWork() {
    if (sheetWorker) sheetWorker.terminate();
    sheetWorker = null;
    running = false;
    clearTimeout(momentLater);
    showWork(false);
  }

  // The sheet shown no longer matches the form: out of sight, and neither
  // printed nor saved.
  function hideSheet(reason) {
    $('blatt').hidden = true;
    setSheetButtons(false, reason);
    if (sheet) sheet.bytes = null;
  }

  // Makes the sheet the form describes; a request still running is
  // cancelled, so that what is shown always matches the form and the
  // address. Long work starts only once confirmed.
  function makeSheet(confirmed = false) {
    if (running) stopWork();
    $('nachfrage').hidden = true;
    hideSheet('Das Blatt wird gerade erstellt.');
    const options = readForm();
    if (!options) {
      setSheetButtons(false, 'Erst die markierten Angaben berichtigen.');
      message('Bitte die markierten Angaben berichtigen.', true);
      return;
    }
    history.replaceState(null, '', `#${new URLSearchParams(options)}`);
    let seconds = 0;
    let estimate = '';
    if (options.funktionen !== undefined) {
      const lines = options.funktionen.split('\n');
      seconds = ownSeconds(lines);
      estimate = `${german(lines.length)} eigene Funktionen; das dauert etwa ${duration(seconds)}.`;
    } else if (options.untere !== undefined) {
      const walk = walkSize(BigInt(options.untere), BigInt(options.obere));
      seconds = walk.seconds;
      estimate = `Zwischen ${options.untere} und ${options.obere} liegen ${german(walk.polynomials)} Polynome; das dauert etwa ${duration(seconds)}.`;
    }
    if (seconds > ASK_SECONDS && !confirmed) {
      message(`${estimate} Soll das Blatt trotzdem erstellt werden?`);
      $('nachfrage').hidden = false;
      $('trotzdem').focus();
      return;
    }
    message(seconds >= 2 ? estimate : 'Das Blatt wird berechnet …');
    running = true;
    $('fortschritt').value = 0;
    momentLater = setTimeout(() => { if (running) showWork(true); }, MOMENT_MS);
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
      // The program's lines, without its name, each begun as a sentence.
      const notes = answer.messages.replace(/^aufgabenblatt: (.)/gm, (_, first) => first.toUpperCase()).trim();
      if (answer.status !== 0) {
        // A wrong task or own function of a row: its message beside the rows.
        const wrongTask = /^Ungültiger? (Aufgabe|Funktion|Steckbrief) .* \(die (\d+)\. mit --(aufgabe|funktion|steckbrief)\): (.*)$/m.exec(notes);
        if (wrongTask && options.aufgaben !== undefined) {
          const rows = [...$('aufgaben-zeilen').rows];
          let index = Number(wrongTask[2]) - 1;
          let at = null;
          let said = '';
          if (wrongTask[3] === 'aufgabe') {
            at = rows[index]?.querySelector('input.teile');
            said = `Aufgabe ${index + 1}: ${wrongTask[4]}`;
          } else {
            const groups = Number(options.gruppen);
            const ownRows = rows.map((row, i) => [row, i]).filter(([row]) => row.querySelector('select').value === 'eigene');
            const [row, i] = ownRows[Math.floor(index / groups)] ?? [null, 0];
            index %= groups;
            at = row?.querySelectorAll('input.funktion')[index];
            said = `Aufgabe ${i + 1}, Gruppe ${GROUP_LETTERS[index]}: ${wrongTask[4]}`;
          }
          setError('aufgaben', said);
          at?.focus();
          setSheetButtons(false, 'Erst die markierten Angaben berichtigen.');
          message('Bitte die markierte Angabe berichtigen.', true);
          document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: answer }));
          return;
        }
        // A wrong own function: its message beside the field, by line.
        const wrong = /^Ungültiger? (?:Funktion|Steckbrief) .* \(die (\d+)\. mit --(?:funktion|steckbrief)\): (.*)$/m.exec(notes);
        if (wrong) {
          const lines = $('funktionen').value.split('\n');
          let index = Number(wrong[1]);
          let line = 0;
          while (line < lines.length && (lines[line].trim() === '' || --index > 0)) ++line;
          setError('funktionen', `Zeile ${line + 1}: ${wrong[2]}`);
          $('funktionen').focus();
          message('Bitte die markierte Angabe berichtigen.', true);
          document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: answer }));
          return;
        }
        // Wrong points or a wrong grade key: the message beside its field.
        const wrongDetail = [['punkte', /^Ungültige Punkte .*$/m],
          ['notenschluessel', /^Ungültiger Notenschlüssel .*$/m]]
          .map(([id, pattern]) => [id, pattern.exec(notes)]).find(([, found]) => found);
        if (wrongDetail) {
          setError(wrongDetail[0], wrongDetail[1][0]);
          $(wrongDetail[0]).focus();
          setSheetButtons(false, 'Erst die markierten Angaben berichtigen.');
          message('Bitte die markierte Angabe berichtigen.', true);
          document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: answer }));
          return;
        }
        message(notes || 'Das Blatt konnte nicht erstellt werden.', true);
        document.dispatchEvent(new CustomEvent('blatt-fertig', { detail: answer }));
        return;
      }
      sheet = { bytes: answer.sheet, start: options.startwert, arguments: argumentsOf(options) };
      choosePrintedHalf(options);
      const frame = $('blatt');
      frame.srcdoc = new TextDecoder().decode(answer.sheet);
      frame.hidden = false;
      setSheetButtons(true);
      // The new sheet in sight, and the keyboard's focus on it.
      frame.scrollIntoView({ block: 'start' });
      frame.focus({ preventScroll: true });
      // The program's warnings are the teacher's to read, set apart.
      message(notes || 'Das Blatt ist fertig: „Drucken“ druckt es, „Speichern“ legt es als HTML-, Word- oder LaTeX-Datei ab.',
        false, Boolean(notes));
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
  $('trotzdem').addEventListener('click', () => makeSheet(true));
  $('nicht-erstellen').addEventListener('click', () => {
    $('nachfrage').hidden = true;
    message('Nicht erstellt.');
  });
  // New exercises only when asked for: a fresh start value, then the sheet.
  $('neue-aufgaben').addEventListener('click', () => {
    $('startwert').value = freshStart();
    addressErrors.delete('startwert');
    makeSheet();
  });
  $('abbrechen').addEventListener('click', () => {
    stopWork();
    message('Abgebrochen.');
  });
  // Prints the sheet, or one half of it: a class test is handed out without
  // its solutions. The other half is hidden only while printing.
  function printSheet() {
    const frame = $('blatt');
    const sheetDocument = frame.contentDocument;
    const half = $('drucken-teil').value;
    const hidden = half === 'aufgaben' ? '.loesungen' : half === 'loesungen' ? '.aufgaben' : null;
    let style = null;
    if (hidden && sheetDocument) {
      style = sheetDocument.createElement('style');
      // The first part printed begins the first page.
      style.textContent = `${hidden} { display: none !important; } ` +
        `.${half}:not(${hidden}) { break-before: auto; page-break-before: auto; } ` +
        `.${half} ~ .${half} { break-before: page; page-break-before: always; }`;
      sheetDocument.head.append(style);
    }
    try {
      frame.contentWindow.print();
    } finally {
      if (style) style.remove();
    }
  }
  $('drucken').addEventListener('click', printSheet);
  // Strg+P (⌘P) prints the sheet as "Drucken" does, not the form around it,
  // wherever the keyboard's focus is: on the page or in the sheet.
  const printKey = (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.toLowerCase() !== 'p') return;
    if ($('drucken').disabled || $('arbeitsblatt').hidden) return;
    event.preventDefault();
    printSheet();
  };
  document.addEventListener('keydown', printKey);
  $('blatt').addEventListener('load', () => {
    $('blatt').contentWindow?.addEventListener('keydown', printKey);
  });
  // For a class test "Drucken" prints the students' half, unless the
  // teacher has chosen what it prints.
  let halfChosen = false;
  $('drucken-teil').addEventListener('change', () => { halfChosen = true; });
  function choosePrintedHalf(options) {
    if (!halfChosen) $('drucken-teil').value = options.klassenarbeit === 'ja' ? 'aufgaben' : 'alles';
  }
  // The formats "Speichern" offers: the sheet shown, or the same sheet
  // made again by the program in another format, as --format makes it.
  // Each file's ending and type from the program's list of writers; the
  // page's words for them.
  const FORMAT_WORDS = { docx: 'Word-Datei', latex: 'LaTeX-Datei' };
  const saveFormats = Object.fromEntries(Object.entries(PROGRAM_TABLES.formats).map(
    ([format, f]) => [format, { ...f, name: FORMAT_WORDS[format] ?? `${format}-Datei` }]));
  $('speichern').addEventListener('click', () => {
    if (!sheet || !sheet.bytes) return;
    const format = saveFormats[$('speichern-format').value];
    const name = `${sheet.start ? `arbeitsblatt-${sheet.start}` : 'arbeitsblatt'}.${format.ending}`;
    if (format.ending === 'html') {
      download([sheet.bytes], format.type, name);
      return;
    }
    const shown = sheet;
    setSheetButtons(false, `Die ${format.name} wird erstellt.`);
    message(`Die ${format.name} wird erstellt …`);
    // A worker of its own: a sheet asked for meanwhile never receives the
    // file's bytes, and the file is the sheet that was shown when asked.
    const saver = workerFrom('blatt-worker');
    saver.onmessage = (event) => {
      const answer = event.data;
      if ('ready' in answer || 'progress' in answer) return;
      saver.terminate();
      // Still the sheet in sight, which the form describes: its buttons
      // and the message are the file's to set; else the new sheet's.
      const inSight = sheet === shown && shown.bytes;
      if (inSight) setSheetButtons(true);
      if (answer.status !== 0) {
        if (inSight) message(answer.messages.trim() || `Die ${format.name} konnte nicht erstellt werden.`, true);
      } else {
        download([answer.sheet], format.type, name);
        if (inSight) message(`Die ${format.name} ist gespeichert.`);
      }
      document.dispatchEvent(new CustomEvent('datei-fertig', { detail: answer }));
    };
    saver.postMessage({ arguments: [...shown.arguments, `--format=${$('speichern-format').value}`] });
  });

  function fromAddress() {
    const params = new URLSearchParams(location.hash.slice(1));
    if (![...params.keys()].some((key) => fieldIds.includes(key))) return false;
    fillForm(params);
    rowsFromValue();
    showSource();
    return true;
  }
  window.addEventListener('hashchange', () => {
    if (fromAddress()) makeSheet();
  });

  // ---- The generator in a terminal ---------------------------------------

  let term = null;
  let generatorWorker = null;
  let session = [];       // the program's output, byte for byte, up to SESSION_LIMIT
  let sessionBytes = 0;
  let line = [];          // the line being typed: {character, echo} each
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

  // Keeps the output for "Sitzung speichern", up to SESSION_LIMIT; says so
  // once the session is longer.
  function keep(bytes) {
    const room = SESSION_LIMIT - sessionBytes;
    if (room <= 0) return;
    const kept = bytes.length <= room ? bytes : bytes.slice(0, room);
    session.push(kept);
    sessionBytes += kept.length;
    if (kept.length < bytes.length) {
      $('sitzung-meldung').textContent = `Die Sitzung ist länger als ${SESSION_LIMIT / 1048576} MB: ` +
        `„Sitzung speichern“ sichert nur ihre ersten ${SESSION_LIMIT / 1048576} MB; der Bildschirm zeigt alles.`;
    }
  }

  function startGenerator() {
    if (generatorWorker) generatorWorker.terminate();
    session = [];
    sessionBytes = 0;
    line = [];
    term.reset();
    generatorMessage('');
    $('sitzung-meldung').textContent = '';
    const worker = workerFrom('generator-worker');
    generatorWorker = worker;
    worker.onmessage = (event) => {
      const answer = event.data;
      if (answer.output) {
        keep(answer.output);
        // Flow control: the program waits while the terminal is behind;
        // each piece shown makes room for the next.
        const size = answer.output.length;
        term.write(latin1(answer.output), () => worker.postMessage({ shown: size }));
      } else if (answer.messages) {
        term.write(latin1(answer.messages));
      } else if ('ended' in answer) {
        // Done once the terminal has shown everything.
        term.write('', () => {
          if (generatorWorker === worker) {
            endGenerator('Der Generator ist fertig. „Neu starten“ beginnt von vorn.');
          }
        });
      }
    };
    generatorWorker.onerror = (event) => endGenerator(`Interner Fehler: ${event.message}`);
    term.focus();
  }

  function send(bytes) {
    if (generatorWorker) generatorWorker.postMessage({ input: bytes });
  }

  // How a typed character is echoed: a control character (C0, DEL and
  // C1) visibly, as ^X or as U+FFFD, never as a control the terminal would
  // act on.
  function echoOf(character) {
    const code = character.codePointAt(0);
    if (code < 0x20) return `^${String.fromCharCode(code + 0x40)}`;
    if (code === 0x7f) return '^?';
    if (code >= 0x80 && code <= 0x9f) return '\uFFFD';
    return character;
  }

  const typedText = () => line.map((typedCharacter) => typedCharacter.character).join('');
  const erase = (typedCharacter) => '\b \b'.repeat(typedCharacter.echo.length);

  // A terminal in canonical mode: the line is edited here and sent whole.
  function typed(data) {
    for (const character of data.replace(/\x1b\[[0-9;]*[A-Za-z~]|\x1bO./g, '')) {
      if (character === '\r' || character === '\n') {
        term.write('\r\n');
        send(encoder.encode(`${typedText()}\n`));
        line = [];
      } else if (character === '\x7f' || character === '\b') {
        if (line.length > 0) term.write(erase(line.pop()));
      } else if (character === '\x04') {
        send(encoder.encode(typedText()));
        line = [];
      } else if (character === '\x03') {
        term.write('^C\r\n');
        line = [];
        endGenerator('Abgebrochen. „Neu starten“ beginnt von vorn.');
      } else if (character === '\x15') {
        term.write(line.map(erase).join(''));
        line = [];
      } else {
        const echo = echoOf(character);
        line.push({ character, echo });
        term.write(echo);
      }
    }
  }

  let generatorLoaded = null;
  async function openGenerator() {
    generatorLoaded ??= Promise.all([workerParts('generator-worker', 'generator-wasm'), loadTerminalWidget()]);
    [workerSources['generator-worker']] = await generatorLoaded;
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

  // For touch screens, whose keyboards lack Enter or Ctrl: the same keys.
  for (const [id, key] of [['weiter', '\r'], ['eingabe-beenden', '\x04']]) {
    $(id).addEventListener('click', () => {
      if (!term) return;
      typed(key);
      term.focus();
    });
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
  // The form answers from here on: for measuring the page's start.
  performance.mark('seite-bereit');
})();
