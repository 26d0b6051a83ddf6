# The Win32 build, cross-compiled with MinGW-w64, and its tests under Wine.
#   make win32    one statically linked $(WIN32_BUILD)/ramplet.exe: no DLL
#                 beside it, no Qt; installs only the cross compiler;
#   check-win32   run by `make test` after the other steps: the kit's and
#                 the editor's unit tests built as Win32 programs and run
#                 under Wine (ctest in $(WIN32_BUILD), through CMake's
#                 cross-compiling emulator), then ramplet.exe itself under
#                 Wine in the end-to-end suite's own Xvfb, driven with the
#                 gestures of the Qt end-to-end tests (ctest -L wine).
# Wine runs in a prefix of the build's own ($(WIN32_BUILD)/wine-prefix),
# made once, on first use (scripts/wine-run.sh).

WIN32_BUILD ?= build-win32
# The cross compiler with the posix thread model, which GoogleTest's threads
# need (the win32 model's twin is not installed: a quarter of a gigabyte).
WIN32_BUILD_PACKAGES := cmake make g++-mingw-w64-x86-64-posix
# GoogleTest's sources, built for Windows; Wine, 64-bit.
EXTRA_PACKAGES += $(WIN32_BUILD_PACKAGES) googletest wine wine64
TEST_AFTER += check-win32

.PHONY: win32 win32-configure check-win32

win32-configure:
	@scripts/ensure-packages.sh $(WIN32_BUILD_PACKAGES)
	@cmake -S . -B $(WIN32_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	    -DCMAKE_BUILD_TYPE=Release >/dev/null

win32: win32-configure
	@cmake --build $(WIN32_BUILD) -j $(JOBS) --target ramplet
	@echo "ramplet: $(WIN32_BUILD)/ramplet.exe"

check-win32: build win32-configure
	@cmake --build $(WIN32_BUILD) -j $(JOBS)
	@echo "ramplet: the kit's and the editor's tests as Win32 programs under Wine"
	@ctest --test-dir $(WIN32_BUILD) --output-on-failure -j $(JOBS)
	@echo "ramplet: the Win32 program under Wine, end to end"
	@cmake -S . -B $(BUILD) -DRAMPLET_WIN32_BUILD=$(abspath $(WIN32_BUILD)) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target e2e_wine_tests
	@ctest --test-dir $(BUILD) -L wine --output-on-failure -j $(JOBS)
