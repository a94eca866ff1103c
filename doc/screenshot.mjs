// Takes the README's pictures of the page in headless Chromium: the form
// with a sheet made from it, and the generator's dialogue in its terminal.
// Usage: node doc/screenshot.mjs build/web/aufgabengenerator.html doc
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagePath, folder] = process.argv.slice(2);
const url = pathToFileURL(resolve(pagePath)).href;
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 1300 });
  await page.goto(`${url}#quelle=3%2C4&werte=klassenarbeit&anzahl=8&startwert=2026&titel=Kurvendiskussion`);
  await page.evaluate(() => new Promise((done) => {
    document.addEventListener('blatt-fertig', done, { once: true });
  }));
  await new Promise((done) => setTimeout(done, 500));
  // The form above the sheet, which the page has scrolled into sight.
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(folder, 'seite-arbeitsblatt.png') });

  const dialogue = await browser.newPage();
  await dialogue.setViewport({ width: 1100, height: 820 });
  await dialogue.goto(url);
  await dialogue.click('#reiter-generator');
  await dialogue.waitForFunction(
    () => document.querySelector('#terminal .xterm-rows')?.textContent.includes('(j/n)?'));
  for (const key of ['j', 'Enter', '-', '2', 'Enter', '2', 'Enter', 'Enter']) {
    if (key.length === 1) await dialogue.keyboard.type(key); else await dialogue.keyboard.press(key);
    // As a person types: after each answer the next question is there.
    if (key === 'Enter') await new Promise((done) => setTimeout(done, 300));
  }
  await new Promise((done) => setTimeout(done, 500));
  await dialogue.screenshot({ path: join(folder, 'seite-generator.png') });
} finally {
  await browser.close();
}
