# Fuzzes the save file's reader under sanitizers. An input that breaks it lands in build/fuzz/.

FUZZ_SECONDS ?= 600
FUZZ_SOURCES = tools/fuzz/save_fuzzer.cpp $(wildcard src/engine/nrbf/*.cpp) \
  $(patsubst %,src/definitions/%.cpp,save_format saved_state gun_rows hat_rows perk_rows skin_rows zone_rows)

.PHONY: fuzz

fuzz: packages
	@tools/install-packages tools/fuzz/packages.txt
	mkdir -p build/fuzz/corpus
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
	  $(FUZZ_SOURCES) -o build/fuzz/save-fuzzer
	build/fuzz/save-fuzzer -max_total_time=$(FUZZ_SECONDS) -entropic_scale_per_exec_time=1 -timeout=5 -malloc_limit_mb=64 \
	  -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/definitions/saves
