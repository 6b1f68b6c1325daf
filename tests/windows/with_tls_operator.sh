#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test with the operator over TLS (tls_operator.py) on 127.0.0.1 beside it, its address
# in TRIVANE_TEST_TLS_URL.
#   with_tls_operator.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$here/../data
exec {url}< <(exec /usr/bin/python3 "$here/tls_operator.py" "$data/tls/loopback.crt" \
    "$data/tls/loopback.key" "$data/operator/result-4973.json")
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -t 20 TRIVANE_TEST_TLS_URL <&"$url"
export TRIVANE_TEST_TLS_URL
"$@"
