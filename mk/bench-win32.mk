# make bench-win32: what ramplet.exe costs at start-up under Wine, next to
# a plain GDI program showing the same picture (bench/win32).  Not part of
# `make test`: it measures and reports, it does not pass or fail.  Options
# go through BENCH_WIN32_ARGS, for example BENCH_WIN32_ARGS="--runs 31".

BENCH_WIN32_PACKAGES := python3 xvfb $(WINE_PACKAGES)
BENCH_WIN32_ARGS ?=

.PHONY: bench-win32

bench-win32:
	@scripts/ensure-packages.sh $(WIN32_BUILD_PACKAGES) $(BENCH_WIN32_PACKAGES)
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 --target ramplet gdi_reference
	@python3 bench/win32/first_frame_cost.py --ramplet build-win32/ramplet.exe \
	    --reference build-win32/bench/win32/gdi_reference.exe $(BENCH_WIN32_ARGS)
