// Assembles the page in its folder from its built parts: copies the static
// files, writes the service worker with the list of what it keeps and a
// version taken from those files' contents, and writes rovnice.html, the
// self-contained page: its styles, its script (the classic-script bundle) and
// the program inline, so that it works opened from disk. Every file it leaves
// in the folder has mode 0644, whatever the umask or the checkout gave.
//
//   node assemble.mjs SOURCE_FOLDER PAGE_FOLDER CLASSIC_SCRIPT.js
import { createHash } from "node:crypto";
import { chmod, readFile, readdir, writeFile } from "node:fs/promises";
import { join } from "node:path";

const [source, page, classicScript] = process.argv.slice(2);
const STATIC_FILES = ["index.html", "style.css", "manifest.webmanifest", "icon.svg"];
// What the served page loads, which the worker keeps; "./" is the folder's own address.
const PRECACHED = ["index.html", "style.css", "page.js", "rovnice.wasm", "manifest.webmanifest", "icon.svg"];

for (const file of STATIC_FILES) await writeFile(join(page, file), await readFile(join(source, file)));

const hash = createHash("sha256");
for (const file of PRECACHED) hash.update(await readFile(join(page, file)));
const precache = { version: hash.digest("hex").slice(0, 16), files: ["./", ...PRECACHED] };
const worker = await readFile(join(source, "src/service_worker.js"), "utf8");
await writeFile(join(page, "service_worker.js"), `const PRECACHE = ${JSON.stringify(precache)};\n${worker}`);

// Replaces the one occurrence of `part` in `text`, which must be there.
function replaced(text, part, replacement) {
  const at = text.indexOf(part);
  if (at < 0 || text.indexOf(part, at + 1) >= 0) throw new Error(`index.html must hold ${part} once`);
  return text.slice(0, at) + replacement + text.slice(at + part.length);
}
// Drops the part of `text` from `first` to the end of the next `last`; `first` must be there once.
function dropped(text, first, last) {
  const at = text.indexOf(first);
  const end = text.indexOf(last, at);
  if (at < 0 || end < 0 || text.indexOf(first, at + 1) >= 0) throw new Error(`index.html must hold ${first} once`);
  return text.slice(0, at) + text.slice(end + last.length);
}
const script = await readFile(classicScript, "utf8");
if (/<\/script/i.test(script)) throw new Error("the script cannot be inlined: it holds </script");
const icon = (await readFile(join(source, "icon.svg"))).toString("base64");
const program = (await readFile(join(page, "rovnice.wasm"))).toString("base64");
let single = await readFile(join(source, "index.html"), "utf8");
single = replaced(single, '<link rel="icon" href="icon.svg" type="image/svg+xml">',
  `<link rel="icon" href="data:image/svg+xml;base64,${icon}">`);
single = replaced(single, '<link rel="manifest" href="manifest.webmanifest">\n', "");
single = replaced(single, '<link rel="stylesheet" href="style.css">',
  `<style>\n${await readFile(join(source, "style.css"), "utf8")}</style>`);
single = replaced(single, '<script type="module" src="page.js"></script>\n', "");
// The note for index.html opened from disk, and its script: this page is the one that works there.
single = dropped(single, '<p id="from-disk"', "</script>\n");
single = replaced(single, '<link rel="preload" href="rovnice.wasm" as="fetch" type="application/wasm" crossorigin>\n', "");
single = replaced(single, "</body>",
  `<script type="application/wasm;base64" id="program">${program}</script>\n<script>${script}</script>\n</body>`);
await writeFile(join(page, "rovnice.html"), single);

for (const file of await readdir(page)) await chmod(join(page, file), 0o644);
