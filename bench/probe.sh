# Shared by the whole-process benchmarks (sourced): finds the quorvane program and times one run
# from launch to the first painted main window through the program's start-up probe.

# Sets `program` to $1, else to the first quorvane built by the bench or default preset.
quorvane_program() {
  program=${1:-}
  if [[ -z "$program" ]]; then
    for candidate in build/bench/bin/quorvane build/default/bin/quorvane; do
      [[ -x "$candidate" ]] && program=$candidate && break
    done
  fi
  [[ -x "$program" ]] || { echo "no quorvane program; build the bench preset or pass its path" >&2; exit 2; }
}

# probe_run FOLDER [ARGS...]: one offscreen run with settings and data in FOLDER; prints the
# milliseconds to the first paint and the resident kilobytes at that moment.
probe_run() {
  local folder=$1; shift
  local start line
  start=$(date +%s%N)
  line=$(XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" QT_QPA_PLATFORM=offscreen \
         QUORVANE_STARTUP_PROBE=1 "$program" "$@" 2>&1 >/dev/null | grep '^first-paint-ns' || true)
  [[ -n "$line" ]] || { echo "no paint reported" >&2; return 1; }
  awk -v start="$start" '{printf "%d %d\n", ($2 - start) / 1000000, $4}' <<<"$line"
}

# probe_report LABEL FILE RUNS FOLDER: opens FILE RUNS times, settings and data fresh in FOLDER
# each time, and prints the size, each run's milliseconds to the first paint and their median.
probe_report() {
  local label=$1 file=$2 runs=$3 folder=$4 ms kb i
  local times=()
  for ((i = 0; i < runs; i++)); do
    rm -rf "$folder/config" "$folder/data"
    read -r ms kb < <(probe_run "$folder" "$file") || { echo "$label: opening failed" >&2; return 1; }
    times+=("$ms")
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  printf '%-28s %9d bytes   runs %s ms   median %d ms\n' "$label" "$(stat -c %s "$file")" \
    "$(IFS=,; echo "${times[*]}")" "${sorted[$((runs / 2))]}"
}
