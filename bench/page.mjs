// The page against the native program: a 12-exercise random sheet of the
// bounds -100 and 100, made through the page's form in headless Chromium
// (from the click to the finished sheet) and by
// `aufgabenblatt --grenzen=-100,100 -n 12 --zufall=1` as a process. Runs
// alternate; medians of each and of the pairwise ratios are printed, and
// the first sheet after opening the page on its own. Also checks that both
// made the same bytes and prints the WebAssembly memory for -5..5 and
// -100..100.
// Usage: node bench/page.mjs PAGE NATIVE_AUFGABENBLATT [RUNS]
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, native, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
const nativeArguments = ['--grenzen=-100,100', '-n', '12', '--zufall=1'];

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--headless=new'],
});
try {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForSelector('html[data-bereit]');

  const makeSheet = (lower, upper) => page.evaluate((u, o) => new Promise((resolve) => {
    const set = (id, value) => {
      const field = document.getElementById(id);
      field.value = value;
      field.dispatchEvent(new Event('input'));
    };
    set('untere', u);
    set('obere', o);
    set('anzahl', '12');
    set('startwert', '1');
    const started = performance.now();
    document.addEventListener('blatt-fertig', (event) => resolve({
      seconds: (performance.now() - started) / 1000, memory: event.detail.memory,
      sheet: Array.from(event.detail.sheet ?? []),
    }), { once: true });
    document.getElementById('erstellen').click();
  }), String(lower), String(upper));

  const nativeSeconds = () => {
    const started = process.hrtime.bigint();
    const sheet = execFileSync(native, nativeArguments, { maxBuffer: 1 << 28 });
    return { seconds: Number(process.hrtime.bigint() - started) / 1e9, sheet };
  };

  const first = await makeSheet(-100, 100);
  const pageTimes = [];
  const nativeTimes = [];
  const ratios = [];
  for (let i = 0; i < runs; ++i) {
    const inPage = await makeSheet(-100, 100);
    const byProgram = nativeSeconds();
    if (Buffer.compare(Buffer.from(inPage.sheet), byProgram.sheet) !== 0) {
      throw new Error('the page and the program made different sheets');
    }
    pageTimes.push(inPage.seconds);
    nativeTimes.push(byProgram.seconds);
    ratios.push(inPage.seconds / byProgram.seconds);
  }
  const small = await makeSheet(-5, 5);
  const wide = await makeSheet(-100, 100);
  const ms = (s) => `${(s * 1000).toFixed(1)} ms`;
  console.log(`page (form to finished sheet), median of ${runs}: ${ms(median(pageTimes))}`);
  console.log(`native aufgabenblatt ${nativeArguments.join(' ')}, median of ${runs}: ${ms(median(nativeTimes))}`);
  console.log(`ratio page / native, median of the pairs: ${median(ratios).toFixed(2)}`);
  console.log(`first sheet after opening the page: ${ms(first.seconds)}`);
  console.log(`WebAssembly memory: ${small.memory} bytes for -5..5, ${wide.memory} bytes for -100..100`);
} finally {
  await browser.close();
}
