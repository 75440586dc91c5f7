#!/usr/bin/env bash
# Builds the page into build/web: the catalogue's names are folded on this
# machine with ICU (as the desktop build does), then the engine and the
# catalogue are compiled to WebAssembly with emscripten and put beside the
# page's own files.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
HOST=build/web-host
WASM=build/web-wasm
OUT=build/web
# Debian's emscripten runs its JavaScript tools with the system's node,
# whose modules (acorn) live here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

generator() { [ -f "$1/CMakeCache.txt" ] || echo -G Ninja; }

cmake $(generator $HOST) -S . -B $HOST -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTANIKON_BUILD_UI=OFF \
  -DTANIKON_BUILD_BENCH=OFF -DTANIKON_BUILD_SCREENSHOTS=OFF >/dev/null
cmake --build $HOST -j "$JOBS" --target generated/built_names.cpp
if [ ! -x $HOST/name_folds_gen ] || [ web/generate/name_folds_gen.cpp -nt $HOST/name_folds_gen ]; then
  g++ -std=c++20 -O1 web/generate/name_folds_gen.cpp $(pkg-config --cflags --libs icu-uc) -o $HOST/name_folds_gen
fi
[ -f $HOST/generated/name_folds.cpp ] && [ $HOST/generated/name_folds.cpp -nt $HOST/name_folds_gen ] ||
  $HOST/name_folds_gen $HOST/generated/name_folds.cpp

emcmake cmake $(generator $WASM) -S web -B $WASM -DCMAKE_BUILD_TYPE=Release \
  -DTANIKON_HOST_GENERATED="$PWD/$HOST/generated" >/dev/null
cmake --build $WASM -j "$JOBS"

mkdir -p $OUT
cp web/page/* $OUT/
cp $WASM/tanikon.js $WASM/tanikon.wasm $OUT/
# The offline cache is named after everything it keeps.
version=$(cd $OUT && cat index.html style.css app.js tanikon.js tanikon.wasm manifest.webmanifest icon.svg | sha256sum | cut -c1-16)
sed -i "s/@VERSION@/$version/" $OUT/sw.js
echo "The page is in $OUT; serve it with: python3 -m http.server -b 127.0.0.1 -d $OUT 8000"
