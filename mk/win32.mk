# The Win32 build (preset win32, build-win32/), cross-compiled with
# MinGW-w64, and its tests under Wine.
#   make win32      one statically linked build-win32/ramplet.exe: no DLL
#                   beside it, no Qt; installs only the cross compiler;
#   make run-win32  builds it and opens it under Wine;
#   check-win32     run by `make test`: the kit's and the editor's unit
#                   tests and the rasteriser against real GDI
#                   (tests/toolkit/gdi/differential), built as Win32 programs
#                   and run under Wine through CMake's cross-compiling
#                   emulator;
#   check-wine      run by `make test` after it: ramplet.exe itself under
#                   Wine in the end-to-end suite's own Xvfb, driven with the
#                   gestures of the Qt end-to-end tests (tests labelled wine
#                   in build/, preset wine).
# Every Wine run goes through scripts/wine-run.sh, in the Win32 build's own
# prefix (build-win32/wine-prefix, made on first use), with a home of its
# own inside it.

# The cross compiler with the posix thread model, which GoogleTest's threads
# need (the win32 model's twin, g++-mingw-w64-x86-64-win32, is not
# installed: about 230 MB more with its compiler and run-time).
WIN32_BUILD_PACKAGES := cmake make g++-mingw-w64-x86-64-posix
WINE_PACKAGES := wine wine64
# GoogleTest's sources, built for Windows; Wine, 64-bit.
EXTRA_PACKAGES += $(WIN32_BUILD_PACKAGES) googletest $(WINE_PACKAGES)
TEST_STEPS += check-win32 check-wine

.PHONY: win32 run-win32 check-win32 check-wine

win32:
	@scripts/ensure-packages.sh $(WIN32_BUILD_PACKAGES)
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32-program
	@echo "ramplet: build-win32/ramplet.exe"

run-win32:
	$(NEED_DISPLAY)
	@scripts/ensure-packages.sh $(WINE_PACKAGES)
	@$(MAKE) win32
	@echo "ramplet: starting under Wine (the first start makes its prefix, build-win32/wine-prefix)"
	@scripts/wine-run.sh build-win32/wine-prefix build-win32/ramplet.exe

check-win32: deps
	@echo "ramplet: the kit's and the editor's tests, and the rasteriser against GDI, as Win32 programs under Wine"
	@cmake --workflow --preset win32

# The programs the tests drive, in case check-win32 has not built them.
check-wine: deps
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 --target ramplet ramplet_fault lifetime_host
	@echo "ramplet: the Win32 program under Wine, end to end"
	@cmake --workflow --preset wine
