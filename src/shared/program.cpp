#include "shared/program.h"

#include <cstdlib>
#include <stdexcept>

#include "shared/carrier.h"
#include "shared/runtime_error.h"

namespace yagi {

std::string ProgramContext::pathInWorkDirectory(const std::string& name) const {
  if (workDirectory.empty() || workDirectory == "." || (!name.empty() && name[0] == '/'))
    return name;
  return workDirectory + "/" + name;
}

void handOff(ProgramContext& context, const std::string& target) {
  context.console.flush();
  context.launcher.handOff(context, target);
  std::abort();  // a launcher never returns
}

void SuiteRunner::handOff(ProgramContext& context, const std::string& target) {
  if (!programs_.count(target)) throw RuntimeError(err::kFileNotFound, target);
  throw HandOffTransfer{target, encodeRecord(context.record)};
}

std::vector<std::string> SuiteRunner::run(const std::string& first, SharedBlock& record,
                                          Console& console, const std::string& workDirectory,
                                          int maxPrograms) {
  std::vector<std::string> ran;
  std::string next = first;
  for (;;) {
    if (static_cast<int>(ran.size()) >= maxPrograms)
      throw std::runtime_error("the journey started more than " + std::to_string(maxPrograms) +
                               " programs");
    auto it = programs_.find(next);
    if (it == programs_.end()) throw RuntimeError(err::kFileNotFound, next);
    ran.push_back(next);
    console.traps() = TrapTable{};  // traps belong to one program run
    ProgramContext context{record, console, *this, workDirectory};
    try {
      it->second(context);
      return ran;
    } catch (HandOffTransfer& transfer) {
      record = decodeRecord(transfer.carrier);
      handed_.push_back(record);
      targets_.push_back(transfer.target);
      next = transfer.target;
    }
  }
}

}  // namespace yagi
