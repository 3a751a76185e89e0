# Sourced by the test scripts: every build tree they configure compiles
# through ccache, whose cache lives outside the tree (~/.cache/ccache), so a
# second run, or a fresh clone in another folder, compiles only what changed.
#   cmake ... "${compiler_cache[@]}"
# A user's own cmake command needs none of this.

# Paths below the source root enter the cache's keys relative to it, and the
# working directory (which debugging data would otherwise name) not at all:
# only then does a clone in another folder hit what this one cached.
export CCACHE_BASEDIR=$PWD
export CCACHE_NOHASHDIR=true
compiler_cache=()
if command -v ccache >/dev/null; then
  compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
