// Helpers of the browser test: the page served from a folder on 127.0.0.1, and the system's Chromium,
// headless, driven through its DevTools protocol (playwright-core, which downloads no browser).
import { spawn, execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));

// Serves `folder` with scripts/web_serve.mjs on a free port; resolves to { url, stop }.
export function serve(folder) {
  const server = spawn(process.execPath, [join(here, "../../scripts/web_serve.mjs"), folder, "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`the server ended (${code})`)));
    server.stdout.once("data", (chunk) => {
      resolve({ url: chunk.toString().trim(), stop: () => server.kill() });
    });
  });
}

// Chromium from $CHROMIUM, else the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      const path = execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
      if (path && existsSync(path)) return path;
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found: install Debian's chromium or set CHROMIUM");
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// Opens the page with `query` (no leading "?") and, for a script run, waits until it is done; returns
// the page. `script` is served at /test.scenario for this page only.
export async function openPage(context, base, query, script) {
  const page = await context.newPage();
  page.on("pageerror", (e) => console.error(`page error: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") console.error(`page: ${m.text()}`);
  });
  if (script !== undefined) {
    await page.route("**/test.scenario", (route) =>
      route.fulfill({ status: 200, contentType: "text/plain", body: script }));
  }
  await page.goto(base + (query ? "?" + query : ""));
  return page;
}

// The lines and exit status of the page's script run, once it has ended.
export async function scriptResult(page, timeoutMs) {
  await page.waitForFunction(() => window.bdStatus !== undefined, null, { timeout: timeoutMs });
  return page.evaluate(() => ({ status: window.bdStatus, lines: window.bdLines }));
}
