# Thin wrappers over the CMake presets. `make play` and `make test` work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
# Options for the game, e.g. make play ARGS="--race 3 --autopilot"; PLAY_BUILD=dev plays the
# debug build with the sanitizers instead.
ARGS ?=
PLAY_BUILD ?= release

.PHONY: deps build play test tidy bench balance fuzz fuzz-run soak kill-loop clean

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

# clang-tidy (the checks in .clang-tidy) over every file of the dev build; `make test` runs it on
# a few core files only (CTest structure.TidyOnCoreFiles).
tidy: deps
	cmake --preset dev
	bash scripts/tidy.sh build/dev

# The real headless game's speed (a 3-lap race and an endless run, seeds 1-3, on one core), the
# Google Benchmark programs (the race without its UI among them), then the frame times of a race
# in a window (under Xvfb; skipped when there is neither Xvfb nor a display).
bench: build
	bash scripts/bench-headless.sh
	./build/release/mecharally-bench --benchmark_out=build/release/bench.json --benchmark_out_format=json
	bash scripts/bench-frames.sh

# The balance report (docs/balance.md): every level idle, with the autopilot per hero and with
# the casual driver, and a campaign through the menus from a fresh profile per seed; fails when
# idle play wins from level 3 on or a campaign does not pass every level. BALANCE_SEEDS=5 for more.
BALANCE_SEEDS ?= 3
BALANCE_JOBS ?= 6
balance: build
	python3 tools/balance.py --game build/release/mecharally --seeds $(BALANCE_SEEDS) --jobs $(BALANCE_JOBS) \
		--markdown build/release/balance.md --check

# libFuzzer targets (clang), one per parser; run one with e.g.
# ./build/fuzz/fuzz_TableReaderFuzz -max_total_time=120, or all of them side by side with
# make fuzz-run FUZZ_SECONDS=600 (the inputs each ran are printed; a finding fails the run).
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz-run: fuzz
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# N autopiloted races over random levels, heroes and seeds, under AddressSanitizer and
# UndefinedBehaviorSanitizer (the dev build), shared out over SOAK_WORKERS games side by side;
# SOAK_BUILD=release soaks the release build instead. E.g.
# make soak SOAK_RACES=1000 SOAK_WORKERS=12, make soak SOAK_BUILD=release SOAK_RACES=10000 SOAK_WORKERS=12
SOAK_RACES ?= 200
SOAK_SEED ?= 1
SOAK_WORKERS ?= 1
SOAK_BUILD ?= dev
soak: deps
	cmake --preset $(SOAK_BUILD)
	cmake --build --preset $(SOAK_BUILD) -j $(JOBS) --target mecharally
	bash scripts/soak.sh ./build/$(SOAK_BUILD)/mecharally $(SOAK_RACES) $(SOAK_WORKERS) $(SOAK_SEED)

# kill -9 at random moments (many during the final save), then a run that must see the progress
# the killed runs had stored; e.g. make kill-loop KILLS=500
KILLS ?= 300
kill-loop: build
	bash scripts/kill-loop.sh ./build/release/mecharally $(KILLS)

clean:
	rm -rf build
