#!/usr/bin/env bash
# The menu entry and the software-centre description pass the freedesktop validators.
set -euo pipefail
data="$1"
desktop-file-validate "$data/se.trivane.Trivane.desktop"
appstreamcli validate --no-net "$data/se.trivane.Trivane.metainfo.xml"
echo "PASS: desktop entry and metainfo are valid"
