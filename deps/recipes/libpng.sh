# libpng 1.6 over the mingw zlib, static, with its SSE filter code: the PNG peer of the
# imaging benchmark.
DEB_SOURCE=libpng1.6
DEPENDS=""

# The security archive's index has named a version that its pool no longer held; the
# newest listed version that can be fetched is taken then.
fetch_source() {
  local version dir
  for version in $(apt-cache showsrc "$DEB_SOURCE" | awk '/^Version:/ {print $2}' | sort -Vr); do
    apt-get source -qq "$DEB_SOURCE=$version" </dev/null && break
  done
  dir=$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)
  [ -n "$dir" ] || { echo "libpng: no source could be fetched" >&2; return 1; }
  mv "$dir" src
}

build() {
  cd src
  configure_cross --enable-hardware-optimizations=yes --enable-intel-sse=yes
  make -j "$JOBS"
  make install
}
