// What the browser checks share: Debian's Chromium started headless with a
// fresh profile and no background traffic, pages on which every request
// that a check does not allow fails (and counts as a failed check), and the
// count of failed checks that decides the exit status.
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

let failures = 0;

export function check(condition, message) {
  if (!condition) {
    console.error(`FAILED: ${message}`);
    failures += 1;
  }
}

export function launchChromium(scratch) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: join(scratch, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A new page on which only requests whose address `allowed` accepts go out.
export async function pageWithRequestsOnlyTo(browser, allowed) {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (allowed(request.url())) {
      request.continue();
    } else {
      check(false, `blocked request: ${request.url()}`);
      request.abort();
    }
  });
  return page;
}

// Closes the browser and ends the process: status 1 after any failed check.
export async function finish(browser, passed) {
  await browser.close();
  if (failures > 0) {
    console.error(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log(passed);
}
