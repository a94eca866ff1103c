// Drives the page in headless Chromium from its file, with every request to
// anything but that file (and the blobs it makes itself) failed:
//  - served by a static web server, the page works as from its file;
//  - sheets made through the form, saved with "Speichern" (as HTML, Word
//    and LaTeX), equal the native
//    program's bytes for the same options (three sets, one with kinds);
//  - the address the page shows reproduces the sheet in a new tab;
//  - wrong entries get their message beside the field and no sheet; a kind
//    without exercises gets the program's message;
//  - wide bounds show the estimate, a progress bar that moves, and
//    "Abbrechen" stops the work; the WebAssembly memory is the same after
//    -5..5 and -100..100;
//  - "Drucken" prints the sheet's own frame, and the saved sheet prints to
//    PDF;
//  - the generator's dialogue typed into the terminal (line editing, pauses,
//    Ctrl-D) and saved with "Sitzung speichern" equals the console
//    program's bytes for the same keys, and its Latin-1 text shows as such.
//
// Usage: node check_page.mjs PAGE GENERATOR WORKSHEET SCRATCH_FOLDER
import { execFileSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, finish, launchChromium, pageWithRequestsOnlyTo } from './chromium.mjs';

const [pagePath, generator, worksheet, scratch] = process.argv.slice(2);
mkdirSync(scratch, { recursive: true });
const pageUrl = pathToFileURL(resolve(pagePath)).href;

// Small enough for a slow school network and a tablet's memory.
const PAGE_BYTES = 1000000;
check(statSync(pagePath).size <= PAGE_BYTES,
  `the page has ${statSync(pagePath).size} bytes, more than ${PAGE_BYTES}`);

const browser = await launchChromium(scratch);

let downloads = 0;
async function openPage(url = pageUrl, servedPage = null, { withoutDecompressionStream = false } = {}) {
  const page = await pageWithRequestsOnlyTo(browser,
    (address) => /^(file|blob|data):/.test(address) || address.split('#')[0] === servedPage);
  if (withoutDecompressionStream) {
    // As in a browser from before it: the page's own inflater unpacks.
    await page.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
  }
  page.on('pageerror', (error) => check(false, `error in the page: ${error.message}`));
  page.downloadFolder = join(scratch, `downloads-${downloads++}`);
  mkdirSync(page.downloadFolder, { recursive: true });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: page.downloadFolder });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Clicks the button and returns the bytes of the file it downloads.
async function downloaded(page, buttonId) {
  for (const name of readdirSync(page.downloadFolder)) rmSync(join(page.downloadFolder, name));
  await page.click(`#${buttonId}`);
  for (let waited = 0; waited < 10000; waited += 50) {
    const files = readdirSync(page.downloadFolder).filter((name) => !name.endsWith('.crdownload'));
    if (files.length === 1) return { name: files[0], bytes: readFileSync(join(page.downloadFolder, files[0])) };
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`nothing was downloaded by #${buttonId}`);
}

function whenSheetDone(page) {
  return page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('blatt-fertig', (event) => resolve({
      status: event.detail.status, memory: event.detail.memory,
    }), { once: true });
  }));
}

async function fill(page, fields) {
  for (const [id, value] of Object.entries(fields)) {
    if (await page.$eval(`#${id}`, (field) => field.tagName === 'SELECT')) {
      await page.select(`#${id}`, value);
    } else {
      await page.click(`#${id}`, { count: 3 });
      await page.keyboard.press('Backspace');
      await page.type(`#${id}`, value);
    }
  }
}

// Adds a row for each task: its kind, its parts, each group's function.
async function addRows(page, rows) {
  for (const [i, [kind, parts = '', ...functions]] of rows.entries()) {
    await page.click('#aufgabe-hinzu');
    await page.select(`#aufgabe-art-${i + 1}`, kind);
    if (parts) await page.type(`#aufgabe-teile-${i + 1}`, parts);
    for (const [g, f] of functions.entries()) {
      await page.type(`#aufgabe-funktion-${i + 1}-${'ABCDEF'[g]}`, f);
    }
  }
}

async function makeSheet(page, fields) {
  await fill(page, fields);
  const done = whenSheetDone(page);
  await page.click('#erstellen');
  return done;
}

const native = (program, args, input) => execFileSync(program, args, { input, maxBuffer: 1 << 28 });

// Sheets through the form against the native program, with arguments
// written out here, not taken from the page.
const sets = [
  { name: 'the form as it opens', fields: {}, args: (start) => [
    '--grad=3,4', '-n', '12', `--zufall=${start}`, '--titel=Kurvendiskussion'] },
  { name: 'two versions of quartics with roots, the whole discussion', fields: {
    quelle: '4', werte: 'wurzeln', anzahl: '6', umfang: 'alle', gruppen: '2', startwert: '3' },
  args: () => ['--grad=4', '--werte=wurzeln', '-n', '6', '--zufall=3', '--titel=Kurvendiskussion',
    '--teile=alle', '--gruppen=2'], address: true, otherFormats: true },
  { name: 'a class test, in a browser without DecompressionStream',
    fields: { quelle: '3,4', anzahl: '5', gruppen: '2', klassenarbeit: 'ja', startwert: '12' },
  args: () => ['--grad=3,4', '-n', '5', '--zufall=12', '--titel=Kurvendiskussion', '--gruppen=2',
    '--klassenarbeit'], withoutDecompressionStream: true },
  { name: 'a class test with time, aids, points and Notenpunkte', fields: {
    quelle: '3', anzahl: '3', klassenarbeit: 'ja', zeit: '45', hilfsmittel: 'Taschenrechner & Formelsammlung',
    punkte: 'nullstellen:4, extrempunkte:6', noten: 'notenpunkte', startwert: '5' },
  args: () => ['--grad=3', '-n', '3', '--zufall=5', '--titel=Kurvendiskussion', '--klassenarbeit', '--zeit=45',
    '--hilfsmittel=Taschenrechner & Formelsammlung', '--punkte=nullstellen:4,extrempunkte:6', '--notenpunkte'],
  address: true, wrongPoints: true,
  shows: ['Bearbeitungszeit: 45 Minuten · Hilfsmittel: Taschenrechner &amp; Formelsammlung',
    'a) Bilden Sie die ersten drei Ableitungen von f. (1 P.)', 'c) Bestimmen Sie die Extrempunkte des Graphen von f. (6 P.)', 'Notenpunkte: ______'] },
  { name: 'own functions in a class test with its grade key, by the p-q formula', fields: {
    funktionen: 'x^3 - 3x\n2x^2 - 8x + 6', klassenarbeit: 'ja', notenschluessel: '87,73,59,45,18',
    formel: 'pq' },
  args: () => ['--funktion=x^3 - 3x', '--funktion=2x^2 - 8x + 6', '--titel=Kurvendiskussion',
    '--formel=pq', '--klassenarbeit', '--notenschluessel=87,73,59,45,18'], own: true },
  // Far from the origin: no graph, said so, and no number made of NaN.
  { name: 'own functions far from the origin', fields: {
    funktionen: 'x - 100000000000000000\nx^2 + 100000000000000000' },
  args: () => ['--funktion=x - 100000000000000000', '--funktion=x^2 + 100000000000000000',
    '--titel=Kurvendiskussion'], own: true },
  { name: 'tasks one by one in rows, an own function in each group\'s column, in BE', fields: {
    gruppen: '2', klassenarbeit: 'ja', einheit: 'be', startwert: '9' },
  rows: [['drei-nullstellen'], ['eigene', 'nullstellen,graph', 'x^3 - 3x', '0,5x^3 - 6x'],
    ['biquadratisch', 'y-achse, nullstellen=2']],
  args: () => ['--aufgabe=drei-nullstellen', '--aufgabe=eigene:nullstellen,graph',
    '--aufgabe=biquadratisch:y-achse,nullstellen=2', '--funktion=A:x^3 - 3x', '--funktion=B:0,5x^3 - 6x',
    '--zufall=9', '--titel=Kurvendiskussion', '--gruppen=2', '--klassenarbeit', '--be'],
  address: true, otherFormats: true, wrongTask: true,
  shows: ['f(x) = x³ − 3x', 'f(x) = 0,5x³ − 6x', 'b) Skizzieren Sie den Graphen von f. (3 BE)'] },
  // The formula and the values chosen beside the rows reach the program:
  // the p-q formula's own line and roots, whatever the program's code.
  { name: 'tasks in rows by the p-q formula and polynomial division, with roots', fields: {
    werte: 'wurzeln', formel: 'pq', division: 'polynomdivision', startwert: '1' },
  rows: [['3', 'nullstellen,extrempunkte']],
  args: () => ['--aufgabe=3:nullstellen,extrempunkte', '--zufall=1', '--titel=Kurvendiskussion',
    '--werte=wurzeln', '--formel=pq', '--division=polynomdivision'],
  shows: ['(p/2)\u00B2 \u2212 q', '\u221A57', 'Polynomdivision durch '] },
  { name: 'tangent tasks in rows, beside a discussion, with an own function\'s givens', fields: {
    gruppen: '2', klassenarbeit: 'ja', startwert: '7' },
  rows: [['tangente', 'tangente,normale,von-aussen'], ['3', 'nullstellen,wendetangente'],
    ['eigene', 'tangente=1/2,schnittwinkel', 'x^3 - 3x', 'x^2 - 4']],
  args: () => ['--aufgabe=tangente:tangente,normale,von-aussen', '--aufgabe=3:nullstellen,wendetangente',
    '--aufgabe=eigene:tangente=1/2,schnittwinkel', '--funktion=A:x^3 - 3x', '--funktion=B:x^2 - 4',
    '--zufall=7', '--titel=Kurvendiskussion', '--gruppen=2', '--klassenarbeit'] },
  { name: 'area tasks in rows, with an own function\'s givens', fields: {
    gruppen: '2', klassenarbeit: 'ja', startwert: '5' },
  rows: [['flaeche', 'stammfunktion,integral,flaeche,flaeche-intervall,flaeche-zwischen'],
    ['eigene', 'flaeche-intervall=-1|3,flaeche-zwischen=5x', 'x^3 - 4x', 'x^4 - 5x^2 + 4']],
  args: () => ['--aufgabe=flaeche:stammfunktion,integral,flaeche,flaeche-intervall,flaeche-zwischen',
    '--aufgabe=eigene:flaeche-intervall=-1|3,flaeche-zwischen=5x', '--funktion=A:x^3 - 4x',
    '--funktion=B:x^4 - 5x^2 + 4', '--zufall=5', '--titel=Kurvendiskussion', '--gruppen=2',
    '--klassenarbeit'] },
  { name: 'Steckbriefe in rows, built and each group\'s own', fields: {
    gruppen: '2', klassenarbeit: 'ja', startwert: '4' },
  rows: [['steckbrief', '3'], ['steckbrief', '4,nullstellen'],
    ['eigene', '', 'Grad 3; W(0|0); H(2|4)', 'Grad 3; W(0|0); H(1|2)']],
  args: () => ['--aufgabe=steckbrief:3', '--aufgabe=steckbrief:4,nullstellen', '--aufgabe=eigene',
    '--steckbrief=A:Grad 3; W(0|0); H(2|4)', '--steckbrief=B:Grad 3; W(0|0); H(1|2)', '--zufall=4',
    '--titel=Kurvendiskussion', '--gruppen=2', '--klassenarbeit'] },
  { name: 'a Steckbrief in the field of own functions', fields: {
    funktionen: 'Grad 2; S(1|3); P(0|1)\nx^3 - 3x' },
  args: () => ['--steckbrief=Grad 2; S(1|3); P(0|1)', '--funktion=x^3 - 3x', '--titel=Kurvendiskussion'],
  own: true },
  { name: 'kinds, short solutions, own title', fields: {
    quelle: 'familie', untere: '-8', obere: '8', anzahl: '6', nullstellen: '2', wendepunkte: '2', weg: 'kurz',
    titel: 'Übung 3 – Nullstellen & Wendepunkte', startwert: '42' },
  args: () => ['--grenzen=-8,8', '-n', '6', '--zufall=42', '--titel=Übung 3 – Nullstellen & Wendepunkte',
    '--nullstellen=2', '--wendepunkte=2', '--kurz'], address: true },
  { name: 'two versions of the whole discussion, shifted', fields: {
    quelle: 'familie', untere: '−4', obere: '4', anzahl: '4', umfang: 'alle', gruppen: '2', verschieben: '3',
    startwert: '18446744073709551615' },
  args: () => ['--grenzen=-4,4', '-n', '4', '--zufall=18446744073709551615', '--titel=Kurvendiskussion',
    '--teile=alle', '--gruppen=2', '--verschieben=3'] },
];
let savedSheet = null;
for (const set of sets) {
  const page = await openPage(pageUrl, null, set);
  await page.waitForSelector('html[data-bereit]');
  if (set.rows) {
    await fill(page, set.fields);
    await addRows(page, set.rows);
    // The count and the kinds beside the rows no longer apply, and say so.
    for (const [id, reason] of [['anzahl', 'Eine Zeile je Aufgabe.'],
                                ['nullstellen', 'Je Aufgabe unter „Teile“, etwa nullstellen=2.']]) {
      const state = await page.$eval(`#${id}`, (field) => {
        const note = document.getElementById(`${field.id}-grund`);
        return { disabled: field.disabled, reason: note && !note.hidden ? note.textContent : '' };
      });
      check(state.disabled && state.reason === reason,
        `${set.name}: ${id} does not say why it is off: ${JSON.stringify(state)}`);
    }
  }
  const { status } = await makeSheet(page, set.rows ? {} : set.fields);
  check(status === 0, `${set.name}: status ${status}`);
  check(await page.$eval('#blatt', (frame) => !frame.hidden), `${set.name}: the sheet is not shown`);
  check(await page.$eval('#nachfrage', (element) => getComputedStyle(element).display === 'none'),
    `${set.name}: the question about long work is in sight`);
  // The new sheet is in sight and has the keyboard's focus.
  check(await page.evaluate(() => document.activeElement === document.getElementById('blatt')),
    `${set.name}: the new sheet does not have the focus`);
  const top = await page.$eval('#blatt', (frame) => frame.getBoundingClientRect().top);
  // (Scrolled to within a pixel: the page may land between two.)
  check(top > -1 && top < await page.evaluate(() => innerHeight) / 2,
    `${set.name}: the new sheet is not in sight (top ${top})`);
  if (set.withoutDecompressionStream) {
    check(await page.evaluate(() => typeof DecompressionStream === 'undefined'),
      `${set.name}: DecompressionStream is still there`);
  }
  // "Drucken" prints the students' half of a class test, all of a sheet.
  const printedHalf = await page.$eval('#drucken-teil', (field) => field.value);
  check(printedHalf === (set.fields.klassenarbeit === 'ja' ? 'aufgaben' : 'alles'),
    `${set.name}: "Drucken" prints ${printedHalf}`);
  const start = await page.$eval('#startwert', (field) => field.value);
  const saved = await downloaded(page, 'speichern');
  const expected = native(worksheet, set.args(start));
  check(saved.bytes.equals(expected), `${set.name}: the saved sheet differs from the program's`);
  const savedText = saved.bytes.toString().replace(/<[^>]+>/g, '');
  for (const shown of set.shows ?? []) {
    check(savedText.includes(shown), `${set.name}: the sheet lacks "${shown}"`);
  }
  check(saved.name === (set.own ? 'arbeitsblatt.html' : `arbeitsblatt-${start}.html`),
    `${set.name}: saved as ${saved.name}`);
  if (set.otherFormats) {
    // The same sheet as a Word and a LaTeX file, as --format makes them.
    for (const [format, ending] of [['docx', 'docx'], ['latex', 'tex']]) {
      await page.select('#speichern-format', format);
      const file = await downloaded(page, 'speichern');
      check(file.bytes.equals(native(worksheet, [...set.args(start), `--format=${format}`])),
        `${set.name}: the ${format} file differs from the program's`);
      check(file.name === `arbeitsblatt-${start}.${ending}`, `${set.name}: saved as ${file.name}`);
    }
    await page.select('#speichern-format', 'html');
  }
  if (set.address) {
    // The address holds the options: a new tab makes the same sheet.
    const address = page.url();
    check(address.includes('#'), 'the address holds no options');
    const again = await openPage(address);
    const done = await whenSheetDone(again);
    check(done.status === 0, `${set.name}: the address did not make a sheet: ${
      await again.$eval('#meldung', (element) => element.textContent)}`);
    const reproduced = await downloaded(again, 'speichern');
    check(reproduced.bytes.equals(expected), 'the address made another sheet');
    await again.close();
  }
  if (set.wrongPoints) {
    // Points the program refuses: its message beside the field, no sheet to print.
    await fill(page, { punkte: 'nullstellen:4,kurven:2' });
    const refused = whenSheetDone(page);
    await page.click('#erstellen');
    check((await refused).status !== 0, 'wrong points made a sheet');
    const said = await page.$eval('#punkte-fehler', (element) => element.textContent);
    check(said.startsWith('Ungültige Punkte „kurven:2“'), `wrong points: "${said}"`);
    check(await page.$eval('#drucken', (button) => button.disabled), 'wrong points: "Drucken" is on');
  }
  if (set.wrongTask) {
    // A wrong function in a row: the program's message beside the rows,
    // named by task and group, and the keyboard's focus on that field.
    await fill(page, { 'aufgabe-funktion-2-B': 'x^5' });
    const refused = whenSheetDone(page);
    await page.click('#erstellen');
    check((await refused).status !== 0, 'a wrong function in a row made a sheet');
    const said = await page.$eval('#aufgaben-fehler', (element) => element.textContent);
    check(said === 'Aufgabe 2, Gruppe B: Grad 5: höchstens Grad 4 ist möglich', `wrong row: "${said}"`);
    check(await page.evaluate(() => document.activeElement.id) === 'aufgabe-funktion-2-B',
      'wrong row: the focus is not on its field');
    // A row without its function is named before the program runs.
    await fill(page, { 'aufgabe-funktion-2-A': '' });
    await page.click('#erstellen');
    const missing = await page.$eval('#aufgaben-fehler', (element) => element.textContent);
    check(missing === 'Aufgabe 2: bitte die Funktion der Gruppe A eingeben.', `empty row: "${missing}"`);
  }
  if (set === sets[0]) {
    savedSheet = join(scratch, 'saved-sheet.html');
    writeFileSync(savedSheet, saved.bytes);
    // "Drucken" prints the frame with the sheet, not the page around it.
    await page.$eval('#blatt', (frame) => {
      frame.contentWindow.print = () => { document.body.dataset.gedruckt = 'Blatt'; };
    });
    await page.evaluate(() => { window.print = () => { document.body.dataset.gedruckt = 'Seite'; }; });
    await page.click('#drucken');
    check(await page.$eval('body', (body) => body.dataset.gedruckt) === 'Blatt',
      '"Drucken" does not print the sheet alone');
    // One half alone: the other is out of print while printing, and back after.
    for (const [half, shown, hidden] of [['aufgaben', '.aufgaben', '.loesungen'],
                                         ['loesungen', '.loesungen', '.aufgaben']]) {
      await page.select('#drucken-teil', half);
      await page.$eval('#blatt', (frame, shownSelector, hiddenSelector) => {
        const inside = frame.contentWindow;
        inside.print = () => {
          const display = (selector) => inside.getComputedStyle(inside.document.querySelector(selector)).display;
          const breakBefore = inside.getComputedStyle(inside.document.querySelector(shownSelector)).breakBefore;
          document.body.dataset.gedruckt = `${display(shownSelector)} ${display(hiddenSelector)} ${breakBefore}`;
        };
      }, shown, hidden);
      await page.click('#drucken');
      const printed = await page.$eval('body', (body) => body.dataset.gedruckt);
      check(printed === 'block none auto', `"Drucken" of ${half}: shown, hidden, first break: ${printed}`);
      const after = await page.$eval('#blatt', (frame, selector) => frame.contentWindow
        .getComputedStyle(frame.contentDocument.querySelector(selector)).display, hidden);
      check(after === 'block', `after printing ${half} the other half stays hidden`);
    }
    // Strg+P prints the sheet's chosen half, as "Drucken" does, with the
    // keyboard's focus on the page or in the sheet.
    for (const focus of ['#erstellen', '#blatt']) {
      await page.select('#drucken-teil', 'aufgaben');
      await page.$eval('#blatt', (frame) => {
        const inside = frame.contentWindow;
        inside.print = () => {
          const display = (selector) => inside.getComputedStyle(inside.document.querySelector(selector)).display;
          document.body.dataset.gedruckt = `${display('.aufgaben')} ${display('.loesungen')}`;
        };
      });
      await page.evaluate(() => { document.body.dataset.gedruckt = ''; });
      await page.focus(focus);
      await page.keyboard.down('Control');
      await page.keyboard.press('p');
      await page.keyboard.up('Control');
      const printed = await page.$eval('body', (body) => body.dataset.gedruckt);
      check(printed === 'block none', `Strg+P with the focus on ${focus}: ${printed}`);
    }
    // The page printed from the browser's menu shows a note, not its form.
    await page.emulateMediaType('print');
    check(await page.$eval('form', (form) => form.getClientRects().length === 0),
      'printed, the page shows its form');
    await page.emulateMediaType(null);
    // Another title keeps the exercises; "Neue Aufgaben" draws new ones.
    await makeSheet(page, { titel: 'Klassenarbeit Nr. 2' });
    check(await page.$eval('#startwert', (field) => field.value) === start, 'a new title changed the start value');
    const retitled = await downloaded(page, 'speichern');
    check(retitled.bytes.equals(native(worksheet, ['--grad=3,4', '-n', '12', `--zufall=${start}`,
      '--titel=Klassenarbeit Nr. 2'])), 'a new title made other exercises');
    const drawn = whenSheetDone(page);
    await page.click('#neue-aufgaben');
    check((await drawn).status === 0, '"Neue Aufgaben" made no sheet');
    check(await page.$eval('#startwert', (field) => field.value) !== start, '"Neue Aufgaben" kept the start value');
  }
  await page.close();
}

// On a phone's width (390 px) nothing of the page, its form or the sheet
// sticks out to the side.
{
  const page = await openPage();
  await page.setViewport({ width: 390, height: 844 });
  await page.waitForSelector('html[data-bereit]');
  check((await makeSheet(page, { anzahl: '4' })).status === 0, 'no sheet at 390 px');
  const wide = await page.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((element) => element.getBoundingClientRect().right > innerWidth + 0.5)
    .map((element) => `${element.tagName.toLowerCase()}#${element.id}`));
  check(wide.length === 0,
    `wider than 390 px: ${wide.slice(0, 5).join(', ')}`);
  await page.close();
}

// From a static web server (loopback) the page works the same.
{
  const server = createServer((request, response) => {
    if (request.url === '/aufgabengenerator.html') {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(readFileSync(pagePath));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const served = `http://127.0.0.1:${server.address().port}/aufgabengenerator.html`;
  const page = await openPage(`${served}#untere=-6&obere=6&anzahl=5&startwert=11&titel=Vom%20Server`, served);
  const done = await whenSheetDone(page);
  check(done.status === 0, 'no sheet from the web server');
  const saved = await downloaded(page, 'speichern');
  check(saved.bytes.equals(native(worksheet, ['--grenzen=-6,6', '-n', '5', '--zufall=11', '--titel=Vom Server'])),
    'the page from the web server made another sheet');
  await page.close();
  server.close();
}

// The saved sheet prints.
{
  const page = await openPage(pathToFileURL(savedSheet).href);
  await page.pdf({ path: join(scratch, 'sheet.pdf'), format: 'A4' });
  const text = execFileSync('pdftotext', ['-layout', join(scratch, 'sheet.pdf'), '-']).toString();
  check(text.includes('Kurvendiskussion') && text.includes('Aufgabe 12'),
    'the saved sheet does not print its title and twelve exercises');
  await page.close();
}

// Wrong entries: a message beside the field, and no sheet.
{
  const page = await openPage();
  const cases = [
    [{ quelle: 'familie', untere: 'fünf' }, 'untere', 'Bitte eine ganze Zahl von −2147483648 bis 2147483647 eingeben.'],
    [{ quelle: 'familie', untere: '-2147483649' }, 'untere', 'Bitte eine ganze Zahl von −2147483648 bis 2147483647 eingeben.'],
    [{ obere: '-6' }, 'obere', 'Die obere Grenze darf nicht kleiner als die untere sein.'],
    [{ quelle: 'familie', untere: '-100000', obere: '100000' }, 'obere', 'Zwischen diesen Grenzen liegen etwa'],
    [{ anzahl: '0' }, 'anzahl', 'Bitte eine ganze Zahl von 1 bis 1000 eingeben.'],
    [{ anzahl: '2,5' }, 'anzahl', 'Bitte eine ganze Zahl von 1 bis 1000 eingeben.'],
    [{ titel: '   ' }, 'titel', 'Bitte einen Titel eingeben.'],
    [{ startwert: '18446744073709551616' }, 'startwert',
      'Bitte eine ganze Zahl von 0 bis 18446744073709551615 eingeben.'],
  ];
  const good = { quelle: 'familie', untere: '-5', obere: '5', anzahl: '12', titel: 'Kurvendiskussion', startwert: '7' };
  for (const [fields, id, text] of cases) {
    await fill(page, { ...good, ...fields });
    await page.click('#erstellen');
    const shown = await page.$eval(`#${id}-fehler`, (element) => element.textContent);
    check(shown.startsWith(text), `${JSON.stringify(fields)}: message "${shown}"`);
    check(await page.$eval(`#${id}`, (field) => field.getAttribute('aria-invalid')) === 'true',
      `${JSON.stringify(fields)}: the field is not marked`);
    check(await page.$eval('#blatt', (frame) => frame.hidden), `${JSON.stringify(fields)}: a sheet was shown`);
  }
  // Corrected, the message goes and the sheet comes.
  const done = await makeSheet(page, good);
  check(done.status === 0 && await page.$eval('#untere-fehler', (e) => e.textContent) === '',
    'after the correction no sheet, or the message stayed');

  // No polynomial of the family has no zero: the program says so.
  const none = await makeSheet(page, { nullstellen: '0' });
  check(none.status === 1, `a kind without exercises: status ${none.status}`);
  const said = await page.$eval('#meldung', (element) => element.textContent);
  check(said === 'Zwischen -5 und 5 gibt es keine Aufgabe der gewählten Art',
    `a kind without exercises: message "${said}"`);
  await page.close();
}

// Long work: estimate, progress, cancel; memory does not grow with the bounds.
{
  const page = await openPage();
  await page.waitForSelector('html[data-bereit]');
  const small = await makeSheet(page, { quelle: 'familie', untere: '-5', obere: '5' });
  const wide = await makeSheet(page, { quelle: 'familie', untere: '-100', obere: '100' });
  check(small.memory > 0 && wide.memory === small.memory,
    `WebAssembly memory ${small.memory} bytes for -5..5, ${wide.memory} for -100..100`);
  await fill(page, { quelle: 'familie', untere: '-700', obere: '700' });
  await page.click('#erstellen');
  // Long work is started only when asked again.
  await page.waitForSelector('#nachfrage:not([hidden])', { timeout: 5000 });
  const estimate = await page.$eval('#meldung', (element) => element.textContent);
  check(estimate.startsWith('Zwischen -700 und 700 liegen 2.749.884.201 Polynome; das dauert etwa'),
    `no estimate: "${estimate}"`);
  check(await page.$eval('#arbeit', (element) => element.hidden), 'long work started without asking');
  await page.click('#trotzdem');
  await page.waitForSelector('#arbeit:not([hidden])', { timeout: 5000 });
  await page.waitForFunction(() => document.getElementById('fortschritt').value > 0, { timeout: 20000 });
  await page.click('#abbrechen');
  check(await page.$eval('#meldung', (element) => element.textContent) === 'Abgebrochen.',
    '"Abbrechen" did not stop the work');
  check(await page.$eval('#arbeit', (element) => element.hidden), 'the progress bar stayed');
  // The work has really stopped: the next sheet is the one asked for.
  const after = await makeSheet(page, { quelle: 'familie', untere: '-3', obere: '3', startwert: '5' });
  check(after.status === 0, 'no sheet after cancelling');
  const saved = await downloaded(page, 'speichern');
  check(saved.bytes.equals(native(worksheet, ['--grenzen=-3,3', '-n', '12', '--zufall=5', '--titel=Kurvendiskussion'])),
    'after cancelling, the next sheet is not the one asked for');
  await page.close();
}

// Own functions, one a line: the sheet equals the program's with
// --funktion; a wrong line gets its message beside the field, by line.
{
  const page = await openPage();
  await page.waitForSelector('html[data-bereit]');
  await page.click('#funktionen');
  await page.keyboard.type('x^4 - 2x^2');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await page.keyboard.type('f(x) = 1/3x³ − x');
  await fill(page, { umfang: 'alle' });
  check(await page.$eval('#familie-koeffizienten', (set) => set.disabled), 'the family\'s fields do not step aside');
  // A field that does not apply is off and says why: the groups for own
  // functions, the time without a class test, the formula in brief.
  await fill(page, { weg: 'kurz' });
  for (const [id, reason] of [['gruppen', 'Eigene Funktionen je Gruppe: unter „Aufgaben einzeln“ mit der Art „eigene Funktion“.'],
                              ['zeit', 'Nur für eine Klassenarbeit.'],
                              ['formel', 'Nur im ausführlichen Lösungsweg.']]) {
    const state = await page.$eval(`#${id}`, (field) => {
      const note = document.getElementById(`${field.id}-grund`);
      return { disabled: field.disabled, reason: note && !note.hidden ? note.textContent : '',
               described: (field.getAttribute('aria-describedby') ?? '').includes(`${field.id}-grund`) };
    });
    check(state.disabled && state.reason === reason && state.described,
      `${id} does not say why it is off: ${JSON.stringify(state)}`);
  }
  await fill(page, { weg: 'ausfuehrlich' });
  check(await page.$eval('#formel', (field) => !field.disabled
    && document.getElementById('formel-grund').hidden), 'the formula stays off in the whole way');
  const done = whenSheetDone(page);
  await page.click('#erstellen');
  check((await done).status === 0, 'no sheet from own functions');
  const saved = await downloaded(page, 'speichern');
  check(saved.bytes.equals(native(worksheet, ['--funktion=x^4 - 2x^2', '--funktion=f(x) = 1/3x³ − x',
    '--titel=Kurvendiskussion', '--teile=alle'])), 'the sheet of own functions differs from the program\'s');
  await page.click('#funktionen', { count: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('x^2');
  await page.keyboard.press('Enter');
  await page.keyboard.type('x^4-4y');
  const wrong = whenSheetDone(page);
  await page.click('#erstellen');
  await wrong;
  const said = await page.$eval('#funktionen-fehler', (element) => element.textContent);
  check(said === 'Zeile 2: unerwartetes Zeichen „y“ an Stelle 6', `a wrong line: "${said}"`);
  check(await page.$eval('#blatt', (frame) => frame.hidden), 'a sheet is shown after a wrong function');
  await page.close();
}

// The sheet is shown in a sandbox without scripts, and the page's policy
// forbids forms and a base address.
{
  const page = await openPage();
  await page.waitForSelector('html[data-bereit]');
  await makeSheet(page, { quelle: 'familie', untere: '-3', obere: '3' });
  const sandbox = await page.$eval('#blatt', (frame) => frame.getAttribute('sandbox'));
  check(sandbox !== null && !sandbox.includes('allow-scripts'), `the frame's sandbox is "${sandbox}"`);
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
  check(policy.includes("form-action 'none'") && policy.includes("base-uri 'none'"),
    `the page's policy is "${policy}"`);
  await page.$eval('#blatt', (frame) => {
    frame.srcdoc = '<p>x</p><script>parent.document.body.dataset.skript = "lief";</script>';
  });
  await new Promise((done) => setTimeout(done, 500));
  check(await page.$eval('body', (body) => body.dataset.skript) === undefined,
    'a script in the sheet ran as the page');
  await page.close();
}

// A new address while a sheet is made: the older request is cancelled,
// and the sheet shown is the newer one.
{
  const page = await openPage();
  await page.waitForSelector('html[data-bereit]');
  await page.evaluate(() => { location.hash = 'untere=-300&obere=300&anzahl=3&startwert=9'; });
  await page.waitForSelector('#arbeit:not([hidden])', { timeout: 5000 });
  const finished = [];
  await page.exposeFunction('sheetFinished', (status) => finished.push(status));
  await page.evaluate(() => document.addEventListener('blatt-fertig',
    (event) => window.sheetFinished(event.detail.status)));
  check(await page.$eval('#speichern', (button) => button.disabled), 'an old sheet can be saved while a new one is made');
  const done = whenSheetDone(page);
  await page.evaluate(() => { location.hash = 'untere=-3&obere=3&anzahl=4&startwert=5'; });
  check((await done).status === 0, 'the newer address made no sheet');
  await new Promise((wait) => setTimeout(wait, 300));
  check(finished.length === 1, `${finished.length} sheets were finished for two addresses`);
  const saved = await downloaded(page, 'speichern');
  check(saved.bytes.equals(native(worksheet, ['--grenzen=-3,3', '-n', '4', '--zufall=5', '--titel=Kurvendiskussion'])),
    'the sheet shown is not the newer address\'s');
  check(await page.$eval('#untere', (field) => field.value) === '-3', 'the form does not show the newer address');
  await page.close();
}

// A file saved while a new sheet is asked for: the new sheet is the
// program's HTML, never the file's bytes, and the file still comes, made
// from the sheet that was shown when it was asked for.
{
  const page = await openPage();
  await page.waitForSelector('html[data-bereit]');
  check((await makeSheet(page, { anzahl: '2', startwert: '4' })).status === 0,
    'no first sheet for the save');
  await page.select('#speichern-format', 'docx');
  for (const name of readdirSync(page.downloadFolder)) rmSync(join(page.downloadFolder, name));
  const done = whenSheetDone(page);
  // Both at once, as a quick double click would.
  await page.evaluate(() => {
    document.getElementById('speichern').click();
    document.getElementById('erstellen').click();
  });
  check((await done).status === 0, 'no new sheet after the save');
  const shown = await page.$eval('#blatt', (frame) => frame.srcdoc);
  check(shown.startsWith('<!DOCTYPE html>'), `the new sheet shows "${shown.slice(0, 20)}"`);
  let files = [];
  for (let waited = 0; waited < 10000 && files.length === 0; waited += 50) {
    await new Promise((wait) => setTimeout(wait, 50));
    files = readdirSync(page.downloadFolder).filter((name) => !name.endsWith('.crdownload'));
  }
  check(files.length === 1 && files[0].endsWith('.docx'), `the save gave ${JSON.stringify(files)}`);
  if (files.length === 1) {
    check(readFileSync(join(page.downloadFolder, files[0])).equals(native(worksheet,
      ['--grad=3,4', '-n', '2', '--zufall=4', '--titel=Kurvendiskussion', '--format=docx'])),
    'the saved file is not the sheet shown when it was asked for');
  }
  await page.close();
}

// A tab typed or pasted into a row's function is refused with its place:
// the rows' cells stand apart by tabs.
{
  const page = await openPage();
  await page.waitForSelector('html[data-bereit]');
  await fill(page, { gruppen: '2' });
  await addRows(page, [['eigene']]);
  await page.$eval('#aufgabe-funktion-1-A', (input) => {
    input.value = 'x^4\t-1';
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
  await page.type('#aufgabe-funktion-1-B', 'x^2');
  await page.click('#erstellen');
  await page.waitForFunction(() => document.getElementById('aufgaben-fehler').textContent !== '', { timeout: 5000 });
  const told = await page.$eval('#aufgaben-fehler', (element) => element.textContent);
  check(told === 'Aufgabe 1, Gruppe A: das Steuerzeichen U+0009 an Stelle 4 ist nicht erlaubt.', `a tab in a row: "${told}"`);
  check(await page.$eval('#blatt', (frame) => frame.hidden), 'a sheet was made with a tab in a row');
  await page.close();
}

// Wrong values in an address: the message beside their field, as for a
// typed entry, and no sheet; a key given twice is wrong too. A link to
// long work asks before it starts.
{
  const cases = [
    ['gruppen=7', 'gruppen', '„7“ ist hier keine mögliche Angabe'],
    ['verschieben=20', 'verschieben', '„20“ ist hier keine mögliche Angabe'],
    ['weg=KURZ', 'weg', '„KURZ“ ist hier keine mögliche Angabe'],
    ['anzahl=zw%C3%B6lf', 'anzahl', 'Bitte eine ganze Zahl von 1 bis 1000 eingeben.'],
    ['untere=-5&untere=-4', 'untere', 'Diese Angabe steht in der Adresse mehr als einmal.'],
    // A control character never reaches the program: a NUL would end its
    // argument there and begin another.
    ['funktionen=x%5E2%00--titel%3DINJ', 'funktionen', 'Zeile 1: das Steuerzeichen U+0000 an Stelle 4 ist nicht erlaubt.'],
    ['funktionen=x%5E2&titel=A%01B', 'titel', 'Der Titel darf keine Steuerzeichen enthalten (U+0001 an Stelle 2).'],
    [`funktionen=x%5E2&titel=${'a'.repeat(1001)}`, 'titel', 'Der Titel ist länger als 1000 Zeichen.'],
    // Counted before a row is made, so the page answers at once.
    [`aufgaben=${Array(4000).fill('3').join('%0A')}`, 'aufgaben', 'Die Adresse nennt 4000 Aufgaben; höchstens 50 sind möglich.'],
    [`funktionen=${Array(1001).fill('x').join('%0A')}`, 'funktionen', 'Bitte höchstens 1000 Funktionen eingeben.'],
  ];
  for (const [address, id, text] of cases) {
    const page = await openPage(`${pageUrl}#${address}`);
    await page.waitForFunction((field) => document.getElementById(`${field}-fehler`).textContent !== '',
      { timeout: 5000 }, id);
    const shown = await page.$eval(`#${id}-fehler`, (element) => element.textContent);
    check(shown.startsWith(text), `#${address}: message "${shown}"`);
    check(await page.$eval('#blatt', (frame) => frame.hidden), `#${address}: a sheet was shown`);
    await page.close();
  }
  // Many own functions from a link are long work as well.
  const many = await openPage(`${pageUrl}#funktionen=${Array(900).fill('x%5E4-4x%5E3%2B2x-17').join('%0A')}`);
  await many.waitForSelector('#nachfrage:not([hidden])', { timeout: 5000 });
  const asked = await many.$eval('#meldung', (element) => element.textContent);
  check(asked.startsWith('900 eigene Funktionen; das dauert etwa') && asked.includes('Soll das Blatt trotzdem erstellt werden?'),
    `a link to 900 own functions: "${asked}"`);
  check(await many.$eval('#arbeit', (element) => element.hidden), 'a link to many own functions started without asking');
  await many.close();
  const page = await openPage(`${pageUrl}#untere=-1000&obere=1000`);
  await page.waitForSelector('#nachfrage:not([hidden])', { timeout: 5000 });
  check((await page.$eval('#meldung', (element) => element.textContent)).includes('Soll das Blatt trotzdem erstellt werden?'),
    'a link to long work does not ask');
  await new Promise((wait) => setTimeout(wait, 500));
  check(await page.$eval('#arbeit', (element) => element.hidden), 'a link started long work without asking');
  await page.click('#nicht-erstellen');
  // Gone from sight, not only marked hidden.
  check(await page.$eval('#nachfrage', (element) => getComputedStyle(element).display === 'none'),
    '"Nicht erstellen" left the question in sight');
  await page.close();
}

// The generator's dialogue in the terminal.
async function session(keys, shows = '') {
  const page = await openPage();
  await page.click('#reiter-generator');
  await page.waitForFunction(
    () => document.querySelector('#terminal .xterm-rows')?.textContent.includes('(j/n)?'));
  for (const key of keys) {
    if (key.startsWith('#')) await page.click(key);
    else if (key.length === 1) await page.keyboard.type(key);
    else if (key === 'Ctrl-D') {
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyD');
      await page.keyboard.up('Control');
    } else await page.keyboard.press(key);
  }
  await page.waitForFunction(
    () => document.getElementById('generator-meldung').textContent.startsWith('Der Generator ist fertig'),
    { timeout: 20000 });
  // The terminal draws what the program wrote last a frame later: wait for
  // it (a while on a busy machine) before reading the screen.
  await page.waitForFunction(
    (text) => document.querySelector('#terminal .xterm-rows').textContent.includes(text),
    { timeout: 10000 }, shows).catch(() => {});
  const screen = await page.$eval('#terminal .xterm-rows', (element) => element.textContent);
  // The keyboard leaves the terminal with Tab.
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement.id) === 'weiter',
    'Tab does not lead out of the terminal');
  const saved = await downloaded(page, 'sitzung-speichern');
  await page.close();
  return { screen, saved: saved.bytes };
}
{
  // Bounds edited with Backspace, three pauses, then the end of input.
  const keys = ['j', 'Enter', '-', '3', '3', 'Backspace', 'Enter', '3', 'Enter',
    'Enter', 'Enter', 'Enter', 'Ctrl-D'];
  const { saved } = await session(keys);
  const expected = native(generator, [], 'j\n-3\n3\n\n\n\n');
  check(saved.equals(expected), `the session of -3..3 differs from the program's (${saved.length} and ${expected.length} bytes)`);
}
{
  // On a touch screen: "Weiter" and "Eingabe beenden" are Enter and Ctrl-D.
  const keys = ['j', '#weiter', '-', '3', '#weiter', '3', '#weiter', '#weiter', '#weiter', '#weiter',
    '#eingabe-beenden'];
  const { saved } = await session(keys);
  check(saved.equals(native(generator, [], 'j\n-3\n3\n\n\n\n')),
    'the buttons give another session than the keys');
}
{
  // Only the zero polynomial: its Latin-1 "ö" shows as ö.
  const { screen, saved } = await session(['j', 'Enter', '0', 'Enter', '0', 'Enter', 'Enter', 'Enter'],
    'unendlich viele Lösungen');
  check(saved.equals(native(generator, [], 'j\n0\n0\n\n\n')), 'the session of 0..0 differs from the program\'s');
  check(saved.includes(Buffer.from('L\xf6sungen', 'latin1')), 'the session is not Latin-1');
  check(screen.includes('unendlich viele Lösungen'), 'the terminal does not show "Lösungen"');
}

{
  // Control characters typed or pasted show as ^X or U+FFFD, and do not act
  // on the terminal: CSI (U+009B) 2J would clear the screen.
  const page = await openPage();
  await page.click('#reiter-generator');
  await page.waitForFunction(
    () => document.querySelector('#terminal .xterm-rows')?.textContent.includes('(j/n)?'));
  await page.keyboard.sendCharacter('\u009b2J\u0001');
  await new Promise((wait) => setTimeout(wait, 300));
  const screen = await page.$eval('#terminal .xterm-rows', (element) => element.textContent);
  check(screen.includes('(j/n)?') && screen.includes('\uFFFD2J^A'), `control characters echoed as "${screen.slice(-200)}"`);
  await page.close();
}

{
  // A session of 700 MB (-100..100) runs to its end: the program waits
  // for the terminal, the saved session is cut with a word, and the
  // browser's memory stays small.
  const page = await openPage();
  await page.click('#reiter-generator');
  await page.waitForFunction(
    () => document.querySelector('#terminal .xterm-rows')?.textContent.includes('(j/n)?'));
  for (const key of ['j', 'Enter', '-', '1', '0', '0', 'Enter', '1', '0', '0', 'Enter']) {
    if (key.length === 1) await page.keyboard.type(key); else await page.keyboard.press(key);
  }
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyD');
  await page.keyboard.up('Control');
  const started = Date.now();
  await page.waitForFunction(
    () => document.getElementById('generator-meldung').textContent.startsWith('Der Generator ist fertig'),
    { timeout: 400000, polling: 1000 });
  const seconds = (Date.now() - started) / 1000;
  const screen = await page.$eval('#terminal .xterm-rows', (element) => element.textContent);
  const count = execFileSync('/bin/sh', ['-c', `printf 'j\\n-100\\n100\\n' | '${generator}' | tail -c 100`])
    .toString().match(/Anzahl Aufgaben = (\d+)/)[1];
  check(screen.includes(`Anzahl Aufgaben = ${count}`), `the end of the session is not shown: "${screen.slice(-300)}"`);
  const said = await page.$eval('#sitzung-meldung', (element) => element.textContent);
  check(said.startsWith('Die Sitzung ist länger als 64 MB'), `the cut session is not told: "${said}"`);
  const saved = await downloaded(page, 'sitzung-speichern');
  check(saved.bytes.length === 64 * 1024 * 1024, `the saved session has ${saved.bytes.length} bytes`);
  const cdp = await page.createCDPSession();
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const heap = metrics.find((metric) => metric.name === 'JSHeapUsedSize').value;
  console.log(`session of -100..100: ${seconds.toFixed(0)} s, page heap afterwards ${(heap / 1048576).toFixed(0)} MB`);
  check(heap < 400 * 1048576, `the page holds ${heap} bytes after the session`);
  await page.close();
}

await finish(browser, 'page checks passed');
