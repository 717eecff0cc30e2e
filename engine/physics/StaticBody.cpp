#include "engine/physics/StaticBody.h"

namespace ff {
FF_IMPLEMENT_CLASS(StaticBody)
}  // namespace ff
