// Plays the web build in headless Chromium as a phone would: taps through the main menu and
// the character choice into level 1 with touch events, hides and shows the page, reloads it
// and checks that the progress is still there; then, with the second package (the levels'
// pictures) held back, that level 1 waits for it; with it failing on the way (an overloaded
// server, a dropped connection, a stall), that it still comes; and with a server that never
// sends it, that the player is told so and can try again or go back to the menu; that a
// refused write to the browser's storage is tried again, that a page hidden for good (no
// further frame) has its progress written back, and that saved progress which could not be
// read back is never written over. Writes screenshots into the build folder.
//   node tools/web/play-test.mjs build-web
import { join } from "node:path";
import { chromium } from "playwright-core";
import { chromiumOptions, serve } from "./serve.mjs";

const root = process.argv[2] || "build-web";

let passed = 0, failed = 0;
function check(what, ok, detail = "") {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}${detail ? " (" + detail + ")" : ""}`);
  ok ? ++passed : ++failed;
  return ok;
}

const state = (page) => page.evaluate(() => (window.Module && Module.leaplingState ? Module.leaplingState() : null)).catch(() => null);

async function waitFor(page, what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && test(last)) return check(what, true);
    await page.waitForTimeout(100);
  }
  const shown = await page.evaluate(() => [document.getElementById("status").textContent,
                                            document.getElementById("problem").textContent]).catch(() => []);
  check(what, false, last ? `scene ${last.scene}` : `the game never started: ${shown.join(" / ")}`);
  throw new Error("stopping: " + what);
}

async function tap(page, button) {
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    const at = await page.evaluate((name) => Module.leaplingButtonCenter(name), button);
    if (at) {
      await page.touchscreen.tap(at.x, at.y);
      return check(`tapped ${button}`, true);
    }
    await page.waitForTimeout(100);
  }
  check(`tapped ${button}`, false, "not shown");
  throw new Error("stopping: no " + button);
}

async function setHidden(page, hidden) {
  await page.evaluate((hide) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hide });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hide ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// A phone's context without the service worker (which would fetch the files past the
// server's faults), its console and its page errors kept.
// A phone's page; its service worker is blocked unless `serviceWorkers` is "allow".
async function phonePage(serviceWorkers = "block") {
  const context = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true,
                                             deviceScaleFactor: 1, serviceWorkers });
  const page = await context.newPage();
  const seen = { console: [], errors: [] };
  page.on("console", (message) => seen.console.push(message.text()));
  page.on("pageerror", (error) => seen.errors.push(error.message));
  return { context, page, seen };
}

async function intoLevel1(page, what) {
  await waitFor(page, `${what}: the main menu runs`, (s) => s.scene === 0 && s.time > 1.5);
  await tap(page, "GameButton");
  await waitFor(page, `${what}: the character choice opens`, (s) => s.scene === 16 && s.time > 1.5);
  await tap(page, "BoyButton");
}

const laterData = "/leapling-later.data";

// The levels' pictures fail three times on the way, each in its own way: they still come,
// the fourth time compressed as most servers send them.
async function flakyNetwork() {
  const answers = ["unavailable", "dropped", "stalled", "gzipped"];
  const flaky = await serve(root, (path) => (path === laterData ? answers.shift() : null));
  const { context, page, seen } = await phonePage();
  try {
    await page.goto(`http://127.0.0.1:${flaky.address().port}/`);
    await intoLevel1(page, "on a bad network");
    await waitFor(page, "on a bad network, level 1 starts once the pictures come", (s) => s.scene === 1 && s.time > 1, 60);
    const tries = seen.console.filter((line) => line.startsWith("leapling: leapling-later.data"));
    check("each failed try is logged with the file and what went wrong",
          tries.length === 3 && /status 503/.test(tries[0]) && /connection failed/.test(tries[1]) &&
            /nothing came/.test(tries[2]), tries.join(" / "));
    check("no picture was missing on a bad network", !seen.console.some((line) => line.includes("cannot be read")));
    check("no page error on a bad network", seen.errors.length === 0, seen.errors.join(" / "));
  } finally {
    await context.close();
    flaky.close();
  }
}

// A server that never sends the levels' pictures until it is mended: the waiting player
// reads why, tries again, goes back to the menu, and later plays level 1 with the choice
// made before still there.
async function deadNetwork() {
  let mended = false;
  let asked = 0;
  const dead = await serve(root, (path) => (path === laterData && !mended && ++asked ? "unavailable" : null));
  const { context, page, seen } = await phonePage();
  const shown = (id) => page.evaluate((name) => {
    const element = document.getElementById(name);
    return !element.hidden && !element.closest("[hidden]");
  }, id);
  const told = async (what) => check(what, await waitUntil(page, () => shown("offline"), 30));
  try {
    await page.goto(`http://127.0.0.1:${dead.address().port}/`);
    await intoLevel1(page, "on a dead network");
    await told("on a dead network, the waiting player is told the level cannot load");
    check("the message says what happened and what to do",
          (await page.textContent("#offline-message")) === "Can't load the level. Check your connection.");
    await page.screenshot({ path: join(root, "screenshot-offline-2532x1170.png") });
    const frames = (await state(page)).frames;
    await page.waitForTimeout(300);
    const now = await state(page);
    check("the game runs on behind the message, the level still held", now.scene === 16 && now.frames > frames);
    check("the last failure is logged with the file and its status",
          seen.console.some((line) => /after 4 tries: leapling-later.data: status 503/.test(line)));

    const before = asked;
    await page.tap("#retry");
    check("trying again shows the loading bar", (await shown("progress")) && !(await shown("offline")));
    await told("after trying again on a dead network, the player is told again");
    check("trying again fetched the pictures anew", asked > before, `${asked - before} more requests`);

    await page.tap("#back");
    await waitFor(page, "back to the menu opens the main menu", (s) => s.scene === 0 && s.time > 1);
    check("the curtain is gone over the menu", !(await shown("loading")));
    check("the choice made before is still there", (await state(page)).store.CharacterType === 1);

    mended = true;
    await tap(page, "GameButton");
    await waitFor(page, "on a mended network, the character choice or level 1 follows",
                  (s) => s.scene === 16 || s.scene === 1);
    if ((await state(page)).scene === 16) await tap(page, "BoyButton");
    await waitFor(page, "on a mended network, level 1 starts", (s) => s.scene === 1 && s.time > 1, 30);
    check("no page error on a dead network", seen.errors.length === 0, seen.errors.join(" / "));
  } finally {
    await context.close();
    dead.close();
  }
}

// Once the game has been loaded, the service worker keeps its files: a server that then
// answers with an error does not keep the player out of a level.
async function keptCopy() {
  let failing = false;
  const failed = await serve(root, (path) => (failing && path === laterData ? "unavailable" : null));
  const { context, page, seen } = await phonePage("allow");
  try {
    await page.goto(`http://127.0.0.1:${failed.address().port}/`);
    await waitFor(page, "with a service worker, the main menu runs", (s) => s.scene === 0);
    const keptThere = () => page.evaluate(async () => !!(await caches.match("leapling-later.data")));
    check("the service worker keeps the levels' pictures", await waitUntil(page, keptThere, 30));
    failing = true;
    await page.reload();
    await intoLevel1(page, "with the server failing after a first load");
    await waitFor(page, "with the server failing after a first load, level 1 starts from the kept copy",
                  (s) => s.scene === 1 && s.time > 1, 20);
    const warnings = seen.console.filter((line) => line.includes("leapling-later"));
    check("no try failed", warnings.length === 0, warnings.join(" / "));
  } finally {
    await context.close();
    failed.close();
  }
}

// The browser's storage misbehaving, set from the test: writes refused as when it is full,
// the first opens of the save folder's database failing (`#refuse-opens=N` in the address), and the page's
// frames stopped as a hidden tab's are.
function misbehavingStorage() {
  const opens = Number((/refuse-opens=(\d+)/.exec(location.hash) || [0, 0])[1]);
  window.leaplingTest = { refuseWrites: false, opensToRefuse: opens, stopFrames: false };
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    const saves = args[0] === "/save";  // emscripten opens a database of its own
    if (saves && leaplingTest.opensToRefuse > 0 && leaplingTest.opensToRefuse--) throw new DOMException("not now", "UnknownError");
    return open.apply(this, args);
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (leaplingTest.refuseWrites) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    return put.apply(this, args);
  };
  const frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (call) => (leaplingTest.stopFrames ? 0 : frame(call));
}

// The store's keys as IndexedDB holds them ({} when it holds no store).
const storedInBrowser = (page) => page.evaluate(() => new Promise((done) => {
  const request = indexedDB.open("/save");
  request.onerror = () => done({});
  request.onsuccess = () => {
    const db = request.result;
    if (!db.objectStoreNames.contains("FILE_DATA")) return done({});
    const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/store.json");
    const text = () => new TextDecoder().decode(get.result.contents);
    get.onsuccess = () => { db.close(); done(get.result ? JSON.parse(text()).keys : {}); };
    get.onerror = () => { db.close(); done({}); };
  };
}));

async function waitUntil(page, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await test()) return true;
    await page.waitForTimeout(100);
  }
  return false;
}

async function browserStorage() {
  const { context, page, seen } = await phonePage();
  await context.addInitScript(misbehavingStorage);
  const address = url + "#";
  const warned = (text) => seen.console.some((line) => line.includes(text));
  try {
    await page.goto(address);
    await waitFor(page, "with storage misbehaving: the main menu runs", (s) => s.scene === 0 && s.time > 1.5);
    await tap(page, "GameButton");
    await waitFor(page, "with storage misbehaving: the character choice opens", (s) => s.scene === 16 && s.time > 1.5);
    const before = (await state(page)).savesWrittenBack;
    await page.evaluate(() => { leaplingTest.refuseWrites = true; });
    await tap(page, "BoyButton");
    check("a write the full storage refuses is logged with why",
          await waitUntil(page, () => warned("QuotaExceededError"), 5));
    check("the game keeps the choice meanwhile", (await state(page)).store.CharacterType === 1);
    await page.evaluate(() => { leaplingTest.refuseWrites = false; });
    check("once there is room again the write is tried again and stored",
          await waitUntil(page, async () => (await state(page)).savesWrittenBack > before, 10) &&
            (await storedInBrowser(page)).CharacterType?.value === 1);

    await waitFor(page, "with storage misbehaving: level 1 starts", (s) => s.scene === 1 && s.time > 1);
    await page.evaluate(() => { leaplingTest.stopFrames = true; });
    await page.waitForTimeout(300);
    const frames = (await state(page)).frames;
    check("before the page is hidden, the level's first totals are not yet stored",
          !("TotalCoins" in (await storedInBrowser(page))));
    await setHidden(page, true);
    check("a page hidden with no further frame saves and writes its progress back at once",
          await waitUntil(page, async () => "TotalCoins" in (await storedInBrowser(page)), 5));
    check("no frame ran meanwhile", (await state(page)).frames === frames);

    await page.goto(url + "#refuse-opens=1");
    await page.reload();
    await waitFor(page, "storage that fails to open once: the progress is read back on the next try",
                  (s) => s.scene === 0 && s.store.CharacterType === 1);

    await page.goto(url + "#refuse-opens=3");
    await page.reload();
    await waitFor(page, "storage that cannot be read: the game starts all the same", (s) => s.scene === 0 && s.time > 1.5);
    check("it is logged that the progress could not be read back", warned("could not be read back"));
    await tap(page, "GameButton");
    await waitFor(page, "without the saved progress, the character choice opens", (s) => s.scene === 16 && s.time > 1.5);
    await tap(page, "GirlButton");
    await waitFor(page, "without the saved progress, level 1 starts", (s) => s.scene === 1 && s.time > 1);
    await page.waitForTimeout(2500);
    const kept = await storedInBrowser(page);
    check("the saved progress is not written over", kept.CharacterType?.value === 1, JSON.stringify(kept));
    check("no page error with storage misbehaving", seen.errors.length === 0, seen.errors.join(" / "));
  } finally {
    await context.close();
  }
}

const phone = { width: 2532, height: 1170 };
const server = await serve(root);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch(chromiumOptions());
try {
  const context = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on("console", (message) => { if (process.env.LEAPLING_WEB_VERBOSE) console.log("page:", message.text()); });
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(url);
  await waitFor(page, "the main menu runs", (s) => s.scene === 0 && s.time > 2.5);
  await page.screenshot({ path: join(root, "screenshot-menu-2532x1170.png") });
  const soundOpen = () => page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audioContext));
  check("no sound device is opened before the first touch", !(await soundOpen()));
  await tap(page, "GameButton");
  check("the first touch opens the sound device", await soundOpen());
  await waitFor(page, "the character choice opens", (s) => s.scene === 16 && s.time > 1.5);
  await tap(page, "BoyButton");
  await waitFor(page, "level 1 starts", (s) => s.scene === 1 && s.time > 2.5);
  await waitFor(page, "the choice is written to the browser's storage",
                (s) => s.store.CharacterType === 1 && s.savesWrittenBack > 0);
  await page.screenshot({ path: join(root, "screenshot-level1-2532x1170.png") });
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(root, "screenshot-level1-1280x720.png") });

  await setHidden(page, true);
  await waitFor(page, "a hidden page pauses the game", (s) => s.paused === true, 5);
  const pausedAt = (await state(page)).frames;
  await page.waitForTimeout(500);
  check("no frame runs while hidden", (await state(page)).frames === pausedAt);
  await setHidden(page, false);
  await waitFor(page, "a shown page plays again", (s) => s.paused === false && s.frames > pausedAt, 5);

  await page.reload();
  await waitFor(page, "after a reload the saved choice is still there",
                (s) => s.scene === 0 && s.store.CharacterType === 1);
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(root, "screenshot-menu-1280x720.png") });
  await context.close();

  // The levels' pictures held back on the way (no service worker, which would fetch them
  // past the hold): level 1 waits for them, the character choice staying on the screen.
  const slow = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true,
                                          deviceScaleFactor: 1, serviceWorkers: "block" });
  const held = await slow.newPage();
  let release;
  const released = new Promise((done) => { release = done; });
  await held.route("**/leapling-later.data", async (route) => { await released; await route.continue(); });
  const missing = [];
  held.on("console", (message) => { if (message.text().includes("cannot be read")) missing.push(message.text()); });
  await held.goto(url);
  await waitFor(held, "with the levels' pictures held back, the main menu runs", (s) => s.scene === 0 && s.time > 1.5);
  await tap(held, "GameButton");
  await waitFor(held, "the character choice opens without them", (s) => s.scene === 16 && s.time > 1.5);
  await tap(held, "BoyButton");
  await held.waitForTimeout(3000);
  check("level 1 waits for its pictures", (await state(held)).scene === 16);
  const loadingShown = () => held.evaluate(() => !document.getElementById("loading").hidden);
  check("the loading bar shows while it waits", await loadingShown());
  await held.screenshot({ path: join(root, "screenshot-waiting-2532x1170.png") });
  release();
  await waitFor(held, "level 1 starts once they are in", (s) => s.scene === 1 && s.time > 1);
  check("the loading bar is gone then", !(await loadingShown()));
  check("no picture was missing on any screen", missing.length === 0, missing.join(" / "));
  await slow.close();

  await flakyNetwork();
  await deadNetwork();
  await keptCopy();
  await browserStorage();
} catch (error) {
  if (!String(error.message).startsWith("stopping")) check("the browser run", false, error.message);
} finally {
  await browser.close();
  server.close();
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
