# The ways in. Each target installs what is missing first.
JOBS ?= $(shell nproc)
DEMO_LEVELS ?= 1-10
# make fuzz: seconds per fuzz target, and how many run at once.
FUZZ_TIME ?= 600
FUZZ_JOBS ?= 1
# make monkey / make soak
MONKEY_FRAMES ?= 20000
MONKEY_SEED ?= 1
SOAK_LEVELS ?= 1-1000

.PHONY: deps play test demo bench release debug format clean fuzz monkey soak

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
	./build/release/src/app/duskveil --headless --autoplay --levels $(DEMO_LEVELS) --data-dir "$$(mktemp -d)"

# Every libFuzzer target (fuzz/) for FUZZ_TIME seconds, FUZZ_JOBS at once; clang builds them.
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_TIME) $(FUZZ_JOBS)

# Random touches, drags and button taps; fails on a crash, an error line or a screen with no way on.
monkey: release
	./build/release/src/app/duskveil --headless --monkey $(MONKEY_FRAMES) --seed $(MONKEY_SEED) --data-dir "$$(mktemp -d)"

# The bot over a thousand levels (the list wraps) with resident memory sampled after every level.
soak: release
	./build/release/src/app/duskveil --headless --autoplay --levels $(SOAK_LEVELS) --data-dir "$$(mktemp -d)"

bench: release
	@for b in build/release/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b" || true; done

format:
	find src tests bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
