# Entry points for a fresh Debian 12 machine:
#   make run      builds and starts the editor
#   make test     builds and runs the whole test suite headless
#   make package  builds the Debian package (build/horalis-programmer_*.deb)
# They install the Debian packages they need when some are missing.

BUILD   ?= build
CONFIG  ?= RelWithDebInfo
WERROR  ?= OFF
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)

PACKAGES = cmake ninja-build g++ clang libclang-rt-14-dev \
           qt6-base-dev qt6-serialport-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n \
           libgtest-dev libgmock-dev libbenchmark-dev \
           pkg-config libical-dev libtelnet-dev ser2net libcsv-dev poppler-utils \
           scdoc librsvg2-bin dpkg-dev file
# What checks the package and installs it the way a desktop does (CI).
PACKAGE_CHECKS = lintian desktop-file-utils appstream shared-mime-info xvfb openbox xdotool
# What walks the editor's accessible tree through the AT-SPI bus (CI).
ACCESSIBILITY_CHECKS = xvfb openbox xdotool dbus at-spi2-core python3-pyatspi
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test build deps package-deps print-accessibility-checks install-missing configure package bench clean

deps:
	@$(MAKE) --no-print-directory install-missing LIST="$(PACKAGES)"

package-deps:
	@$(MAKE) --no-print-directory install-missing LIST="$(PACKAGES) $(PACKAGE_CHECKS)"

print-accessibility-checks:
	@echo $(ACCESSIBILITY_CHECKS)

install-missing:
	@missing=""; \
	for p in $(LIST); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG) -DHORALIS_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target horalis-programmer
	$(BUILD)/src/horalis-programmer

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only what the package holds is built; cpack installs it into the .deb.
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target horalis-programmer horalis horalis-player-sim horalis_desktop_data
	cd $(BUILD) && cpack -G DEB

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; \
	done

clean:
	rm -rf $(BUILD) build-asan build-fuzz
