# The two commands of the README:
#   make run    install what is missing, build, start quillTray
#   make test   install what is missing, build, run every test
BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
# Seconds each fuzz target runs under "make fuzz".
FUZZ_SECONDS ?= 300
GENERATOR := -G Ninja
# Release, but with assertions on: tests and daily use share one build.
CONFIG := -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2
# Settings that configure the build again, which keeps them until told otherwise:
#   make test WERROR=ON   warnings are errors (CI)
#   make test TIDY=ON     clang-tidy checks each file as it compiles, so after
#                         the first build only the files that changed
ifdef WERROR
CONFIG += -DQUILLTRAY_WERROR=$(WERROR)
.PHONY: $(BUILD_DIR)/build.ninja
endif
ifdef TIDY
CONFIG += -DQUILLTRAY_CLANG_TIDY=$(TIDY)
.PHONY: $(BUILD_DIR)/build.ninja
endif

.PHONY: deps configure build run test deb sanitize fuzz bench format clean

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) $(CONFIG)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

run: configure
	cmake --build $(BUILD_DIR) --target quilltray
	scripts/run-tray "$$(cat $(BUILD_DIR)/quilltray-path)" $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j2

# The Debian package, in the build folder: install it with
#   sudo apt install ./build/quilltray_*.deb
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQUILLTRAY_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j2

# clang with libFuzzer; only the core library and the fuzz targets are built.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUILLTRAY_BUILD_TESTS=OFF -DQUILLTRAY_FUZZ=ON
	cmake --build $(FUZZ_DIR) --target fuzz_targets
	tests/fuzz/run-all $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) $(CONFIG) -DQUILLTRAY_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR)
	bench/run-all $(BUILD_DIR)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the files, when any source differs from .clang-format.
.PHONY: format-check
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
