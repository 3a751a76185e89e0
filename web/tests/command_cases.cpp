/*
 * Holds a fixed table of inputs for the commands: a name, the kind of source and the edit texts
 * that the case sets, an empty list setting none. The texts are kept as typed, spaces and commas
 * included, because how they are read is part of what is tried. Digits matter to the last: the two
 * Bx cases differ by 1E-23 at about 2.07E-6, less than the spacing of doubles there, so rounding a
 * text can move a case across its threshold. The first case comes back as the last, after the
 * failing inputs, where state left behind by them would show.
 */
#include "command_cases.h"

namespace tolvex::web::test {

namespace {

// Short names keep a row of the table on one line where its edits allow; they stand in the second
// place of a row.
constexpr SourceKind U = SourceKind::VoltageSource;
constexpr SourceKind I = SourceKind::CurrentSource;

// The coil's mean turn is 1 m square; the points off the centre lie at the
// thresholds of the rules that show a small component or angle as "0".
const CommandCase kCases[] = {
    {"start texts", U, {}},
    {"current source", I, {}},
    {"another coil",
     I,
     {{Edit::a1, "0.98"},
      {Edit::a2, "1.02"},
      {Edit::b2, "1.03"},
      {Edit::H, "0.04"},
      {Edit::D, "0.002"},
      {Edit::Lambda, "0.7"},
      {Edit::Roe, "2E-8"},
      {Edit::Ro, "8000"},
      {Edit::Source1, "2"}}},
    {"Bx just below its zero rule", U, {{Edit::x, "207187499994656361E-23"}, {Edit::z, "0.1"}}},
    {"Bx just above its zero rule", U, {{Edit::x, "207187499994656362E-23"}, {Edit::z, "0.1"}}},
    {"By at its zero rule", U, {{Edit::y, "1.97054292519885430966e-06"}, {Edit::z, "0.1055583"}}},
    {"Bz just above its zero rule", I, {{Edit::x, "5220721281957290187E-19"}, {Edit::z, "0.1"}}},
    {"Bz just below its zero rule", U, {{Edit::x, "5220723378297852535E-19"}, {Edit::z, "0.1"}}},
    {"angle at its zero rule",
     U,
     {{Edit::x, "3.60288063819196404704e-06"}, {Edit::z, "0.1003945"}}},
    {"angle a hair above its zero rule",
     U,
     {{Edit::x, "3.61553192421865956487e-06"}, {Edit::z, "0.1000170"}}},
    {"below the plane", I, {{Edit::x, "361610398200562369E-23"}, {Edit::z, "-0.1"}}},
    {"a field pointing down", U, {{Edit::x, "0.6"}, {Edit::y, "-0.2"}, {Edit::z, "0.1"}}},
    {"no field anywhere",
     U,
     {{Edit::Source1, "0"}, {Edit::x, "0.2"}, {Edit::y, "-0.1"}, {Edit::z, "0.3"}}},
    {"check a1", U, {{Edit::a1, "0"}}},
    {"check a2", U, {{Edit::a2, "0.5"}}},
    {"check b2", U, {{Edit::b2, "0.01"}}},
    {"check H", U, {{Edit::H, "0"}}},
    {"check D", I, {{Edit::D, "-0.001"}}},
    {"check D against the wall", U, {{Edit::D, "0.02"}}},
    {"check D against H", U, {{Edit::H, "0.0005"}}},
    {"check Lambda above 0", U, {{Edit::Lambda, "0"}}},
    {"check Lambda below 1", U, {{Edit::Lambda, "1"}}},
    {"check Roe", U, {{Edit::Roe, "-1.67E-8"}}},
    {"check Ro", U, {{Edit::Ro, "0"}}},
    {"no number", U, {{Edit::D, "abc"}}},
    {"an empty text", I, {{Edit::a1, "  "}}},
    {"a comma under a point", U, {{Edit::Source1, "1,5"}}},
    {"no number in the last input", U, {{Edit::z, " 1x "}}},
    {"beyond the extended range", U, {{Edit::Ro, "1E5000"}}},
    {"division by zero", U, {{Edit::D, "1E-1300"}}},
    {"on a side of the turn", U, {{Edit::x, "0.5"}}},
    {"at a corner of the turn", I, {{Edit::x, "-0.5"}, {Edit::y, "0.5"}}},
    {"too far for the squares", U, {{Edit::x, "1E2500"}}},
    {"a huge coil", U, {{Edit::a2, "1E4000"}, {Edit::b2, "1E4000"}}},
    {"a huge supply", I, {{Edit::Source1, "1E4932"}}},
    {"a tiny supply", I, {{Edit::Source1, "1E-4000"}}},
    {"start texts again", U, {}},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It points at
// static storage and stays valid for the whole run.
std::span<const CommandCase> CommandCases() { return kCases; }

}  // namespace tolvex::web::test
