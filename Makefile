# The ways in. Each target installs what is missing first.
JOBS ?= $(shell nproc)
DEMO_LEVELS ?= 1-35
# make demo: plays of a level the bot may have (a player tries again from the fail screen).
DEMO_ATTEMPTS ?= 3
# make fuzz: seconds per fuzz target, and how many run at once.
FUZZ_TIME ?= 600
FUZZ_JOBS ?= 1
# make monkey / make soak
MONKEY_FRAMES ?= 20000
MONKEY_SEED ?= 1
SOAK_LEVELS ?= 1-1000

.PHONY: deps play test demo bot-generated bench release debug format clean deps-web web-libs web serve-web web-test fuzz monkey soak

deps:
	@scripts/install-deps

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

debug: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

play: release
	./build/release/src/app/duskveil

test: debug
	./build/debug/src/app/duskveil --validate-levels --data-dir "$$(mktemp -d)"
	ctest --preset debug -j $(JOBS)

demo: release
	./build/release/src/app/duskveil --headless --autoplay --levels $(DEMO_LEVELS) --attempts $(DEMO_ATTEMPTS) --data-dir "$$(mktemp -d)"

# The bot on levels it has never seen: GEN_COUNT random levels of GEN_SIZE with GEN_GUARDS guards,
# from GEN_SEED on, each accepted by the level check (written to GEN_DIR), played once each; prints
# every level's line, the count won and the losses tallied by reason (BOT_SEED: the bot's seed).
# GEN_DIR/data keeps the run's recording of each lost level for --replay (some 170 MB for 100).
# Several minutes; not in `make test`.
GEN_COUNT ?= 100
GEN_SIZE ?= 18x22
GEN_GUARDS ?= 4
GEN_SEED ?= 1
GEN_DIR ?= build/generated-levels
BOT_SEED ?= 1
bot-generated: release
	rm -rf "$(GEN_DIR)" && mkdir -p "$(GEN_DIR)/data"
	./build/release/tools/level_gen --out "$(GEN_DIR)" --count $(GEN_COUNT) --size $(GEN_SIZE) \
	  --guards $(GEN_GUARDS) --seed $(GEN_SEED)
	@./build/release/src/app/duskveil --headless --autoplay --level-list "$(GEN_DIR)/biomes.json" \
	  --levels 1-$(GEN_COUNT) --attempts 1 --seed $(BOT_SEED) --data-dir "$(GEN_DIR)/data" 2>/dev/null \
	  | tee "$(GEN_DIR)/autoplay.txt" | grep -E '^level +[0-9]+: (won|LOST)|^autoplay:'; \
	echo "losses by reason:"; \
	sed -n 's/^level .*: LOST [^-]* - \([^-]*[^ -]\).*/\1/p' "$(GEN_DIR)/autoplay.txt" | sed 's/ [0-9]*$$//' | sort | uniq -c | sort -rn

# The browser build: the whole game as WebAssembly + WebGL2 in build/web/site.
WEB_BUILD := build/web
# Debian's emscripten needs Debian's node modules, whichever Node.js runs it.
web-libs web serve-web web-test: export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs

deps-web: deps
	@scripts/install-deps --web

# The libraries for WebAssembly, from Debian's sources, cached in ~/.cache/duskveil/wasm-libs.
web-libs: deps-web
	JOBS=$(JOBS) scripts/build-web-libs $(WEB_BUILD)/wasm-libs.cmake

web: web-libs
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DDUSKVEIL_WASM_LIBS="$(abspath $(WEB_BUILD))/wasm-libs.cmake" >/dev/null
	cmake --build $(WEB_BUILD) -j $(JOBS)
	@scripts/serve-web --sizes $(WEB_BUILD)/site

# Serves the browser build to this machine's network (PORT=8080); the address to open is printed.
serve-web: web
	scripts/serve-web --port $(or $(PORT),8080) $(WEB_BUILD)/site

# Plays the browser build in headless Chromium with touch events.
web-test: web
	tests/web/web_test.py $(WEB_BUILD)/site

# Every libFuzzer target (fuzz/) for FUZZ_TIME seconds, FUZZ_JOBS at once; clang builds them.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_TIME) $(FUZZ_JOBS)

# Random touches, drags and button taps; fails on a crash, an error line or a screen with no way on.
monkey: release
	./build/release/src/app/duskveil --headless --monkey $(MONKEY_FRAMES) --seed $(MONKEY_SEED) --data-dir "$$(mktemp -d)"

# The bot over a thousand levels (the list wraps) with resident memory sampled after every level.
soak: release
	./build/release/src/app/duskveil --headless --autoplay --levels $(SOAK_LEVELS) --data-dir "$$(mktemp -d)"

# Every benchmark program, then the game's own start-up, pacing and memory runs, ending with a
# table of each figure, its goal and whether it holds (tools/bench_report.cpp; about 10 minutes).
bench: release
	./build/release/tools/bench_report --build build/release

format:
	find src tests bench tools fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
