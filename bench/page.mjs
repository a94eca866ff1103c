// The page against the native program, in headless Chromium:
//  - its start: from opening the page until the form answers (the scripts
//    unpacked and wired), median over several openings;
//  - a 12-exercise random sheet of the bounds -100 and 100, and a class
//    test of built exercises (--grad=3,4 -n 3 --gruppen=2 --teile=alle
//    --klassenarbeit), each made through the form (from the click to the
//    finished sheet) and by the native aufgabenblatt as a process; runs
//    alternate, medians of each and of the pairwise ratios are printed,
//    and both must make the same bytes;
//  - the first sheet after opening the page, and the WebAssembly memory for
//    -5..5 and -100..100.
// Usage: node bench/page.mjs PAGE NATIVE_AUFGABENBLATT [RUNS]
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, native, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
const ms = (s) => `${(s * 1000).toFixed(1)} ms`;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless=new'],
});
try {
  const starts = [];
  for (let i = 0; i < runs; ++i) {
    const opened = await browser.newPage();
    await opened.goto(pathToFileURL(pagePath).href);
    // A page from before the mark ran its script while it was parsed.
    await opened.waitForFunction(() => performance.getEntriesByName('seite-bereit').length > 0 ||
      performance.getEntriesByType('navigation')[0]?.loadEventEnd > 0);
    starts.push(await opened.evaluate(() => (performance.getEntriesByName('seite-bereit')[0]?.startTime ??
      performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd)) / 1000);
    await opened.close();
  }
  console.log(`start of the page until the form answers, median of ${runs}: ${ms(median(starts))}`);

  const page = await browser.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForSelector('html[data-bereit]');

  const makeSheet = (fields) => page.evaluate((values) => new Promise((resolve) => {
    for (const [id, value] of Object.entries(values)) {
      const field = document.getElementById(id);
      field.value = value;
      field.dispatchEvent(new Event(field.tagName === 'SELECT' ? 'change' : 'input'));
    }
    const started = performance.now();
    document.addEventListener('blatt-fertig', (event) => resolve({
      seconds: (performance.now() - started) / 1000, memory: event.detail.memory,
      sheet: Array.from(event.detail.sheet ?? []),
    }), { once: true });
    document.getElementById('erstellen').click();
  }), fields);

  const nativeRun = (args) => {
    const started = process.hrtime.bigint();
    const sheet = execFileSync(native, args, { maxBuffer: 1 << 28 });
    return { seconds: Number(process.hrtime.bigint() - started) / 1e9, sheet };
  };

  const family = (lower, upper) => ({
    quelle: 'familie', untere: String(lower), obere: String(upper), anzahl: '12', startwert: '1',
    umfang: 'punkte', gruppen: '1', klassenarbeit: 'nein',
  });
  const comparisons = [
    { name: 'random sheet -100..100', fields: family(-100, 100),
      args: ['--grenzen=-100,100', '-n', '12', '--zufall=1'] },
    { name: 'class test of built exercises', fields: {
      quelle: '3,4', werte: 'klassenarbeit', anzahl: '3', startwert: '1', umfang: 'alle', gruppen: '2',
      klassenarbeit: 'ja' },
    args: ['--grad=3,4', '-n', '3', '--zufall=1', '--teile=alle', '--gruppen=2', '--klassenarbeit'] },
  ];
  const first = await makeSheet(comparisons[0].fields);
  for (const { name, fields, args } of comparisons) {
    const pageTimes = [];
    const nativeTimes = [];
    const ratios = [];
    for (let i = 0; i < runs; ++i) {
      const inPage = await makeSheet(fields);
      const byProgram = nativeRun([...args, '--titel=Kurvendiskussion']);
      if (Buffer.compare(Buffer.from(inPage.sheet), byProgram.sheet) !== 0) {
        throw new Error(`${name}: the page and the program made different sheets`);
      }
      pageTimes.push(inPage.seconds);
      nativeTimes.push(byProgram.seconds);
      ratios.push(inPage.seconds / byProgram.seconds);
    }
    console.log(`${name}: page (form to finished sheet) ${ms(median(pageTimes))}, native ` +
      `aufgabenblatt ${args.join(' ')} ${ms(median(nativeTimes))}, ratio page / native ` +
      `${median(ratios).toFixed(2)} (medians of ${runs})`);
  }
  const small = await makeSheet(family(-5, 5));
  const wide = await makeSheet(family(-100, 100));
  console.log(`first sheet after opening the page: ${ms(first.seconds)}`);
  console.log(`WebAssembly memory: ${small.memory} bytes for -5..5, ${wide.memory} bytes for -100..100`);
} finally {
  await browser.close();
}
