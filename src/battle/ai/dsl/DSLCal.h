// The ways into the expression language. Each throws DSLError when the evaluation fails, as it
// does for the missing tree of a text that did not parse.
#pragma once

#include "battle/ai/dsl/ASTCacher.h"
#include "battle/ai/dsl/ASTParser.h"

namespace zumel::battle {

namespace DSLCal {
DSLValue calAST(const AST* tree, const DSLHandlers& handlers);
// A text through the cache. The trees cache their own ASTs, so only tests call it.
DSLValue calDSL(ASTCacher& cache, std::string_view text, const DSLHandlers& handlers);
// Every name stands for the value, and nothing can be called.
DSLValue evalValue(const DSLValue& value, const AST* tree);
}  // namespace DSLCal

namespace SingleVarCal {
// Every name stands for the value, the called ones too.
DSLValue eval(const DSLValue& value, const AST* tree);
}  // namespace SingleVarCal

}  // namespace zumel::battle
