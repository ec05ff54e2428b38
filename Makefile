# Plumwick: `make play` builds and starts the game, `make test` builds and runs every test
# (a developer build), `make check-release` runs them against a release build, `make dev`
# builds and starts the developer build.

DEB_PACKAGES := cmake ninja-build g++ pkg-config libsqlite3-dev libgtest-dev libgmock-dev \
                libbenchmark-dev libglm-dev nlohmann-json3-dev python3 locales-all \
                libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libpng-dev libcurl4-openssl-dev \
                fonts-dejavu-core xvfb xauth libgl1-mesa-dri
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
SANITIZE ?= 1
WERROR ?= 0
ARGS ?=
# Fuzzing needs clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
KILLS ?= 200
AUTOPLAY_JOBS ?= 4

.PHONY: deps fuzz-deps play build dev test check-release bench fuzz killtest giftkilltest autoplay-all clean

# Installs the given Debian packages, only those missing: apt-get as root, else through sudo.
# `env` carries the non-interactive setting, so the command word is apt-get whether or not
# sudo stands before it.
define install_missing
@missing=""; \
for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
if [ -n "$$missing" ]; then \
  echo "Installing:$$missing"; \
  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update && \
  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

build: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMWICK_TESTS=OFF -DPLUMWICK_DEVELOPER_BUILD=OFF \
	  -DPLUMWICK_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
	cmake --build build/release -j $(JOBS) --target plumwick plumwick-levelcheck

play: build
	./build/release/plumwick $(ARGS)

# The developer build: the developer switches and developer-only commands work.
dev: deps
	cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMWICK_TESTS=OFF -DPLUMWICK_DEVELOPER_BUILD=ON \
	  -DPLUMWICK_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
	cmake --build build/dev -j $(JOBS) --target plumwick
	./build/dev/plumwick $(ARGS)

# Tests build in Debug under AddressSanitizer and UndefinedBehaviorSanitizer (SANITIZE=0 to skip).
test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLUMWICK_TESTS=ON -DPLUMWICK_DEVELOPER_BUILD=ON \
	  -DPLUMWICK_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) \
	  -DPLUMWICK_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

# Every test against the release program: a Release build without the developer switches.
check-release: deps
	cmake -S . -B build/check-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMWICK_TESTS=ON \
	  -DPLUMWICK_DEVELOPER_BUILD=OFF -DPLUMWICK_SANITIZE=OFF -DPLUMWICK_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
	cmake --build build/check-release -j $(JOBS)
	cd build/check-release && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMWICK_TESTS=OFF -DPLUMWICK_BENCH=ON \
	  -DPLUMWICK_DEVELOPER_BUILD=OFF
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

# Each fuzz target runs FUZZ_SECONDS on a copy of its seed corpus (clang, libFuzzer, ASan+UBSan).
fuzz: fuzz-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DPLUMWICK_TESTS=OFF -DPLUMWICK_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target plumwick_fuzzers
	./fuzz/run_all.sh build/fuzz $(FUZZ_SECONDS)

# The bot plays every level of the three maps once, in Release; a stuck run fails it.
autoplay-all: build
	time python3 tools/thresholds/propose_thresholds.py --seeds 1 --jobs $(AUTOPLAY_JOBS) --report-only --results /dev/null

# Plays levels on one data folder and kills the game at random instants (KILLS of them),
# then checks every save file and that no stored score went down.
killtest: build
	python3 tools/killtest/killtest.py --game build/release/plumwick --kills $(KILLS)

# Kills the game right after it grants the first world's present, then checks that the goods
# are stored once and that no present is due again.
giftkilltest: build
	python3 tools/killtest/gift_killtest.py --game build/release/plumwick --kills 20

clean:
	rm -rf build
