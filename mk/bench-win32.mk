# make bench-win32: what ramplet.exe costs at start-up under Wine, next to
# a plain GDI program showing the same picture (bench/win32).  Not part of
# `make test`: it measures and reports, it does not pass or fail.  Options
# go through BENCH_WIN32_ARGS, for example BENCH_WIN32_ARGS="--runs 31".

BENCH_WIN32_PACKAGES := python3 xvfb wine wine64
BENCH_WIN32_ARGS ?=

.PHONY: bench-win32

bench-win32: win32-configure
	@scripts/ensure-packages.sh $(BENCH_WIN32_PACKAGES)
	@cmake --build $(WIN32_BUILD) -j $(JOBS) --target ramplet gdi_reference
	@python3 bench/win32/first_frame_cost.py --ramplet $(WIN32_BUILD)/ramplet.exe \
	    --reference $(WIN32_BUILD)/bench/win32/gdi_reference.exe $(BENCH_WIN32_ARGS)
