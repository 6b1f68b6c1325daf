#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the software-centre description pass the freedesktop validators.
set -euo pipefail
data="$1" # and $2: the build folder, with the metainfo made from its template
desktop-file-validate "$data/se.trivane.Trivane.desktop"
appstreamcli validate --no-net "$2/se.trivane.Trivane.metainfo.xml"
echo "PASS: desktop entry and metainfo are valid"
