#include "platform/run_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "shared/carrier.h"

namespace yagi {

std::string runDirectoryFromEnvironment() {
  const char* value = std::getenv(kRunDirectoryVariable);
  return value ? value : "";
}

std::string createRunDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : "/tmp";
  std::string pattern = base + "/yagi-run-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data()))
    throw std::runtime_error("cannot create the run directory in " + base + ": " +
                             std::strerror(errno));
  std::string dir = buffer.data();
  ::setenv(kRunDirectoryVariable, dir.c_str(), 1);
  return dir;
}

std::string checkRunDirectory(const std::string& directory) {
  struct stat st {};
  if (directory.empty()) return "no run directory is set";
  if (::lstat(directory.c_str(), &st) != 0)
    return "the run directory " + directory + " is missing: " + std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "the run directory " + directory + " is not a directory";
  if (st.st_uid != ::getuid()) return "the run directory " + directory + " belongs to another user";
  if ((st.st_mode & 077) != 0) return "the run directory " + directory + " is open to other users";
  return "";
}

void removeRunDirectory(const std::string& directory) {
  if (directory.empty() || !checkRunDirectory(directory).empty()) return;
  const std::string carrier = directory + "/" + kCarrierFileName;
  ::unlink(carrier.c_str());
  ::unlink((carrier + ".new").c_str());
  ::rmdir(directory.c_str());
}

}  // namespace yagi
