# Shared set-up of scripts/run and scripts/test: installs what is missing with
# apt-get, then configures a build folder. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# What the program needs to be built and to run: the compiler, Qt and the
# fonts its windows are drawn with.
PROGRAM_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  fonts-dejavu-core fonts-linuxlibertine fonts-urw-base35 fonts-noto-cjk
)
# What only the tests need: the test and benchmark libraries, the format
# check, and the virtual display, the tools that drive and read it and the
# window managers the end-to-end tests run the program under (KWin with its
# Breeze frames, mutter, xfwm4, openbox, metacity, icewm), each in a D-Bus
# session of its own as a desktop starts it.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  xvfb xdotool x11-utils imagemagick dbus-x11
  kwin-x11 kwin-style-breeze mutter xfwm4 openbox metacity icewm
)

# ensure_packages PACKAGE...: installs those not installed yet.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# configure BUILD_DIR [cmake options...]
configure() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
}
