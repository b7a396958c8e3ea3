// The page's packs against the drawn ones: node pack_pixels.mjs DRAWN_FOLDER WEB_FOLDER
// Every drawn file but the review pictures is in the page's packs; each PNG there decodes to the same
// pixels as the drawn one (recompressed, never changed), every other file is the same bytes.
import { readdirSync, readFileSync, existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { pngPixels } from "./png.mjs";

const [drawn, web] = process.argv.slice(2).map((p) => resolve(p));
const review = new Set(["art/contact_sheet.png", "art/rig_preview.png"]);
const problems = [];
let files = 0, drawnBytes = 0, webBytes = 0;
for (const pack of ["art", "sound"]) {
  for (const entry of readdirSync(join(drawn, pack), { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const file = join(entry.parentPath ?? entry.path, entry.name).slice(drawn.length + 1);
    const there = existsSync(join(web, file));
    if (review.has(file)) {
      if (there) problems.push(`${file}: a review picture in the page's packs`);
      continue;
    }
    if (!there) {
      problems.push(`${file}: missing from the page's packs`);
      continue;
    }
    const a = readFileSync(join(drawn, file)), b = readFileSync(join(web, file));
    files++, drawnBytes += a.length, webBytes += b.length;
    if (!file.endsWith(".png")) {
      if (!a.equals(b)) problems.push(`${file}: not the drawn file`);
      continue;
    }
    const pa = pngPixels(a), pb = pngPixels(b);
    if (pa.width !== pb.width || pa.height !== pb.height || !pa.pixels.equals(pb.pixels))
      problems.push(`${file}: other pixels than the drawn picture's`);
  }
}
for (const p of problems.slice(0, 20)) console.log(`FAILED: ${p}`);
console.log(`${files} files, ${drawnBytes} bytes drawn, ${webBytes} in the page's packs: ` +
  (problems.length ? `${problems.length} problem(s)` : "the same pixels and sounds"));
process.exit(problems.length || files === 0 ? 1 : 0);
