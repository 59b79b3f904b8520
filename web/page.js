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
    FS.syncfs(true, (error) => {
      if (error) console.warn("leapling: the saved progress could not be read back: " + error);
      loading.hidden = true;
      Module.ccall("leapling_start", null, [], []);
      gameStarted = true;
      openSound();
      fetchLaterPictures();
    });
  },
  leaplingWriteBackSaves() {
    FS.syncfs(false, (error) => {
      if (error) console.warn("leapling: the progress could not be written to the browser: " + error);
      Module.ccall("leapling_saves_written_back", null, [], []);
    });
  },
  leaplingWaitForLaterPictures() {
    if (laterPicturesMounted) return;
    statusLine.textContent = "Loading the levels…";
    progress.style.width = "0";
    loading.hidden = false;
  },
  // For tests and the curious: the game's state as JSON.
  leaplingState: () => JSON.parse(Module.ccall("leapling_state", "string", [], [])),
  leaplingButtonCenter: (name) =>
    JSON.parse(Module.ccall("leapling_button_center", "string", ["string"], [name])),
};

// The pictures the first screens do not show come in a second package, fetched while the
// player looks at the menu; the game holds back a screen that needs them until it is in,
// and the loading bar shows over the closed curtain meanwhile.
let laterPicturesMounted = false;
function fetchLaterPictures() {
  Module.monitorRunDependencies = (left) => {
    if (left > 0) return;
    Module.monitorRunDependencies = null;
    laterPicturesMounted = true;
    loading.hidden = true;
    Module.ccall("leapling_later_pictures_mounted", null, [], []);
  };
  const script = document.createElement("script");
  script.src = "leapling-later.js";
  script.onerror = () => console.warn("leapling: the levels' pictures could not be loaded");
  document.body.appendChild(script);
}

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
