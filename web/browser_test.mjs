// The page in a real browser: Debian's Chromium, headless, driven by puppeteer-core. It serves the built site
// on the loopback address, types the answers of a whole-session hero key by key, and checks that the page's
// folder holds, byte for byte, the files the native program writes for the same answers and seed; that the
// terminal shows its 25 rows at the species menu (with a screenshot of it); and that a second visit of the page
// finds the campaign files again, a damaged one ends the run, and the clear button empties the stored folder.
//   usage: node web/browser_test.mjs SITE_DIR NATIVE_KORVESSAN ANSWERS_FILE [SCREENSHOT.png]
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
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

// The site served as the README says, by Python's http.server, on a free port of the loopback address.
function serve() {
  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", site, "0"],
                       { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((done, fail) => {
    let said = "";
    server.stdout.on("data", (bytes) => {
      said += bytes;
      const port = said.match(/port (\d+)/);
      if (port) done({ server, port: port[1] });
    });
    server.on("exit", (code) => fail(new Error(`the file server ended (status ${code})`)));
  });
}

const terminalRows = (page) =>
  page.$$eval("#terminal .xterm-rows > div", (rows) => rows.map((row) => row.textContent));

// Whether the terminal comes to show the text (its output is drawn a moment after the program wrote it).
const shows = (page, text, timeout = 10000) =>
  page.waitForFunction((wanted) => document.querySelector("#terminal .xterm-rows")?.textContent.includes(wanted),
                       { timeout }, text).then(() => true, () => false);

async function waitForText(page, text) {
  if (await shows(page, text, 30000)) return;
  await page.screenshot({ path: screenshot.replace(/\.png$/, "-failed.png") });
  throw new Error(`gave up waiting for: ${text}\n${(await terminalRows(page)).join("\n")}`);
}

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
const { server, port } = await serve();
process.on("exit", () => server.kill());
const url = `http://127.0.0.1:${port}/?seed=${seed}`;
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
  await waitForText(page, "13. Robot");
  await page.screenshot({ path: screenshot });
  const rows = await terminalRows(page);
  check(rows.length === 25, "the terminal has 25 rows", `rows: ${rows.length}`);
  check(rows[0].startsWith("Choose your species"), "the menu's heading is on the first row", rows[0]);
  check(rows[2].includes("1. Human") && rows[14].includes("13. Robot"),
        "the species menu's first and last entries are on rows 3 and 15", rows.join("\n"));
  check(rows[22].startsWith("Type WH for Wyrmhold races & classes"), "row 23 holds the catalogue hint", rows[22]);

  // Nothing can be taken back in the page: a "<" gets one line saying so, and the menu waits for its answer.
  await typeLine(page, "<");
  await waitForText(page, "Taking an answer back is not available in the web page.");
  // Backspace edits the line being typed, as at a terminal: "9", taken back, and then the real answer.
  await page.keyboard.type("9");
  await page.keyboard.press("Backspace");
  for (const key of answers[speciesAnswer]) await page.keyboard.type(key);
  // The line is typed over the catalogue hint below the refusal, where the cursor stands, as at a terminal.
  const hint = "Type WH for Wyrmhold races & classes";
  const overHint = answers[speciesAnswer] + hint.slice(answers[speciesAnswer].length);
  const typed = await page.waitForFunction((wanted) => {
    const rows = [...document.querySelectorAll("#terminal .xterm-rows > div")].map((row) => row.textContent);
    return rows[rows.findIndex((row) => row.startsWith("Taking an answer back")) + 1]?.startsWith(wanted);
  }, { timeout: 5000 }, overHint).then(() => true, () => false);
  check(typed, "backspace takes the typed 9 back", (await terminalRows(page)).join("\n"));
  await page.keyboard.press("Enter");
  for (const line of answers.slice(speciesAnswer + 1)) await typeLine(page, line);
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

  // Second visit: the stored folder is found again. A damaged korv.def is then put in the stored folder.
  const again = await visit(browser, url);
  const stored = await again.evaluate(() => window.korvessan.files());
  for (const name of ["campname.txt", "korv.def"])
    check(stored[name] === expected[name], `the second visit finds ${name} as it was saved`);
  const damaged = expected["korv.def"].slice(0, 100);
  await again.evaluate((text) => new Promise((done, fail) => {
    const request = indexedDB.open("korvessan", 1);
    request.onsuccess = () => {
      const transaction = request.result.transaction("files", "readwrite");
      transaction.objectStore("files").put(new TextEncoder().encode(text), "korv.def");
      transaction.oncomplete = done;
      transaction.onerror = fail;
    };
  }), damaged);
  await again.close();

  // Third visit: the program reads the campaign files of the stored folder, finds korv.def damaged, says so and
  // ends with status 1, leaving the file as it was. (The message on standard error scrolls the hint line above
  // it off the 25 rows, as at a terminal.)
  const third = await visit(browser, url);
  await typeLine(third, "");
  await typeLine(third, "3");
  await third.waitForFunction(() => window.korvessan.exitCode !== undefined, { timeout: 30000 });
  check(await third.evaluate(() => window.korvessan.exitCode) === 1, "a damaged campaign file ends the run with status 1");
  check(await shows(third, "korvessan: korv.def cannot be read: it is too short"), "the terminal names the damaged file",
        (await terminalRows(third)).join("\n"));
  check((await third.evaluate(() => window.korvessan.files()))["korv.def"] === damaged, "the damaged file is kept");

  // The button clears the stored folder only once confirmed; the program then starts again on an empty folder.
  let answer = false;
  third.on("dialog", (dialog) => (answer ? dialog.accept() : dialog.dismiss()));
  await third.click("#clear");
  check(Object.keys(await third.evaluate(() => window.korvessan.files())).length === 3,
        "the folder is kept when the clearing is not confirmed");
  answer = true;
  await Promise.all([third.waitForNavigation(), third.click("#clear")]);
  await third.waitForFunction(() => window.korvessan !== undefined);
  await third.evaluate(() => window.korvessan.ready);
  check(Object.keys(await third.evaluate(() => window.korvessan.files())).length === 0 &&
          (await third.$$("#files a")).length === 0,
        "a confirmed clearing empties the stored folder and its list");
  await third.close();
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
