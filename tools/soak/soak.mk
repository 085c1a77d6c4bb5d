# Plays the monkey on many seeds at every frame rate, as many at once as JOBS allows. Not part of `make test`.

SOAK_SEEDS ?= 200
SOAK_MINUTES ?= 300

.PHONY: soak

soak: build
	tools/soak/soak.sh build/release/rotwall-pilot $(SOAK_SEEDS) $(SOAK_MINUTES) $(JOBS)
