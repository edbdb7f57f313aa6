# The ways in. Each target installs what is missing first.
JOBS ?= $(shell nproc)
DEMO_LEVELS ?= 1-10

.PHONY: deps play test demo bench release debug format clean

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

# Every benchmark program, then the game's own start-up, pacing and memory runs, ending with a
# table of each figure, its goal and whether it holds (tools/bench_report.cpp; about 10 minutes).
bench: release
	./build/release/tools/bench_report --build build/release

format:
	find src tests bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
