// How long the field window's pictures take in headless chromium, from its
// "Расчет" to the profile and the 201 × 201 map of both models drawn: a
// measurement to run by hand (under taskset for a given number of cores),
// not a test.
//   node field_map_time.mjs <folder with tolvex.html ...> [runs]
// from the build tree's copy beside the test's packages, for instance on
// two cores:
//   taskset -c 6,7 node build/wasm/web/tests/node/field_map_time.mjs build/web
import { launchChromium, openPage } from './page_driver.mjs';

const runs = Number(process.argv[3] ?? 5);
const browser = await launchChromium();
const page = await openPage(browser);
await page.setViewportSize({ width: 1400, height: 1000 });

// Resolves with the time of the next pictures, from the action's start.
const timed = (action) => page.evaluate((act) => new Promise((resolve) => {
  document.getElementById('fField').addEventListener('tolvex:pictures',
    (event) => resolve(event.detail), { once: true });
  if (act === 'open') {
    document.dispatchEvent(new KeyboardEvent('keydown', { code: 'KeyF', ctrlKey: true, bubbles: true }));
  } else {
    document.getElementById('fField-bCalc').click();
  }
}), action);

const first = await timed('open');
const times = [];
for (let i = 0; i < runs; ++i) times.push((await timed('calculate')).milliseconds);
times.sort((a, b) => a - b);
const workers = first.workers ?? 1;
console.log(`first opening ${first.milliseconds.toFixed(0)} ms (the workers' start included); ` +
  `"Расчет" to the pictures: median ${times[Math.floor(runs / 2)].toFixed(0)} ms of ${runs} ` +
  `(${times.map((t) => t.toFixed(0)).join(', ')}), ${workers} worker(s), ` +
  `navigator.hardwareConcurrency ${await page.evaluate(() => navigator.hardwareConcurrency)}`);
await browser.close();
