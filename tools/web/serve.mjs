// What the browser test and the browser measurements share: a server of the build folder
// on this machine, and headless Chromium as they launch it.
import { createServer } from "node:http";
import { gzipSync } from "node:zlib";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { execFileSync } from "node:child_process";

const types = {
  ".html": "text/html", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// How a bad network answers, and a server that compresses, for the browser test:
// `answer(path)` names one of these for a request, or nothing for a plain good answer.
const answers = {
  // The server is overloaded.
  unavailable(response) {
    response.writeHead(503);
    response.end();
  },
  // The connection drops halfway through the body.
  dropped(response, body, type) {
    response.writeHead(200, { "content-type": type, "content-length": body.length });
    response.write(body.subarray(0, body.length >> 1), () => response.destroy());
  },
  // Part of the body comes, then nothing more: the connection is left open until the
  // client gives up.
  stalled(response, body, type) {
    response.writeHead(200, { "content-type": type, "content-length": body.length });
    response.write(body.subarray(0, body.length >> 2));
  },
  // Compressed on the way, its length the compressed one's.
  gzipped(response, body, type) {
    const packed = gzipSync(body);
    response.writeHead(200, { "content-type": type, "content-encoding": "gzip", "content-length": packed.length });
    response.end(packed);
  },
};

// Only files inside the build folder are served, and only on this machine.
export function serve(root, answer = () => null) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(root, path.endsWith("/") ? path + "index.html" : path);
    try {
      if (path.includes("..")) throw new Error("outside");
      const body = await readFile(file);
      const type = types[extname(file)] || "application/octet-stream";
      const way = answer(path);
      if (way) return answers[way](response, body, type);
      response.writeHead(200, { "content-type": type });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function findChromium() {
  if (process.env.LEAPLING_CHROMIUM) return process.env.LEAPLING_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (set LEAPLING_CHROMIUM)");
}

// WebGL drawn by SwiftShader, as on a machine without a GPU.
export function chromiumOptions() {
  return {
    executablePath: findChromium(),
    args: ["--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic",
           "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  };
}
