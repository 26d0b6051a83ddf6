# The reliability suite, run by `make test` after the normal tests:
#   check-sanitize  the whole test suite again, built with AddressSanitizer
#                   and UndefinedBehaviorSanitizer; any report fails it
#                   (preset sanitize, build-asan/);
#   check-fuzz      short, bounded libFuzzer runs (clang) of the editor
#                   driven through the kit's dispatch and of the drawing
#                   primitives, from the seeds in tests/fuzz/seeds
#                   (preset fuzz, build-fuzz/);
#   check-valgrind  one whole session of the program (MAIN on the offscreen
#                   Qt backend), and editors going at every moment (on the
#                   stand-in platform, and as Qt widgets with the real
#                   dialog), under valgrind's memcheck, through CTest's
#                   memory check in build/: no errors, no definite leaks.
# The sanitizer options are the presets'.  `make fuzz` fuzzes longer
# (docs/reliability.md).

# clang and its run-time libraries (libFuzzer, the sanitizers); valgrind.
EXTRA_PACKAGES += clang libclang-rt-14-dev valgrind
TEST_STEPS += check-sanitize check-fuzz check-valgrind

# Seconds each fuzzer runs in `make fuzz`; check-fuzz runs the preset's 45.
FUZZ_SECONDS ?= 600

.PHONY: check-sanitize check-fuzz check-valgrind fuzz

check-sanitize: deps
	@echo "ramplet: the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
	@cmake --workflow --preset sanitize

# What each fuzzer ran, from its log.
FUZZ_SUMMARY = for log in build-fuzz/tests/fuzz/fuzz_*.log; do \
	    echo "$$(basename $$log .log): $$(grep -E '^Done [0-9]+ runs' $$log)"; done

check-fuzz: deps
	@echo "ramplet: fuzzing the editor and the drawing primitives, 45 s each"
	@cmake --workflow --preset fuzz
	@$(FUZZ_SUMMARY)

fuzz: deps
	@echo "ramplet: fuzzing the editor and the drawing primitives, $(FUZZ_SECONDS) s each"
	@cmake --preset fuzz -DRAMPLET_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build --preset fuzz
	@ctest --preset fuzz
	@$(FUZZ_SUMMARY)

# valgrind's options and suppressions are CMake's (MEMORYCHECK_* in
# CMakeLists.txt); on a failure its report is printed from CTest's log.
check-valgrind: build
	@echo "ramplet: a whole session of the program, and editors going at every moment, under valgrind memcheck"
	@rm -f build/Testing/Temporary/MemoryChecker.*.log
	@ctest --test-dir build -T memcheck -R '^(EndToEnd|EditorLifetime|EditorGoes)\.' -LE e2e --output-on-failure \
	    || { cat build/Testing/Temporary/MemoryChecker.*.log; exit 1; }
