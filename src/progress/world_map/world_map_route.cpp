/*
 * Finds a walk over the map as a recursive search through linked route records. BuildRouteNodes
 * picks the climber's nodes, NearestRouteNode can supply a start index, and FindRoute runs the
 * search, in which SearchFromNode and SearchFromLabel call each other. The searched flags live in
 * the nodes and are not cleared here, so each search needs freshly built nodes.
 */
#include "progress/world_map/world_map_route.h"

#include "core/log.h"
#include "data/db.h"
#include "progress/world_map/world_map_rules.h"

namespace alpenglow::world_map {
namespace {

bool HoldsMountain(const MstWorldMapRoute& r, const std::string& goal) {
  return r.Mountain1 == goal || r.Mountain2 == goal || r.Mountain3 == goal;
}

bool SearchFromNode(std::vector<RouteNode>& nodes, int index, const std::string& goal, std::vector<engine::Vec2>& path);

bool SearchFromLabel(std::vector<RouteNode>& nodes, const std::string& label, const std::string& goal,
                     std::vector<engine::Vec2>& path) {
  if (label.empty()) return false;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].route->Label != label) continue;
    if (!SearchFromNode(nodes, static_cast<int>(i), goal, path)) return false;
    // Positions are added while the recursion unwinds, so each goes in front of the later ones:
    // from S over A to goal B, B is added first, then A, giving A, B. A start that already holds
    // the goal succeeds with an empty path.
    path.insert(path.begin(), nodes[i].position);
    return true;
  }
  Log::Warning("WorldMap: route " + label + " has no node on this climber's map");
  return false;
}

bool SearchFromNode(std::vector<RouteNode>& nodes, int index, const std::string& goal, std::vector<engine::Vec2>& path) {
  RouteNode& node = nodes[static_cast<size_t>(index)];
  // Routes may link back to each other; the flag ends such loops and also skips dead ends already
  // tried.
  if (node.searched) return false;
  node.searched = true;
  const MstWorldMapRoute& r = *node.route;
  if (HoldsMountain(r, goal)) return true;
  for (const std::string* next : {&r.Route1, &r.Route2, &r.Route3}) {
    if (SearchFromLabel(nodes, *next, goal, path)) return true;
  }
  return false;
}

}  // namespace

std::vector<RouteNode> BuildRouteNodes(const std::vector<RouteNodeObject>& iObjects, PlayerTypes iClimber) {
  std::vector<RouteNode> nodes;
  for (const RouteNodeObject& o : iObjects) {
    const MstWorldMapRoute* r = DB::WorldMapRoute(o.name);
    if (r == nullptr) {
      Log::Warning("WorldMap: the route node " + o.name + " has no route record; it is left out");
      continue;
    }
    if (!BelongsTo(r->Mountain1, iClimber)) continue;
    nodes.push_back(RouteNode{r, false, o.position});
  }
  return nodes;
}

int NearestRouteNode(const std::vector<RouteNode>& iNodes, engine::Vec2 iPoint) {
  int best = -1;
  float bestDistance = 0.0f;
  for (size_t i = 0; i < iNodes.size(); ++i) {
    // Squared distances order the same way as real ones, so no root is needed.
    const engine::Vec2 d = iNodes[i].position - iPoint;
    const float distance = d.x * d.x + d.y * d.y;
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

bool FindRoute(std::vector<RouteNode>& ioNodes, int iStart, const std::string& iGoal, std::vector<engine::Vec2>& oPath) {
  oPath.clear();
  if (iStart < 0 || static_cast<size_t>(iStart) >= ioNodes.size()) return false;
  if (SearchFromNode(ioNodes, iStart, iGoal, oPath)) return true;
  oPath.clear();
  return false;
}

}  // namespace alpenglow::world_map
