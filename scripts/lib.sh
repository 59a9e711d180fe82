# Shared by scripts/run and scripts/test: installs the Debian packages the
# build needs when they are missing, and builds once.

TV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TV_BUILD="${TV_BUILD:-$TV_ROOT/build}"

TV_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev libxml2-dev libxmlsec1-dev libxmlsec1-openssl libssl-dev openssl
  fonts-liberation fontconfig xdg-utils desktop-file-utils liblnk-utils dpkg-dev file
  zip unzip poppler-utils ccache
  libsecret-1-dev
)

tv_install_packages() {
  local missing=()
  for p in "${TV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Extra configure options (the sanitizer build sets them).
TV_CMAKE_OPTIONS=("${TV_CMAKE_OPTIONS[@]+"${TV_CMAKE_OPTIONS[@]}"}")

# A compiler cache shared by every checkout of the machine: paths are taken
# relative to the checkout, so another clone of the same sources hits it.
tv_compiler_cache() {
  command -v ccache >/dev/null || return 0
  export CCACHE_BASEDIR="$TV_ROOT" CCACHE_NOHASHDIR=1
  ccache --max-size=20G >/dev/null 2>&1 || true
  TV_CMAKE_OPTIONS+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
}

tv_build() {
  tv_compiler_cache
  cmake -S "$TV_ROOT" -B "$TV_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${TV_CMAKE_OPTIONS[@]+"${TV_CMAKE_OPTIONS[@]}"}" >/dev/null
  cmake --build "$TV_BUILD" -j"$(nproc)" "$@"
}
