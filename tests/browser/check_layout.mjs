// Opens a worksheet in headless Chromium and checks how it lays out:
//  - on a phone's width (390 px) nothing is wider than the screen, the
//    content keeps a margin from the edge, the first graph stands between
//    its function and its steps, and no formula step is broken across lines;
//  - on a tablet's width (1024 px) the graph stands beside the first steps,
//    the later ones use the whole width under it;
//  - printed, the sheet gives the same pages and text as the same sheet
//    without its screen styles, so that those change nothing on paper; no
//    bracket and no step of a formula is broken across lines in print, and
//    none is wider than the text;
//  - for screen readers, every formula shown is hidden and spoken instead
//    by its line with MathML, which Chromium parses and sets, and which
//    holds the same signs; axe-core finds no accessibility violation.
//
// Usage: node check_layout.mjs SHEET.html SCRATCH_FOLDER BRACKETS.html AXE.js
// (BRACKETS a sheet with many brackets, printed for the brackets alone;
// AXE axe-core's axe.min.js)
// Every request to anything but the sheet's own file fails.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, finish, launchChromium, pageWithRequestsOnlyTo } from './chromium.mjs';

const [sheetPath, scratch, bracketsPath, axePath] = process.argv.slice(2);
mkdirSync(scratch, { recursive: true });
const sheetUrl = pathToFileURL(resolve(sheetPath)).href;

const browser = await launchChromium(scratch);

async function openPage(url, width, withScripts = false) {
  const page = await pageWithRequestsOnlyTo(browser, (address) => /^(file|data):/.test(address));
  // The sheet forbids every script; axe-core has to run inside it.
  if (withScripts) await page.setBypassCSP(true);
  await page.setViewport({ width, height: 844 });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Measures what the checks need, in CSS pixels.
function measure() {
  const box = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width };
  };
  const textBox = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element.querySelector('[aria-hidden="true"]') ?? element);
    const r = range.getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width };
  };
  const solution = document.querySelector('.loesung');
  // What is drawn: an element without area (an SVG definition) is not, nor
  // what is only spoken (clipped to a pixel).
  const content = [...document.querySelectorAll('main *')].filter((e) => !e.closest('.vorgelesen')).map(box)
    .filter((b) => b.width > 0 && b.bottom > b.top);
  return {
    viewport: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    leftmost: Math.min(...content.map((b) => b.left)),
    rightmost: Math.max(...content.map((b) => b.right)),
    text: box(solution.querySelector('.text')),
    function: box(solution.querySelector('.funktion')),
    firstPart: box(solution.querySelector('h3')),
    // Where the text of the first and the last step stands (a float narrows
    // the lines, not the boxes).
    firstStep: textBox(solution.querySelector('li')),
    steps: [...solution.querySelectorAll('li')].map(textBox),
    graph: box(solution.querySelector('svg.graph')),
    formulas: document.querySelectorAll('.formel').length,
    brokenFormulas: [...document.querySelectorAll('.formel')]
      // (A box per piece of text or inner span, all on one line.)
      .filter((f) => new Set([...f.getClientRects()].map((r) => Math.round(r.bottom))).size !== 1)
      .map((f) => f.textContent),
  };
}

const margin = 8;

{
  const page = await openPage(sheetUrl, 390);
  const m = await page.evaluate(measure);
  check(m.scrollWidth <= m.viewport,
    `at 390 px the page scrolls sideways (${m.scrollWidth} > ${m.viewport})`);
  check(m.leftmost >= margin && m.rightmost <= m.viewport - margin,
    `at 390 px the content touches the edge (${m.leftmost} .. ${m.rightmost})`);
  check(m.graph.top >= m.function.bottom - 1 && m.graph.bottom <= m.firstPart.top + 1,
    `at 390 px the first graph does not stand between its function and its steps (${m.graph.top}..${
      m.graph.bottom}, function to ${m.function.bottom}, steps from ${m.firstPart.top})`);
  check(m.graph.width >= 0.8 * m.text.width,
    `at 390 px the first graph is not at full width (${m.graph.width} of ${m.text.width})`);
  check(m.formulas > 50, `too few formulas in the sample (${m.formulas})`);
  check(m.brokenFormulas.length === 0,
    `at 390 px formulas break inside: ${m.brokenFormulas.slice(0, 5).join(' | ')}`);
  await page.screenshot({ path: join(scratch, 'phone.png'), fullPage: false });
  console.log(`390 px: ${m.formulas} formulas, content ${m.leftmost}..${m.rightmost}`);
  await page.close();
}

{
  const page = await openPage(sheetUrl, 1024);
  const m = await page.evaluate(measure);
  check(m.scrollWidth <= m.viewport, `at 1024 px the page scrolls sideways`);
  // Beside the first steps, at the right; the last ones under it across
  // the whole width.
  check(m.graph.right >= m.text.right - 1 && m.firstStep.top < m.graph.bottom
    && m.firstStep.right <= m.graph.left + 1,
  `at 1024 px the first graph does not stand beside the first steps`);
  const under = m.steps.filter((step) => step.top >= m.graph.bottom);
  check(under.length > 0 && Math.max(...under.map((step) => step.right)) > m.graph.left,
    `at 1024 px the steps under the graph do not use the whole width`);
  console.log(`1024 px: text ${m.text.left}..${m.text.right}, graph from ${m.graph.left}`);
  await page.close();
}

// Printed, a bracket of a formula stands on one line: "(x³ − 7x² + 21x − 27)",
// and so does each step of a formula, which breaks only between its steps;
// none is wider than the text.
for (const [url, manyBrackets] of [[pathToFileURL(resolve(bracketsPath)).href, true], [sheetUrl, false]]) {
  // A4 less the page's margins
  const page = await openPage(url, 658);
  await page.emulateMediaType('print');
  const found = await page.evaluate(() => {
    const right = document.querySelector('main').getBoundingClientRect().right;
    return [...document.querySelectorAll('.klammer, .formel')].map((k) => ({
      text: k.textContent, kind: k.className,
      lines: new Set([...k.getClientRects()].map((r) => Math.round(r.bottom))).size,
      wide: k.getBoundingClientRect().right > right + 1,
    }));
  });
  const brackets = found.filter((b) => b.kind === 'klammer');
  const broken = found.filter((b) => b.lines !== 1).map((b) => b.text);
  const wide = found.filter((b) => b.wide).map((b) => b.text);
  check(!manyBrackets || brackets.length > 100, `too few brackets in the sample (${brackets.length})`);
  check(broken.length === 0, `printed, formulas break inside a step: ${broken.slice(0, 5).join(' | ')}`);
  check(wide.length === 0, `printed, steps wider than the text: ${wide.slice(0, 5).join(' | ')}`);
  console.log(`printed: ${brackets.length} brackets and ${found.length - brackets.length} steps, each on one line`);
  await page.close();
}

// The print of the sheet, and of the sheet without its screen styles: page
// for page the same text.
async function printedPages(url, stripScreenStyles, name) {
  const page = await openPage(url, 1024);
  if (stripScreenStyles) {
    await page.evaluate(() => {
      for (const sheet of document.styleSheets) {
        for (let i = sheet.cssRules.length - 1; i >= 0; i -= 1) {
          const rule = sheet.cssRules[i];
          if (rule instanceof CSSMediaRule && rule.media.mediaText.includes('screen')) {
            sheet.deleteRule(i);
          }
        }
      }
    });
  }
  const pdf = join(scratch, `${name}.pdf`);
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: false });
  await page.close();
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  const pages = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
  const texts = [];
  for (let p = 1; p <= pages; p += 1) {
    texts.push(execFileSync('pdftotext', ['-enc', 'UTF-8', '-layout', '-f', `${p}`, '-l', `${p}`,
      pdf, '-'], { encoding: 'utf8' }));
  }
  return texts;
}

// Every line with a formula is there twice: shown (hidden from screen
// readers) and spoken, with MathML. Chromium parses the MathML as MathML
// and sets it (made visible for the measurement), and the spoken line has
// the signs of the shown one, once powers, fractions and roots are read as
// their parts.
async function checkSpokenFormulas(url, name) {
  const page = await openPage(url, 1024, true);
  const found = await page.evaluate(() => {
    const flat = (text) => text.replace(/[\s\u00A0/\u221A]/g, '')
      .replace(/[\u2070\u00B9\u00B2\u00B3\u2074-\u2079]/g,
        (digit) => String('\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079'.indexOf(digit)))
      .replace(/[\u2070-\u2089\u2044]/g, '');
    const faults = [];
    const formulas = document.querySelectorAll('.formel, .funktion');
    for (const formula of formulas) {
      const shown = formula.closest('[aria-hidden="true"]') ?? formula.querySelector('[aria-hidden="true"]');
      const spoken = shown?.nextElementSibling;
      if (!shown || !spoken || !spoken.classList.contains('vorgelesen') || !spoken.querySelector('math')) {
        faults.push(`a formula without MathML: ${formula.textContent}`);
      }
    }
    const spokenLines = [...document.querySelectorAll('.vorgelesen')];
    for (const spoken of spokenLines) spoken.classList.remove('vorgelesen');
    let measured = 0;
    for (const math of document.querySelectorAll('math')) {
      if (!(math instanceof MathMLElement)) faults.push('a math element not parsed as MathML');
      if (math.getBoundingClientRect().width <= 0) faults.push(`a formula not set: ${math.textContent}`);
      for (const fraction of math.querySelectorAll('mfrac')) {
        const [top, bottom] = [...fraction.children].map((part) => part.getBoundingClientRect());
        if (!(top.bottom <= bottom.top + 1)) faults.push(`a fraction not set above its line: ${fraction.textContent}`);
      }
      measured += 1;
    }
    for (const spoken of spokenLines) {
      const shown = spoken.previousElementSibling;
      if (flat(shown.textContent) !== flat(spoken.textContent)) {
        faults.push(`spoken "${spoken.textContent}" for shown "${shown.textContent}"`);
      }
      spoken.classList.add('vorgelesen');
    }
    return { faults, formulas: formulas.length, measured };
  });
  for (const fault of found.faults.slice(0, 10)) check(false, `${name}: ${fault}`);
  check(found.measured > 0, `${name}: no MathML at all`);
  console.log(`${name}: ${found.formulas} formulas, ${found.measured} MathML formulas set`);
  // axe-core, from npm ci, run inside the sheet.
  await page.addScriptTag({ content: readFileSync(axePath, 'utf8') });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.length} (${v.nodes[0].target.join(' ')})`));
  for (const violation of violations) check(false, `${name}: axe-core: ${violation}`);
  await page.close();
}

await checkSpokenFormulas(sheetUrl, 'sheet');
await checkSpokenFormulas(pathToFileURL(resolve(bracketsPath)).href, 'brackets');

const printed = await printedPages(sheetUrl, false, 'sheet');
const plain = await printedPages(sheetUrl, true, 'plain');
check(printed.length === plain.length,
  `printed pages differ: ${printed.length} with the screen styles, ${plain.length} without`);
for (let p = 0; p < Math.min(printed.length, plain.length); p += 1) {
  check(printed[p] === plain[p], `printed page ${p + 1} differs from the sheet without screen styles`);
}
console.log(`printed: ${printed.length} pages, the same with and without screen styles`);

await finish(browser, 'layout checks passed');
