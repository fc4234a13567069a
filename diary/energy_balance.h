// The values of the energy balance screen, kept for the run.
#pragma once

namespace qiv {

struct EnergyBalance {
  float bmr = 0;         // typed in the BMR edit, taken by "COUNT ENERGY BALANCE / REFRESH"
  float eaten = 0;       // today's energy of bilans.ASC
  float difference = 0;  // BMR + burned + digestion - eaten, as of the last press of that button
};

}  // namespace qiv
