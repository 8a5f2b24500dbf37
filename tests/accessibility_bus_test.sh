#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Runs a test program the way a screen reader meets the windows: on a
# display of its own (Xvfb), in a session bus of its own with the desktop's
# accessibility bus started in it, Qt's bridge to that bus on. Exits 77
# (skipped) where the machine lacks one of them.
set -u
program=$1
shift
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
                 /usr/lib/x86_64-linux-gnu/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
[ -n "$launcher" ] || { echo "no at-spi-bus-launcher: skipped"; exit 77; }

export GORUNTU_BUS_LAUNCHER=$launcher GORUNTU_BUS_PROGRAM=$program
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    # The session bus starts the accessibility bus when asked for its
    # address, where the desktop installed it as a service; else it is started here.
    launcher=
    if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        "$GORUNTU_BUS_LAUNCHER" --launch-immediately &
        launcher=$!
    fi
    for n in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$GORUNTU_BUS_PROGRAM" "$@"
    status=$?
    [ -z "$launcher" ] || kill $launcher 2>/dev/null
    exit $status
' bash "$@"
