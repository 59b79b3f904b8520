// Leapling's page: checks what the game needs, shows the download, mounts the save folder
// in IndexedDB before the game starts and writes it back after every save, and asks for
// full screen and landscape on the first touch.
"use strict";

const canvas = document.getElementById("canvas");
const loading = document.getElementById("loading");
const progress = document.getElementById("progress");
const statusLine = document.getElementById("status");

function showProblem(text) {
  loading.hidden = true;
  const problem = document.getElementById("problem");
  problem.textContent = text;
  problem.hidden = false;
}

// The game catches its errors with WebAssembly's own exceptions: a function holding an
// empty `try` block is valid only where the browser has them.
function hasWasmExceptions() {
  const module = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 7, 1, 5, 0, 6, 64, 11, 11];
  return WebAssembly.validate(new Uint8Array(module));
}

function hasWebGL() {
  try {
    const probe = document.createElement("canvas");
    return !!(probe.getContext("webgl") || probe.getContext("experimental-webgl"));
  } catch (e) {
    return false;
  }
}

let gameStarted = false, touched = false, soundOpened = false;

// The game's sound device opens at the first touch, or as the game starts if that came
// first; a device opened outside a touch starts locked and is unlocked by the next one.
function openSound() {
  if (!gameStarted || !touched || soundOpened) return;
  soundOpened = true;
  Module.ccall("leapling_open_sound", null, [], []);
}

// The first touch, click or key: full screen and landscape.
function onFirstGesture() {
  const root = document.documentElement;
  const fullscreen = root.requestFullscreen || root.webkitRequestFullscreen;
  if (fullscreen && !document.fullscreenElement) {
    Promise.resolve(fullscreen.call(root, { navigationUI: "hide" }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
}

// Every touch, click or key (nothing once sound plays): browsers keep audio locked until the
// player does something.
function onGesture() {
  touched = true;
  openSound();
  const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === "suspended") audio.resume();
}
for (const type of ["touchend", "mouseup", "keydown"]) {
  window.addEventListener(type, onFirstGesture, { once: true, capture: true });
  window.addEventListener(type, onGesture, { capture: true });
}

// An error of IndexedDB or of the file system over it, in words.
function describe(error) {
  if (!error) return "no reason given";
  return error.message ? `${error.name || "error"}: ${error.message}` : String(error.errno ?? error);
}

// IndexedDB may fail to answer at first (a browser busy starting, storage blocked): the
// saved progress is read again a few times. A game that starts without it must not
// write its fresh progress over the saved one: its progress then stays in memory only.
const readBackTries = 3;
let savesReadBack = false;
function readBackSaves(attempt) {
  FS.syncfs(true, (error) => {
    if (error && attempt < readBackTries) {
      setTimeout(() => readBackSaves(attempt + 1), 500 * attempt);
      return;
    }
    savesReadBack = !error;
    if (error) {
      console.warn(`leapling: the saved progress could not be read back (${describe(error)}); ` +
                   "this visit's progress is kept in memory only, the saved progress is left as it is");
    }
    startGame();
  });
}

function startGame() {
  loading.hidden = true;
  Module.ccall("leapling_start", null, [], []);
  gameStarted = true;
  openSound();
  fetchLaterPictures();
}

// A hidden page gets no more frames and may be closed without one: the game saves and
// writes its progress back at once.
function onHidden() {
  if (gameStarted) Module.ccall("leapling_page_hidden", null, [], []);
}
document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") onHidden(); });
window.addEventListener("pagehide", onHidden);

var Module = {
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // Emscripten reports the download as "… (done/total)".
  setStatus(text) {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (parts) progress.style.width = (100 * parts[1] / parts[2]) + "%";
    if (text) statusLine.textContent = text.replace(/\s*\(.*\)/, "…");
  },
  // The save folder comes back from IndexedDB before the game reads it.
  leaplingMountSaves(folder) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    readBackSaves(1);
  },
  // A refused write (the browser's storage full, IndexedDB failing) is tried again by the
  // game; the progress stays in memory meanwhile.
  leaplingWriteBackSaves() {
    if (!savesReadBack) {
      setTimeout(() => Module.ccall("leapling_saves_written_back", null, ["number"], [0]));
      return;
    }
    FS.syncfs(false, (error) => {
      if (error) console.warn("leapling: the progress could not be written to the browser's storage: " + describe(error));
      Module.ccall("leapling_saves_written_back", null, ["number"], [error ? 0 : 1]);
    });
  },
  leaplingWaitForLaterPictures: () => waitForLaterPictures(),
  // For tests and the curious: the game's state as JSON.
  leaplingState: () => JSON.parse(Module.ccall("leapling_state", "string", [], [])),
  leaplingButtonCenter: (name) =>
    JSON.parse(Module.ccall("leapling_button_center", "string", ["string"], [name])),
};

// The pictures the first screens do not show come in a second package, fetched while the
// player looks at the menu; the game holds back a screen that needs them until it is in,
// and the loading bar shows over the closed curtain meanwhile. A phone's connection drops
// and stalls (a tunnel, Wi-Fi handed over to mobile), so each file gets a few tries, a
// fetch that stops sending is given up and tried again, and when all tries fail a waiting
// player is told so and chooses between trying again and going back to the menu.
const laterFiles = { loader: "leapling-later.js", data: "leapling-later.data" };
const fetchTries = 4;
const firstRetryWait = 1;  // seconds, doubled after every try
const stallSeconds = 8;    // so long without a byte and a fetch is given up

let laterPictures = "fetching";  // then "mounted", or "failed" until tried again
let screenWaiting = false;       // a screen the game holds back needs them
let laterLoaderText = null;      // kept across tries: only what did not come is fetched again

const offline = document.getElementById("offline");

// One fetch of a file, its body read as it comes so that a stall is seen: resolves to an
// ArrayBuffer, rejects with what went wrong (the file and the status, or the silence).
async function fetchOnce(file, onProgress) {
  const abort = new AbortController();
  let stalled = false;
  let timer = 0;
  const watch = () => {
    clearTimeout(timer);
    timer = setTimeout(() => { stalled = true; abort.abort(); }, stallSeconds * 1000);
  };
  watch();
  onProgress(0);
  try {
    const response = await fetch(file, { signal: abort.signal });
    if (!response.ok) throw new Error(`${file}: status ${response.status} ${response.statusText}`.trim());
    // The length sent, compressed when the server compresses: for the bar only (a body cut
    // short fails the read itself).
    const total = Number(response.headers.get("content-length")) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      watch();
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      if (total) onProgress(Math.min(1, received / total));
    }
    const whole = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) { whole.set(chunk, at); at += chunk.length; }
    return whole.buffer;
  } catch (error) {
    if (stalled) throw new Error(`${file}: nothing came for ${stallSeconds} s`);
    if (error.message.startsWith(file)) throw error;
    throw new Error(`${file}: the connection failed (${error.message})`);
  } finally {
    clearTimeout(timer);
  }
}

const pause = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

// A few tries with waits that double between them: the last failure rejects.
async function fetchWithRetries(file, onProgress) {
  for (let attempt = 1, wait = firstRetryWait; ; ++attempt, wait *= 2) {
    try {
      return await fetchOnce(file, onProgress);
    } catch (error) {
      if (attempt === fetchTries) throw error;
      console.warn(`leapling: ${error.message}; try ${attempt} of ${fetchTries}, again in ${wait} s`);
      await pause(wait);
    }
  }
}

function showLaterProgress(part) {
  progress.style.width = (100 * part) + "%";
}

// The package's own loader (emscripten's file packager) is run once its data is here; it
// asks the page for that data through Module.getPreloadedPackage instead of fetching it.
async function fetchLaterPictures() {
  laterPictures = "fetching";
  try {
    if (laterLoaderText === null) {
      laterLoaderText = new TextDecoder().decode(await fetchWithRetries(laterFiles.loader, () => {}));
    }
    const data = await fetchWithRetries(laterFiles.data, showLaterProgress);
    mountLaterPictures(data);
  } catch (error) {
    laterPictures = "failed";
    console.warn(`leapling: the levels' pictures could not be loaded after ${fetchTries} tries: ${error.message}`);
    if (screenWaiting) showLaterPicturesFailed();
  }
}

function mountLaterPictures(data) {
  let handed = data;
  Module.getPreloadedPackage = (name) => {
    if (!name.endsWith(laterFiles.data)) return null;
    const given = handed;
    handed = null;
    return given;
  };
  Module.monitorRunDependencies = (left) => {
    if (left > 0) return;
    Module.monitorRunDependencies = null;
    laterPictures = "mounted";
    screenWaiting = false;
    loading.hidden = true;
    Module.ccall("leapling_later_pictures_mounted", null, [], []);
  };
  const script = document.createElement("script");
  script.textContent = laterLoaderText;
  document.body.appendChild(script);
}

function showWaiting() {
  statusLine.textContent = "Loading the levels…";
  statusLine.hidden = false;
  progress.parentElement.hidden = false;
  offline.hidden = true;
  loading.hidden = false;
}

function showLaterPicturesFailed() {
  statusLine.hidden = true;
  progress.parentElement.hidden = true;
  offline.hidden = false;
  loading.hidden = false;
}

// A screen asks for them: after an earlier failure the connection may be back, so they are
// fetched anew while it waits.
function waitForLaterPictures() {
  if (laterPictures === "mounted") return;
  screenWaiting = true;
  showWaiting();
  if (laterPictures === "failed") fetchLaterPictures();
}

document.getElementById("retry").addEventListener("click", waitForLaterPictures);
// The phone says it is back online: a failed fetch is tried again at once.
window.addEventListener("online", () => {
  if (laterPictures !== "failed") return;
  if (screenWaiting) waitForLaterPictures();
  else fetchLaterPictures();
});
document.getElementById("back").addEventListener("click", () => {
  screenWaiting = false;
  loading.hidden = true;
  Module.ccall("leapling_back_to_menu", null, [], []);
});

if (typeof WebAssembly !== "object" || !hasWasmExceptions()) {
  showProblem("Leapling needs a browser with WebAssembly. Please update your browser.");
} else if (!hasWebGL()) {
  showProblem("Leapling needs WebGL, which this browser has switched off or lacks.");
} else {
  const script = document.createElement("script");
  script.src = "leapling.js";
  script.onerror = () => showProblem("The game could not be loaded. Check the connection and reload.");
  document.body.appendChild(script);
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }
}
