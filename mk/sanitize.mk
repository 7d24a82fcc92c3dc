# SPDX-License-Identifier: GPL-3.0-or-later
# `make test-sanitized`: the whole suite once more, built with GCC's address and
# undefined-behaviour sanitizers: the windows' tests in a tree of their own, the engine's and the
# strategy's in the tree without Qt (Makefile). `make test` runs it too.
ASAN_BUILD ?= build-asan
SANITIZE   := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
# Bounds checks in the standard library catch what stays inside an allocation, out of ASan's view.
SANITIZE_CXX := $(SANITIZE) -D_GLIBCXX_ASSERTIONS
# Optimised as far as debugging allows, and with the lines and functions a report names: the
# tests run several times faster than unoptimised, and the tree builds faster than with full
# debugging data.
SANITIZE_DEBUG := -Og -g1
# Any report ends the test that made it with a failure. Leaks are checked too: the
# suppressions name only system libraries that keep their caches until the process ends.
SANITIZE_ENV := \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The installed program is started with a probe library preloaded ahead of the sanitizer's
# runtime, and with a cleared environment, which the runtime refuses; the sanitizer writes each
# source file's full path into the code for its reports; and no package is made of this tree.
# The plain run covers them.
SANITIZE_SKIP := ^(installed_program|installed_computer-game|installed_build-paths|package_.*)$$

# A sanitized tree, for cmake. Benchmarks measure the plain build.
SANITIZE_CMAKE = -DCMAKE_BUILD_TYPE=Debug -DTUMBO_WITH_BENCH=OFF "-DCMAKE_CXX_FLAGS=$(SANITIZE_CXX)" "-DCMAKE_CXX_FLAGS_DEBUG=$(SANITIZE_DEBUG)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" "-DCMAKE_SHARED_LINKER_FLAGS=$(SANITIZE)" "-DCMAKE_MODULE_LINKER_FLAGS=$(SANITIZE)"
ASAN_TREE_OPTIONS = $(SANITIZE_CMAKE) -DTUMBO_WITH_ENGINE_TESTS=OFF

.PHONY: test-sanitized test-sanitized-windows clean-sanitized

test-others: test-sanitized
test-sanitized: test-sanitized-windows engine-only

# A program the build runs is sanitized too, and reports under the same options.
test-sanitized-windows: deps
	@$(call configure_once,$(ASAN_BUILD),ASAN_TREE_OPTIONS)
	$(SANITIZE_ENV) cmake --build "$(ASAN_BUILD)" -j$(JOBS)
	$(SANITIZE_ENV) ctest --test-dir "$(ASAN_BUILD)" --output-on-failure -j$(JOBS) -E '$(SANITIZE_SKIP)'

clean: clean-sanitized
clean-sanitized:
	rm -rf "$(ASAN_BUILD)"
