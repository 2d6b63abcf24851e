// A behaviour tree as its XML file describes it. It is read once and never changes; every owner
// grows nodes of its own from it.
//
//   <node stype="CountDecNode" name="twice">
//     <params><count type="int">2</count></params>
//     <subNodes>
//       <node stype="ActionNode"><params>...</params><op>attack</op><check/></node>
//     </subNodes>
//   </node>
#pragma once

#include <any>
#include <functional>
#include <stdexcept>

#include "base/Value.h"

namespace pugi {
class xml_node;
}

namespace zumel::battle {

enum class NodeKind {
  LinearSelNode,
  RanSelNode,
  LinearSeqNode,
  CountDecNode,
  IntervalDecNode,
  TotalCountDecNode,
  PriorTimeoutDecNode,
  ActionNode,
  ConditionNode,
  // The library makes these two itself, and no file may name them.
  RootNode,
  PriorTimeoutRootDecNode,
};

std::string_view kindName(NodeKind kind);

// One argument of a leaf's operation.
struct Param {
  Value value;        // A number, a text or nothing.
  std::any objValue;  // Or else what the owner's factory made of an "object" parameter.
};

struct NodeData {
  NodeKind kind = NodeKind::LinearSelNode;
  std::string name = {};
  // What an inner node's parameters say: weights, a count or seconds, depending on its kind.
  std::vector<double> numbers = {};
  std::vector<NodeData> subNodes = {};
  size_t leaf = 0;  // A leaf's place in TreeFile::leaves.
};

struct LeafData {
  NodeKind kind = NodeKind::ActionNode;
  std::string op;
  std::string check;
  std::vector<Param> params;
};

struct MalformedTree : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads an object of the given kind from an element. Gives nothing for a kind that it lacks.
using ObjParamFactory = std::function<std::any(std::string_view objType, pugi::xml_node)>;

struct TreeFile {
  // A tree that never does anything.
  TreeFile() = default;
  // Throws MalformedTree.
  TreeFile(pugi::xml_node topElement, const ObjParamFactory& createObj);

  NodeData top;
  // Kept apart, so that an owner can prepare its operations once and find them by number.
  std::vector<LeafData> leaves;
};

// The element itself if it has the tag, or else the first below it that does. Throws MalformedTree.
pugi::xml_node requireElement(pugi::xml_node element, std::string_view tag);

}  // namespace zumel::battle
