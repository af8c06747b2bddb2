#pragma once
// Antennas for tests, as the start program holds them after loading a file.

#include "shared/shared_block.h"

namespace yagi::test {

// A plain 3-element antenna for 144 MHz in mm: reflector, driven element, one director.
SharedBlock threeElementAntenna(const std::string& name = "THREE");

}  // namespace yagi::test
