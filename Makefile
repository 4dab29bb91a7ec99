# The two set-up commands of the README: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

# A sanitizer report ends the test that made it, so the run fails.
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps configure build test test-sanitize windows test-windows test-windows-program run clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Everything, then the Qt-free core again under the address and undefined-behaviour sanitizers.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DLUMO_GUI=OFF -DLUMO_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Lumo.exe and lumo-dat.exe for Windows, with everything they need beside them, in
# build-windows/Lumo and build-windows/Lumo-windows.zip (the first time builds Qt for Windows).
windows:
	@bash scripts/build-windows.sh

# The core's tests and lumo-dat.exe under Wine, against the Linux build.
test-windows:
	@bash scripts/test-windows.sh

# Lumo.exe itself under Wine, driven by keys, against the Linux program (builds Qt for Windows
# the first time).
test-windows-program:
	@bash scripts/test-windows-program.sh

run: build
	@bash scripts/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-windows
