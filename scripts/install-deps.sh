#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need (testing opens
# our exports with LibreOffice, Gnumeric and xmllint), and the
# npm package used by the format conformance check. Installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config clang-format
    qt6-base-dev qt6-svg-dev
    libsqlite3-dev sqlite3
    mdbtools mdbtools-dev
    libicu-dev
    zlib1g-dev python3-openpyxl
    libreoffice-calc-nogui gnumeric libxml2-utils
    xvfb xauth x11-utils imagemagick
    nodejs npm
    clang libclang-rt-14-dev
    desktop-file-utils
    qtkeychain-qt6-dev
    help2man librsvg2-bin appstream lintian dpkg-dev fakeroot
    gnome-keyring dbus dbus-x11 libsecret-tools
)

missing=()
for p in "${packages[@]}"; do
    # nodejs from another origin may bring npm itself; count the command as present.
    if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
    if [ "$p" = nodejs ] && command -v node >/dev/null 2>&1; then continue; fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# mdb-reader, for reading our files with a second, independent implementation.
if command -v npm >/dev/null 2>&1 && [ ! -d tests/conformance/node_modules/mdb-reader ]; then
    (cd tests/conformance && npm ci --no-audit --no-fund --loglevel=error)
fi
