#!/usr/bin/env bash
# Builds the page into build/web: the catalogue's names are folded on this
# machine with ICU (as the desktop build does), then the engine and the
# catalogue are compiled to WebAssembly with emscripten and put beside the
# page's own files.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
# The host's part needs only the catalogue's names from a native build:
# the test build's, where make test made one (as CI does), else one of its own.
if [ -f build/test/CMakeCache.txt ]; then HOST=build/test; else HOST=build/web-host; fi
WASM=build/web-wasm
OUT=build/web
# Debian's emscripten runs its JavaScript tools with the system's node,
# whose modules (acorn) live here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

generator() { [ -f "$1/CMakeCache.txt" ] || echo -G Ninja; }

if [ $HOST = build/web-host ]; then
  cmake $(generator $HOST) -S . -B $HOST -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTANIKON_BUILD_UI=OFF \
    -DTANIKON_BUILD_BENCH=OFF -DTANIKON_BUILD_SCREENSHOTS=OFF >/dev/null
fi
cmake --build $HOST -j "$JOBS" --target generated/built_names.cpp
mkdir -p $WASM/host
if [ ! -x $WASM/host/name_folds_gen ] || [ web/generate/name_folds_gen.cpp -nt $WASM/host/name_folds_gen ]; then
  g++ -std=c++20 -O1 web/generate/name_folds_gen.cpp $(pkg-config --cflags --libs icu-uc) -o $WASM/host/name_folds_gen
fi
cp -p $HOST/generated/built_names.cpp $WASM/host/built_names.cpp.new
cmp -s $WASM/host/built_names.cpp.new $WASM/host/built_names.cpp 2>/dev/null ||
  mv $WASM/host/built_names.cpp.new $WASM/host/built_names.cpp
rm -f $WASM/host/built_names.cpp.new
[ -f $WASM/host/name_folds.cpp ] && [ $WASM/host/name_folds.cpp -nt $WASM/host/name_folds_gen ] ||
  $WASM/host/name_folds_gen $WASM/host/name_folds.cpp

emcmake cmake $(generator $WASM) -S web -B $WASM -DCMAKE_BUILD_TYPE=Release \
  -DTANIKON_HOST_GENERATED="$PWD/$WASM/host" >/dev/null
cmake --build $WASM -j "$JOBS"

mkdir -p $OUT
cp web/page/* $OUT/
cp $WASM/tanikon.js $WASM/tanikon.wasm $OUT/
# The offline cache is named after everything it keeps.
version=$(cd $OUT && cat index.html style.css app.js tanikon.js tanikon.wasm manifest.webmanifest icon.svg | sha256sum | cut -c1-16)
sed -i "s/@VERSION@/$version/" $OUT/sw.js
echo "The page is in $OUT; serve it with: python3 -m http.server -b 127.0.0.1 -d $OUT 8000"
