# SPDX-License-Identifier: GPL-3.0-or-later
# The two entry points: `make run` and `make test`. Each installs what is
# missing, configures and builds first.
BUILD       ?= build
ENGINE_ONLY ?= build-engine-only
JOBS        ?= $(shell nproc)
# The game keeps its players, histories and pictures in its working directory.
PLAY_DIR    ?= $(CURDIR)/play

# Jobs for each tree while two trees build side by side: a small machine is kept busy through
# each tree's steps that use one processor only, a large one is not asked for twice its memory.
TREE_JOBS   ?= $(shell j=$(JOBS); [ "$$j" -le 4 ] && echo "$$j" || echo $$(( (j + 1) / 2 + 1 )))

# $(call configure_once,TREE,VARIABLE): configures TREE with the cmake options in VARIABLE,
# unless it was last configured with those: a tree an older make configured otherwise is
# configured again, so it cannot quietly keep checking less.
configure_once = options='$($(2))'; [ -f "$(1)/build.ninja" ] && \
	[ "$$(cat "$(1)/make-options" 2>/dev/null)" = "$$options" ] || \
	{ cmake -S . -B "$(1)" -G Ninja $($(2)) && printf '%s\n' "$$options" > "$(1)/make-options"; }

.PHONY: run test test-trees test-optimised test-others deps configure game build engine-only bench lint clean

run: game
	mkdir -p "$(PLAY_DIR)"
	cd "$(PLAY_DIR)" && "$(abspath $(BUILD))/app/tumbo"

# Every tree of make test, two at a time: one tree alone leaves processors idle while it is
# configured, while its last programs link and while its slowest tests finish. Each tree's log
# appears whole once it is done.
test: deps
	@echo "make test: $(BUILD)/ beside the other trees, two at a time; each log follows when done"
	@$(MAKE) --no-print-directory -j2 --output-sync=target JOBS=$(TREE_JOBS) test-trees

test-trees: test-optimised test-others

test-optimised: build
	ctest --test-dir "$(BUILD)" --output-on-failure -j$(JOBS)

# The trees built and tested after the optimised one's start; mk/*.mk add theirs.
test-others: engine-only

deps:
	@tools/install-deps

# The benchmarks are built by `make bench` only: the tree then keeps them.
configure: deps
	@[ -f "$(BUILD)/build.ninja" ] || cmake -S . -B "$(BUILD)" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBO_WITH_BENCH=OFF

# The game alone, with what it loads and reads; the test programs are left to `make test`.
game: configure
	cmake --build "$(BUILD)" -j$(JOBS) --target tumbo_game

build: configure
	cmake --build "$(BUILD)" -j$(JOBS)

# The engine must stand without Qt: build and test it in a tree that has none. The tree is built
# with the sanitizers (mk/sanitize.mk), so it is also the sanitized run of the engine's and the
# strategy's tests, which the sanitized tree of the windows then leaves out: each is compiled
# twice, not three times.
ENGINE_ONLY_OPTIONS = $(SANITIZE_CMAKE) -DTUMBO_WITH_UI=OFF
engine-only: deps
	@$(call configure_once,$(ENGINE_ONLY),ENGINE_ONLY_OPTIONS)
	$(SANITIZE_ENV) cmake --build "$(ENGINE_ONLY)" -j$(JOBS)
	$(SANITIZE_ENV) ctest --test-dir "$(ENGINE_ONLY)" --output-on-failure -j$(JOBS)

bench: configure
	cmake -S . -B "$(BUILD)" -DTUMBO_WITH_BENCH=ON
	cmake --build "$(BUILD)" -j$(JOBS)
	"$(BUILD)/bench/tumbo_bench"
	QT_QPA_PLATFORM=offscreen "$(BUILD)/bench/kept_click_bench"
	bench/startup/compare-startup "$(BUILD)"
	bench/pictures/measure-pictures "$(BUILD)/bench"
	QT_QPA_PLATFORM=offscreen "$(BUILD)/bench/score_chart_bench"
	QT_QPA_PLATFORM=offscreen "$(BUILD)/bench/sound_wait" "$(BUILD)/app/sounds" 2
	bench/coach/measure-table "$(BUILD)"
	"$(BUILD)/bench/computer_strength"
	bench/scale/run-scale "$(BUILD)/bench"

clean:
	rm -rf "$(BUILD)" "$(ENGINE_ONLY)"

lint:
	tools/lint

# Further targets, one file a concern.
-include mk/*.mk
