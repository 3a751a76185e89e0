# Warnings are errors in our own code. Floating-point steps must never be
# reordered or contracted: every figure is defined to the last bit of the
# 80-bit extended format, so nothing like -ffast-math may reach these targets.
function(tolvex_target_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror
    -fno-fast-math -ffp-contract=off)
endfunction()
