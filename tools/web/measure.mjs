// Measures the web build in headless Chromium at 1280×720, served from this machine:
//   - the download: every file the page loads, gzipped at level 9 as a server would send it;
//   - the first game frame: from the start of navigation until the game's state first
//     counts a frame, in a fresh browser profile each time (median of RUNS loads);
//   - the whole browser's CPU seconds per second (every Chromium process) standing in the
//     main menu for SECONDS_PER_RUN seconds, from 5 s after it started (so it has come to rest).
//   node tools/web/measure.mjs build-web      (RUNS=9 SECONDS_PER_RUN=10)
import { readFileSync, readdirSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { chromiumOptions, serve } from "./serve.mjs";

const root = process.argv[2] || "build-web";
const runs = Number(process.env.RUNS || 9);
const seconds = Number(process.env.SECONDS_PER_RUN || 10);
const viewport = { width: 1280, height: 720 };
const kTicksPerSecond = 100;

const downloaded = ["index.html", "page.css", "page.js", "leapling.js", "leapling.wasm", "leapling.data",
                    "leapling-later.js", "leapling-later.data"];

function gzippedBytes(file) {
  return gzipSync(readFileSync(join(root, file)), { level: 9 }).length;
}

// The CPU ticks of every process below this one (the browser and its helpers).
function descendantTicks() {
  const parents = new Map(), ticks = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch {}
  }
  let total = 0;
  for (const [pid, own] of ticks) {
    for (let up = parents.get(pid); up; up = parents.get(up)) {
      if (up === process.pid) {
        total += own;
        break;
      }
    }
  }
  return total;
}

// Notes when the game's state first counts a frame, checking at every display refresh.
function noteFirstFrame() {
  window.leaplingFirstFrame = null;
  const look = () => {
    let state = null;
    try {
      state = window.Module && Module.leaplingState ? Module.leaplingState() : null;
    } catch {}
    if (state && state.frames >= 1) window.leaplingFirstFrame = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function firstFrameSeconds(browser, url) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.addInitScript(noteFirstFrame);
  await page.goto(url);
  await page.waitForFunction(() => window.leaplingFirstFrame !== null, null, { timeout: 60000 });
  const ms = await page.evaluate(() => window.leaplingFirstFrame);
  await context.close();
  return ms / 1000;
}

async function idleMenu(browser, url) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => {
    try {
      const state = Module.leaplingState();
      return state && state.scene === 0 && state.time > 5;
    } catch {
      return false;  // the game is still loading
    }
  }, null, { timeout: 60000, polling: 500 });
  const framesBefore = await page.evaluate(() => Module.leaplingState().frames);
  const ticksBefore = descendantTicks();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const ticks = descendantTicks() - ticksBefore;
  const frames = (await page.evaluate(() => Module.leaplingState().frames)) - framesBefore;
  await context.close();
  return { cpu: ticks / kTicksPerSecond / seconds, fps: frames / seconds };
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const server = await serve(root);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch(chromiumOptions());
try {
  let total = 0;
  for (const file of downloaded) {
    const bytes = gzippedBytes(file);
    total += bytes;
    console.log(`${file.padEnd(16)} ${(bytes / 1e6).toFixed(2)} MB gzipped`);
  }
  console.log(`${"download".padEnd(16)} ${(total / 1e6).toFixed(2)} MB gzipped`);
  const firsts = [];
  for (let i = 0; i < runs; ++i) firsts.push(await firstFrameSeconds(browser, url));
  console.log(`first game frame ${median(firsts).toFixed(2)} s (median of ${runs}; ` +
              `${Math.min(...firsts).toFixed(2)}–${Math.max(...firsts).toFixed(2)})`);
  const idle = await idleMenu(browser, url);
  console.log(`idle main menu   ${idle.cpu.toFixed(2)} CPU-s/s for the whole browser, ` +
              `${idle.fps.toFixed(0)} frames a second`);
} finally {
  await browser.close();
  server.close();
}
