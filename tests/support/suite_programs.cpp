#include "support/suite_programs.h"

#include "present/present.h"
#include "start/bstart.h"

namespace yagi::test {

void addAllPrograms(SuiteRunner& runner) {
  runner.add(program::kBstart, runBstart);
  runner.add(program::kPresent, runPresent);
}

}  // namespace yagi::test
