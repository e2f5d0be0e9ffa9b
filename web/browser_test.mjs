// The page in a real browser: Debian's Chromium, headless, driven by puppeteer-core. It serves the built site
// on the loopback address, types the answers of a whole-session hero key by key, and checks that the page's
// folder holds, byte for byte, the files the native program writes for the same answers and seed; that the
// terminal shows its 25 rows at the species menu (with a screenshot of it); and that a second visit of the page
// finds the campaign files again.
//   usage: node web/browser_test.mjs SITE_DIR NATIVE_KORVESSAN ANSWERS_FILE [SCREENSHOT.png]
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const [siteArg, nativeArg, answersArg, screenshotArg] = process.argv.slice(2);
if (!siteArg || !nativeArg || !answersArg) {
  console.error("usage: node web/browser_test.mjs SITE_DIR NATIVE_KORVESSAN ANSWERS_FILE [SCREENSHOT.png]");
  process.exit(2);
}
const site = resolve(siteArg);
const seed = "23";
const answers = readFileSync(answersArg, "utf8").split("\n");
if (answers.at(-1) === "") answers.pop();
const screenshot = resolve(screenshotArg ?? join(site, "..", "species-menu.png"));

let passed = 0;
let failed = 0;
function check(ok, what, detail = "") {
  if (ok) {
    passed++;
    console.log(`ok: ${what}`);
  } else {
    failed++;
    console.log(`FAIL: ${what}${detail ? "\n" + detail : ""}`);
  }
}

// The native program's folder after the same answers and seed.
function nativeFolder() {
  const directory = mkdtempSync(join(tmpdir(), "korvessan-native-"));
  try {
    execFileSync(resolve(nativeArg), ["--seed", seed], {
      cwd: directory, input: readFileSync(answersArg), stdio: ["pipe", "ignore", "pipe"],
    });
    const files = {};
    for (const name of readdirSync(directory)) files[name] = readFileSync(join(directory, name), "utf8");
    return files;
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };
function serve() {
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://localhost").pathname;
    const file = join(site, path === "/" ? "index.html" : decodeURIComponent(path));
    if (!file.startsWith(site) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

const terminalRows = (page) =>
  page.$$eval("#terminal .xterm-rows > div", (rows) => rows.map((row) => row.textContent));

async function typeLine(page, line) {
  for (const key of line) await page.keyboard.type(key);
  await page.keyboard.press("Enter");
}

async function visit(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 520 });
  page.on("pageerror", (error) => check(false, "no error in the page", String(error)));
  await page.goto(url);
  await page.waitForFunction(() => window.korvessan !== undefined, { timeout: 30000 });
  await page.evaluate(() => window.korvessan.ready);
  await page.focus("#terminal .xterm-helper-textarea");
  return page;
}

const expected = nativeFolder();
const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/?seed=${seed}`;
const profile = mkdtempSync(join(tmpdir(), "korvessan-chromium-"));
const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath, headless: true, args, userDataDir: profile });

try {
  // First visit: the whole hero, with a stop at the species menu (the sixth answer chooses the species).
  const page = await visit(browser, url);
  check(Object.keys(await page.evaluate(() => window.korvessan.files())).length === 0,
        "the first visit starts with an empty folder");
  const speciesAnswer = 5;
  for (const line of answers.slice(0, speciesAnswer)) await typeLine(page, line);
  await page.waitForFunction(() => document.querySelector("#terminal .xterm-rows")?.textContent.includes("13. Robot"),
                             { timeout: 30000 }).catch(async (error) => {
    await page.screenshot({ path: screenshot });
    console.log((await terminalRows(page)).join("\n"));
    throw error;
  });
  await page.screenshot({ path: screenshot });
  const rows = await terminalRows(page);
  check(rows.length === 25, "the terminal has 25 rows", `rows: ${rows.length}`);
  check(rows[0].startsWith("Choose your species"), "the menu's heading is on the first row", rows[0]);
  check(rows[2].includes("1. Human") && rows[14].includes("13. Robot"),
        "the species menu's first and last entries are on rows 3 and 15", rows.join("\n"));
  check(rows[22].includes("Type WH for Wyrmhold races & classes"), "row 23 holds the catalogue hint", rows[22]);

  for (const line of answers.slice(speciesAnswer)) await typeLine(page, line);
  await page.waitForFunction(() => window.korvessan.exitCode !== undefined, { timeout: 60000 });
  check(await page.evaluate(() => window.korvessan.exitCode) === 0, "the program ends with status 0");
  const files = await page.evaluate(() => window.korvessan.files());
  check(JSON.stringify(Object.keys(files).sort()) === JSON.stringify(Object.keys(expected).sort()),
        "the page's folder holds the files the native program writes",
        `page: ${Object.keys(files)}\nnative: ${Object.keys(expected)}`);
  for (const [name, text] of Object.entries(expected))
    check(files[name] === text, `${name} is byte for byte the native program's`);
  const links = await page.$$eval("#files a", (all) => all.map((a) => [a.textContent, a.download]));
  check(JSON.stringify(links.map(([name]) => name)) === JSON.stringify(Object.keys(expected).sort()) &&
          links.every(([name, download]) => name === download),
        "the list beside the terminal has a download link for each file", JSON.stringify(links));
  await page.close();

  // Second visit: the stored folder is found again, and the program reads the campaign files.
  const again = await visit(browser, url);
  const stored = await again.evaluate(() => window.korvessan.files());
  for (const name of ["campname.txt", "korv.def"])
    check(stored[name] === expected[name], `the second visit finds ${name} as it was saved`);
  await again.close();
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
