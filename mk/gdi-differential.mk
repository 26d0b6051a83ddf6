# The rasteriser against real GDI (tests/win32/gdi_differential): a Win32
# program cross-built with MinGW-w64 from the kit's raster and GDI layers
# alone, in its own build folder, and run under Wine (its prefix made in
# that folder on first use).  `make test` runs it after the other steps.
GDI_BUILD ?= build-gdi
EXTRA_PACKAGES += g++-mingw-w64-x86-64 wine wine64
TEST_AFTER += check-gdi

.PHONY: check-gdi

check-gdi: deps
	@cmake -S tests/win32/gdi_differential -B $(GDI_BUILD) \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake >/dev/null
	@cmake --build $(GDI_BUILD) -j $(JOBS)
	@echo "ramplet: the rasteriser against GDI under Wine"
	@ctest --test-dir $(GDI_BUILD) --output-on-failure
