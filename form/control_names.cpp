#include "control_names.h"

namespace tolvex::names {

namespace {

// In the order of Edit.
constexpr std::array<const char*, kEditCount> kEditNames = {
    "ea1", "ea2", "eb1", "eb2", "eH",    "eD",       "eLambda", "eRoe",   "eRo", "eSource1",
    "ex",  "ey",  "ez",  "eN",  "eR",    "eSource2", "ej",      "ejcond", "eP",  "eB0",
    "eK0", "eBx", "eBy", "eBz", "eBmod", "eFi0",     "em",      "eReady"};

}  // namespace

const char* EditName(Edit edit) { return kEditNames[static_cast<std::size_t>(edit)]; }

}  // namespace tolvex::names
