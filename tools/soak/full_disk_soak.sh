#!/bin/sh
# A disk that fills midway through a long headless game, and is freed again, loses no money.
#
# Plays the balance simulator's player (the real game, headless, upgrades bought at every begin
# screen) twice from the same seed, each time with its preference store on a small tmpfs: once
# with room all along, once with the tmpfs filled to the last byte from a twentieth of the run's
# wall time (while the store's journal still grows, so its writes are refused) to three fifths. Prints both runs' money at the end; they must be equal. Needs root (for
# the mount) and a release build. Not a test of the suite: a run takes minutes.
#
#   tools/soak/full_disk_soak.sh [PROGRAM] [FLOORS] [SEED]
set -eu
program=${1:-build/release/app/corneroffice}
floors=${2:-60}
seed=${3:-7}
mnt=$(mktemp -d /tmp/corneroffice-soak-XXXXXX)
mount -t tmpfs -o size=16m tmpfs "$mnt"
trap 'umount "$mnt"; rmdir "$mnt"' EXIT

run() {  # run NAME: the simulator's table on NAME.out, its lines on NAME.err, wall seconds printed
    start=$(date +%s.%N)
    TMPDIR="$mnt" "$program" simulate --policy player --floors "$floors" --seed "$seed" --csv "$mnt/../$1.csv" \
        >"/tmp/$1.out" 2>"/tmp/$1.err" || true
    awk "BEGIN { print $(date +%s.%N) - $start }"
}

money() {  # the money left at the end: earned less spent, summed over the floors of the CSV
    python3 - "$1" <<'PY'
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1])))
earned = sum(int(r["earned"]) for r in rows)
spent = sum(int(r["spent"]) for r in rows)
seconds = sum(float(r["seconds"]) for r in rows)
print(f"floors {len(rows)}, game minutes {seconds / 60:.1f}, earned {earned}, spent {spent}, money {earned - spent}")
PY
}

wall=$(run soak-roomy)
echo "roomy disk:  $(money /tmp/soak-roomy.csv) ($wall s of wall time)"

( sleep "$(awk "BEGIN { print $wall * 0.05 }")"; dd if=/dev/zero of="$mnt/filler" bs=64k 2>/dev/null || true
  sleep "$(awk "BEGIN { print $wall * 0.55 }")"; rm -f "$mnt/filler" ) &
filler=$!
wall2=$(run soak-full)
wait $filler
echo "filled disk: $(money /tmp/soak-full.csv) ($wall2 s of wall time)"
echo "lines of the filled run:"; cat /tmp/soak-full.err
