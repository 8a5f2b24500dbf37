#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# goruntu-toplu's saves as the system sees them: each output written under a
# temporary name, synced to the disk once, then given its name, and its folder
# synced after the last name of the set is taken (a crash right after a save
# then loses neither the file nor its name). A single picture over an old
# file, a black and white set of five, folders of three pictures.
# Usage: durable_save_test.sh GORUNTU_TOPLU
set -uo pipefail
toplu=$1
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
strace -o /dev/null true 2>/dev/null || { echo "strace may not trace here"; exit 77; }
# The leak checker cannot work under a tracer (the sanitizer build's other
# tests look for leaks).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A 2 x 1 picture: a 24-bit BMP of 62 bytes, one row of two pixels padded to 8.
printf 'BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x10\x20\x30\x40\x50\x60\0\0' >"$work/in.bmp"
mkdir "$work/tek" "$work/set"
echo eski >"$work/tek/a.bmp"

failures=0
# Reads a trace: fds to the paths they were opened on; prints the check's
# failures, one a line. $2: the outputs, by their full names.
check() {
  awk -v outputs="$2" '
    BEGIN { n = split(outputs, names, " "); for (k = 1; k <= n; ++k) wanted[names[k]] = 1 }
    function result(line) { sub(/.*= /, "", line); return line + 0 }
    function folderOf(p) { sub(/\/[^\/]*$/, "", p); return p }
    # A call names a file within a folder it holds open (renameat, linkat),
    # or by a path; the names are told here by their whole paths.
    function dirfd(s) { sub(/^[a-z0-9_]*\(/, "", s); gsub(/[ ,]/, "", s); return s }
    function whole(d, name) {
      if (name ~ /^\// || d == "" || d == "AT_FDCWD" || !(d in dirpath)) return name
      return dirpath[d] "/" name
    }
    # Each open is one file, known by the names it is given later (a link
    # from /proc/self/fd, a rename); its syncs are counted where it is named.
    /^(openat|open)\(/ && / = [0-9]+$/ {
      fd = result($0); split($0, q, "\""); file[fd] = ++opens
      delete dirpath[fd]
      if (index($0, "O_DIRECTORY") && !index($0, "O_TMPFILE")) { isfolder[opens] = q[2]; dirpath[fd] = q[2] }
      else known[whole(dirfd(q[1]), q[2])] = opens
      next
    }
    /^(fsync|fdatasync)\(/ {
      match($0, /\([0-9]+/); f = file[substr($0, RSTART + 1, RLENGTH - 1) + 0]
      if (f in isfolder) foldersynced[isfolder[f]] = NR
      else { ++syncs[f]; lastsync[f] = NR }
      next
    }
    /^linkat\(/ && / = 0$/ {
      split($0, q, "\""); from = whole(dirfd(q[1]), q[2]); q[4] = whole(dirfd(q[3]), q[4])
      if (from ~ /^\/proc\/self\/fd\//) { sub(/.*\//, "", from); known[q[4]] = file[from + 0] }
      else known[q[4]] = known[from]
      if (q[4] in wanted) { named[q[4]] = NR; lastname[folderOf(q[4])] = NR }
      next
    }
    /^rename(at|at2)?\(/ && / = 0$/ {
      split($0, q, "\""); from = whole(dirfd(q[1]), q[2]); q[4] = whole(dirfd(q[3]), q[4])
      known[q[4]] = known[from]
      if (q[4] in wanted) { named[q[4]] = NR; lastname[folderOf(q[4])] = NR }
    }
    END {
      for (o in wanted) {
        f = known[o]
        if (!(o in named)) print o ": never given its name"
        if (syncs[f] != 1) print o ": synced " syncs[f] + 0 " times, not once"
        else if (lastsync[f] > named[o]) print o ": synced after it took its name"
        d = folderOf(o)
        if (!(d in foldersynced) || foldersynced[d] < lastname[d]) print d ": folder not synced after its last new name"
      }
    }' "$1" | sort -u
}

run() { # name, outputs, program arguments...
  local name=$1 outputs=$2
  shift 2
  # Each thread's calls in a file of its own (whole lines), merged in time.
  rm -rf "$work/trace"
  mkdir "$work/trace"
  if ! strace -ff -ttt -qq -o "$work/trace/t" -e trace=open,openat,fsync,fdatasync,rename,renameat,renameat2,linkat "$toplu" -q "$@"; then
    echo "$name: goruntu-toplu failed"
    failures=$((failures + 1))
    return
  fi
  cat "$work/trace"/t.* | sort -s -n -k1,1 | sed 's/^[0-9.]* //' >"$work/calls"
  local found
  found=$(check "$work/calls" "$outputs")
  if [ -n "$found" ]; then
    echo "$name:"
    echo "$found"
    failures=$((failures + 1))
  fi
}

run "one picture over an old file" "$work/tek/a.bmp" -e Negatif "$work/in.bmp" -o "$work/tek/a.bmp"
set_outputs=""
for part in orijinal ortalama kirmizi yesil mavi; do set_outputs+="$work/set/s-$part.bmp "; done
run "a black and white set" "$set_outputs" -e 7 "$work/in.bmp" -o "$work/set/s.bmp"
mkdir "$work/in"
for name in p q r; do cp "$work/in.bmp" "$work/in/$name.bmp"; done
run "a folder on one worker" "$work/klasor1/p.bmp $work/klasor1/q.bmp $work/klasor1/r.bmp" -e Negatif -j 1 "$work/in" -o "$work/klasor1"
run "a folder on three workers" "$work/klasor3/p.bmp $work/klasor3/q.bmp $work/klasor3/r.bmp" -e Negatif -j 3 "$work/in" -o "$work/klasor3"
[ "$(cat "$work/tek/a.bmp" | head -c 2)" = BM ] || { echo "the old file was not replaced"; failures=$((failures + 1)); }
exit $((failures > 0))
