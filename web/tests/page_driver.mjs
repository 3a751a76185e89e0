// What the page's tests share: Debian's headless chromium, offline, and the
// page opened from disk and ready.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

// The folder with index.html, tolvex.html, tolvex.js and tolvex.wasm.
export const site = path.resolve(process.argv[2] ?? process.env.TOLVEX_WEB_DIR ?? '');
export const standalone = pathToFileURL(path.join(site, 'tolvex.html')).href;

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// A fresh, offline page in the given language, opened from disk and ready;
// every request it makes goes to `requests`.
export async function openPage(browser, locale = 'en-US', url = standalone, requests = []) {
  const context = await browser.newContext({ locale, offline: true });
  const page = await context.newPage();
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

export async function values(page, ids) {
  return page.evaluate((list) =>
    Object.fromEntries(list.map((id) => [id, document.getElementById(id).value])), ids);
}
