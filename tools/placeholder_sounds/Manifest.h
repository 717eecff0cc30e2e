// What the sound generator makes: every file the tables and the state groups
// name, once each, in the order they first appear. Compiled into the tool, so
// the build makes the files again when a row changes.
#pragma once

#include <string>
#include <vector>

namespace ff::sound {

const std::vector<std::string>& manifest();

}  // namespace ff::sound
