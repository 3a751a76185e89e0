// Takes the README's picture of the page: tolvex.html in headless chromium,
// offline, after one "Расчет".
//   node screenshot.mjs <folder of tolvex.html> <png>
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [site, out] = process.argv.slice(2);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
const context = await browser.newContext({ offline: true, viewport: { width: 890, height: 800 } });
const page = await context.newPage();
await page.goto(pathToFileURL(path.resolve(site, 'tolvex.html')).href);
await page.waitForSelector('body[data-ready="true"]');
await page.click('#bCalc');
await page.screenshot({ path: out });
await browser.close();
