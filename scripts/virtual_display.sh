# Sourced by the scripts that drive the window on a virtual X server (Xvfb, xdpyinfo and
# xdotool installed). start_virtual_display picks a free display, starts the server, exports
# DISPLAY and stops the server, and the program started by start_tavrino, when the script
# exits. start_tavrino starts the built window with the environment given as arguments and
# sets app_pid and window (its X window).

start_virtual_display() {
    local number=99
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    export DISPLAY=":$number"
    Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    app_pid=
    trap stop_virtual_display EXIT
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
}

stop_virtual_display() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}

start_tavrino() {
    env "$@" build/default/ui/tavrino &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Tavrino$' | head -n 1)
}

# Types each argument into the next input, from Edit1 on: Tab walks the inputs in their order,
# and a list picks the item whose text is typed (xdotool types far faster than 0.5 s a key).
type_inputs() {
    local i
    for ((i = 1; i <= $#; i++)); do
        ((i == 1)) || xdotool key Tab
        xdotool type "${!i}"
    done
}
