// The Korvessan character generator in the page: korvessan.wasm is the very program, run by a WASI host in the
// browser. Its terminal is an xterm.js terminal of 80x25; its current directory is a folder kept in the
// browser's storage (IndexedDB), shown beside the terminal as links that download each file.
//
// Input waits through JavaScript Promise Integration: the program's read of standard input is an import that
// returns a promise while no whole line is typed yet, and the program is paused until the line comes.

import { WASI, WASIProcExit, Fd, File, PreopenDirectory, ConsoleStdout, wasi } from "./wasi/index.js";

const databaseName = "korvessan";
const storeName = "files";

// ---- The stored folder: one IndexedDB record a file, keyed by its name, the bytes as they are.

function openDatabase() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(storeName);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = transaction.onabort = () => reject(transaction.error);
  });
}

async function loadFolder(database) {
  const files = new Map();
  const transaction = database.transaction(storeName, "readonly");
  const store = transaction.objectStore(storeName);
  const request = store.openCursor();
  request.onsuccess = () => {
    const cursor = request.result;
    if (!cursor) return;
    files.set(String(cursor.key), new File(new Uint8Array(cursor.value)));
    cursor.continue();
  };
  await finished(transaction);
  return files;
}

// The whole folder replaces what was stored, in one transaction: the stored folder is always one the
// program left.
function storeFolder(database, contents) {
  const transaction = database.transaction(storeName, "readwrite");
  const store = transaction.objectStore(storeName);
  store.clear();
  for (const [name, inode] of contents) if (inode instanceof File) store.put(inode.data.slice(), name);
  return finished(transaction);
}

async function clearFolder(database) {
  const transaction = database.transaction(storeName, "readwrite");
  transaction.objectStore(storeName).clear();
  await finished(transaction);
}

// ---- Standard input: whole lines, as a terminal in its usual mode hands them over.

class LineInput extends Fd {
  constructor() {
    super();
    this.pending = new Uint8Array(0);
    this.waiting = null;
  }
  get empty() { return this.pending.length === 0; }
  push(bytes) {
    const joined = new Uint8Array(this.pending.length + bytes.length);
    joined.set(this.pending);
    joined.set(bytes, this.pending.length);
    this.pending = joined;
    if (this.waiting) {
      this.waiting();
      this.waiting = null;
    }
  }
  nextLine() { return new Promise((resolve) => { this.waiting = resolve; }); }
  fd_fdstat_get() {
    const fdstat = new wasi.Fdstat(wasi.FILETYPE_CHARACTER_DEVICE, 0);
    fdstat.fs_rights_base = BigInt(wasi.RIGHTS_FD_READ);
    return { ret: 0, fdstat };
  }
  fd_read(size) {
    const data = this.pending.slice(0, size);
    this.pending = this.pending.subarray(data.length);
    return { ret: 0, data };
  }
}

// The line being typed: characters are echoed, backspace takes the last one back, Enter sends the line.
// There is no end of input in a page (closing the tab ends the program); cursor and function keys are ignored.
function lineDiscipline(terminal, input) {
  const encoder = new TextEncoder();
  let line = "";
  let afterReturn = false;
  return terminal.onData((data) => {
    if (data.startsWith("\x1b")) return;
    for (const character of data) {
      const enter = character === "\r" || (character === "\n" && !afterReturn);
      afterReturn = character === "\r";
      if (enter) {
        terminal.write("\r\n");
        input.push(encoder.encode(line + "\n"));
        line = "";
      } else if (character === "\x7f" || character === "\b") {
        if (line.length === 0) continue;
        line = Array.from(line).slice(0, -1).join("");
        terminal.write("\b \b");
      } else if (character >= " ") {
        line += character;
        terminal.write(character);
      }
    }
  });
}

// ---- The list of files beside the terminal.

function showFiles(list, contents) {
  for (const link of list.querySelectorAll("a")) URL.revokeObjectURL(link.href);
  list.replaceChildren();
  for (const name of [...contents.keys()].sort()) {
    const inode = contents.get(name);
    if (!(inode instanceof File)) continue;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([inode.data.slice()], { type: "text/plain" }));
    link.download = name;
    link.textContent = name;
    const item = document.createElement("li");
    item.append(link);
    list.append(item);
  }
}

// ---- The run.

function programArguments() {
  const args = ["korvessan"];
  const seed = new URLSearchParams(location.search).get("seed");
  if (seed !== null) args.push("--seed", seed);
  return args;
}

async function main() {
  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });

  const terminal = new Terminal({ cols: 80, rows: 25, convertEol: true, cursorBlink: true });
  terminal.open(document.getElementById("terminal"));
  terminal.focus();
  const status = document.getElementById("status");
  const list = document.getElementById("files");

  if (!("Suspending" in WebAssembly) || !("promising" in WebAssembly)) {
    terminal.write("This page needs a browser with JavaScript Promise Integration (Chromium 137 or later).\r\n");
    return;
  }

  // Where the browser keeps no storage for the page, the folder lives as long as the page: each file can still
  // be downloaded from the list.
  const storage = document.getElementById("storage");
  const database = await openDatabase().catch((error) => {
    storage.textContent = `This browser keeps no folder for the page (${error}): download each file you want to keep.`;
    return null;
  });
  const folder = new PreopenDirectory(".", database ? await loadFolder(database) : new Map());
  const contents = folder.dir.contents;
  let cleared = false;
  window.korvessan = {
    ready,
    files() {
      const decoder = new TextDecoder();
      const files = {};
      for (const [name, inode] of contents) if (inode instanceof File) files[name] = decoder.decode(inode.data);
      return files;
    },
  };

  const store = () => {
    if (!database || cleared) return Promise.resolve();
    return storeFolder(database, contents).catch((error) => {
      storage.textContent = `The folder could not be stored in this browser (${error}): download the files you want to keep.`;
    });
  };
  // A change to the folder is shown and stored once the program waits again, when its files are whole.
  let changeNoted = false;
  const noteChange = () => {
    if (changeNoted) return;
    changeNoted = true;
    queueMicrotask(() => {
      changeNoted = false;
      showFiles(list, contents);
      store();
    });
  };
  showFiles(list, contents);

  document.getElementById("clear").addEventListener("click", async () => {
    if (!confirm("Delete every file of the stored folder (campaign files and sheets)? The program then starts again."))
      return;
    cleared = true;
    if (database) await clearFolder(database);
    location.reload();
  });

  const input = new LineInput();
  const typing = lineDiscipline(terminal, input);
  const output = new ConsoleStdout((bytes) => terminal.write(bytes.slice()));
  const host = new WASI(programArguments(), [], [input, output, output, folder]);

  const imports = { ...host.wasiImport };
  const plainRead = host.wasiImport.fd_read;
  imports.fd_read = new WebAssembly.Suspending((fd, iovs, count, read) => {
    if (fd !== 0 || !input.empty) return plainRead(fd, iovs, count, read);
    resolveReady();
    return input.nextLine().then(() => plainRead(fd, iovs, count, read));
  });
  // Only what changes the folder is noted: writing to a file, creating or emptying one, renaming, removing.
  const changes = {
    fd_write: (fd) => fd > 2,
    fd_filestat_set_size: () => true,
    path_open: (fd, dirflags, path, length, oflags) => (oflags & (wasi.OFLAGS_CREAT | wasi.OFLAGS_TRUNC)) !== 0,
    path_rename: () => true,
    path_unlink_file: () => true,
  };
  for (const [call, changesFolder] of Object.entries(changes)) {
    const plain = host.wasiImport[call];
    imports[call] = (...args) => {
      const result = plain(...args);
      if (changesFolder(...args)) noteChange();
      return result;
    };
  }

  // Compiled from the bytes, so that a server which does not know the WebAssembly media type serves it too.
  const response = await fetch("korvessan.wasm");
  if (!response.ok) throw new Error(`korvessan.wasm: ${response.status} ${response.statusText}`);
  const module = await WebAssembly.compile(await response.arrayBuffer());
  const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: imports });
  host.inst = instance;
  const start = WebAssembly.promising(instance.exports._start);
  let exitCode = 0;
  try {
    await start();
  } catch (error) {
    if (!(error instanceof WASIProcExit)) throw error;
    exitCode = error.code;
  }
  resolveReady();
  typing.dispose();
  showFiles(list, contents);
  await store();
  status.textContent = `The program has ended (status ${exitCode}). Reload the page to start again.`;
  window.korvessan.exitCode = exitCode;
}

main().catch((error) => {
  document.getElementById("status").textContent = `The program could not run: ${error}`;
  console.error(error);
});
