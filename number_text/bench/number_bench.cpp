// Costs of the number conversions: the short texts of the window's fields,
// texts of 10^3 to 10^6 characters (the cost per character must stay flat),
// and FormatResult across the whole extended range.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "exact_text.h"
#include "number_text.h"

namespace {

// One conversion, accepted or rejected.
void Parse(std::string_view text) {
  try {
    benchmark::DoNotOptimize(tolvex::ParseNumber(text));
  } catch (const tolvex::EConvertError& e) {
    benchmark::DoNotOptimize(e.what());
  }
}

void ParseFieldText(benchmark::State& state, const char* text) {
  for (auto _ : state) Parse(text);
}
BENCHMARK_CAPTURE(ParseFieldText, lambda, "0.99");
BENCHMARK_CAPTURE(ParseFieldText, resistivity, "1.67E-8");
BENCHMARK_CAPTURE(ParseFieldText, density, "8700");
BENCHMARK_CAPTURE(ParseFieldText, rejected, "1,5");

std::string RandomDigits(std::size_t n) {
  std::mt19937_64 random(42);
  std::string digits;
  digits.reserve(n);
  digits += static_cast<char>('1' + random() % 9);
  while (digits.size() < n) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// Long texts: accepted or rejected, the whole text is read once.
void ParseLongText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) Parse(text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

std::size_t Length(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

// Significant digits: beyond 4932 of them the integer overflows and the
// text is rejected after it has been read. The error message quotes the
// whole text; above 10^5 characters glibc gives the pages of that message
// back after every call and faults them in again on the next, which adds
// system time per character (MALLOC_TRIM_THRESHOLD_ and
// MALLOC_MMAP_THRESHOLD_ set high show the parsing alone).
void ParseDigits(benchmark::State& state) { ParseLongText(state, RandomDigits(Length(state))); }

void ParseFractionDigits(benchmark::State& state) {
  ParseLongText(state, "0." + RandomDigits(Length(state) - 2));
}

// Zeros keep the integer at 0: accepted, with an exponent far below range.
void ParseFractionZeros(benchmark::State& state) {
  ParseLongText(state, "0." + std::string(Length(state) - 3, '0') + "1");
}

void ParseLeadingZeros(benchmark::State& state) {
  ParseLongText(state, std::string(Length(state) - 3, '0') + "1.5");
}

#define LONG_TEXT_BENCHMARK(f) \
  BENCHMARK(f)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN)
LONG_TEXT_BENCHMARK(ParseDigits);
LONG_TEXT_BENCHMARK(ParseFractionDigits);
LONG_TEXT_BENCHMARK(ParseFractionZeros);
LONG_TEXT_BENCHMARK(ParseLeadingZeros);

// Values spread over every binary exponent of normal numbers, both signs.
std::vector<long double> ValuesOverTheRange() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1, 2);
  std::uniform_int_distribution<int> exponent(-16381, 16383);
  std::vector<long double> values(4096);
  for (long double& v : values) {
    v = std::ldexp(static_cast<long double>(mantissa(random)), exponent(random));
    if (random() % 2) v = -v;
  }
  return values;
}

void FormatOverTheRange(benchmark::State& state) {
  const std::vector<long double> values = ValuesOverTheRange();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolvex::FormatResult(values[i]));
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(FormatOverTheRange);

void FormatFieldValue(benchmark::State& state, long double v) {
  for (auto _ : state) benchmark::DoNotOptimize(tolvex::FormatResult(v));
}
BENCHMARK_CAPTURE(FormatFieldValue, turns, 229.1831L);
BENCHMARK_CAPTURE(FormatFieldValue, induction, 1.33E-5L);

// The shortest exact decimal, as tolvex-calc --exact and the field window's
// table write every value: a short one, one of full length, and values over
// the whole range.
void ShortestDecimalOf(benchmark::State& state, long double v) {
  for (auto _ : state) benchmark::DoNotOptimize(tolvex::ShortestDecimal(v));
}
BENCHMARK_CAPTURE(ShortestDecimalOf, induction, 1.33E-5L);
BENCHMARK_CAPTURE(ShortestDecimalOf, third, 1.0L / 3);

void ShortestDecimalOverTheRange(benchmark::State& state) {
  const std::vector<long double> values = ValuesOverTheRange();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tolvex::ShortestDecimal(values[i]));
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ShortestDecimalOverTheRange);

}  // namespace

BENCHMARK_MAIN();
