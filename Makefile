# The front door: `make run` builds and opens the program, `make test`
# builds and runs every test.  Both first install what is missing.  The
# builds themselves are CMake presets (CMakePresets.json): each step of
# `make test` is one `cmake --workflow --preset NAME` (configure, build,
# test), in a build folder of its own.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# cmake --build and ctest take their parallelism from these wherever a
# preset sets none.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

# Sub-makes (CMake's generated Makefiles) would announce every directory.
MAKEFLAGS += --no-print-directory

# What building and running the program needs: cmake, compiler and make;
# Qt 6 Widgets for the window kit's backend (its CMake files want the
# OpenGL headers), xcb's headers to hear of a window destroyed from outside,
# and Qt's Designer interfaces for the component's Designer
# plugin.
RUN_PACKAGES := cmake g++ make pkg-config qt6-base-dev libgl-dev qt6-tools-dev libxcb1-dev
# What the tests add: GoogleTest for tests/; Google Benchmark for bench/;
# Xvfb and xauth for the tests that need a real X server, dbus-daemon for
# the session bus each of those servers gets; QUiLoader's OpenGL module for
# the test that reads a form holding the widget.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dbus-daemon libqt6opengl6-dev

.PHONY: run test check build deps run-deps clean

# `make test` runs these steps in order and stops at the first that fails:
# the normal build's tests first, then those the files in mk/ add (the
# reliability suite, the Win32 build under Wine), with their packages.  A
# missing file is an error, not a step quietly gone.  win32.mk comes before
# bench-win32.mk, which uses its package lists.
TEST_STEPS := check
EXTRA_PACKAGES :=
include mk/e2e.mk mk/reliability.mk mk/win32.mk mk/bench-win32.mk

deps:
	@scripts/ensure-packages.sh $(RUN_PACKAGES) $(TEST_PACKAGES) $(EXTRA_PACKAGES)

test: deps
	@for step in $(TEST_STEPS); do $(MAKE) $$step || exit 1; done

# Every test of the normal build (build/) but those of the Win32 program.
check: deps
	@cmake --workflow --preset default

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# A session needs a display: said before anything is installed or built.
define NEED_DISPLAY
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "ramplet: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): a display is needed to show the window" >&2; \
	    exit 1; fi
endef

# One line per stage; the tools' own output is kept in build-run/*.log and
# shown only when the stage fails.
run-deps:
	$(NEED_DISPLAY)
	@echo "ramplet: checking packages"
	@scripts/ensure-packages.sh $(RUN_PACKAGES)

run: run-deps
	@echo "ramplet: configuring"
	@mkdir -p build-run
	@cmake --preset run >build-run/configure.log 2>&1 || { cat build-run/configure.log; exit 1; }
	@echo "ramplet: building"
	@cmake --build --preset run >build-run/build.log 2>&1 || { cat build-run/build.log; exit 1; }
	@echo "ramplet: starting"
	@build-run/ramplet

# Every build folder is a preset's.
BUILD_FOLDERS := $(shell sed -n 's|.*"binaryDir": *"$${sourceDir}/\([^"]*\)".*|\1|p' CMakePresets.json)
clean:
	rm -rf $(BUILD_FOLDERS)
