#!/bin/sh
# Installs the Debian packages needed to build, run, test and package the
# programs. Safe to run again: packages already present are left as they are.
#
# The fonts draw the Windows fonts printed layouts name with the same
# widths (Arial, Times New Roman, Courier New: Liberation; Calibri,
# Cambria: Carlito, Caladea; Tahoma: Wine's), so a layout prints alike on
# every workstation; dpkg-dev and file are what `cpack -G DEB` uses.
set -eu

PACKAGES="build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-charts-dev libqt6charts6 libqt6opengl6-dev libgl-dev qt6-translations-l10n
  qt6-multimedia-dev
  firebird3.0-server firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  zlib1g-dev pxlib-dev libfreexl-dev
  python3-openpyxl python3-odf python3-xlwt
  libgtest-dev googletest
  xvfb xauth poppler-utils fonts-dejavu-core shared-mime-info
  fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea fonts-wine
  dpkg-dev file
  iproute2 util-linux"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done

if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # The server package's own service is not needed: the tests run a private
  # server instance and the program in server mode uses the embedded engine.
  $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
