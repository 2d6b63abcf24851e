// Operation events: what the server announces, kept for the login, and the screen that shows them.
#pragma once

#include "client/core/Module.h"
#include "client/operation/OperationModel.h"

namespace zumel {

class TooltipManager;

class OperationFeature : public Module {
 public:
  OperationFeature(Core& core, TooltipManager& tooltips);

  OperationModel model;
};

}  // namespace zumel
