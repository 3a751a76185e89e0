#pragma once

// The 16-point Gauss-Legendre rule on [0, 1]: exact for polynomials up to
// degree 31, and the building block of the inductance's quadratures. Nodes
// and weights are the true values (computed to 60 digits) rounded to the
// nearest extended value, spelled in hexadecimal so that every backend reads
// the same bits.

namespace tolvex {

struct GaussLegendreNode {
  long double x;
  long double weight;
};

inline constexpr GaussLegendreNode kGaussLegendre16[16] = {
    {0xADA7B3650F041B46p-71L, 0xDE6ED5A5BE108466p-70L},
    {0xE3054CF483281BE4p-69L, 0xFEFD8D160932E71Dp-69L},
    {0x8997F95D636FA343p-67L, 0xC2E2773CE612BF7Ep-68L},
    {0xFA77444B71B295D8p-67L, 0xFF3D795D69C34D36p-68L},
    {0xC3A5B992A1748330p-66L, 0x992FB0DE51E5F6E1p-67L},
    {0x8ABF6996F16236CDp-65L, 0xAD375DDAD3AFE0ABp-67L},
    {0xB7E8D466F7321029p-65L, 0xBAFC63BF06007978p-67L},
    {0xE7AD429989560706p-65L, 0xC1FF5740726FDE4Ep-67L},
    {0x8C295EB33B54FC7Dp-64L, 0xC1FF5740726FDE4Ep-67L},
    {0xA40B95CC8466F7ECp-64L, 0xBAFC63BF06007978p-67L},
    {0xBAA04B34874EE49Ap-64L, 0xAD375DDAD3AFE0ABp-67L},
    {0xCF16919B57A2DF34p-64L, 0x992FB0DE51E5F6E1p-67L},
    {0xE0B1177691C9AD45p-64L, 0xFF3D795D69C34D36p-68L},
    {0xEECD00D453920B98p-64L, 0xC2E2773CE612BF7Ep-68L},
    {0xF8E7D5985BE6BF21p-64L, 0xFEFD8D160932E71Dp-69L},
    {0xFEA4B09935E1F7C9p-64L, 0xDE6ED5A5BE108466p-70L},
};

}  // namespace tolvex
