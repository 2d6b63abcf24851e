/*
 * Reads a tree depth first from XML into plain descriptions, and checks its shape on the way so
 * that nodes can index their numbers without checks. Inner nodes keep their parameters as numbers.
 * Leaves keep only an index into one shared list, which holds their operation, check and
 * parameters. A fault in the shape throws MalformedTree and ends the reading.
 */
#include "battle/ai/bt/TreeFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/NumberText.h"
#include "base/StringUtil.h"
#include "data/Xml.h"

namespace zumel::battle {
namespace {

// In the order of NodeKind.
constexpr auto kindNames = std::to_array<std::string_view>(
    {"LinearSelNode", "RanSelNode", "LinearSeqNode", "CountDecNode", "IntervalDecNode",
     "TotalCountDecNode", "PriorTimeoutDecNode", "ActionNode", "ConditionNode", "RootNode",
     "PriorTimeoutRootDecNode"});

NodeKind readKind(pugi::xml_node element) {
  const std::string_view name = element.attribute("stype").value();
  // An unknown name gives the index past the end, 11, which lies above RootNode at 9. One
  // comparison thus refuses unknown names and the two internal kinds, as long as those two stay
  // last.
  const auto kind = static_cast<NodeKind>(std::ranges::find(kindNames, name) - kindNames.begin());
  if (kind >= NodeKind::RootNode) throw MalformedTree(fmt::format("no node kind \"{}\"", name));
  return kind;
}

Param readParam(pugi::xml_node element, const ObjParamFactory& createObj) {
  if (element.type() != pugi::node_element) throw MalformedTree("text among the parameters");
  const std::string_view type = element.attribute("type").value();
  Param param;
  if (type == "string") {
    param.value = element.child_value();
  } else if (type == "int" || type == "float") {
    // Text that is no number leaves the value empty here. Inner nodes that need the number refuse
    // it later, in requireNumber().
    if (const auto number = parseNumber(element.child_value())) param.value = *number;
  } else if (type == "object") {
    const std::string_view objType = element.attribute("objType").value();
    param.objValue = createObj(objType, element.first_child());
    // When the factory makes nothing of the object, the name of its type is kept as a text.
    if (!param.objValue.has_value()) param.value = objType;
  }
  return param;
}

double requireNumber(const Value& value) {
  if (const auto number = value.toNumber()) return *number;
  throw MalformedTree(fmt::format("{} is no number", value.describe()));
}

std::vector<double> readWeights(const std::string& text, size_t children) {
  std::vector<double> weights;
  if (text.empty()) return weights;
  for (const auto& piece : split(text, ",")) weights.push_back(requireNumber(piece));
  // Spare weights are accepted. "3,1,2" serves two or three children, but not four.
  if (weights.size() < children) throw MalformedTree("fewer weights than children");
  return weights;
}

// The children must have been read already, because their number is checked here. Parameters count
// by position, whatever their tags are called.
std::vector<double> readNumbers(const NodeData& node, const std::vector<Param>& params) {
  const auto param = [&](size_t index) -> const Value& {
    if (index < params.size()) return params[index].value;
    throw MalformedTree(fmt::format("{} lacks a parameter", kindName(node.kind)));
  };
  switch (node.kind) {
    case NodeKind::LinearSelNode:
    case NodeKind::LinearSeqNode: return {};
    case NodeKind::RanSelNode: return readWeights(param(0).text(), node.subNodes.size());
    default: break;
  }
  if (node.subNodes.size() != 1) throw MalformedTree("a decorator needs exactly one child");
  std::vector numbers = {requireNumber(param(0))};
  // The second parameter must be present for this kind, as the queue entry reads both numbers.
  if (node.kind == NodeKind::PriorTimeoutDecNode) numbers.push_back(param(1).number());
  return numbers;
}

NodeData readNode(pugi::xml_node element, const ObjParamFactory& createObj,
                  std::vector<LeafData>& leaves) {
  NodeData node{readKind(element), element.attribute("name").value()};
  std::vector<Param> params;
  for (const auto param : requireElement(element, "params")) {
    params.push_back(readParam(param, createObj));
  }

  if (node.kind == NodeKind::ActionNode || node.kind == NodeKind::ConditionNode) {
    // The index is taken before the push, so the first leaf in the file gets 0.
    node.leaf = leaves.size();
    leaves.push_back({node.kind, requireElement(element, "op").child_value(),
                      requireElement(element, "check").child_value(), std::move(params)});
    return node;
  }
  for (const auto child : requireElement(element, "subNodes")) {
    node.subNodes.push_back(readNode(child, createObj, leaves));
  }
  node.numbers = readNumbers(node, params);
  return node;
}

}  // namespace

std::string_view kindName(NodeKind kind) { return kindNames.at(static_cast<size_t>(kind)); }

TreeFile::TreeFile(pugi::xml_node topElement, const ObjParamFactory& createObj) {
  top = readNode(topElement, createObj, leaves);
  if (top.name.empty()) top.name = "RealRootNode";
}

pugi::xml_node requireElement(pugi::xml_node element, std::string_view tag) {
  // The element itself is tried first, so a caller may pass either the wanted element or one that
  // encloses it.
  if (element.name() == tag) return element;
  if (const auto found = findElement(element, tag)) return found;
  throw MalformedTree(fmt::format("<{}> lacks <{}>", element.name(), tag));
}

}  // namespace zumel::battle
