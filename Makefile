# Plumwick: `make play` builds and starts the game, `make test` builds and runs every test.

DEB_PACKAGES := cmake ninja-build g++ pkg-config libsqlite3-dev libgtest-dev libgmock-dev \
                libbenchmark-dev libglm-dev nlohmann-json3-dev python3 locales-all \
                libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libpng-dev \
                fonts-dejavu-core xvfb xauth libgl1-mesa-dri
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
SANITIZE ?= 1
WERROR ?= 0
ARGS ?=

.PHONY: deps play build test bench clean

# Installs the Debian packages the build needs, only when some are missing.
deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMWICK_TESTS=OFF \
	  -DPLUMWICK_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
	cmake --build build/release -j $(JOBS) --target plumwick plumwick-levelcheck

play: build
	./build/release/plumwick $(ARGS)

# Tests build in Debug under AddressSanitizer and UndefinedBehaviorSanitizer (SANITIZE=0 to skip).
test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLUMWICK_TESTS=ON \
	  -DPLUMWICK_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) \
	  -DPLUMWICK_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMWICK_TESTS=OFF -DPLUMWICK_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
