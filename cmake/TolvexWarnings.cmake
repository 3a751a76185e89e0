# The warnings we want to hear about in our own code. They stay warnings: a
# user's or a distribution's build, with whatever compiler and flags, must not
# stop on one. CI makes them errors with -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
# Floating-point steps must never be reordered or contracted: every figure is
# defined to the last bit of the 80-bit extended format, so nothing like
# -ffast-math may reach these targets.
function(tolvex_target_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -fno-fast-math -ffp-contract=off)
endfunction()
