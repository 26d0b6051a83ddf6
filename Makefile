# The front door: `make run` builds and opens the program, `make test`
# builds and runs every test.  Both first install what is missing.

BUILD ?= build
# `make run` builds in a folder of its own, without the tests and the
# benchmarks, so it needs none of their packages.
RUN_BUILD ?= build-run
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Sub-makes (CMake's generated Makefiles) would announce every directory.
MAKEFLAGS += --no-print-directory

# What building and running the program needs: cmake, compiler and make;
# Qt 6 Widgets for the window kit's backend (its CMake files want the
# OpenGL headers).
RUN_PACKAGES := cmake g++ make pkg-config qt6-base-dev libgl-dev
# What the tests add: GoogleTest for tests/; Google Benchmark for bench/;
# Xvfb and xauth for the tests that need a real X server.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth

.PHONY: run test build deps run-deps configure clean

# Further packages and steps of the end-to-end, the reliability and the
# Win32 suites; `make test` installs and runs them, `make run` never does.
# The Win32 program's end-to-end tests (label wine) run in check-win32,
# once there is a ramplet.exe.
EXTRA_PACKAGES :=
TEST_AFTER :=
-include mk/e2e.mk
-include mk/reliability.mk
-include mk/gdi-differential.mk
-include mk/win32.mk
-include mk/bench-win32.mk

deps:
	@scripts/ensure-packages.sh $(RUN_PACKAGES) $(TEST_PACKAGES) $(EXTRA_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE wine
	@for step in $(TEST_AFTER); do $(MAKE) $$step || exit 1; done

# One line per stage; the tools' own output is kept in $(RUN_BUILD)/*.log
# and shown only when the stage fails.
run-deps:
	@echo "ramplet: checking packages"
	@scripts/ensure-packages.sh $(RUN_PACKAGES)

run: run-deps
	@echo "ramplet: configuring"
	@mkdir -p $(RUN_BUILD)
	@cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DRAMPLET_BUILD_TESTS=OFF -DRAMPLET_BUILD_BENCH=OFF >$(RUN_BUILD)/configure.log 2>&1 \
	    || { cat $(RUN_BUILD)/configure.log; exit 1; }
	@echo "ramplet: building"
	@cmake --build $(RUN_BUILD) -j $(JOBS) --target ramplet >$(RUN_BUILD)/build.log 2>&1 \
	    || { cat $(RUN_BUILD)/build.log; exit 1; }
	@echo "ramplet: starting"
	@$(RUN_BUILD)/ramplet

clean:
	rm -rf $(BUILD) $(RUN_BUILD)
