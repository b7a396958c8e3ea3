// The playthrough of bench_playthrough in the page, every frame drawn offscreen at 540 x 960, timed and
// paced at 60 a second (?script=...&timing): node time_playthrough.mjs WEB_FOLDER. Prints the page's
// line of frame times (frames, drawn, load_ms, p50_ms, p99_ms, max_ms). It takes some 3 minutes.
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openPage, scriptResult, serve } from "./page.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const script = readFileSync(join(here, "../bench_playthrough/playthrough.scenario"), "utf8");
const server = await serve(resolve(process.argv[2] ?? "build/web"));
const browser = await launch();
let status = 1;
try {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await openPage(context, server.url, "script=test.scenario&seed=1&timing", script);
  const result = await scriptResult(page, 900000);
  const ignored = result.lines.filter((l) => l.includes('"ignored"'));
  if (result.status !== 0 || ignored.length) {
    console.error(`the playthrough went wrong (status ${result.status}):\n${result.lines.join("\n")}`);
  } else {
    console.log(result.lines[result.lines.length - 1]);
    status = 0;
  }
} finally {
  await browser.close();
  server.stop();
}
process.exit(status);
