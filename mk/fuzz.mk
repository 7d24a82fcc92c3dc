# SPDX-License-Identifier: GPL-3.0-or-later
# `make fuzz`: every fuzz target, built with clang, libFuzzer and the address and
# undefined-behaviour sanitizers in a tree of its own, runs FUZZ_SECONDS on its corpus.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: fuzz fuzz-build

fuzz: fuzz-build
	fuzz/run-fuzzers "$(FUZZ_BUILD)" "$(FUZZ_SECONDS)"

fuzz-build:
	@tools/install-fuzz-deps
	@[ -f "$(FUZZ_BUILD)/build.ninja" ] || cmake -S . -B "$(FUZZ_BUILD)" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTUMBO_WITH_UI=OFF -DTUMBO_WITH_BENCH=OFF -DTUMBO_WITH_FUZZ=ON
	cmake --build "$(FUZZ_BUILD)" -j$(JOBS) --target tumbo_fuzzers

clean: clean-fuzz
.PHONY: clean-fuzz
clean-fuzz:
	rm -rf "$(FUZZ_BUILD)"
