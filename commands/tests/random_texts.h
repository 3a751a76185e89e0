#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace tolvex::test {

// Edit texts of every kind a user could type: numbers of every magnitude,
// texts that are no numbers, inputs that fail each check, values that
// overflow, divide by zero or underflow in the computation, and points on
// the lines of the sides of the default coil's mean turn.
class RandomTexts {
 public:
  explicit RandomTexts(std::uint64_t seed) : rng_(seed) {}

  std::string Next(const char* defaultText) {
    switch (Pick(10)) {
      case 0:
        return AnyMagnitude();
      case 1:
        return OneOf(kNoNumbers);
      case 2:
        return OneOf(kCheckFailures);
      case 3:
        return OneOf(kExtremes);
      case 4:
        return Plausible();
      default:
        return defaultText;
    }
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  template <std::size_t N>
  std::string OneOf(const char* const (&texts)[N]) {
    return texts[Pick(int(N))];
  }
  std::string AnyMagnitude() {
    const int exponent = std::uniform_int_distribution<int>(-4950, 4940)(rng_);
    char text[40];
    std::snprintf(text, sizeof text, "%s%d.%dE%d", Pick(2) ? "-" : "", 1 + Pick(9), Pick(100000),
                  exponent);
    return text;
  }
  std::string Plausible() {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g",
                  std::uniform_real_distribution<double>(-0.1, 2.0)(rng_));
    return text;
  }

  static constexpr const char* kNoNumbers[] = {"abc",     "",    "   ", "1.2.3", "1E5000", "--1",
                                               "0x10",    "INF", "NAN", "1,5",   "1 000",
                                               "\u00A01",  // a no-break space, then 1
                                               "1e 3",    "E5",  "-",   "Ж",     "1E4933"};
  static constexpr const char* kCheckFailures[] = {"0", "-1", "1", "-0", "0.5", ".", "1E-4950"};
  static constexpr const char* kExtremes[] = {"1E4000",  "1E-1300", "1E-4000", "1E2500", "1E-2500",
                                              "-1E4000", "1E4932",  "0.505",   "-0.5",   "3"};
  std::mt19937_64 rng_;
};

}  // namespace tolvex::test
