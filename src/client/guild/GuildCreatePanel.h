// The creation tab of the guild screen: the name box, the rules of founding, and "创建".
#pragma once

#include "client/guild/GuildLogic.h"

namespace zumel {

class TextField;

// The name box, the rules of founding as text, and "创建". The client judges none of them.
class GuildCreatePanel : public NodeOf<GuildCreatePanel>, public Module {
 public:
  GuildCreatePanel(Core& core, const GuildLogic& logic);

  TextField& guildName() const { return *guildName_; }
  // An empty or all blank name sends nothing; any other goes as typed.
  void create();

 private:
  const GuildLogic& logic_;
  TextField* guildName_;
};

}  // namespace zumel
