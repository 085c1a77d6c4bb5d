#!/bin/bash
# Plays the monkey on seeds 1 to SEEDS, each at one of the frame rates in turn, and names every seed that fails with
# the command that plays it again. Fails when any seed does.
#   tools/soak/soak.sh PILOT SEEDS MINUTES JOBS
set -euo pipefail

readonly pilot=$1 seeds=$2 minutes=$3 jobs=$4
readonly rates=(60 45 30 24 uneven)

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT

# Prints nothing for a seed that survives, and for one that fails the command, its status and what the monkey said.
play() {
  local seed=$1 rate=$2 status=0
  local command="$pilot --seed $seed --fps $rate monkey --minutes $minutes"
  { $command >"$outputs/$seed" 2>/dev/null; } 2>/dev/null || status=$?
  ((status == 0)) && return
  ((status > 128)) && echo "killed by signal $((status - 128))" >>"$outputs/$seed"
  {
    echo "FAILED: $command"
    sed 's/^/    /' "$outputs/$seed"
  } >"$outputs/$seed.failed"
  cat "$outputs/$seed.failed"
}
export -f play
export pilot minutes outputs

echo "Playing $seeds seeds for $minutes minutes each, $jobs at a time"
for ((seed = 1; seed <= seeds; ++seed)); do echo "$seed ${rates[seed % ${#rates[@]}]}"; done |
  xargs -P "$jobs" -L 1 bash -c 'play "$@"' play

failed=$(find "$outputs" -name '*.failed' | wc -l)
clean=$((seeds - failed))
echo "$clean of $seeds seeds ran clean, for $((clean * minutes / 60)) hours of game time"
((failed == 0))
