#pragma once
// Notes a designer needs beside the results, where the warnings of the
// calculation stay silent: a room short of power, the floor-temperature limit
// in force when it is not the project's, a room whose circuits are not as
// many as its sizing asks for, the design room's supply temperature set for a
// heavier covering than its own, a circuit longer than the project's maximum
// length, a valve that cannot throttle enough, and which pressure-drop figure
// of a manifold passes its maximum.

#include <string>
#include <vector>

namespace lumivara {

class ProjectCalculation;
struct WorkRoom;
struct WorkCircuit;
struct WorkManifold;

// Floor temperature (°C) the room may reach under the limits in force; 0 when none applies.
double floorLimitInForce(const ProjectCalculation& calc, const WorkRoom& room);

std::vector<std::string> roomNotes(const ProjectCalculation& calc, const WorkRoom& room);
std::vector<std::string> circuitNotes(const ProjectCalculation& calc, const WorkCircuit& circuit);
std::vector<std::string> manifoldNotes(const WorkManifold& manifold);

} // namespace lumivara
