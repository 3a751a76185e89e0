#include "coil.h"

#include "constants.h"
#include "extended.h"

namespace tolvex {

std::optional<std::string> CheckInputs(const CoilModel& model) {
  const Ext a1 = model.a1;
  const Ext a2 = model.a2;
  const Ext b2 = model.b2;
  const Ext H = model.H;
  const Ext D = model.D;
  const Ext Lambda = model.Lambda;

  // Each check is written as "not (what passes)" rather than as the failing
  // comparison, because every comparison with a NaN is false: written this
  // way a NaN fails where it is first compared. The sums stay in Ext, in the
  // order written, since with infinite inputs they can fault themselves.
  if (!(a1 > 0)) return "Введите a1 > 0";
  if (!(a2 > a1)) return "Введите a2 > a1";
  // The hole width b1; positive b1 also makes bAvg greater than the wall.
  if (!((b2 - a2) + a1 > 0)) return "Введите b2 > a2 - a1";
  if (!(H > 0)) return "Введите H > 0";
  if (!(D > 0)) return "Введите D > 0";
  // "<=", although the messages say "<": the program has always accepted a
  // wire that exactly fills the wall or the height, and inputs rely on it.
  if (!(D <= (a2 - a1) / 2)) return "Введите D < (a2 - a1)/2";
  if (!(D <= H)) return "Введите D < H";
  if (!(Lambda > 0)) return "Введите Lambda > 0";
  if (!(Lambda < 1)) return "Введите Lambda < 1";
  if (!(Ext(model.Roe) > 0)) return "Введите Roe > 0";
  if (!(Ext(model.Ro) > 0)) return "Введите Ro > 0";
  return std::nullopt;
}

void ComputeCoil(CoilModel& model, SourceKind source) {
  // Each step reads the inputs and earlier results from the model and stores
  // its own result before the next step starts: when a step faults, the
  // caller finds the earlier results new and this and later ones untouched.
  // The grouping of every formula is part of the result, to the last bit.
  // A dividend is formed before its divisor, so that when both could fault
  // (infinite inputs) the left one names the error, as in a left-to-right
  // evaluation.
  const Ext a1 = model.a1;
  const Ext a2 = model.a2;
  const Ext b2 = model.b2;
  const Ext H = model.H;
  const Ext D = model.D;
  const Ext Lambda = model.Lambda;

  // Winding cross-section of one side, (a2 - a1)/2 * H * Lambda, over the
  // wire cross-section pi D^2 / 4.
  {
    const Ext turnsArea = ((H * 2) * (a2 - a1)) * Lambda;
    const Ext wireArea = (Ext(PI_APPROX) * D) * D;
    model.N = (turnsArea / wireArea).value();
  }

  // Roe times N mean perimeters 2 (a1 + b2) over the wire cross-section.
  // A wire thin enough for D^4 to underflow to zero makes this a division by
  // zero.
  {
    const Ext dividend = ((((Ext(model.Roe) * 16) * Lambda) * H) * (a1 + b2)) * (a2 - a1);
    const Ext divisor = (((Ext(PI_APPROX_SQUARED) * D) * D) * D) * D;
    model.R = (dividend / divisor).value();
  }

  model.aAvg = ((a1 + a2) / 2).value();
  model.bAvg = (b2 - ((a2 - a1) / 2)).value();
  model.b1 = ((b2 - a2) + a1).value();

  // The given supply quantity stays as it is.
  if (source == SourceKind::VoltageSource) {
    model.I = (Ext(model.U) / Ext(model.R)).value();
  } else {
    model.U = (Ext(model.I) * Ext(model.R)).value();
  }
  const Ext I = model.I;

  {
    const Ext dividend = (Lambda * 4) * I;
    const Ext wireArea = (Ext(PI_APPROX) * D) * D;
    model.j = (dividend / wireArea).value();
  }
  {
    const Ext dividend = I * 4;
    const Ext wireArea = (Ext(PI_APPROX) * D) * D;
    model.jcond = (dividend / wireArea).value();
  }
  model.P = ((I * I) * Ext(model.R)).value();

  // Induction at the centre of one aAvg x bAvg loop carrying N * I. K0 is
  // formed from the geometry, not as B0 / I, so that it exists for I = 0.
  const Ext aAvg = model.aAvg;
  const Ext bAvg = model.bAvg;
  const Ext N = model.N;
  const Ext S = Sqrt((aAvg * aAvg) + (bAvg * bAvg));
  {
    const Ext dividend = S * ((Ext(TWO_MU0) * N) * I);
    const Ext loopArea = (Ext(PI_APPROX) * aAvg) * bAvg;
    model.B0 = (dividend / loopArea).value();
  }
  {
    const Ext dividend = S * (Ext(TWO_MU0) * N);
    const Ext loopArea = (Ext(PI_APPROX) * aAvg) * bAvg;
    model.K0 = (dividend / loopArea).value();
  }

  // Ro times Lambda times the winding volume.
  model.m = ((((Ext(model.Ro) * Lambda) * H) * (a2 - a1)) * (a1 + b2)).value();
}

}  // namespace tolvex
