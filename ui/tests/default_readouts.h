/*
 * Pairs a field's object name with the exact text expected there, numbers written with ".", so a
 * test under a comma must convert them but leave the status text alone.
 */
#pragma once

namespace tolvex::test {

struct Expected {
  const char* field;
  const char* text;
};

// What the untouched window shows after "Расчет".
inline constexpr Expected kDefaultReadOuts[] = {
    {"eb1", "0.99"},         {"eN", "229.2"},       {"eR", "19.49"},  {"eSource2", "0.0513"},
    {"ej", "0.03919"},       {"ejcond", "0.06532"}, {"eP", "0.0513"}, {"eB0", "1.33E-0005"},
    {"eK0", "0.0002593"},    {"eBx", "0"},          {"eBy", "0"},     {"eBz", "1.33E-0005"},
    {"eBmod", "1.33E-0005"}, {"eFi0", "0"},         {"em", "6.264"},  {"eReady", "Готов ..."},
};

}  // namespace tolvex::test
