// The script functions that mean the same to client and server: conditions on the player's record,
// and descriptions of rewards. None of them changes anything; each side adds its own actions.
#pragma once

namespace zumel {

class ScriptEngine;
class Template;

// The functions refer to the engine and to the templates, so neither may move afterwards.
void defineVocabulary(ScriptEngine& engine, const Template& templates);

}  // namespace zumel
