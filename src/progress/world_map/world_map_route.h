#pragma once
// The walk between two mountains along the map's route nodes: one node per route record of the
// climber on the map, searched depth first (Route1, then Route2, then Route3; the first path
// found wins, not the shortest).
#include <string>
#include <vector>

#include "data/enum_decls.h"
#include "data/records.h"
#include "engine/geometry.h"

namespace alpenglow::world_map {

struct RouteNode {
  const MstWorldMapRoute* route = nullptr;
  bool searched = false;
  engine::Vec2 position;  // on the map's ground (x, z)
};

// A route node object of the map: its name (a route label) and where it stands.
struct RouteNodeObject {
  std::string name;
  engine::Vec2 position;
};

// The search nodes for the climber: one per object whose route belongs to the climber (its
// Mountain1 begins with the climber's letter). An object naming no route is logged and skipped.
std::vector<RouteNode> BuildRouteNodes(const std::vector<RouteNodeObject>& iObjects, PlayerTypes iClimber);
// The node nearest to a point (the earlier one on equal distance); -1 without nodes.
int NearestRouteNode(const std::vector<RouteNode>& iNodes, engine::Vec2 iPoint);

// Searches from node iStart to the route that holds mountain iGoal. On success oPath holds the
// node positions from the start's first neighbour to the goal's route (the start's own position
// is not included). A failed search leaves oPath empty. Every node is visited at most once.
bool FindRoute(std::vector<RouteNode>& ioNodes, int iStart, const std::string& iGoal, std::vector<engine::Vec2>& oPath);

}  // namespace alpenglow::world_map
