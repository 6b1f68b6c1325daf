# SPDX-License-Identifier: GPL-3.0-or-later
# The two setup commands: `make run` builds the program alone and starts it, `make test` builds
# everything and runs every test. Both install the Debian packages they need first. JOBS sets
# the number of build jobs (default: one per processor), e.g. `make run JOBS=4`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench package screenshots windows format clean

deps:
	@tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

# Only what the program needs: no tests, fuzz targets or benchmarks.
run: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target trivane
	@tools/run.sh $(BUILD_DIR)/src/app/trivane

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

bench: build
	$(BUILD_DIR)/bench/trivane_bench

package: build
	cd $(BUILD_DIR) && cpack -G DEB

screenshots: build
	$(BUILD_DIR)/tools/screenshots/trivane_screenshots docs

# Trivane for Windows, cross-built and tested under Wine (Qt for Windows is built once, into
# ~/.cache/trivane). The Linux program writes the reports the Windows one must match.
windows: build
	tools/windows/build.sh $(JOBS) $(BUILD_DIR)/src/app/trivane

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
