# What ./play and ./check share. Sourced, with ROOT set to the top of the repository.

# Installs whichever of packages.txt are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$ROOT/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source should not stop the packages that the others have.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2
}

# One job per processor, as far as the memory allows: a compiler takes up to a gigabyte.
job_count() {
    local processors bytes limit
    processors=$(nproc)
    bytes=$(($(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
    local affordable=$((bytes >> 30 > 0 ? bytes >> 30 : 1))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((processors < affordable ? processors : affordable))}"
}

# build PRESET [TARGET...]. It configures every time, so that the folder holds the preset's settings whatever an earlier
# command left in it. It reports on standard error, which leaves standard output to the game.
build() (
    cd "$ROOT"
    local preset=$1
    shift
    cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"} >&2
)
