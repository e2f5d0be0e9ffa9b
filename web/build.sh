#!/usr/bin/env bash
# The web build: the program for WebAssembly (wasm32-wasi, Debian's clang 16 and libc++), the page, its
# terminal (xterm.js) and its WASI host (browser_wasi_shim), all in build-web/site/, which any static file
# server serves. Run from the project's root:
#   web/build.sh && (cd build-web/site && python3 -m http.server)
# The npm packages are those of web/package-lock.json (npm ci); nothing else is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-web/wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_TESTING=OFF
cmake --build build-web/wasm -j2 --target korvessan

(cd web && npm ci --no-audit --no-fund)

site=build-web/site
rm -rf "$site"
mkdir -p "$site/xterm" "$site/wasi"
cp build-web/wasm/korvessan.wasm "$site/"
cp web/page/index.html web/page/korvessan.js web/page/korvessan.css "$site/"
cp web/node_modules/@xterm/xterm/lib/xterm.js web/node_modules/@xterm/xterm/css/xterm.css "$site/xterm/"
cp web/node_modules/@bjorn3/browser_wasi_shim/dist/*.js "$site/wasi/"
echo "The page is in $site: serve it with (cd $site && python3 -m http.server)"
