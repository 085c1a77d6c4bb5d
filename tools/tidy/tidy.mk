# Runs clang-tidy over the game and its tools, and fails on whatever it shows. .clang-tidy chooses the checks.

TIDY_SOURCES ?= $(shell find src tools/bake tools/pilot -name '*.cpp')

.PHONY: tidy

tidy: packages
	@tools/install-packages tools/tidy/packages.txt
	cmake --preset dev
	@printf '%s\n' $(TIDY_SOURCES) | xargs -n1 -P$(JOBS) clang-tidy-22 -p build/dev --quiet
