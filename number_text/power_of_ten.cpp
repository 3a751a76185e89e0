#include "power_of_ten.h"

#include "extended.h"

namespace tolvex {

long double ScaleByPowerOfTen(long double v, int k) {
  return detail::ScaleByPowerOfTenWith<ExtSteps>(v, k);
}

}  // namespace tolvex
