# Shared by scripts/run and scripts/test: installs the Debian packages the
# build needs when they are missing, generates the pt_BR.UTF-8 locale the
# tests switch to, and builds once.

TV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TV_BUILD="${TV_BUILD:-$TV_ROOT/build}"

TV_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev libxml2-dev libxmlsec1-dev libxmlsec1-openssl libssl-dev openssl
  fonts-liberation fontconfig xdg-utils desktop-file-utils liblnk-utils dpkg-dev file
  zip unzip poppler-utils ccache locales
  libcurl4-openssl-dev libcpp-httplib-dev libsecret-1-dev
  libxlsxwriter-dev python3-openpyxl
)

tv_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

tv_install_packages() {
  local missing=()
  for p in "${TV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    tv_sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive tv_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  tv_install_locale
}

# The Brazilian locale (decimal comma) that the number tests run under, so
# that they prove the program's texts do not follow the process locale.
# Enabled in /etc/locale.gen, so that a later locale-gen keeps it.
tv_install_locale() {
  local installed
  installed="$(locale -a 2>/dev/null || true)"
  grep -qix 'pt_BR\.utf-\?8' <<<"$installed" && return 0
  echo "Generating the locale pt_BR.UTF-8"
  if ! grep -q '^pt_BR\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'pt_BR.UTF-8 UTF-8' | tv_sudo tee -a /etc/locale.gen >/dev/null
  fi
  tv_sudo locale-gen >/dev/null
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
  if [ $# -gt 0 ]; then
    cmake --build "$TV_BUILD" -j"$(nproc)" --target "$@"
  else
    cmake --build "$TV_BUILD" -j"$(nproc)"
  fi
}
