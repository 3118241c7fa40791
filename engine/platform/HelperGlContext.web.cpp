#include "engine/platform/HelperGlContext.h"

// A browser gives a page one thread and each context its canvas: there is no helper context.
namespace Engine {

std::unique_ptr<HelperGlContext> HelperGlContext::ForCurrentDisplay() { return nullptr; }

HelperGlContext::~HelperGlContext() = default;

bool HelperGlContext::MakeCurrent() { return false; }

void HelperGlContext::Release() {}

}  // namespace Engine
