# The front door: `make run` builds and opens the program, `make test`
# builds and runs every test.  Both first install what is missing.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# cmake, compiler and make; Qt 6 Widgets for the window kit's backend;
# GoogleTest for tests/; Google Benchmark for bench/; Xvfb and xauth for
# the tests that need a real X server.
PACKAGES := cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth

.PHONY: run test build deps configure clean

# Further packages and steps of the end-to-end, the reliability and the
# Win32 suites; the Win32 program's end-to-end tests (label wine) run in
# check-win32, once there is a ramplet.exe.
EXTRA_PACKAGES :=
TEST_AFTER :=
-include mk/e2e.mk
-include mk/reliability.mk
-include mk/win32.mk
-include mk/bench-win32.mk

deps:
	@scripts/ensure-packages.sh $(PACKAGES) $(EXTRA_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target ramplet
	@$(BUILD)/ramplet

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE wine
	@for step in $(TEST_AFTER); do $(MAKE) --no-print-directory $$step || exit 1; done

clean:
	rm -rf $(BUILD)
