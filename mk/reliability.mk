# The reliability suite, run by `make test` after the normal tests:
#   check-sanitize  the whole test suite again, built with AddressSanitizer
#                   and UndefinedBehaviorSanitizer; any report fails it;
#   check-fuzz      short, bounded libFuzzer runs (clang) of the editor
#                   driven through the kit's dispatch and of the drawing
#                   primitives, from the seeds in tests/fuzz/seeds;
#   check-valgrind  one whole session of the program (MAIN on the offscreen
#                   Qt backend) under valgrind's memcheck: no errors, no
#                   definite leaks.
# Each has its own build folder, so none disturbs the normal build.
# `make fuzz` fuzzes longer (docs/reliability.md).

# clang and its run-time libraries (libFuzzer, the sanitizers); valgrind.
EXTRA_PACKAGES += clang libclang-rt-14-dev valgrind
TEST_AFTER += check-sanitize check-fuzz check-valgrind

ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzzer runs in check-fuzz.
FUZZ_SECONDS ?= 45
FUZZ_TARGETS := fuzz_editor fuzz_drawing

SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp

.PHONY: check-sanitize check-fuzz check-valgrind fuzz fuzz-build

check-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	    -DRAMPLET_BUILD_BENCH=OFF >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@echo "ramplet: the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
	@$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Every library is compiled with libFuzzer's coverage, except the plain
# pixel loops (tests/fuzz/coverage_ignore.txt); only the fuzz targets are
# built here.
fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS) -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=$(CURDIR)/tests/fuzz/coverage_ignore.txt" \
	    -DRAMPLET_BUILD_BENCH=OFF -DRAMPLET_FUZZ=ON -DRAMPLET_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

check-fuzz: fuzz-build
	@echo "ramplet: fuzzing the editor and the drawing primitives, $(FUZZ_SECONDS) s each"
	@$(SANITIZER_ENV) ctest --test-dir $(FUZZ_BUILD) -L fuzz --output-on-failure -j 2
	@for log in $(FUZZ_BUILD)/tests/fuzz/fuzz_*.log; do \
	    echo "$$(basename $$log .log): $$(grep -E '^Done [0-9]+ runs' $$log)"; done

fuzz: FUZZ_SECONDS = 600
fuzz: check-fuzz

check-valgrind: build
	@echo "ramplet: a whole session of the program under valgrind memcheck"
	@QT_QPA_PLATFORM=offscreen valgrind --quiet --tool=memcheck --error-exitcode=3 \
	    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40 \
	    --suppressions=tests/fuzz/valgrind.supp \
	    $(BUILD)/tests/reliability_tests --gtest_brief=1 --gtest_filter='EndToEnd.*'
