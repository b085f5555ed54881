# What the shell journeys share. They are given the folder of the programs, and run in a temporary one.
set -euo pipefail
bin="$(realpath "$1")"
saves="$(realpath "$(dirname "$0")/../saves")"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    tail -n 40 ./*.log >&2
    exit 1
}

# Repeats a command until it succeeds, for about a minute.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up on: $*"
        sleep 0.1
    done
}

# Starts a shared server and sets $url and $server.
start_server() {
    "$bin/quellmor-server" --data server --port 0 >server.log 2>&1 &
    server=$!
    eventually grep -qs Listening server.log
    url="$(sed -n 's/^Listening on //p' server.log)"
}

# The taps by which a guest with some progress links ann@example.org.
link_email() {
    cat <<SCRIPT
load $saves/paladin.json
tap main/settings
wait 0.5
tap settings/link-email
wait 0.5
type link-email/email ann@example.org
type link-email/password correct horse
tap link-email/link
gone link-email
SCRIPT
}
