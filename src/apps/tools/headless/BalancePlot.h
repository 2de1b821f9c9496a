#pragma once

#include <string>
#include <vector>

#include "apps/tools/headless/Simulation.h"

namespace tevik {

// SVG pictures of balance runs, drawn by hand so the tool needs no plotting library.
//
// RunPlot: one game over its days in three panels (stocks as shares of their maxima; energy,
// hunger, health and mood as shares; money), with the day it ended marked. The result must
// hold PlottedSimulationFields().
std::string RunPlot(const SimulationResult& result, const std::string& title, int days);
// SeedPlot: how many games of a seed range ended on each day, by the way they ended.
std::string SeedPlot(const std::vector<SimulationEnding>& endings, const std::string& title, int days);

} // namespace tevik
