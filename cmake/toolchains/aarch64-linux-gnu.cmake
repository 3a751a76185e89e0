# Cross-builds for 64-bit ARM with Debian's cross compiler, taking the arm64
# libraries from the multiarch folders (/usr/lib/aarch64-linux-gnu, installed
# as libfoo-dev:arm64 beside the amd64 ones), and runs what it builds under
# qemu's user-mode emulator, so that ctest and gtest_discover_tests work as on
# a native machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# No find root path: multiarch keeps both architectures under /usr, and the
# library architecture above already makes find_library and find_package look
# in the arm64 folders, while programs (the host's moc, uic, rcc) come from
# the host as they must.

find_program(TOLVEX_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLVEX_QEMU_AARCH64})
