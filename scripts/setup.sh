# What ./play and ./check share. Sourced from the project's root.

# Installs whatever packages.txt lists and this machine lacks. Lines that start with "ci:" count
# only when that word is passed.
install_packages() {
  local missing=() package as_root=()
  for package in $(sed "s/#.*//; s/^${1-}://; /:/d" packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "$@"
}

# Starts a MariaDB for the tests to share, if this machine has the server and none is named yet.
# It stops when the calling shell ends.
share_mariadb() {
  [[ -z ${ZUMEL_TEST_MARIADB-} ]] && command -v mariadbd >/dev/null || return 0
  local started
  started=$(scripts/throwaway-mariadb start "$(mktemp -d)" $$)
  export ZUMEL_TEST_MARIADB=${started%%$'\n'*}
  export ZUMEL_TEST_MARIADB_PASSWORD=${started#*$'\n'}
}
