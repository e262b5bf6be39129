# Entry points for a fresh Debian 12 machine:
#   make run      builds and starts the editor
#   make test     builds and runs the whole test suite headless
#   make package  builds the Debian package (build/horalis-programmer_*.deb)
#   make windows  builds the Windows edition (build-windows/: the programs with
#                 their Qt DLLs, a portable .zip and an installer)
#   make windows-test  runs its tests and checks under Wine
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

# The Windows edition: MinGW-w64, the Debian sources of Qt and the libraries
# (cross-built once into a cache folder, see tools/windows/build-qt), NSIS,
# and Wine to test it.
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools \
                   qt6-translations-l10n librsvg2-bin imagemagick nsis zip perl \
                   wine wine64 fonts-wine fonts-liberation xvfb openbox xdotool

.PHONY: run test build deps package-deps print-accessibility-checks install-missing configure package bench clean windows windows-deps windows-test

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

windows-deps:
	@$(MAKE) --no-print-directory install-missing LIST="$(WINDOWS_PACKAGES)"

windows: windows-deps
	JOBS=$(JOBS) WERROR=$(WERROR) tools/windows/build-windows

# The test programs are built with the programs; the Linux tool and simulator
# they are compared with come from $(BUILD).
windows-test: windows-deps
	JOBS=$(JOBS) WERROR=$(WERROR) tools/windows/build-windows --tests
	JOBS=$(JOBS) LINUX_BUILD=$(abspath $(BUILD)) tools/windows/test

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-windows
