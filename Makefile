# Thin wrappers over the CMake presets. `make play` and `make test` work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
# Options for the game, e.g. make play ARGS="--race 3 --autopilot"; PLAY_BUILD=dev plays the
# debug build with the sanitizers instead.
ARGS ?=
PLAY_BUILD ?= release

.PHONY: deps build play test bench fuzz soak clean

deps:
	@bash scripts/deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: build
	@if [ "$(PLAY_BUILD)" = dev ]; then cmake --preset dev && cmake --build --preset dev -j $(JOBS) --target mecharally; fi
	./build/$(PLAY_BUILD)/mecharally $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

# The real headless game's speed (a 3-lap race and an endless run, seeds 1-3, on one core), the
# Google Benchmark programs (the race without its UI among them), then the frame times of a race
# in a window (under Xvfb; skipped when there is neither Xvfb nor a display).
bench: build
	bash scripts/bench-headless.sh
	./build/release/mecharally-bench --benchmark_out=build/release/bench.json --benchmark_out_format=json
	bash scripts/bench-frames.sh

# libFuzzer targets (clang); run one with e.g. ./build/fuzz/fuzz_TableReaderFuzz -max_total_time=120
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# N autopiloted races over random levels, heroes and seeds in one process, under AddressSanitizer
# and UndefinedBehaviorSanitizer (the dev build); e.g. make soak SOAK_RACES=50 SOAK_SEED=7
SOAK_RACES ?= 200
SOAK_SEED ?= 1
soak: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target mecharally
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		./build/dev/mecharally --headless --soak $(SOAK_RACES) --seed $(SOAK_SEED)

clean:
	rm -rf build
