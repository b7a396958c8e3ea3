// The web build in the system's headless Chromium:
//   node browser_test.mjs WEB_FOLDER DESKTOP_GAME WORK_FOLDER
// 1. into_play.scenario runs in the page and in the desktop game (headless, same seed): the same output
//    lines, and the same play-scene screenshot, pixel for pixel (both draw with the engine's own
//    rasterizer, and the PNG files come from the same libpng and zlib sources).
// 2. The page is reloaded at once after its writes are in IndexedDB: the gems and the bought heels are
//    still there.
// 3. Real touch events (the DevTools protocol's, not mouse events) tap the menu's Play button and drag the
//    blush brush over the cheek; the game's own state (its scene, the painter's canvas) shows they landed.
// 4. The ad framework's configuration is fetched through the browser (a served answer is what it logs),
//    while the page's frames keep running; an answer later than its time-out is not waited for.
// 5. On a high-density screen, turned to landscape, the picture fills its letterboxed 9:16 box.
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openPage, scriptResult, serve } from "./page.mjs";
import { pngPixels } from "./png.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const [webFolder, desktopGame, workFolder] = process.argv.slice(2).map((p) => resolve(p));
const seed = "7";
const scriptTimeout = 180000;
let failures = 0;

function check(ok, what, detail) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}${ok || detail === undefined ? "" : "\n  " + detail}`);
  if (!ok) failures++;
}

function desktopRun(script) {
  const folder = join(workFolder, "desktop");
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  const run = spawnSync(desktopGame, ["--headless", "--script", script, "--seed", seed, "--data-dir",
    join(folder, "data")], { cwd: folder, encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy" } });
  return { status: run.status, lines: run.stdout.split("\n").filter(Boolean), folder };
}

const server = await serve(webFolder);
const browser = await launch();
try {
  // 1. The same script in the page and on the desktop.
  const scriptFile = join(here, "into_play.scenario");
  const script = readFileSync(scriptFile, "utf8");
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
  let page = await openPage(context, server.url, `script=test.scenario&seed=${seed}`, script);
  const web = await scriptResult(page, scriptTimeout);
  const desktop = desktopRun(scriptFile);
  check(web.status === 0 && desktop.status === 0, "the script ends well in the page and on the desktop",
    `page ${web.status}, desktop ${desktop.status}: ${web.lines.concat(desktop.lines).join("\n  ")}`);
  check(JSON.stringify(web.lines) === JSON.stringify(desktop.lines), "the page prints what the desktop prints",
    `page:\n  ${web.lines.join("\n  ")}\ndesktop:\n  ${desktop.lines.join("\n  ")}`);
  const webShot = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/play.png"))));
  const desktopShot = readFileSync(join(desktop.folder, "play.png"));
  const a = pngPixels(webShot), b = pngPixels(desktopShot);
  writeFileSync(join(workFolder, "web_play.png"), webShot);
  let differing = 0, worst = 0;
  const box = [a.width, a.height, -1, -1];
  for (let i = 0; i < a.pixels.length && a.pixels.length === b.pixels.length; i += 4) {
    if (a.pixels.readUInt32BE(i) === b.pixels.readUInt32BE(i)) continue;
    differing++;
    const x = (i / 4) % a.width, y = Math.floor(i / 4 / a.width);
    box[0] = Math.min(box[0], x), box[1] = Math.min(box[1], y), box[2] = Math.max(box[2], x), box[3] = Math.max(box[3], y);
    for (let k = 0; k < 4; k++) worst = Math.max(worst, Math.abs(a.pixels[i + k] - b.pixels[i + k]));
  }
  check(a.width === b.width && a.height === b.height && differing === 0,
    "the play scene's screenshot is the desktop's, pixel for pixel",
    `${a.width}x${a.height} against ${b.width}x${b.height}: ${differing} pixels differ, within ` +
    `[${box}], by up to ${worst} (the page's screenshot is ${join(workFolder, "web_play.png")})`);

  // 2. Reloaded as soon as the writes are in IndexedDB: the gems and the heels are kept.
  await page.evaluate(() => window.bdSaved());
  await page.close();
  page = await openPage(context, server.url, "script=test.scenario",
    "prefs get GemsTotal\nprefs get Heel_8_purchased\n");
  const kept = await scriptResult(page, scriptTimeout);
  check(JSON.stringify(kept.lines) === JSON.stringify(['{"key": "GemsTotal", "int": 150}',
    '{"key": "Heel_8_purchased", "int": 1}']), "a reload keeps the gems and the bought heels", kept.lines.join("\n  "));
  await page.close();

  // 3. Touch: the page's window, played from animation frames.
  page = await openPage(context, server.url, "");
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map(([x, y]) => ({ x, y, id: 0, radiusX: 2, radiusY: 2, force: 1 })),
  });
  const run = (lines) => page.evaluate((l) => window.bdRun(l), lines);
  const sceneIs = (name) => page.waitForFunction((n) => window.bdRun &&
    window.bdRun("scene?")[0] === JSON.stringify({ scene: n }).replace(":", ": "), name, { timeout: 30000 })
    .then(() => true, () => false);
  check(await sceneIs("MainMenu"), "the page reaches the main menu by itself");
  // A node's centre, from canvas pixels (1080 x 1920, origin bottom left) to the page's 540 x 960.
  const centre = async (path) => {
    const node = JSON.parse((await run(`get ${path}`))[0]);
    return [node.pos[0] / 2, 960 - node.pos[1] / 2];
  };
  const tap = async ([tx, ty]) => {
    await touch("touchStart", [[tx, ty]]);
    await page.waitForTimeout(100);
    await touch("touchEnd", []);
    await page.waitForTimeout(300);
  };
  // Once the menu has settled (its Play button popped in): taps.
  const playShown = await page.waitForFunction(() => JSON.parse(window.bdRun("get /Canvas/PlayBtn")[0])
    .localScale?.[0] === 1, null, { timeout: 30000, polling: 200 }).then(() => true, () => false);
  check(playShown, "the menu's Play button pops in");
  // One tap is one press: the music switch (Volume 0 or absent: on) turns the music off, where a press
  // doubled by the browser's emulated mouse events would turn it on again.
  const volume = async () => (await run("prefs get Volume"))[0];
  const volumeOff = '{"key": "Volume", "int": 1}';
  const volumeBefore = await volume();
  await tap(await centre("/Canvas/SocialBtns/Music"));
  const volumeAfter = await volume();
  check(volumeBefore !== volumeOff && volumeAfter === volumeOff, "a touch tap flips the music switch once",
    `${volumeBefore} -> ${volumeAfter}`);

  await tap(await centre("/Canvas/PlayBtn"));
  check(await sceneIs("SelectionScene"), "a touch tap on Play opens the mode selection");

  // The blush brush dragged by a finger over the cheek (the path of painting/blush.scenario).
  await run("scene GamePlay\nwait 2.5\ntap /Canvas/DressUpBar/MakeUpBtn\nwait 3.5\ntap BlushOnBtn\nwait 2.5\n" +
    "tap BlushOnSet/Swatches/Blush_2\nwait 0.5\n");
  const painter = "canvas /Player/Body/#16/#1/BlushOnPainter";
  const before = JSON.parse((await run(painter))[0]);
  await touch("touchStart", [[452, 580]]);
  for (let i = 1; i <= 24; i++) {
    await page.waitForTimeout(34);
    await touch("touchMove", [[452 - i * 3, 580 - Math.min(i, 4) * 17]]);
  }
  await touch("touchEnd", []);
  await page.waitForTimeout(500);
  const after = JSON.parse((await run(painter))[0]);
  check(before.painted === 0 && after.painted > 0, "a touch drag of the brush paints the cheek",
    `painted before ${before.painted}, after ${after.painted}`);

  // 4. The ad framework's configuration comes through the browser's fetch (on a worker thread), and the
  // page's frames keep running while its answer is held back: an answer held 2 s is used (the framework
  // logs its body), one held past the 4 s time-out falls back to the scene's configuration. While it is
  // held the game is asked for its frame count twice, each answer due within a second (a page whose
  // thread waited for the fetch could not answer before the fetch ends).
  for (const held of [{ ms: 2000, logs: "served" }, { ms: 6000, logs: "========== TIME OUT FETCHING JSON ==========" }]) {
    const marker = `{"servedBy": "browser test ${Date.now()}"}`;
    const expected = held.logs === "served" ? marker : held.logs;
    const served = await browser.newContext({ viewport: { width: 540, height: 960 } });
    let asked = "", answered = false;
    const frames = [];
    page = await served.newPage();
    const frameNow = () => Promise.race([
      page.evaluate(() => window.bdRun ? JSON.parse(window.bdRun("time?")[0]).frame : -1),
      new Promise((resolve) => setTimeout(() => resolve(null), 1000)),
    ]).then((frame) => frames.push(answered ? null : frame));
    await served.route("**/api/fetch-app-data.php*", async (route) => {
      asked = route.request().url();
      const started = Date.now();
      await new Promise((resolve) => setTimeout(resolve, 300));
      await frameNow();
      await new Promise((resolve) => setTimeout(resolve, 1000));
      await frameNow();
      await new Promise((resolve) => setTimeout(resolve, Math.max(0, started + held.ms - Date.now())));
      answered = true;
      await route.fulfill({ status: 200, contentType: "application/json", body: marker }).catch(() => {});
    });
    const logged = [];
    page.on("console", (m) => logged.push(m.text()));
    await page.goto(`${server.url}?ad-server=${encodeURIComponent(server.url)}`);
    const deadline = Date.now() + held.ms + 20000;
    while (!logged.includes("Trying to caching ad networks") && Date.now() < deadline) await page.waitForTimeout(200);
    const at = logged.indexOf(expected);
    check(asked.includes("b_id=") && at >= 0 && logged.indexOf("Trying to caching ad networks") > at,
      `the ad configuration is fetched with the browser's fetch, held ${held.ms} ms: ${held.logs}`,
      `asked ${asked || "nothing"}; logged ${logged.slice(0, 8).join(" | ")}`);
    check(frames.length === 2 && frames.every((f) => typeof f === "number" && f >= 0) && frames[1] > frames[0],
      `the page's frames run while the ad configuration is held ${held.ms} ms`,
      `frame counts asked for while it was held: ${JSON.stringify(frames)} (null: no answer in 1 s)`);
    await served.close();
  }

  // 5. A high-density screen (2 device pixels to the CSS pixel), then the window turned to landscape: the
  // picture fills its 9:16 box between black bars, its lower part included.
  const dense = await browser.newContext({ viewport: { width: 400, height: 800 }, deviceScaleFactor: 2 });
  page = await openPage(dense, server.url, "");
  await page.waitForFunction(() => window.bdRun !== undefined, null, { timeout: 30000 });
  await page.waitForTimeout(1500);
  await page.setViewportSize({ width: 800, height: 600 });
  await page.waitForTimeout(1000);
  const shot = pngPixels(await page.screenshot());
  const pixel = ([px, py]) => {
    const i = (Math.round(py * 2) * shot.width + Math.round(px * 2)) * 4;
    return shot.pixels.subarray(i, i + 3).reduce((sum, v) => sum + v, 0);
  };
  // The box is 337.5 x 600 CSS pixels from x = 231.25.
  const inside = [[400, 60], [300, 300], [500, 300], [400, 540]].map(pixel);
  const bars = [[100, 300], [700, 300]].map(pixel);
  check(inside.every((v) => v > 0) && bars.every((v) => v === 0),
    "on a high-density screen turned to landscape the picture fills its letterboxed box",
    `inside ${inside}, bars ${bars}`);
} finally {
  await browser.close();
  server.stop();
}
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
