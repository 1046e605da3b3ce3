# The front door. Every target installs what is missing first.
JOBS ?= $(shell nproc)
BUILD = build/release

.PHONY: setup build run test lint sanitize fuzz bench format

setup:
	@bash scripts/setup.sh

build: setup
	@cmake --preset release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-sample.sh $(BUILD)/dorva

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)
	@ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure

lint: setup
	@cmake --preset release >/dev/null
	@bash scripts/lint.sh $(BUILD)

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@bash scripts/fuzz.sh build/fuzz

bench: build
	@bash scripts/bench.sh $(BUILD)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
