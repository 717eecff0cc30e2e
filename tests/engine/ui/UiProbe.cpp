#include "tests/engine/ui/UiProbe.h"

namespace ff::test {

FF_IMPLEMENT_CLASS(Probe)

}  // namespace ff::test
