# SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Entry points: `make run` and `make test` set up everything they need on a
# fresh Debian 12 machine (packages, configure, build) before they act.

BUILD     ?= build
TEST_BUILD ?= build-test
SAN_BUILD ?= build-san
BENCH_BUILD ?= build-bench
PREFIX    ?= /usr/local
CMAKE_GEN ?= -G Ninja

.PHONY: all deps build run test test-build test-sanitizers test-debian13 traces traces-debian13 art bench install package clean

all: build

deps:
	bash scripts/install-deps.sh build

# A user's or a packager's build: a newer compiler's warnings, or a
# distribution's flags, must not stop it, and it needs none of the tests.
# The tests build in folders of their own, with warnings as errors, so that
# neither build rebuilds the other's.
build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVESSA_WERROR=OFF \
	      -DBUILD_TESTING=OFF
	cmake --build $(BUILD)

run: build
	./$(BUILD)/orvessa-tarot

# Every test twice: an optimised build with warnings as errors, then a debug
# build under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-build test-sanitizers

test-build:
	bash scripts/install-deps.sh test
	cmake -S . -B $(TEST_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVESSA_WERROR=ON
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure

test-sanitizers:
	bash scripts/install-deps.sh test
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORVESSA_WERROR=ON -DORVESSA_SANITIZE=ON
	cmake --build $(SAN_BUILD)
	ctest --test-dir $(SAN_BUILD) --output-on-failure

# `make test` again in a fresh Debian 13 tree, on a clean clone of the
# commit checked out here (scripts/test-debian13.sh; needs root).
test-debian13:
	bash scripts/test-debian13.sh test

# What each window manager tells the window, recorded anew into tests/traces
# from the end-to-end runs that make the traces (tests/traces/README.md);
# look them over before committing them. traces-debian13 records Debian 13's
# in a fresh tree and brings them back (needs root).
TRACE_RUNS = ^e2e_(drag|drag_.*|resize|resize_.*|windowstates|windowstates_.*|tiling|wayland)$$

traces:
	bash scripts/install-deps.sh test
	cmake -S . -B $(TEST_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVESSA_WERROR=ON
	cmake --build $(TEST_BUILD)
	ORVESSA_E2E_TRACES=$(CURDIR)/tests/traces ctest --test-dir $(TEST_BUILD) -R '$(TRACE_RUNS)' \
	      --output-on-failure

traces-debian13:
	bash scripts/test-debian13.sh traces

art:
	bash scripts/install-deps.sh art
	bash scripts/make-art.sh

# A build folder of its own, so that the benchmarks stay out of the others.
# The in-process benchmarks first, then every target beside its figure,
# measured against a bare window offscreen and on a private X desktop.
bench:
	bash scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVESSA_WERROR=ON -DORVESSA_BENCH=ON
	cmake --build $(BENCH_BUILD)
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/orvessa-bench
	/usr/bin/python3 bench/run.py --bench-dir $(BENCH_BUILD)/bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	bash scripts/install-deps.sh package
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(SAN_BUILD) $(BENCH_BUILD) build-debian13
