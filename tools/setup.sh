#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need; only
# what is missing, so a second run costs nothing. For Debian 12 and 13: what
# differs between them is asked of apt, not of the release's name.
#
#   tools/setup.sh        everything: the game, its tests, tools and package
#   tools/setup.sh hra    only what building and playing the game needs
set -euo pipefail

# Building the game and playing it.
game=(build-essential cmake pkg-config libsdl1.2-dev libsdl-ttf2.0-dev libx11-dev libspeechd-dev
  libdbus-1-dev fonts-dejavu-core)
packages=(
  "${game[@]}"
  libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils x11-xkb-utils x11-xserver-utils
  dbus-daemon python3-dbus python3-gi
  valgrind clang libclang-rt-dev python3 desktop-file-utils
  debhelper dpkg-dev fakeroot lintian appstream
  mmdebstrap sbuild autopkgtest uidmap
)
# Where the archive has them: sdl12-compat beside classic SDL 1.2 (Debian 12;
# on Debian 13 a transitional package of links to the one SDL 1.2 there is,
# which the test command tells from a second library).
optional=(libsdl1.2-compat)
subids=yes
case "${1:-}" in
  "") ;;
  hra) packages=("${game[@]}") optional=() subids=no ;;
  *)
    echo "usage: $0 [hra]" >&2
    exit 2
    ;;
esac

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }
# Tested on captured output, not through `| grep -q`: grep stops reading at
# the first match, and with pipefail the writer's SIGPIPE fails the test.
installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
known() { [[ $(apt-cache policy "$1" 2>/dev/null) =~ Candidate:\ [^\(] ]]; }

# A fresh system may have no package lists yet; without them apt knows nothing.
compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null || apt_get update -qq

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
for p in "${optional[@]}"; do
  installed "$p" || ! known "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq "${missing[@]}"
fi

# sbuild and autopkgtest make their clean systems in a user namespace, which
# needs a subordinate id range for the user who runs them (adduser gives one to
# new users, not to root). Playing needs none.
[ "$subids" = yes ] || exit 0
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid 2>/dev/null || ! grep -q "^$user:" /etc/subgid 2>/dev/null; then
  echo "Adding subordinate ids 100000-165535 for $user"
  $sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 "$user"
fi
