# The two set-up commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_DIR ?= build/test
BENCH_DIR ?= build/bench
FUZZ_DIR ?= build/fuzz
PACKAGE_DIR ?= build/package
FUZZ_SECONDS ?= 60
# What a user runs: the window, the command line and the formula library
# (the guides are copied when the build is configured).
PROGRAMS = tanikon tanikon-cli Formulon
# Ninja for a new build directory; one made earlier keeps its generator.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: deps run test bench bench-build fuzz configure build package clean web web-test web-bench

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake $(call generator,$(BUILD_DIR)) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DTANIKON_BUILD_BENCH=OFF -DTANIKON_BUILD_SCREENSHOTS=OFF >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(PROGRAMS)

run: build
	@./scripts/run.sh $(BUILD_DIR)

# Every test with AddressSanitizer and UBSan, side by side.
test: deps
	@cmake $(call generator,$(TEST_DIR)) -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANIKON_SANITIZE=ON \
	  -DBUILD_TESTING=ON -DTANIKON_BUILD_BENCH=OFF -DTANIKON_BUILD_SCREENSHOTS=OFF >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

# The benchmarks in Release, built but not run (CI checks they compile).
bench-build: deps
	@cmake $(call generator,$(BENCH_DIR)) -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DTANIKON_BUILD_BENCH=ON -DTANIKON_BUILD_SCREENSHOTS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks guide_shot tanikon

# The streaming comparison against GNU units and a bare loop, and one-off
# conversions by name against the same by index.
bench: bench-build
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target tanikon-cli
	@./bench/stream_throughput.sh $(BENCH_DIR)
	@./bench/convert_by_name.sh $(BENCH_DIR)

# The Debian package, built with Debian's flags into build/package and
# checked with lintian.
package: deps
	@JOBS=$(JOBS) ./scripts/build-package.sh $(PACKAGE_DIR)

# Every parser under libFuzzer with ASan and UBSan, FUZZ_SECONDS each.
fuzz: deps
	@CC=clang CXX=clang++ cmake $(call generator,$(FUZZ_DIR)) -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTANIKON_FUZZ=ON -DTANIKON_BUILD_UI=OFF -DTANIKON_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@./fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The page: the engine in WebAssembly with its HTML, built into build/web
# (emscripten and Chromium are installed only for these three).
web:
	@./scripts/install-deps.sh web
	@JOBS=$(JOBS) ./scripts/build-web.sh

# The page opened in headless Chromium through a server on the loopback.
web-test: web
	@python3 tests/web/run.py build/web

# The page's size and the time to its first answer.
web-bench: web
	@python3 bench/web_page.py build/web

clean:
	rm -rf $(BUILD_DIR)
