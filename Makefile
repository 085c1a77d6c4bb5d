# make run      builds the game and starts it
# make test     checks the format and runs every test, also under sanitizers
# make build    makes build/release/rotwall and build/release/rotwall-pilot
# make install  installs the game under PREFIX, within DESTDIR if that is set
# make format   formats the sources
# make tidy     runs clang-tidy over the sources
# make fuzz     fuzzes the reader of the save file for ten minutes
# make soak     plays the monkey on 200 seeds at every frame rate, for five hours of game time each
# Each installs the missing Debian packages first.

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: run build install test format packages clean

run: build
	build/release/rotwall $(ARGS)

build: packages
	cmake --preset release
	cmake --build --preset release -j$(JOBS) --target rotwall rotwall-pilot

install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)" --strip

test: packages
	@clang-format --dry-run -Werror $(SOURCES)
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	ctest --preset release -j$(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j$(JOBS)
	ctest --preset sanitize -j$(JOBS)

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build

include tools/fuzz/fuzz.mk
include tools/soak/soak.mk
include tools/tidy/tidy.mk
