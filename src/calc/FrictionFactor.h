#pragma once

namespace lumivara {

// Darcy friction factor of a pipe: Colebrook–White solved by Newton's method
// above Re = 2000, 64/Re below (640 for Re < 0.1). `roughness` and
// `innerDiameter` in metres.
double FrictionFactor(double reynolds, double roughness, double innerDiameter);

} // namespace lumivara
