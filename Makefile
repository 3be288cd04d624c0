# The two set-up commands of the README are `make play` and `make test`; each installs what it needs.
BUILD_DIR     ?= build
BENCH_DIR     ?= build-bench
SANITIZE_DIR  ?= build-sanitize
JOBS          ?= $(shell nproc)
CMAKE_FLAGS   ?=
GAME_ARGS     ?=
# Extra arguments of the test targets' ctest runs (e.g. CTEST_ARGS="-L window").
CTEST_ARGS    ?=
FUZZ_DIR      ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_CC       ?= clang
FUZZ_CXX      ?= clang++
# Fuzz targets run at once by `make fuzz` (each fuzzer uses one core).
FUZZ_JOBS     ?= 1
FUZZ_CMAKE_FLAGS ?=
# The sanitizer build: asserts on, -O1 (sanitized code at -O0 runs the suite several times
# slower and compiles hardly faster), no benchmarks and no preview programs.
SANITIZE_FLAGS ?= -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DALPENGLOW_SANITIZE=ON -DALPENGLOW_BUILD_BENCH=OFF -DALPENGLOW_BUILD_PREVIEWS=OFF
# Any sanitizer report fails the test that made it; leaks count too. Windows use SDL's
# software renderer: the GPU drivers' own leaks would drown ours.
SANITIZE_ENV  ?= ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(abspath $(SANITIZE_DIR))/sanitizer/lsan.supp:print_suppressions=0 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                 SDL_VIDEODRIVER=dummy
# Tests left out of the sanitizer run, as a CTest regular expression (none at present).
SANITIZE_SKIP ?=

.PHONY: all deps configure build play test bench balance clean

all: build

deps:
	@bash scripts/setup-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	./$(BUILD_DIR)/alpenglow $(GAME_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash scripts/run-benchmarks.sh $(BENCH_DIR)

# The balance sweep: greedy climbs on every mountain of both climbers and on A05/A10 at every
# challenge level, over all cores (gnuplot-nox draws the picture); writes $(BALANCE_DIR)/balance.md and balance.png.
BALANCE_DIR    ?= $(BUILD_DIR)/balance
BALANCE_CLIMBS ?= 2000
balance: build
	@ALPENGLOW_EXTRA_PACKAGES=gnuplot-nox bash scripts/setup-deps.sh
	python3 scripts/balance.py $(BUILD_DIR)/alpenglow-sim $(BALANCE_DIR) --climbs $(BALANCE_CLIMBS) --jobs $(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (in $(SANITIZE_DIR)).
# Tests labelled "window" need a display and are left out; no test runs the preview programs.
.PHONY: test-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja $(SANITIZE_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) -LE window $(if $(SANITIZE_SKIP),-E '$(SANITIZE_SKIP)') $(CTEST_ARGS)

# Builds the libFuzzer targets with clang (in $(FUZZ_DIR)) and runs each for FUZZ_SECONDS.
.PHONY: fuzz
fuzz: deps
	CC=$(FUZZ_CC) CXX=$(FUZZ_CXX) cmake -S fuzz -B $(FUZZ_DIR) -G Ninja $(FUZZ_CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
