#include "support/suite_programs.h"

#include "start/bstart.h"

namespace yagi::test {

void addAllPrograms(SuiteRunner& runner) {
  runner.add(program::kBstart, runBstart);
}

}  // namespace yagi::test
